/*
 * Implements the controller's view for a terminal: messages and warnings go to standard error with
 * control characters escaped, questions are answered from the options, the environment or a prompt
 * read from /dev/tty, and one progress line is redrawn in place on standard error. SetStatusText,
 * NoteBytes, SetApplicationTitle and SetFileLabel store the bytes, busy-server wait, percentage
 * and label that DrawProgress joins into that line. Each method here that writes a message,
 * question or warning calls ClearProgress first, so its text does not land after the progress
 * line. Login questions use command-line credentials only when the origin asking matches the
 * address's origin.
 */
#include "cli/terminal_view.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/text.h"
#include "base/translate.h"
#include "cli/list_format.h"
#include "engine/controller.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// Turns CR LF into LF and a lone CR into LF, so "a\r\nb\rc" becomes "a\nb\nc"; after an erase the
// LF moves to index i and is left alone by the next check.
std::string WithLineBreaks(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        text.erase(i, 1);
      } else {
        text[i] = '\n';
      }
    }
  }
  return text;
}

// Lines ending in CR LF (a reply's header text) with every other control escaped.
std::string EscapeLines(std::string_view text) {
  std::string out;
  while (true) {
    // When no CR LF is left, find gives npos and substr takes the rest, so the last piece is
    // escaped before the loop ends; empty text gives empty output.
    const std::size_t end = text.find("\r\n");
    out += EscapeForTerminal(text.substr(0, end));
    if (end == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(end + 2);
  }
  return out;
}

// A message for the terminal. The error message's own line breaks stay; the server's or page's
// text inside it, and every other message, gets its control characters escaped.
std::string MessageForTerminal(const std::string& text) {
  // Formatting a message of one NUL character shows the wording around the inserted text: prefix
  // is what comes before the NUL, suffix what follows it.
  static const std::string probe = TBrivvController::ErrorMessageText(std::string(1, '\0'));
  static const std::string prefix = probe.substr(0, probe.find('\0'));
  static const std::string suffix = probe.substr(probe.find('\0') + 1);
  // The size check keeps prefix and suffix from overlapping in a text too short to hold both.
  if (text.size() >= prefix.size() + suffix.size() && text.compare(0, prefix.size(), prefix) == 0 &&
      text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
    const std::string_view inner =
        std::string_view(text).substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    return WithLineBreaks(prefix) + EscapeForTerminal(inner) + WithLineBreaks(suffix);
  }
  return EscapeLines(text);
}

// Binary units: 1536 gives "1.5 KiB" and 3 * 1024 * 1024 gives "3.0 MiB"; a negative count takes
// the first branch.
std::string HumanBytes(long long n) {
  char buf[32];
  if (n < 1024) {
    std::snprintf(buf, sizeof buf, "%lld B", n);
  } else if (n < 1024 * 1024) {
    std::snprintf(buf, sizeof buf, "%.1f KiB", static_cast<double>(n) / 1024);
  } else if (n < 1024LL * 1024 * 1024) {
    std::snprintf(buf, sizeof buf, "%.1f MiB", static_cast<double>(n) / (1024 * 1024));
  } else {
    std::snprintf(buf, sizeof buf, "%.2f GiB", static_cast<double>(n) / (1024.0 * 1024 * 1024));
  }
  return buf;
}

}  // namespace

std::optional<std::string> PromptOnTerminal(const std::string& prompt, bool echo) {
  // /dev/tty is the controlling terminal even when standard input is redirected; with no terminal
  // the open fails and no answer is given.
  const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  (void)!::write(fd, prompt.data(), prompt.size());
  termios saved{};
  const bool haveAttrs = ::tcgetattr(fd, &saved) == 0;
  // Echo is turned off only when the attributes could be read, so they can be restored; TCSAFLUSH
  // also drops input typed before the prompt.
  if (!echo && haveAttrs) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  std::string line;
  char c;
  bool gotAny = false;
  // Reading stops at 4096 bytes, at a newline or CR, or at end of input or an error.
  while (line.size() < 4096) {
    const ssize_t n = ::read(fd, &c, 1);
    if (n <= 0) break;
    gotAny = true;
    if (c == '\n' || c == '\r') break;
    line += c;
  }
  // The newline is written because the Enter key was not echoed.
  if (!echo && haveAttrs) {
    ::tcsetattr(fd, TCSAFLUSH, &saved);
    (void)!::write(fd, "\n", 1);
  }
  ::close(fd);
  // An empty line typed with Enter gives "", while end of input with nothing read gives no answer.
  if (!gotAny) return std::nullopt;
  return line;
}

// The progress line is drawn only without --quiet and when standard error is a terminal; questions
// are asked only when standard input is one, unless SetInteractiveQuestions changes it.
TTerminalView::TTerminalView(const TCliOptions& options)
    : m_options(options),
      m_progressOn(!options.Quiet && ::isatty(STDERR_FILENO)),
      m_interactive(::isatty(STDIN_FILENO) != 0) {}

TTerminalView::~TTerminalView() { ClearProgress(); }

void TTerminalView::ClearProgress() {
  if (!m_progressShown) return;
  // CR returns to column 0 and ESC [K erases to the end of the line.
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  m_progressShown = false;
}

void TTerminalView::NoteBytes(long long done, long long total) {
  // The rate restarts when the count drops (a new transfer: 5000 then 200 makes 200 the base) or
  // when no bytes were noted since panel 2 reset the count.
  if (done < m_bytesDone || m_bytesDone == 0) {
    m_rateStart = std::chrono::steady_clock::now();
    m_rateBase = done;
  }
  m_bytesDone = done;
  m_bytesTotal = total;
  DrawProgress();
}

void TTerminalView::SetStatusText(int panel, const std::string& text) {
  if (panel == 0) {
    // A wait for a busy server ("Waiting n s (server busy)...") is shown on the status line
    // until the transfer goes on; no bytes come meanwhile to draw it.
    const bool waiting = IsServerBusyText(text);
    // Drawing happens only while a wait is shown or when one ends; the first other text clears the
    // wait and brings back the byte counts.
    if (waiting || !m_waiting.empty()) {
      m_waiting = waiting ? text : std::string();
      DrawProgress(true);
    }
  }
  if (panel == 1) {
    long long done = 0;
    long long total = 0;
    if (ReadBytesStatusText(text, &done, &total)) NoteBytes(done, total);
  }
  if (panel == 2) {
    // Panel 2 gets each new request's address; zeroing the counts makes the next NoteBytes restart
    // the rate.
    m_bytesDone = 0;
    m_bytesTotal = 0;
  }
}

void TTerminalView::SetProgress(int, int, int) {}

void TTerminalView::SetApplicationTitle(const std::string& title) {
  // Keeps everything from the first '[' to the end, so a title "Brivv! [42%]" yields "[42%]"; a
  // title without '[' yields nothing.
  const std::size_t open = title.find('[');
  m_percent = open == std::string::npos ? std::string() : title.substr(open);
}

void TTerminalView::SetFileLabel(const std::string& text) { m_label = text; }

void TTerminalView::DrawProgress(bool force) {
  if (!m_progressOn) return;
  const auto now = std::chrono::steady_clock::now();
  // Redraws come at most every 100 ms, but the first one after a clear is never held back.
  if (!force && m_progressShown && now - m_lastDraw < std::chrono::milliseconds(100)) return;
  m_lastDraw = now;
  const double seconds = std::chrono::duration<double>(now - m_rateStart).count();
  // Under 0.2 s the rate is left out, since a short interval would give a misleading figure.
  const double rate = seconds > 0.2 ? static_cast<double>(m_bytesDone - m_rateBase) / seconds : 0;
  std::string line = m_percent.empty() ? std::string() : m_percent + " ";
  line += EscapeForTerminal(
      m_label.empty() || m_label == Translate("TBrivvController", "(Done)") ? m_address : m_label);
  if (!m_waiting.empty()) {
    line += "  " + m_waiting;
  } else {
    line += "  " + HumanBytes(m_bytesDone);
    if (m_bytesTotal > 0) line += " / " + HumanBytes(m_bytesTotal);
    if (rate > 0) line += "  " + HumanBytes(static_cast<long long>(rate)) + "/s";
  }
  // A line longer than 110 bytes keeps its first 50 bytes, cut at a UTF-8 boundary, then "...",
  // then about its last 57 bytes; the tail skips continuation bytes (10xxxxxx) so it starts on a
  // whole character.
  if (line.size() > 110) {
    std::size_t tail = line.size() - 57;
    while (tail < line.size() && (static_cast<unsigned char>(line[tail]) & 0xC0) == 0x80) ++tail;
    line = std::string(CutUtf8(line, 50)) + "..." + line.substr(tail);
  }
  std::fprintf(stderr, "\r\033[K%s", line.c_str());
  std::fflush(stderr);
  m_progressShown = true;
}

TModalResult TTerminalView::ShowMessage(TMessageKind, const std::string& text,
                                        TMessageButtons buttons) {
  ClearProgress();
  if (buttons == TMessageButtons::YesNo) {
    // The partial-file question: --keep-partial keeps it; a person at a terminal is asked;
    // without one nobody could use the piece, so it goes.
    if (m_options.KeepPartial) return mrNo;
    if (!m_interactive) return mrYes;
    const auto answer = PromptOnTerminal(MessageForTerminal(text) + " [y/N] ", true);
    // An empty answer or no answer counts as No, the default the prompt shows.
    return answer && !answer->empty() && (answer->at(0) == 'y' || answer->at(0) == 'Y') ? mrYes
                                                                                        : mrNo;
  }
  const std::string shown = MessageForTerminal(text);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  return mrOk;
}

void TTerminalView::ShowWarning(const std::string& text) {
  ClearProgress();
  const std::string shown = "brivv-cli: warning: " + EscapeLinesForTerminal(text) + "\n";
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}

// Every failed transfer is in the run's report, which brivv-cli prints with the address and
// the reason; the window's wording ("press "Selected" to Resume") means nothing here.
TModalResult TTerminalView::ShowErrorMessage(const std::string&, const std::string&) {
  // Nothing is printed and the message counts as acknowledged.
  return mrOk;
}

std::optional<std::string> TTerminalView::PasswordFromOptions() {
  // A password file wins over BRIVV_PASSWORD and only its first line is used, with a trailing CR
  // removed; an unreadable or empty file gives no password.
  if (!m_options.PasswordFile.empty()) {
    std::ifstream in(m_options.PasswordFile, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  if (const char* env = std::getenv("BRIVV_PASSWORD")) return std::string(env);
  return std::nullopt;
}

void TTerminalView::SetLoginOrigins(std::string addressOrigin,
                                    std::function<std::string()> challengeOrigin) {
  m_addressOrigin = std::move(addressOrigin);
  m_challengeOrigin = std::move(challengeOrigin);
}

bool TTerminalView::CredentialsOnCommandLine() const {
  // BRIVV_PASSWORD counts as given even when it is set to an empty value.
  return m_options.User || !m_options.PasswordFile.empty() || std::getenv("BRIVV_PASSWORD");
}

TModalResult TTerminalView::ShowLoginDialog(const std::string& realm, const std::string& site,
                                            std::string& userName, std::string& password) {
  ClearProgress();
  // Every question is counted, including those declined below.
  ++m_loginQuestions;
  const std::string origin = m_challengeOrigin ? m_challengeOrigin() : std::string();
  // With credentials on the command line, a login is answered only when its origin equals the
  // address's origin; an empty or unknown origin is refused as well.
  if (CredentialsOnCommandLine() && (origin.empty() || origin != m_addressOrigin)) {
    // The credentials given for the address never go to a host, port or scheme it links to.
    const std::string note =
        "brivv-cli: " +
        FillArgs(Translate("brivv-cli",
                           "login asked by %1, realm %2: not answered; the credentials of the "
                           "command line are for %3 only"),
                 {EscapeForTerminal(origin), EscapeForTerminal(realm),
                  EscapeForTerminal(m_addressOrigin)}) +
        "\n";
    std::fwrite(note.data(), 1, note.size(), stderr);
    std::fflush(stderr);
    return mrCancel;
  }
  std::string user;
  if (m_options.User) {
    user = *m_options.User;
  } else {
    // Without --user and without a terminal there is nobody to ask, so the login is declined.
    if (!m_interactive) return mrCancel;
    const auto typed =
        PromptOnTerminal(FillArgs(Translate("brivv-cli", "Login for host %1, realm %2\nUsername: "),
                                  {EscapeForTerminal(site), EscapeForTerminal(realm)}),
                         true);
    if (!typed) return mrCancel;
    user = *typed;
  }
  std::optional<std::string> pass = PasswordFromOptions();
  if (!pass) {
    if (!m_interactive) return mrCancel;
    pass = PromptOnTerminal(FillArgs(Translate("brivv-cli", "Password for %1@%2: "),
                                     {EscapeForTerminal(user), EscapeForTerminal(site)}),
                            false);
    if (!pass) return mrCancel;
  }
  // Both values are cut at UTF-8 boundaries to the capacities the realm settings hold.
  userName = std::string(CutUtf8(user, TRealmInfo::kUserNameCapacity));
  password = std::string(CutUtf8(*pass, TRealmInfo::kPasswordCapacity));
  m_credentialsEntered = true;
  return mrOk;
}

TModalResult TTerminalView::ShowTimeoutDlg(int) {
  ClearProgress();
  const std::string text =
      Translate("brivv-cli", "Brivv! has timeout waiting for the server to respond.") + "\n";
  std::fputs(text.c_str(), stderr);
  // --on-timeout decides the answer; Skip, and any value not listed, gives mrIgnore.
  switch (m_options.OnTimeout) {
    case TTimeoutAnswer::Retry:
      return mrRetry;
    case TTimeoutAnswer::Abort:
      return mrAbort;
    case TTimeoutAnswer::Skip:
      break;
  }
  return mrIgnore;
}

}  // namespace brivv
