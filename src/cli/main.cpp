// brivv-cli: the retrieval engine in a terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/translate.h"
#include "cli/bookmark_output.h"
#include "cli/cli_language.h"
#include "cli/cli_options.h"
#include "cli/list_format.h"
#include "cli/terminal_view.h"
#include "engine/controller.h"
#include "engine/poll_event_loop.h"
#include "engine/run_report.h"
#include "lists/lists_model.h"
#include "page/local_name.h"
#include "page/url.h"
#include "saveto/save_to_dir.h"
#include "settings/atomic_file.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

bool StdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

enum ExitStatus {
  kExitOk = 0,
  kExitCookiesNotSaved = 1,
  kExitUsage = 2,
  kExitPage = 3,
  kExitDownload = 4,
  kExitCancel = 5,
  kExitReport = 11,
};

// A report larger than this is not one a run wrote for a list a machine can hold.
constexpr std::size_t kReportSizeCap = std::size_t{256} << 20;

int g_signalPipe[2] = {-1, -1};

extern "C" void OnSignal(int) {
  const char c = 1;
  (void)!::write(g_signalPipe[1], &c, 1);
}

// With a report to write, a hang-up (the terminal closed) stops the run as Ctrl+C does, so
// that the report is written; without one it ends the program as it always has.
void InstallSignalHandlers(bool hangUpToo) {
  if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a prompt waiting on the terminal gives up
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
  if (hangUpToo) ::sigaction(SIGHUP, &sa, nullptr);
}

// The directory as an absolute path, so that a report names it wherever it is read.
std::string AbsolutePath(const std::string& path) {
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    std::string out = real;
    std::free(real);
    return out;
  }
  return path;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameRealms(const TBrivvIni& a, const TBrivvIni& b) {
  if (a.RealmList.size() != b.RealmList.size()) return false;
  for (std::size_t i = 0; i < a.RealmList.size(); ++i) {
    const auto& x = a.RealmList[i];
    const auto& y = b.RealmList[i];
    if (x.first != y.first || x.second.UserName != y.second.UserName ||
        x.second.Password != y.second.Password) {
      return false;
    }
  }
  return true;
}

void ApplyOptions(const TCliOptions& o, TBrivvIni& settings) {
  if (o.Types) {
    settings.ClearExtensions();
    for (const auto& [type, checked] : *o.Types) settings.AddExtension(type, checked);
  }
  if (o.Overwrite) settings.OverwriteFile = true;
  if (o.Accumulate) settings.AccumulateLinksAndFiles = true;
  if (o.ShowTags) settings.ShowTags = true;
  if (o.NoLinkedImages) settings.ShowLinkedImages = false;
  if (o.SelectedTypesOnly) settings.ShowSelectedFileTypesOnly = true;
  if (o.Parallel > 0) settings.DownloadsAtOnce = o.Parallel;
  if (o.WaitSeconds >= 0) settings.WaitSeconds = o.WaitSeconds;
  if (!o.CaFile.empty() || !o.CaDirectory.empty()) {
    settings.CaCertificateFile = o.CaFile;
    settings.CaCertificateDirectory = o.CaDirectory;
  }
  if (o.CookiesFile) settings.CookiesFile = *o.CookiesFile;
  if (o.LimitRate) settings.LimitRate = *o.LimitRate;
  // A terminal run never minimises, restores or plays sounds.
  settings.MinimizeWhenBrivving = false;
  settings.RestoreWhenDone = false;
  settings.BarkWhenDone = false;
  settings.PlaySoundWhenDone = false;
}

// Reads the report FILE of retry: 0, or kExitReport with the reason told.
int ReadReport(const std::string& file, TRunReportFile& report) {
  std::string text;
  bool exists = false;
  const Status read = ReadFileBounded(file, kReportSizeCap, &text, &exists);
  std::string why;
  if (!read.ok()) {
    why = read.error();
  } else if (!exists) {
    why = Translate("brivv-cli", "no such file");
  } else if (!ParseRunReport(text, report, why)) {
    why = Translate("brivv-cli", "not a report brivv-cli can retry") + ": " + why;
  } else {
    return kExitOk;
  }
  std::fprintf(stderr, "brivv-cli: %s: %s\n", EscapeForTerminal(file).c_str(),
               EscapeForTerminal(why).c_str());
  return kExitReport;
}

// The run's options a report names, as its command line gave them, with the retry's own login,
// settings folder and display. False when they are not options a run's report carries.
bool OptionsOfReport(const TRunReportFile& report, const TCliOptions& retry, TCliOptions& out,
                     std::string& error) {
  std::vector<std::string> args = {report.Command};
  args.insert(args.end(), report.Options.begin(), report.Options.end());
  args.emplace_back("http://127.0.0.1/");  // in the place of the page, which is not retrieved
  const std::optional<TCliOptions> parsed = ParseCliOptions(args, error);
  if (!parsed) return false;
  if (parsed->RunOptions != report.Options) {
    error = Translate("brivv-cli", "its options hold more than the options of a run");
    return false;
  }
  out = *parsed;
  out.Command = TCliCommand::Retry;
  out.Address.clear();
  out.SaveTo = report.SaveTo;
  out.ReportFile = retry.ReportFile;
  out.User = retry.User;
  out.PasswordFile = retry.PasswordFile;
  out.ConfigDir = retry.ConfigDir;
  out.Quiet = retry.Quiet;
  return true;
}

int WriteReport(const std::string& file, const TRunReportFile& report, int status) {
  const Status written = WriteFileAtomically(file, RunReportJson(report));
  if (written.ok()) return status;
  std::fprintf(stderr, "brivv-cli: %s: %s\n",
               Translate("brivv-cli", "the report could not be written").c_str(),
               EscapeForTerminal(written.error()).c_str());
  return kExitReport;
}

class TCliRun {
 public:
  TCliRun(const TCliOptions& options, TBrivvIni& settings, const std::string& saveTo)
      : m_options(options),
        m_settings(settings),
        m_saveTo(saveTo),
        m_view(options),
        m_controller(m_loop, settings, m_saveTo, m_view) {}

  // The run's end for its report: the command's options, pages and files.
  TRunReportFile RunReport(const std::string& saveTo) const {
    TRunReportFile report;
    report.Command = m_options.Command == TCliCommand::Follow ? "follow" : "get";
    report.Options = m_options.RunOptions;
    report.SaveTo = AbsolutePath(saveTo);
    report.Pages = m_controller.Report.Pages;
    report.Entries = m_controller.Batch.Entries;
    report.Cancelled = m_cancelled;
    return report;
  }

  // The cookies saved when asked, after the command (also after a failure or Ctrl+C: what the
  // servers set is still good). A jar that cannot be written turns success into status 1.
  int SaveCookies(int status) {
    if (m_options.SaveCookiesFile.empty() || status == kExitUsage) return status;
    if (const Status saved = m_controller.SaveCookies(m_options.SaveCookiesFile); !saved.ok()) {
      std::fprintf(stderr, "brivv-cli: %s\n", EscapeForTerminal(saved.error()).c_str());
      return status == kExitOk ? kExitCookiesNotSaved : status;
    }
    return status;
  }

  // Downloads the report's entries that did not end done or present; the report then holds
  // their new outcomes (an entry this run did not get to keeps its old one).
  int Retry(TRunReportFile& report, const std::string& loginAddress) {
    if (const int prepared = Prepare(loginAddress); prepared != kExitOk) return prepared;
    m_controller.RetryEntries(report.Entries);
    Wait();
    std::map<std::string, const TReportEntry*> ended;
    for (const TReportEntry& e : m_controller.Batch.Entries) ended[e.Name + '\n' + e.Address] = &e;
    for (TReportEntry& e : report.Entries) {
      if (!Retryable(e.Outcome)) continue;
      const std::string name = e.Name.empty() ? LocalFileName(e.Address) : e.Name;
      const auto it = ended.find(name + '\n' + e.Address);
      if (it == ended.end() || it->second->Outcome == TOutcome::NotTried) continue;
      const std::string kept = e.Name;
      e = *it->second;
      e.Name = kept;
    }
    report.Cancelled = m_cancelled;
    return DownloadOutcome();
  }

  int Run() {
    if (const int prepared = Prepare(m_options.Address); prepared != kExitOk) return prepared;
    m_controller.GoButtonClick();
    Wait();
    if (m_cancelled) return kExitCancel;
    const std::string addressOrigin = OriginOf(CompleteURL(m_options.Address));
    if (m_options.User && m_controller.Report.LastPageCode == 401 && m_view.LoginQuestions() == 0 &&
        !addressOrigin.empty() && m_controller.ChallengeOrigin == addressOrigin) {
      // The stored login was refused (and forgotten): the command line's answers this time.
      std::fprintf(
          stderr, "brivv-cli: %s\n",
          Translate("brivv-cli", "the stored login was refused; trying the one of --user").c_str());
      m_controller.Report = TRunReport();
      m_controller.GoButtonClick();
      Wait();
      if (m_cancelled) return kExitCancel;
    }
    const bool pageOk = PageOk();
    ReportFailedPages();

    switch (m_options.Command) {
      case TCliCommand::List:
        PrintLists();
        return pageOk ? kExitOk : kExitPage;
      case TCliCommand::Text:
        // A page's control codes never reach a terminal raw; a pipe or a file gets its bytes.
        if (StdoutIsTerminal()) {
          const std::string shown = EscapeLinesForTerminal(m_view.Memo());
          std::fwrite(shown.data(), 1, shown.size(), stdout);
        } else {
          std::fwrite(m_view.Memo().data(), 1, m_view.Memo().size(), stdout);
        }
        std::fputc('\n', stdout);
        return pageOk ? kExitOk : kExitPage;
      case TCliCommand::Get:
        if (!pageOk) return kExitPage;
        if (m_options.Select) {
          SelectMatching(m_controller.Lists.FileView, *m_options.Select, true, true, true, true);
          m_controller.GetSelectedFilesSBClick();
        } else if (m_options.All) {
          m_controller.GetAllFilesSBClick();
        } else {
          m_controller.GetNewFilesSBClick();
        }
        Wait();
        return DownloadOutcome();
      case TCliCommand::Follow: {
        if (!pageOk) return kExitPage;
        if (m_options.Select) {
          SelectMatching(m_controller.Lists.LinkView, *m_options.Select, true, true, true, true);
          m_controller.FollowSelectedLinksSBClick();
        } else {
          m_controller.FollowAllLinksSBClick();
        }
        Wait();
        // A followed page redirected at its document pass ends quietly and leaves the chain
        // waiting for the next page that ends normally; with no person to start one, go on.
        while (!m_cancelled && m_controller.FollowingLinks && m_controller.QueueIndex != -1) {
          m_controller.PostMessage(WM_NEXTLINK);
          Wait();
        }
        if (m_cancelled) return kExitCancel;
        ReportFailedPages();
        const bool followOk = m_controller.Report.FailedPages.empty();
        if (!m_options.GetAfterFollow) {
          PrintLists();
          return followOk ? kExitOk : kExitPage;
        }
        if (*m_options.GetAfterFollow == "all") {
          m_controller.GetAllFilesSBClick();
        } else {
          m_controller.GetNewFilesSBClick();
        }
        Wait();
        const int outcome = DownloadOutcome();
        return outcome == kExitOk && !followOk ? kExitPage : outcome;
      }
      default:
        return kExitUsage;
    }
  }

  bool CredentialsChanged(const TBrivvIni& loaded) const { return !SameRealms(loaded, m_settings); }

 private:
  // The engine set up for this run's options; the credentials of the command line answer the
  // logins of address's origin only. kExitUsage when the cookies file cannot be read.
  int Prepare(const std::string& address) {
    if (g_signalPipe[0] >= 0) {
      m_loop.AddWatch(g_signalPipe[0], TEventLoop::kWatchRead, [this](int fd, unsigned) {
        char buf[16];
        while (::read(fd, buf, sizeof buf) > 0) {
        }
        if (!m_cancelled) {
          m_cancelled = true;
          m_view.ClearProgress();
          m_controller.CancelBtnClick();
        }
      });
    }
    m_controller.FormCreate();
    // The time-out is two units of the component's clock.
    if (m_options.TimeoutSeconds > 0) {
      m_controller.HTTP1.SetTimeoutUnit(std::chrono::milliseconds(m_options.TimeoutSeconds * 500));
    }
    // Only the text command prints the page text.
    m_controller.BuildPageText = m_options.Command == TCliCommand::Text;
    m_controller.ResumePartialFiles = !m_options.NoResume;
    m_controller.InsecureTls = m_options.Insecure;
    if (m_options.Insecure) {
      std::fprintf(stderr, "brivv-cli: %s\n",
                   Translate("brivv-cli",
                             "warning: --insecure: certificates are not checked in this run; "
                             "anyone between you and the server can read and change what you "
                             "fetch")
                       .c_str());
    }
    // A cookies file that cannot be read stops the run before any request; lines that are not
    // cookies only give a warning.
    m_controller.CookiesWanted = !m_options.SaveCookiesFile.empty();
    if (const Status cookies = m_controller.LoadCookies(); !cookies.ok()) {
      std::fprintf(stderr, "brivv-cli: %s\n", EscapeForTerminal(cookies.error()).c_str());
      return kExitUsage;
    }
    m_controller.KeepPartialOnFailure = m_options.KeepPartial
                                            ? TBrivvController::TKeepPartial::kAlways
                                            : TBrivvController::TKeepPartial::kNever;
    m_view.SetAddressText(address);
    const std::string addressOrigin = OriginOf(CompleteURL(address));
    m_view.SetLoginOrigins(addressOrigin, [this] { return m_controller.ChallengeOrigin; });
    return kExitOk;
  }

  void Wait() {
    m_loop.RunUntil([this] { return m_controller.Idle(); });
    m_view.ClearProgress();
  }

  bool PageOk() const {
    return m_controller.Report.FailedPages.empty() && m_controller.Report.Errors == 0 &&
           m_controller.Report.LastPageCode == 200;
  }

  // Names every page that failed since the last call, with the reason.
  void ReportFailedPages() {
    const std::vector<TFailure>& pages = m_controller.Report.FailedPages;
    for (; m_pagesReported < pages.size(); ++m_pagesReported) {
      const TFailure& f = pages[m_pagesReported];
      std::fprintf(stderr, "brivv-cli: %s\n",
                   FillArgs(Translate("brivv-cli", "page %1: %2"),
                            {EscapeForTerminal(f.Address), EscapeForTerminal(f.Reason)})
                       .c_str());
    }
    std::fflush(stderr);
  }

  void PrintLists() {
    const TOutputSink toStdout = [](std::string_view piece) {
      std::fwrite(piece.data(), 1, piece.size(), stdout);
    };
    const TEntryList& files = m_controller.Lists.FileView;
    const TEntryList& links = m_controller.Lists.LinkView;
    if (m_options.Json) {
      WriteListsAsJson(files, links, toStdout);
    } else {
      WriteListsAsTsv(files, links, toStdout);
    }
  }

  int DownloadOutcome() {
    // The names are the server's: on a terminal their control codes are shown escaped (as ls
    // does); a pipe or a file gets the paths byte for byte.
    const bool terminal = StdoutIsTerminal();
    for (const std::string& path : m_controller.Report.Downloaded) {
      std::fprintf(stdout, "%s\n", terminal ? EscapeForTerminal(path).c_str() : path.c_str());
    }
    std::fflush(stdout);
    std::vector<TFailure> missing = m_controller.Report.FailedDownloads;
    // Files still selected were not downloaded: the queue stopped before them.
    const TEntryList& files = m_controller.Lists.FileView;
    for (long row = files.NextSelected(-1); row != -1; row = files.NextSelected(row)) {
      const std::string& url = files[static_cast<std::size_t>(row)].URL;
      bool listed = false;
      for (const TFailure& m : missing) listed = listed || m.Address == url;
      if (!listed)
        missing.push_back(
            {url, Translate("brivv-cli", "not tried: the downloads stopped before it")});
    }
    if (!missing.empty()) {
      const int count = static_cast<int>(missing.size());  // apart, for lupdate: no cast inside
      std::fprintf(stderr, "brivv-cli: %s\n",
                   Translate("brivv-cli", "%n file(s) not downloaded:", nullptr, count).c_str());
      for (const TFailure& m : missing) {
        std::fprintf(stderr, "  %s: %s\n", EscapeForTerminal(m.Address).c_str(),
                     EscapeForTerminal(m.Reason).c_str());
      }
    }
    if (m_cancelled) return kExitCancel;
    return missing.empty() ? kExitOk : kExitDownload;
  }

  const TCliOptions& m_options;
  TBrivvIni& m_settings;
  TPollEventLoop m_loop;
  TDirectorySnapshot m_saveTo;
  TTerminalView m_view;
  TBrivvController m_controller;
  bool m_cancelled = false;
  std::size_t m_pagesReported = 0;
};

int Main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  UseUserLanguage();
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseCliOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "brivv-cli: %s\n%s\n", EscapeForTerminal(error).c_str(),
                 Translate("brivv-cli", "Try 'brivv-cli --help' for more information.").c_str());
    return kExitUsage;
  }
  if (options->Command == TCliCommand::Help) {
    std::fputs(Translate("brivv-cli", CliUsage()).c_str(), stdout);
    return kExitOk;
  }
  if (options->Command == TCliCommand::Version) {
    std::printf("brivv-cli %s\n", BRIVV_VERSION);
    return kExitOk;
  }
  // The bookmark file is only read here; the window program alone writes it.
  if (options->Command == TCliCommand::Bookmarks) {
    return PrintBookmarkFile(TSettingsPaths::Defaults().BookmarkFile(), options->Json);
  }
  TRunReportFile retryReport;
  std::string loginAddress = options->Address;
  if (options->Command == TCliCommand::Retry) {
    if (const int read = ReadReport(options->ReportFile, retryReport); read != kExitOk) return read;
    TCliOptions runOptions;
    if (!OptionsOfReport(retryReport, *options, runOptions, error)) {
      std::fprintf(stderr, "brivv-cli: %s: %s: %s\n",
                   EscapeForTerminal(options->ReportFile).c_str(),
                   Translate("brivv-cli", "not a report brivv-cli can retry").c_str(),
                   EscapeForTerminal(error).c_str());
      return kExitReport;
    }
    *options = std::move(runOptions);
    // The command line's login answers the origin of the report's page.
    loginAddress = !retryReport.Pages.empty()     ? retryReport.Pages.front().Address
                   : !retryReport.Entries.empty() ? retryReport.Entries.front().Address
                                                  : std::string();
    bool any = false;
    for (const TReportEntry& e : retryReport.Entries) any = any || Retryable(e.Outcome);
    if (!any) {
      std::fprintf(
          stderr, "brivv-cli: %s\n",
          Translate("brivv-cli", "nothing to retry: every file of the report is done or present")
              .c_str());
      return kExitOk;
    }
  }
  if (IsBookmarkPath(options->Address)) {
    const int status =
        ResolveBookmarkPath(TSettingsPaths::Defaults().BookmarkFile(), options->Address);
    if (status != kExitOk) return status;
  }

  TSettingsPaths paths = TSettingsPaths::Defaults();
  if (!options->ConfigDir.empty()) paths.ConfigDir = options->ConfigDir;
  TBrivvIni settings(paths);
  if (const Status loaded = settings.Load(); !loaded.ok()) {
    std::fprintf(
        stderr, "brivv-cli: %s\n",
        FillArgs(Translate("brivv-cli", "%1 (using defaults)"), {EscapeForTerminal(loaded.error())})
            .c_str());
  }
  const TBrivvIni atStart = settings;
  ApplyOptions(*options, settings);

  const std::string saveTo = options->SaveTo.empty() ? settings.SaveLocation : options->SaveTo;
  const bool downloads = options->Command == TCliCommand::Get ||
                         options->Command == TCliCommand::Retry ||
                         options->GetAfterFollow.has_value();
  if (downloads && !IsDirectory(saveTo)) {
    std::fprintf(stderr, "brivv-cli: %s\n",
                 FillArgs(Translate("brivv-cli", "the save-to directory \"%1\" does not exist"),
                          {EscapeForTerminal(saveTo)})
                     .c_str());
    return kExitUsage;
  }

  // The jar is written at the end; a place it cannot go is better known before the run.
  if (const std::string& jar = options->SaveCookiesFile; !jar.empty()) {
    const std::size_t slash = jar.rfind('/');
    std::string folder = ".";
    if (slash != std::string::npos) folder = slash == 0 ? "/" : jar.substr(0, slash);
    std::string text;
    if (IsDirectory(jar)) {
      text = Translate("brivv-cli", "the cookies cannot be saved as \"%1\": it is a folder");
    } else if (!IsDirectory(folder)) {
      text = Translate("brivv-cli",
                       "the cookies cannot be saved as \"%1\": its folder does not exist");
    }
    if (!text.empty()) {
      std::fprintf(stderr, "brivv-cli: %s\n", EscapeForTerminal(FillArgs(text, {jar})).c_str());
      return kExitUsage;
    }
  }

  InstallSignalHandlers(!options->ReportFile.empty());
  int status;
  bool credentialsChanged;
  {
    TCliRun run(*options, settings, saveTo);
    if (options->Command == TCliCommand::Retry) {
      status = run.SaveCookies(run.Retry(retryReport, loginAddress));
      status = WriteReport(options->ReportFile, retryReport, status);
    } else {
      status = run.SaveCookies(run.Run());
      if (!options->ReportFile.empty()) {
        status = WriteReport(options->ReportFile, run.RunReport(saveTo), status);
      }
    }
    credentialsChanged = run.CredentialsChanged(atStart);
  }
  if (credentialsChanged) {
    // Only the credentials go back into the store; options of this run are not saved. The store
    // as loaded at the start, with this run's credentials, saves just the logins stored or
    // forgotten in this run, over whatever other programs saved meanwhile.
    TBrivvIni store = atStart;
    store.RealmList = settings.RealmList;
    if (const Status saved = store.Save(); !saved.ok()) {
      std::fprintf(stderr, "brivv-cli: %s\n",
                   FillArgs(Translate("brivv-cli", "the credentials were not saved: %1"),
                            {EscapeForTerminal(saved.error())})
                       .c_str());
    }
  }
  std::fflush(stdout);
  return status;
}

}  // namespace
}  // namespace brivv

int main(int argc, char** argv) { return brivv::Main(argc, argv); }
