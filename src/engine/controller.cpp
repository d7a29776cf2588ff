#include "engine/controller.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

#include "base/text.h"
#include "engine/dir_watch.h"
#include "engine/event_loop.h"
#include "engine/mime.h"
#include "lists/file_types.h"
#include "page/local_name.h"
#include "page/url.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

constexpr const char* kAppTitle = "Brivv!";
constexpr int kMethodGet = THTTP::kMethodGet;
constexpr int kMethodHead = THTTP::kMethodHead;
constexpr int kTimeoutNoAnswer = THTTP::kTimeoutNoAnswer;
constexpr int kNoAnswerUnits = 2;
// The longest Retry-After a download waits for, in seconds, and how often it waits.
constexpr long long kRetryAfterCap = 120;
constexpr int kBusyRetries = 3;
// A busy server's Retry-After: seconds, or an HTTP date (seconds from now, none when past).
std::optional<long long> RetryAfterSeconds(const std::string& value) {
  if (value.empty()) return std::nullopt;
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return value.size() > 9 ? std::numeric_limits<long long>::max() : std::stoll(value);
  }
  const time_t when = curl_getdate(value.c_str(), nullptr);
  if (when == -1) return std::nullopt;
  return std::max<long long>(0, static_cast<long long>(when - std::time(nullptr)));
}

bool IsFtpAddress(const std::string& address) {
  return address.size() >= 4 && AsciiEqualNoCase(address.substr(0, 4), "ftp:");
}

std::string HeaderValue(const THeaderList& headers, const char* name) {
  for (int i = 1; i <= headers.HeaderCount(); ++i) {
    if (AsciiEqualNoCase(headers.Item(i).Name, name)) return headers.Item(i).Value;
  }
  return {};
}

// A download of at least this many bytes (or of an unannounced size) gets its record as soon as
// its reply headers arrive, so that even a process that dies mid-transfer leaves it resumable.
// A smaller one gets it only when its partial file is kept (a failure, a skip, a cancel): on
// many file systems every attribute written and removed again costs a synchronous metadata
// update, most of the time a small download takes. A small download cut short by a crash has
// no record and simply starts over next time, which is safe and cheap at this size.
constexpr std::int64_t kRecordAtFirstHeadersSize = std::int64_t{1} << 20;  // 1 MiB

// A partial file is worth keeping for later only if it can be continued: over HTTP the server's
// file must be recognisable by a validator, over FTP by its size.
bool Continuable(const std::optional<TPartialRecord>& record, bool ftp) {
  return record && (ftp ? record->TotalSize > 0 : !record->Validator.empty());
}

std::string Format(const char* format, long long a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, a);
  return buf;
}

std::string Format(const char* format, long long a, long long b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

}  // namespace

TBrivvController::TBrivvController(TEventLoop& loop, TBrivvIni& settings, TSaveToDir& saveTo,
                                   TBrivvView& view, TControllerLimits limits)
    : HTTP1(loop),
      Messages([&loop](std::function<void()> fn) { loop.Post(std::move(fn)); },
               [this](const TPostedMessage& m) { Dispatch(m); }),
      m_loop(loop),
      m_settings(settings),
      m_saveTo(saveTo),
      m_view(view),
      m_limits(limits),
      m_dirWatch(std::make_unique<TDirWatch>(loop, saveTo)) {
  m_dirWatch->OnChanged = [this] {
    TMessageQueue::HandlerScope scope(Messages);
    SaveToFilesChanged();
  };
  auto first = std::make_unique<TTransferSlot>();
  first->HTTP = &HTTP1;
  m_slot = first.get();
  m_slots.push_back(std::move(first));
  ConnectSlot(*m_slot);
}

TBrivvController::~TBrivvController() {
  for (auto& slot : m_slots) {
    if (slot->WaitTimer != 0) m_loop.RemoveTimer(slot->WaitTimer);
    THTTP& http = *slot->HTTP;
    http.OnDocOutput = nullptr;
    http.OnBusy = nullptr;
    http.OnError = nullptr;
    http.OnTimeout = nullptr;
    http.OnCancel = nullptr;
  }
}

namespace {

// The parameter of a posted step of a slot's transfer: the slot's number, none for the first.
std::string StepParam(const TTransferSlot& slot) {
  return slot.Index == 0 ? std::string() : std::to_string(slot.Index);
}

// Makes a slot the current one for the handler or step that runs in its scope.
class TSlotScope {
 public:
  TSlotScope(TTransferSlot*& current, TTransferSlot* slot) : m_current(current), m_saved(current) {
    m_current = slot;
  }
  ~TSlotScope() { m_current = m_saved; }
  TSlotScope(const TSlotScope&) = delete;
  TSlotScope& operator=(const TSlotScope&) = delete;

 private:
  TTransferSlot*& m_current;
  TTransferSlot* m_saved;
};

}  // namespace

// Every component event runs as a handler of its slot: no posted step is dispatched while one
// runs, and the slots' components hold each other's events while one runs.
void TBrivvController::ConnectSlot(TTransferSlot& slot) {
  TTransferSlot* s = &slot;
  THTTP& http = *slot.HTTP;
  http.OnDocOutput = [this, s](const TDocOutput& doc) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1DocOutput(doc);
  };
  http.OnBusy = [this, s](bool busy) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Busy(busy);
  };
  http.OnError = [this, s](int number, const std::string& description) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    // A server that cannot continue the kept file may still send it whole.
    if (m_slot->FileDownload && Transfer().ResumeFrom > 0 && !Transfer().Resumed &&
        THTTP::ResumeRefused(number)) {
      Transfer().StartingOver = true;
      Transfer().ResumeFrom = 0;
      Transfer().KeptPartialPath = std::move(Transfer().PartialFilePath);
      Transfer().PartialFilePath.clear();
      PostSlotMessage(WM_DOCUMENTPASS);
      return;
    }
    HTTP1Error(description);
  };
  http.OnTimeout = [this, s](int event, bool& Continue) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Timeout(event, Continue);
  };
  http.OnCancel = [this, s] {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Cancel();
  };
}

int TBrivvController::DownloadsAtOnce() const {
  return std::clamp(m_settings.DownloadsAtOnce, TBrivvIni::kMinDownloadsAtOnce,
                    TBrivvIni::kMaxDownloadsAtOnce);
}

void TBrivvController::PrepareSlots(int count) {
  while (m_slots.size() < static_cast<std::size_t>(count)) {
    auto slot = std::make_unique<TTransferSlot>();
    slot->Index = static_cast<int>(m_slots.size());
    slot->OwnHTTP = std::make_unique<THTTP>(m_loop);
    slot->HTTP = slot->OwnHTTP.get();
    slot->HTTP->ShareHandlerHold(HTTP1);
    ConnectSlot(*slot);
    m_slots.push_back(std::move(slot));
  }
  // Every slot waits for an answer as the first does.
  for (auto& slot : m_slots) {
    if (slot->HTTP == &HTTP1) continue;
    slot->HTTP->SetTimeoutUnit(HTTP1.TimeoutUnit());
    slot->HTTP->SetEventTimeout(kTimeoutNoAnswer, kNoAnswerUnits);
    slot->HTTP->SetEventTimerEnabled(kTimeoutNoAnswer, true);
  }
}

bool TBrivvController::AnySlotBusy() const {
  for (const auto& slot : m_slots) {
    if (slot->HTTP->BusyFlag()) return true;
  }
  return false;
}

bool TBrivvController::OtherSlotBusy() const {
  for (const auto& slot : m_slots) {
    if (slot.get() != m_slot && slot->HTTP->BusyFlag()) return true;
  }
  return false;
}

bool TBrivvController::AnySlotActive() const {
  for (const auto& slot : m_slots) {
    if (slot->Active) return true;
  }
  return false;
}

// A new retrieval ends whatever runs: the first slot's transfer, and every other slot's
// download with its clean-up. Pages a chain fetches ahead are not touched (DropPagesAhead).
void TBrivvController::AbortAllTransfers() {
  const TTransferSlot& first = *m_slots.front();
  if (!first.Page.Ahead && (HTTP1.BusyFlag() || first.Waiting)) HTTP1.AbortTransfer();
  for (std::size_t i = 1; i < m_slots.size(); ++i) {
    const TTransferSlot& slot = *m_slots[i];
    if (!slot.Page.Ahead && (slot.Active || slot.HTTP->BusyFlag())) slot.HTTP->AbortTransfer();
  }
}

// A step of the current slot's transfer: the slot's number goes with it.
void TBrivvController::PostSlotMessage(int msg) { PostMessage(msg, StepParam(*m_slot)); }

void TBrivvController::FormCreate() {
  UrlList = m_settings.UrlList;
  m_view.UrlListCleared();
  for (const std::string& url : UrlList) m_view.UrlListAppended(url);
  QueueIndex = -1;
  m_slot->FileDownload = false;
  Transfer() = {};
  CurrentHost.clear();
  FollowingLinks = false;
  Extract.Clear();
  History.ClearHistory();
  HistoryMenu.Clear();
  HTTP1.SetEventTimeout(kTimeoutNoAnswer, kNoAnswerUnits);
  HTTP1.SetEventTimerEnabled(kTimeoutNoAnswer, true);
  m_view.EnableHistoryCommands(false, false);
  m_view.EnableGetSelectedFiles(false);
  m_view.EnableGetAllFiles(false);
  m_view.EnableGetNewFiles(false);
  m_view.EnableDeselectFiles(false);
  m_view.EnableFollowAllLinks(false);
  m_view.EnableFollowSelectedLinks(false);
  m_dirWatch->Watch();
}

void TBrivvController::StoreUrlsInSettings() {
  m_settings.UrlList = UrlList;
  m_settings.UrlSelected = m_view.AddressText();
}

bool TBrivvController::Idle() const {
  return !AnySlotBusy() && Messages.Pending() == 0 && m_waitingSlots == 0;
}

// ---------------------------------------------------------------------------------------------
// Go and the two passes

void TBrivvController::GoButtonClick() {
  TMessageQueue::HandlerScope scope(Messages);
  ResetProgressDisplay();
  Go();
}

// A new command starts with a clean progress display: the last chain's percentage and full
// bar, or "(Cancelled)", belong to the command before.
void TBrivvController::ResetProgressDisplay() {
  SetProgressPosition(ProgressMin);
  m_view.SetApplicationTitle(kAppTitle);
  m_view.SetFileLabel("(Done)");
}

void TBrivvController::Go(bool chainStep) {
  TMessageQueue::HandlerScope scope(Messages);
  const std::string address = CompleteURL(m_view.AddressText());
  if (!chainStep) DropPagesAhead();
  AbortAllTransfers();
  // The chain's page fetched ahead is taken up on its slot; any other page is retrieved by the
  // first slot, or by the first free one when that holds a page ahead.
  TTransferSlot* slot = nullptr;
  for (const auto& s : m_slots) {
    if (s->Page.Ahead && s->Page.Address == address) {
      slot = s.get();
      break;
    }
  }
  const bool takeUp = slot != nullptr;
  for (std::size_t i = 0; !slot && i < m_slots.size(); ++i) {
    if (!m_slots[i]->Page.Ahead) slot = m_slots[i].get();
  }
  TSlotScope current(m_slot, slot);
  m_batchStopped = false;
  m_view.SetDogRunning(true);
  m_view.EnableCancel(true);
  m_slot->FileDownload = false;
  m_slot->Active = true;
  Transfer() = {};
  Extract.InLink = false;

  m_view.SetAddressText(address);
  const std::string host = SplitURL(address).Host;
  if (!AsciiEqualNoCase(host, CurrentHost) ||
      (!m_settings.AccumulateLinksAndFiles && !FollowingLinks)) {
    CurrentHost = host;
    Lists.ClearEntries();
    Extract.AnchorEntries.clear();
    RefreshLists();
  }
  m_view.ClearMemo();
  m_view.EnableGetAllFiles(false);
  m_view.EnableGetSelectedFiles(false);
  m_view.EnableGetNewFiles(false);
  m_view.EnableDeselectFiles(false);
  m_view.EnableFollowAllLinks(false);
  m_view.EnableFollowSelectedLinks(false);

  int position = -1;
  for (std::size_t i = 0; i < UrlList.size(); ++i) {
    if (AsciiEqualNoCase(UrlList[i], address)) {
      position = static_cast<int>(i);
      break;
    }
  }
  if (position < 0) {
    UrlList.push_back(address);
    m_view.UrlListAppended(address);
    position = static_cast<int>(UrlList.size()) - 1;
  }
  History.RecordHistory(position);
  UpdateHistoryCommands();
  HistoryMenu.BuildHistoryMenu(History, UrlList);
  m_view.HistoryChanged();

  if (takeUp) {
    TakeUpPageAhead();
  } else {
    Http().Method = kMethodHead;
    m_slot->TargetAddress = address;
    ForgetChallenge();
    HeaderPass();
  }
  if (chainStep) FetchPagesAhead();
}

// The header pass of the current slot's address, once its host may be asked again.
void TBrivvController::HeaderPass() {
  if (WaitForHost(&TBrivvController::HeaderPass)) return;
  Http().Method = kMethodHead;
  Http().RequestDocument(m_slot->TargetAddress, "", "");
  if (m_slot->Page.Ahead) {
    m_slot->Page.RequestUrl = Http().URL();
  } else {
    m_view.SetStatusText(2, Http().URL());
  }
}

// ---------------------------------------------------------------------------------------------
// Pages fetched ahead of a link-following chain

// With "Downloads at once" above 1, the selected links after the chain's current one are
// retrieved side by side, up to one per slot, while the chain handles its pages one at a time
// and in list order as ever. A page ahead whose link is no longer among them is dropped.
void TBrivvController::FetchPagesAhead() {
  if (!FollowingLinks || QueueIndex == -1) return;
  const int width = DownloadsAtOnce();
  const std::size_t ahead = std::min(m_slots.size(), static_cast<std::size_t>(width)) - 1;
  std::vector<std::string> next;
  const TEntryList& links = Lists.LinkView;
  for (long row = links.NextSelected(QueueIndex); row != -1 && next.size() < ahead;
       row = links.NextSelected(row)) {
    next.push_back(CompleteURL(links[static_cast<std::size_t>(row)].URL));
  }
  auto wanted = [&next](const std::string& address) {
    return std::find(next.begin(), next.end(), address) != next.end();
  };
  for (const auto& slot : m_slots) {
    if (slot->Page.Ahead && !wanted(slot->Page.Address)) DropPageAhead(*slot);
  }
  for (const std::string& address : next) {
    bool held = false;
    TTransferSlot* free = nullptr;
    for (const auto& slot : m_slots) {
      if (slot->Page.Ahead && slot->Page.Address == address) held = true;
      if (!free && !slot->Page.Ahead && !slot->Active && !slot->Waiting &&
          !slot->HTTP->BusyFlag()) {
        free = slot.get();
      }
    }
    if (held) continue;
    if (!free) break;
    StartPageAhead(*free, address);
  }
}

void TBrivvController::StartPageAhead(TTransferSlot& slot, const std::string& address) {
  TSlotScope current(m_slot, &slot);
  m_slot->FileDownload = false;
  m_slot->Active = true;
  m_slot->Row = -1;
  Transfer() = {};
  m_slot->Page = {};
  m_slot->Page.Ahead = true;
  m_slot->Page.Address = address;
  m_slot->TargetAddress = address;
  m_slot->ChallengeRealm.clear();
  m_slot->ChallengeOrigin.clear();
  HeaderPass();
}

void TBrivvController::DropPageAhead(TTransferSlot& slot) {
  if (!slot.Page.Ahead) return;
  // A document pass already due would otherwise run on the slot's next retrieval.
  Messages.RemoveFirstInRange(WM_DOCUMENTPASS, WM_DOCUMENTPASS, StepParam(slot));
  if (slot.HTTP->BusyFlag() || slot.Waiting) slot.HTTP->AbortTransfer();
  StopWaiting(slot);
  slot.Page = {};
  slot.Active = false;
}

void TBrivvController::DropPagesAhead() {
  for (const auto& slot : m_slots) DropPageAhead(*slot);
}

void TBrivvController::TakeUpPageAhead() {
  TPageAhead page = std::move(m_slot->Page);
  m_slot->Page = {};
  PageBody = std::move(page.Body);
  ChallengeRealm = m_slot->ChallengeRealm;
  ChallengeOrigin = m_slot->ChallengeOrigin;
  if (!page.RequestUrl.empty()) m_view.SetStatusText(2, page.RequestUrl);
  if (!page.HeaderInfo.empty()) {
    Ask(TMessageKind::Information, page.HeaderInfo, TMessageButtons::Ok);
  }
  switch (page.End) {
    case TPageAhead::TEnd::Running:
      return;  // its further events are handled as any page's
    case TPageAhead::TEnd::Reply:
      EndOfTransfer(TDocOutput());
      break;
    case TPageAhead::TEnd::Error:
      HTTP1Error(page.Error);
      break;
    case TPageAhead::TEnd::Skipped:
      m_slot->Active = false;
      FailPage("no answer from the server (skipped)");
      PostMessage(WM_NEXTLINK);
      break;
  }
  // The transfer ended long ago; its end is over only now.
  HTTP1Busy(false);
}

// With a pause between requests set ("--wait"), a host is asked at most once per pause: a
// request that comes too soon runs `step` again when its turn comes. True when it waits.
bool TBrivvController::WaitForHost(void (TBrivvController::*step)()) {
  if (m_slot->HostCleared) {
    m_slot->HostCleared = false;
    return false;
  }
  const int pause = std::clamp(m_settings.WaitSeconds, 0, TBrivvIni::kMaxWaitSeconds);
  if (pause <= 0) return false;
  const auto now = std::chrono::steady_clock::now();
  std::string host = SplitURL(m_slot->TargetAddress).Host;
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& next = m_hostNextRequest[host];
  const auto at = std::max(now, next);
  next = at + std::chrono::seconds(pause);
  if (at <= now) return false;
  StartLater(std::chrono::ceil<std::chrono::milliseconds>(at - now), [this, step] {
    m_slot->HostCleared = true;
    (this->*step)();
  });
  return true;
}

// Runs `start` on the current slot after `delay`, from the loop; a cancel drops it.
void TBrivvController::StartLater(std::chrono::milliseconds delay, std::function<void()> start) {
  TTransferSlot* slot = m_slot;
  if (slot->WaitTimer == 0) {
    slot->WaitTimer = m_loop.AddTimer([this, slot] {
      TMessageQueue::HandlerScope scope(Messages);
      TSlotScope current(m_slot, slot);
      std::function<void()> pending = std::move(slot->PendingStart);
      StopWaiting(*slot);
      if (pending) pending();
    });
  }
  slot->PendingStart = std::move(start);
  if (!slot->Waiting) {
    slot->Waiting = true;
    ++m_waitingSlots;
  }
  m_loop.StartTimer(slot->WaitTimer, delay);
}

void TBrivvController::StopWaiting(TTransferSlot& slot) {
  if (slot.Waiting) {
    slot.Waiting = false;
    --m_waitingSlots;
    m_loop.StopTimer(slot.WaitTimer);
  }
  slot.PendingStart = nullptr;
}

void TBrivvController::DocumentPass() {
  if (Http().BusyFlag()) Http().AbortTransfer();
  if (WaitForHost(&TBrivvController::DocumentPass)) return;
  if (!m_slot->FileDownload) {
    Http().RequestDocument(m_slot->TargetAddress, "", "");
    return;
  }
  int fd = -1;
  std::string headers;
  if (OpenKeptPartialFile(fd, headers)) {
    Http().RequestDocumentToFd(m_slot->TargetAddress, headers, fd, Transfer().PartialFilePath,
                               Transfer().ResumeFrom);
    return;
  }
  // The file is written under a temporary name, created here exclusively: nothing that exists
  // is ever opened for writing (but a kept partial file of this entry, above), and the final
  // name is taken only when the file is complete.
  std::string partial = Transfer().FinalPath + std::string(kPartialSuffix);
  const Status created = CreateExclusive(partial, fd);
  if (!created.ok()) {
    FailDownload(created.error());
    StopWithError(created.error());
    return;
  }
  Transfer().PartialFilePath = partial;
  Transfer().RecordOnFile = false;
  Transfer().RecordDue = false;
  m_saveTo.NoteFileAdded(FileNameInSaveTo(partial));
  Http().RequestDocumentToFd(m_slot->TargetAddress, "", fd, partial);  // the component closes it
  if (m_slot->HeaderPassInDocument) m_view.SetStatusText(2, Http().URL());
}

// The partial file an earlier download of this entry kept: under the entry's own name first,
// then under the numbered name a new download takes. Only a file whose record names this
// address and that final name is ours to continue; any other is left alone.
void TBrivvController::FindKeptPartialFile() {
  auto tryName = [this](const std::string& finalPath) {
    const std::string partial = finalPath + std::string(kPartialSuffix);
    std::optional<TPartialRecord> record = ReadPartialRecord(partial);
    if (!record || record->Address != Transfer().Address ||
        record->FinalName != FileNameInSaveTo(finalPath)) {
      return false;
    }
    Transfer().KeptPartialPath = partial;
    Transfer().Record = std::move(*record);
    return true;
  };
  if (tryName(Transfer().FinalPath)) return;
  const std::string unnumbered = Transfer().FinalPath;
  MakeUniqueName(Transfer().FinalPath, m_settings.OverwriteFile);
  if (Transfer().FinalPath != unnumbered) tryName(Transfer().FinalPath);
}

// Opens the kept partial file for the document pass: to continue it (ResumeFrom and the
// If-Range header set) when it can be, else emptied to be written from the start. False when
// there is none (any more).
bool TBrivvController::OpenKeptPartialFile(int& fd, std::string& headers) {
  if (Transfer().KeptPartialPath.empty()) return false;
  const std::string path = std::move(Transfer().KeptPartialPath);
  Transfer().KeptPartialPath.clear();
  const int f = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
  if (f < 0) return false;
  struct stat st {};
  if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(f);
    return false;
  }
  const bool ftp = IsFtpAddress(m_slot->TargetAddress);
  const std::int64_t have = st.st_size;
  const std::int64_t total = Transfer().Record.TotalSize;
  bool resume = ResumePartialFiles && !Transfer().StartingOver && have > 0 &&
                (total == 0 || have < total) && Continuable(Transfer().Record, ftp);
  // FTP has no validator: the server's file must still have the recorded size.
  if (resume && ftp) resume = Transfer().AnnouncedSize == total;
  Transfer().ResumeFrom = 0;
  Transfer().RecordDue = false;
  Transfer().RecordOnFile = resume;  // the kept file's record stays until the file is complete
  Transfer().ContinuesKeptFile = resume;
  if (resume) {
    Transfer().ResumeFrom = have;
    if (!ftp) headers = "If-Range: " + Transfer().Record.Validator;
  } else {
    RemovePartialRecord(path);
    if (::ftruncate(f, 0) != 0) {
      ::close(f);
      return false;
    }
  }
  fd = f;
  Transfer().PartialFilePath = path;
  return true;
}

// The reply headers of a file's document pass. A fresh file gets its record (what it is and
// where it came from), so that it can be continued if it does not finish: written now when the
// file is large or of unknown size, else when the partial file is kept. A resumed one is
// judged by its range. True when the headers are to be acted on further.
bool TBrivvController::NoteFileReply(const TDocOutput& doc) {
  if (!m_slot->FileDownload || Http().Method != kMethodGet || Transfer().PartialFilePath.empty())
    return true;
  const bool ftp = IsFtpAddress(m_slot->TargetAddress);
  const int code = Http().StatusCode();
  if (Transfer().ResumeFrom > 0) {
    const TResumeAnswer answer =
        ftp ? TResumeAnswer::kAppend
            : JudgeResumeReply(code, HeaderValue(doc.HeaderList, "Content-Range"),
                               Transfer().ResumeFrom, Transfer().Record);
    switch (answer) {
      case TResumeAnswer::kAppend: {
        Transfer().Resumed = true;
        const std::string name =
            m_slot->Row >= 0 && static_cast<std::size_t>(m_slot->Row) < Lists.FileView.Count()
                ? Lists.FileView[static_cast<std::size_t>(m_slot->Row)].Caption
                : FileNameInSaveTo(Transfer().FinalPath);
        m_view.SetFileLabel(name + " (resumed at " + HumanSize(Transfer().ResumeFrom) + ")");
        return true;
      }
      case TResumeAnswer::kReplace:
        Transfer().ResumeFrom = 0;  // the component emptied the file: a fresh download
        break;
      case TResumeAnswer::kStartOver:
        StartFileOver();
        return false;
      case TResumeAnswer::kFailed:
        // The component leaves the kept file as it was; it stays for another time.
        Transfer().PartialFilePath.clear();
        return true;
    }
  }
  if (code != 200 && !ftp) return true;
  TPartialRecord record;
  record.Address = Transfer().Address;
  record.FinalName = FileNameInSaveTo(Transfer().FinalPath);
  if (!ftp) {
    record.Validator = ChooseValidator(HeaderValue(doc.HeaderList, "ETag"),
                                       HeaderValue(doc.HeaderList, "Last-Modified"),
                                       HeaderValue(doc.HeaderList, "Date"));
  }
  record.TotalSize = doc.BytesTotal;
  Transfer().Record = record;
  // A file that already carries a record (a kept one the server sent whole) gets the new one
  // now, so that no stale record outlives this reply.
  if (record.TotalSize == 0 || record.TotalSize >= kRecordAtFirstHeadersSize ||
      Transfer().RecordOnFile) {
    Transfer().RecordDue = false;
    Transfer().RecordOnFile =
        WritePartialRecord(Transfer().PartialFilePath, record) || Transfer().RecordOnFile;
  } else {
    Transfer().RecordDue = true;
  }
  return true;
}

// The partial file is kept for later: it gets the record its reply headers left due.
void TBrivvController::RecordKeptPartialFile() {
  if (!Transfer().RecordDue || Transfer().PartialFilePath.empty()) return;
  Transfer().RecordDue = false;
  Transfer().RecordOnFile = WritePartialRecord(Transfer().PartialFilePath, Transfer().Record);
}

// The server refused the rest (416, or another range): this request ends unseen and the next
// document pass fetches the whole file into the same, emptied, partial file.
void TBrivvController::StartFileOver() {
  Transfer().StartingOver = true;
  Transfer().ResumeFrom = 0;
  Transfer().KeptPartialPath = std::move(Transfer().PartialFilePath);
  Transfer().PartialFilePath.clear();
  m_startingOver = true;
  Http().AbortTransfer();
  m_startingOver = false;
  PostSlotMessage(WM_DOCUMENTPASS);
}

void TBrivvController::HTTP1Busy(bool isBusy) {
  // Cancel works in both passes: a server that accepts and stays silent must not lock the
  // user out until the time-out. With several transfers, the last one to end ends the work.
  // A request held back for a while (a busy server, the host's pause) counts as under way.
  const bool busy = isBusy || OtherSlotBusy() || m_waitingSlots > 0;
  m_view.EnableCancel(busy);
  m_view.EnableGo(!busy);
  m_view.SetDogRunning(busy);
  // However the transfer ended (done, failed, cancelled), Back and Forward follow the ring.
  if (!busy) UpdateHistoryCommands();
}

void TBrivvController::HTTP1DocOutput(const TDocOutput& doc) {
  if (m_slot->Page.Ahead) {
    PageAheadOutput(doc);
    return;
  }
  if (Http().Method == kMethodGet) {
    // A continued file counts the bytes it already had as done.
    const std::int64_t had = m_slot->FileDownload && Transfer().Resumed ? Transfer().ResumeFrom : 0;
    m_view.SetStatusText(1, doc.BytesTotal != 0 ? Format("Bytes: %lld/%lld", doc.BytesDone + had,
                                                         doc.BytesTotal + had)
                                                : Format("Bytes: %lld", doc.BytesDone + had));
  } else {
    m_view.SetStatusText(1, "Bytes: 0");
  }
  if (doc.DocState == 1) {
    m_view.EnableHistoryCommands(false, false);
  } else {
    UpdateHistoryCommands();
  }

  switch (doc.DocState) {
    case 0:
      m_view.SetStatusText(0, "");
      break;
    case 1:
      m_view.SetStatusText(0, "Beginning Transfer...");
      if (!m_slot->FileDownload) m_view.ClearMemo();
      PageBody.clear();
      break;
    case 2: {
      m_view.SetStatusText(0, "Receiving Header...");
      if (m_slot->FileDownload && m_slot->HeaderPassInDocument && HeaderPassEndsInDocument(doc))
        break;
      if (m_settings.ShowHeaderInfo && Http().Method == kMethodGet) {
        Ask(TMessageKind::Information, doc.HeaderList.AllText(), TMessageButtons::Ok);
      }
      if (m_slot->FileDownload && Http().Method == kMethodHead)
        Transfer().AnnouncedSize = doc.BytesTotal;
      if (!NoteFileReply(doc)) break;
      FollowReplyHeaders(doc.HeaderList);
      break;
    }
    case 3:
      m_view.SetStatusText(0, "Receiving Data...");
      if (!m_slot->FileDownload) AppendPageData(doc);
      break;
    case 5:
      EndOfTransfer(doc);
      break;
    default:
      break;
  }
}

// "Location" moves the target address (several, each from the one before); a challenge is
// answered.
void TBrivvController::FollowReplyHeaders(const THeaderList& headers) {
  for (int i = 1; i <= headers.HeaderCount(); ++i) {
    const THeader& header = headers.Item(i);
    if (AsciiEqualNoCase(header.Name, "Location")) {
      m_slot->TargetAddress = RedirectURL(m_slot->TargetAddress, header.Value);
    } else if (AsciiEqualNoCase(header.Name, "WWW-Authenticate")) {
      AnswerChallenge(header.Value);
    }
  }
}

// A block of the current slot's page. False when the page is refused for its size.
bool TBrivvController::AppendPageData(const TDocOutput& doc) {
  std::string& body = PageBodyOfSlot();
  const std::string_view block = doc.ReadData();
  // The announced size is room enough for the whole page: the body grows without moving.
  if (body.empty() && doc.BytesTotal > 0 &&
      static_cast<std::uint64_t>(doc.BytesTotal) <= m_limits.PageBodyCap) {
    body.reserve(static_cast<std::size_t>(doc.BytesTotal));
  }
  if (body.size() + block.size() <= m_limits.PageBodyCap) {
    body.append(block);
    return true;
  }
  // Refuse the page rather than exhaust memory; files stream to disk and have no cap.
  const std::string address = m_slot->TargetAddress;
  Http().AbortTransfer();
  std::string().swap(body);
  HTTP1Error("The page " + address + " is larger than " +
             std::to_string(m_limits.PageBodyCap >> 20) + " MiB and was not read");
  return false;
}

// The events of a page fetched ahead show nothing: its body, the headers to show and its end
// are kept for the chain's turn. Redirects and challenges are followed as they come.
void TBrivvController::PageAheadOutput(const TDocOutput& doc) {
  TPageAhead& page = m_slot->Page;
  switch (doc.DocState) {
    case 1:
      page.Body.clear();
      break;
    case 2:
      if (m_settings.ShowHeaderInfo && Http().Method == kMethodGet) {
        page.HeaderInfo = doc.HeaderList.AllText();
      }
      FollowReplyHeaders(doc.HeaderList);
      break;
    case 3:
      AppendPageData(doc);
      break;
    case 5:
      if (Http().Method == kMethodHead) {
        EndOfTransfer(doc);  // the document pass follows
      } else {
        page.End = TPageAhead::TEnd::Reply;
        m_slot->Active = false;
      }
      break;
    default:
      break;
  }
}

void TBrivvController::EndOfTransfer(const TDocOutput& doc) {
  if (Http().Method == kMethodHead) {
    Http().Method = kMethodGet;
    PostSlotMessage(WM_DOCUMENTPASS);
    return;
  }
  int code = Http().StatusCode();
  const std::string reason = std::to_string(code) + " " + Http().StatusText();
  if (m_slot->FileDownload && Transfer().Resumed && code == 206)
    code = 200;  // the rest of the file
  if (!m_slot->FileDownload) {
    m_slot->Active = false;
    Report.LastPageCode = code;
    if (code == 302) {
      FailPage("redirected to " + m_slot->TargetAddress);
    } else if (code != 200) {
      FailPage(reason);
    }
  }
  if ((code == 429 || code == 503) && m_slot->FileDownload && RetryWhenServerAllows(doc)) return;
  if (code != 200 && code != 302) {
    const bool failedFile = m_slot->FileDownload;
    if (failedFile) {
      // The body is the server's answer, not the file: it never takes the file's name.
      FailDownload(reason);
      DiscardPartialFile();
    }
    if (!Http().StatusText().empty()) {
      Ask(TMessageKind::Information, Http().StatusText(), TMessageButtons::Ok);
    }
    FollowingLinks = false;
    m_slot->FileDownload = false;
    m_slot->Active = false;
    QueueIndex = -1;  // the queue or chain stops here
    DropPagesAhead();
    // Only the login of this request's own origin was refused; a 401 from another origin, or
    // one without a challenge answered during this retrieval, forgets nothing.
    const std::string& origin = m_slot->ChallengeOrigin;
    if (code == 401 && !origin.empty() && origin == OriginOf(Http().URL())) {
      m_settings.ForgetRealm(TBrivvIni::SiteOfOrigin(origin), m_slot->ChallengeRealm);
    }
    // Other files of the queue still running end first; the last of them ends the queue as
    // this failure does alone (the empty page pass below: "Done." and the lists refreshed).
    if (failedFile && AnySlotActive()) {
      StopBatch("Done.", true);
      return;
    }
  }
  if (code == 302) {
    if (m_slot->FileDownload) {
      if (++m_slot->RedirectRetries > m_limits.RedirectRetryCap) {
        const std::string description = "The redirects of this file did not end after " +
                                        std::to_string(m_limits.RedirectRetryCap) + " tries";
        FailDownload(description);
        DiscardPartialFile();
        StopWithError(description);
        return;
      }
      PostMessage(WM_REMOVEFILE, Transfer().PartialFilePath);
      Transfer().PartialFilePath.clear();
      PostSlotMessage(WM_RETRYFILE);
    }
    return;
  }
  if (m_slot->FileDownload) {
    if (!CompleteFile(doc)) return;
    m_view.SetStatusText(0, "Reading File...");
    PostSlotMessage(WM_NEXTFILE);
    return;
  }
  ExtractPage(PageBody);
}

// A busy server (429 or 503) that says when to come back, within kRetryAfterCap seconds: the
// entry is fetched again then, at most kBusyRetries times. True when it waits.
bool TBrivvController::RetryWhenServerAllows(const TDocOutput& doc) {
  const std::optional<long long> after =
      RetryAfterSeconds(HeaderValue(doc.HeaderList, "Retry-After"));
  if (!after || *after > kRetryAfterCap || m_slot->BusyRetries >= kBusyRetries) return false;
  ++m_slot->BusyRetries;
  DiscardPartialFile();  // the body is the server's answer, not the file
  m_view.SetStatusText(0, "Waiting " + std::to_string(*after) + " s (server busy)...");
  const std::string entry = Transfer().Address;
  StartLater(std::chrono::seconds(*after), [this, entry] { DownloadFile(entry); });
  return true;
}

// The reply was 200: the complete file takes its final name. A name taken meanwhile by another
// program gets the next number; an old file is replaced (only now) when overwriting is on.
bool TBrivvController::CompleteFile(const TDocOutput& doc) {
  std::string description;
  struct stat st {};
  const std::int64_t whole = Transfer().Record.TotalSize;
  if (doc.BytesTotal > 0 && doc.BytesDone != doc.BytesTotal) {
    description = "\"" + Transfer().PartialFilePath + "\" ended after " +
                  std::to_string(doc.BytesDone) + " of " + std::to_string(doc.BytesTotal) +
                  " bytes";
  } else if (Transfer().Resumed && whole > 0 &&
             (::stat(Transfer().PartialFilePath.c_str(), &st) != 0 || st.st_size != whole)) {
    description = "\"" + Transfer().PartialFilePath + "\" was continued but does not hold the " +
                  std::to_string(whole) + " bytes of the file";
  } else {
    if (Transfer().RecordOnFile) RemovePartialRecord(Transfer().PartialFilePath);
    std::string finalPath = Transfer().FinalPath;
    const Status taken =
        TakeFinalName(Transfer().PartialFilePath, finalPath, m_settings.OverwriteFile);
    if (taken.ok()) {
      m_saveTo.NoteFileRemoved(FileNameInSaveTo(Transfer().PartialFilePath));
      m_saveTo.NoteFileAdded(FileNameInSaveTo(finalPath));
      Transfer().FinalPath = finalPath;
      Transfer().PartialFilePath.clear();
      Transfer().Completed = true;
      Report.Downloaded.push_back(finalPath);
      return true;
    }
    description = taken.error();
  }
  FailDownload(description);
  DiscardPartialFile();
  StopWithError(description);
  return false;
}

// Once per transfer: the run's report names the file and the reason.
void TBrivvController::FailDownload(const std::string& reason) {
  if (Transfer().Address.empty() || Transfer().Failed || Transfer().Completed) return;
  Transfer().Failed = true;
  Report.FailedDownloads.push_back({Transfer().Address, reason});
}

void TBrivvController::FailPage(const std::string& reason) {
  Report.FailedPages.push_back({m_view.AddressText(), reason});
}

void TBrivvController::DiscardPartialFile() {
  if (Transfer().PartialFilePath.empty()) return;
  if (::unlink(Transfer().PartialFilePath.c_str()) == 0) {
    m_saveTo.NoteFileRemoved(FileNameInSaveTo(Transfer().PartialFilePath));
  }
  Transfer().PartialFilePath.clear();
}

// The partial-file question about the temporary file; Yes removes it (posted, so the file is
// closed first), No keeps it under its temporary name. Either way this transfer is done with it.
void TBrivvController::AskToRemovePartialFile() {
  if (Transfer().PartialFilePath.empty()) return;
  const std::string question = "Remove Partial File: \"" + Transfer().PartialFilePath + "\"?";
  const TModalResult answer =
      m_exiting ? mrNone : Ask(TMessageKind::Confirmation, question, TMessageButtons::YesNo);
  if (m_exiting) {
    // Nobody answered (or the exit closed the question): a partial file the user kept earlier
    // stays for its next try, any other goes now (no later turn of the loop would run a posted
    // removal).
    if (Transfer().ContinuesKeptFile) {
      Transfer().PartialFilePath.clear();
    } else {
      DiscardPartialFile();
    }
    return;
  }
  if (answer == mrYes) {
    PostMessage(WM_REMOVEFILE, Transfer().PartialFilePath);
  } else {
    RecordKeptPartialFile();
  }
  Transfer().PartialFilePath.clear();
}

// A file that cannot be fetched stops its queue as a failed reply does, with the reason shown.
void TBrivvController::StopWithError(const std::string& description) {
  FollowingLinks = false;
  m_slot->FileDownload = false;
  m_slot->Active = false;
  QueueIndex = -1;
  m_view.SetStatusText(0, "Error.");
  AskError(description);
  if (AnySlotActive()) {
    StopBatch("Error.", true);  // the files still running end first
    return;
  }
  RefreshLists();
  if (OtherSlotBusy()) return;
  m_view.SetDogRunning(false);
  m_view.EnableCancel(false);
}

void TBrivvController::ExtractPage(const std::string& body) {
  m_view.SetStatusText(0, "Processing HTML...");
  // The chain's position must keep naming the link being followed when the new entries
  // re-sort the list; otherwise it would deselect another link and follow this one again.
  TEntryList& links = Lists.LinkView;
  const bool keepQueueEntry =
      FollowingLinks && QueueIndex >= 0 && static_cast<std::size_t>(QueueIndex) < links.Count();
  const TEntryList::EntryId queueEntry =
      keepQueueEntry ? links.IdAt(static_cast<std::size_t>(QueueIndex)) : 0;
  Lists.FileView.BeginUpdate();
  Lists.LinkView.BeginUpdate();
  TPageExtractor extractor(m_settings, m_saveTo, Lists.FileView, Lists.LinkView, Extract);
  extractor.SetBuildText(BuildPageText);
  TExtractResult result =
      extractor.ExtractPage(body, m_view.AddressText(), std::move(m_memoBuffer));
  // A large body is not kept once read: the lists sort next and need the memory more. A small
  // one keeps its buffer for the next page.
  constexpr std::size_t kKeepPageBody = std::size_t{1} << 20;
  if (&body == &PageBody && PageBody.capacity() > kKeepPageBody) std::string().swap(PageBody);
  if (result.EnableGetNew) m_view.EnableGetNewFiles(true);
  if (result.EnableGetAll) m_view.EnableGetAllFiles(true);
  if (result.EnableFollowAll) m_view.EnableFollowAllLinks(true);
  m_view.AppendMemoText(result.MemoText);
  m_memoBuffer = std::move(result.MemoText);
  m_view.SetStatusText(0, "Done.");
  RefreshLists();
  Lists.FileView.EndUpdate();
  Lists.LinkView.EndUpdate();
  if (keepQueueEntry) QueueIndex = static_cast<long>(links.RowOf(queueEntry));
  // A page outside a running chain ends every queue: a stale position must not be taken up
  // by a later Skip.
  if (!FollowingLinks) QueueIndex = -1;
  if (FollowingLinks) {
    m_view.SetStatusText(0, "Following Link...");
    PostMessage(WM_NEXTLINK);
  }
}

// ---------------------------------------------------------------------------------------------
// Authentication

std::string TBrivvController::ParseRealm(const std::string& value) {
  const std::size_t p = value.find("realm=");
  if (p == std::string::npos) return "(Unknown Realm)";
  return value.substr(p + 6);
}

void TBrivvController::ForgetChallenge() {
  m_slot->ChallengeRealm.clear();
  m_slot->ChallengeOrigin.clear();
  ChallengeRealm.clear();
  ChallengeOrigin.clear();
}

void TBrivvController::AnswerChallenge(const std::string& value) {
  const std::string realm = ParseRealm(value);
  m_slot->ChallengeRealm = ChallengeRealm = realm;
  // Credentials are kept and sent per origin that asked for them (scheme, host and port),
  // never another's; the question names the host as the address writes it.
  m_slot->ChallengeOrigin = ChallengeOrigin = OriginOf(Http().URL());
  if (ChallengeOrigin.empty()) return;  // no host to bind a credential to
  const std::string site = TBrivvIni::SiteOfOrigin(ChallengeOrigin);
  std::string userName;
  std::string password;
  if (const TRealmInfo* info = m_settings.FindRealm(site, realm)) {
    userName = info->UserName;
    password = info->Password;
  } else {
    m_view.RestoreApplication();
    if (m_exiting ||
        m_view.ShowLoginDialog(realm, SplitURL(Http().URL()).Host, userName, password) != mrOk) {
      m_settings.ForgetRealm(site, realm);
      return;
    }
    userName = std::string(CutUtf8(userName, TRealmInfo::kUserNameCapacity));
    password = std::string(CutUtf8(password, TRealmInfo::kPasswordCapacity));
    m_settings.StoreRealm(site, realm, userName, password);
  }
  const std::string credential = EncodeBasicCredential(userName + ":" + password);
  Http().GetDocInput()->HeaderList.Add("Authorization", "Basic " + credential);
}

// ---------------------------------------------------------------------------------------------
// Lists, counts and commands

void TBrivvController::RefreshLists() {
  UpdateFileCommands();
  UpdateLinkCommands();
  ShowFileCounts(true);
  ShowLinkCounts();
}

void TBrivvController::UpdateFileCommands() {
  const TFileCommands files = Lists.UpdateFileCommands();
  m_view.EnableGetSelectedFiles(files.GetSelected);
  m_view.EnableDeselectFiles(files.Deselect);
  m_view.EnableGetNewFiles(files.GetNew);
  m_view.EnableGetAllFiles(files.GetAll);
}

void TBrivvController::UpdateLinkCommands() {
  const TLinkCommands links = Lists.UpdateLinkCommands();
  m_view.EnableFollowAllLinks(links.FollowAll);
  m_view.EnableFollowSelectedLinks(links.FollowSelected);
}

void TBrivvController::ShowFileCounts(bool recount) {
  m_view.SetFileCountsCaption(Lists.FileCountsText(recount));
}

void TBrivvController::ShowLinkCounts() { m_view.SetLinkCountsCaption(Lists.LinkCountsText()); }

void TBrivvController::FileViewClick() {
  const bool any = Lists.FileView.SelectedCount() > 0;
  m_view.EnableGetSelectedFiles(any);
  m_view.EnableDeselectFiles(any);
  ShowFileCounts(false);
}

void TBrivvController::LinkViewClick() {
  m_view.EnableFollowSelectedLinks(Lists.LinkView.SelectedCount() > 0);
  ShowLinkCounts();
}

void TBrivvController::DirectoryListBoxChange() {
  m_dirWatch->Watch();
  Lists.RemarkFiles(m_settings, m_saveTo);
  RefreshListsOutsideQueue();
}

void TBrivvController::SaveLocationChosen() { RefreshListsOutsideQueue(); }

// The counts follow the save-to directory at once; the command states stay as the running
// queue set them until it ends.
void TBrivvController::RefreshListsOutsideQueue() {
  if (QueueRunning()) {
    ShowFileCounts(true);
    ShowLinkCounts();
  } else {
    RefreshLists();
  }
}

void TBrivvController::DeselectAllFilesSBClick() {
  if (Ask(TMessageKind::Confirmation, "Deselected Files?", TMessageButtons::OkCancel) != mrOk) {
    return;
  }
  Lists.FileView.DeselectAll();
  m_view.EnableDeselectFiles(false);
  m_view.EnableGetSelectedFiles(false);
  ShowFileCounts(false);
}

// The commands stay as a retrieval, queue or chain under way set them; the counts follow at once.
void TBrivvController::SaveToFilesChanged() {
  Lists.RemarkFiles(m_settings, m_saveTo);
  if (!QueueRunning() && !FollowingLinks && !AnySlotBusy()) {
    RefreshLists();
  } else {
    ShowFileCounts(true);
  }
}

// ---------------------------------------------------------------------------------------------
// History

void TBrivvController::UpdateHistoryCommands() {
  m_view.EnableHistoryCommands(History.CanGoBack(), History.CanGoForward());
}

void TBrivvController::HistoryBackSBClick() { HistoryStep(false); }

void TBrivvController::HistoryForwardSBClick() { HistoryStep(true); }

void TBrivvController::HistoryStep(bool forward) {
  for (const auto& slot : m_slots) {
    if (!slot->Page.Ahead && slot->HTTP->ConnectState() == THTTP::kConnecting) return;
  }
  if (History.Empty()) return;
  const int p = forward ? History.HistoryStepForward() : History.HistoryStepBack();
  UpdateHistoryCommands();
  if (p >= 0 && static_cast<std::size_t>(p) < UrlList.size()) m_view.SetAddressText(UrlList[p]);
  HistoryMenu.CheckHistoryMenu(History, UrlList);
  m_view.HistoryChanged();
  GoButtonClick();
}

void TBrivvController::HistoryMenuClick(int ringPosition) {
  if (!History.SetCurrent(ringPosition)) return;
  const int p = History.Slot(ringPosition);
  if (p >= 0 && static_cast<std::size_t>(p) < UrlList.size()) m_view.SetAddressText(UrlList[p]);
  HistoryMenu.CheckHistoryMenu(History, UrlList);
  m_view.HistoryChanged();
  GoButtonClick();
}

void TBrivvController::ClearHistory() {
  History.ClearHistory();
  m_view.EnableHistoryCommands(false, false);
  HistoryMenu.Clear();
  m_view.HistoryChanged();
}

void TBrivvController::MIClearHistoryClick() {
  if (m_view.ShowMessage(TMessageKind::Confirmation, "Clear History?", TMessageButtons::OkCancel) !=
      mrOk) {
    return;
  }
  ClearHistory();
}

void TBrivvController::SpeedButton1Click() {
  if (m_view.ShowMessage(TMessageKind::Confirmation, "Clear All URLs?", TMessageButtons::YesNo) !=
      mrYes) {
    return;
  }
  ClearHistory();
  UrlList.clear();
  m_view.UrlListCleared();
}

// ---------------------------------------------------------------------------------------------
// Download queue and link-following chain

std::string TBrivvController::FileNameInSaveTo(const std::string& path) const {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void TBrivvController::DownloadFile(const std::string& address) {
  if (Http().BusyFlag()) Http().AbortTransfer();
  m_slot->TargetAddress = address;
  Transfer() = {};
  Transfer().Address = address;
  Transfer().FinalPath = LocalPathFor(m_saveTo.Path(), address);
  m_slot->FileDownload = true;
  m_slot->Active = true;
  FindKeptPartialFile();  // makes the name unique unless a kept partial file names it
  if (Transfer().KeptPartialPath.empty()) AvoidNamesInFlight(address);
  ForgetChallenge();
  // Several at once: a new file's header pass is the start of its document pass (see
  // HeaderPassEndsInDocument). A kept partial file and FTP take both passes as ever.
  m_slot->HeaderPassInDocument =
      DownloadsAtOnce() > 1 && Transfer().KeptPartialPath.empty() && !IsFtpAddress(address);
  if (m_slot->HeaderPassInDocument) {
    Http().Method = kMethodGet;
    DocumentPass();
  } else {
    HeaderPass();
  }
}

// With several downloads at once, a new file is asked for with one GET, whose reply headers are
// looked at first: a reply that a header pass would act on (a "Location" to follow, a challenge
// to answer) was the header pass: its body is not the file, the partial file goes and the
// document pass follows as after a header pass. Any other reply is the document pass itself.
// This saves each file a round trip, and with it half the waiting on a distant server. True
// when the reply was the header pass.
bool TBrivvController::HeaderPassEndsInDocument(const TDocOutput& doc) {
  m_slot->HeaderPassInDocument = false;
  const THeaderList& headers = doc.HeaderList;
  if (HeaderValue(headers, "Location").empty() &&
      HeaderValue(headers, "WWW-Authenticate").empty()) {
    return false;
  }
  FollowReplyHeaders(headers);
  m_startingOver = true;  // an end unseen: no cancel clean-up
  Http().AbortTransfer();
  m_startingOver = false;
  DiscardPartialFile();
  Http().Method = kMethodGet;
  PostSlotMessage(WM_DOCUMENTPASS);
  return true;
}

// A file's request that ends before its reply headers came was still its header pass: the
// empty partial file goes without a word, as a header pass leaves none.
void TBrivvController::EndHeaderPassInDocument() {
  if (!m_slot->FileDownload || !m_slot->HeaderPassInDocument) return;
  m_slot->HeaderPassInDocument = false;
  DiscardPartialFile();
}

void TBrivvController::DownloadFile(const std::string& address, int slot) {
  TSlotScope current(m_slot, m_slots.at(static_cast<std::size_t>(slot)).get());
  DownloadFile(address);
}

// Downloads running side by side never share a name: one whose name another running download
// has chosen takes the first free number, "-0001" onwards, in the order the queue starts them.
void TBrivvController::AvoidNamesInFlight(const std::string& address) {
  auto held = [this](const std::string& path) {
    for (const auto& slot : m_slots) {
      if (slot.get() != m_slot && slot->Active && slot->FileDownload &&
          slot->Transfer.FinalPath == path) {
        return true;
      }
    }
    return false;
  };
  if (!held(Transfer().FinalPath)) return;
  const std::string base = LocalPathFor(m_saveTo.Path(), address);
  const std::size_t slash = base.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
  const NameParts parts = SplitForNumbering(std::string_view(base).substr(dir.size()));
  for (std::uint64_t number = 1;; ++number) {
    std::string candidate = dir + NumberedName(parts.Stem, number, parts.Extension);
    struct stat st {};
    if (!held(candidate) && ::lstat(candidate.c_str(), &st) != 0) {
      Transfer().FinalPath = std::move(candidate);
      return;
    }
  }
}

// A download ends the page being retrieved (and with it a chain) and the pages fetched ahead.
void TBrivvController::EndPageRetrieval() {
  DropPagesAhead();
  for (const auto& slot : m_slots) {
    if (slot->Active && !slot->FileDownload) slot->HTTP->AbortTransfer();
  }
}

void TBrivvController::GetSelectedFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  m_view.EnableGetSelectedFiles(false);
  m_view.EnableGetAllFiles(false);
  m_view.EnableGetNewFiles(false);
  m_view.EnableDeselectFiles(false);
  QueueIndex = Lists.FileView.NextSelected(-1);
  if (QueueIndex < 0) return;
  EndPageRetrieval();
  m_batchStopped = false;
  const int width = DownloadsAtOnce();
  PrepareSlots(width);
  StartProgress(Lists.FileView);
  // The first selected files start at once, one per slot; each slot that finishes takes the
  // next. The file label names the first.
  m_queueCursor = QueueIndex;
  m_slots[0]->RedirectRetries = 0;
  m_slots[0]->BusyRetries = 0;
  m_slots[0]->Row = QueueIndex;
  DownloadFile(Lists.FileView[static_cast<std::size_t>(QueueIndex)].URL, 0);
  for (int i = 1; i < width; ++i) {
    const long next = Lists.FileView.NextSelected(m_queueCursor);
    if (next < 0) break;
    m_queueCursor = next;
    m_slots[i]->RedirectRetries = 0;
    m_slots[i]->BusyRetries = 0;
    m_slots[i]->Row = next;
    DownloadFile(Lists.FileView[static_cast<std::size_t>(next)].URL, i);
  }
  ShowProgress(Lists.FileView);
  MinimizeForWork();
}

void TBrivvController::GetAllFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const bool any = Lists.SelectFilesOfType(tmChecked, m_settings, m_saveTo);
  ShowFileCounts(false);
  if (any) GetSelectedFilesSBClick();
}

void TBrivvController::GetNewFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const bool any = Lists.SelectFilesOfType(tmCheckedNew, m_settings, m_saveTo);
  ShowFileCounts(false);
  if (any) GetSelectedFilesSBClick();
}

void TBrivvController::FileViewDblClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const long first = Lists.FileView.NextSelected(-1);
  if (first < 0) {
    m_slots.front()->FileDownload = false;
    return;
  }
  QueueIndex = -1;
  EndPageRetrieval();
  m_batchStopped = false;
  TSlotScope current(m_slot, m_slots.front().get());
  m_slot->RedirectRetries = 0;
  m_slot->BusyRetries = 0;
  m_slot->Row = -1;
  ResetProgressDisplay();
  DownloadFile(Lists.FileView[static_cast<std::size_t>(first)].URL);
}

// The current slot's download has ended (done or skipped): its entry is marked, and the slot
// takes the next selected file of a running queue.
void TBrivvController::NextFile() {
  m_view.RereadFilePane();
  m_slot->RedirectRetries = 0;
  m_slot->BusyRetries = 0;
  const long row = m_slot->Row;
  m_slot->Active = false;
  m_slot->Row = -1;
  // A skipped file is not done: it stays selected and keeps its state.
  if (Transfer().Completed && row >= 0 && static_cast<std::size_t>(row) < Lists.FileView.Count()) {
    Lists.MarkDownloaded(static_cast<std::size_t>(row));
    ShowFileCounts(false);
  }
  if (QueueIndex != -1) {
    const long next = Lists.FileView.NextSelected(m_queueCursor);
    if (next != -1) {
      m_queueCursor = QueueIndex = next;
    } else {
      // No file left to start: the label names one still running, if any.
      QueueIndex = -1;
      for (const auto& slot : m_slots) {
        if (slot->Active && slot->Row >= 0 && (QueueIndex == -1 || slot->Row < QueueIndex)) {
          QueueIndex = slot->Row;
        }
      }
    }
    ShowProgress(Lists.FileView);
    if (next != -1) {
      m_slot->Row = next;
      DownloadFile(Lists.FileView[static_cast<std::size_t>(next)].URL);
      return;
    }
  }
  if (!AnySlotActive()) {
    QueueIndex = -1;
    if (m_batchStopped) {
      EndStoppedBatch();
    } else {
      DoneActions();
    }
  }
}

void TBrivvController::StopBatch(const std::string& status, bool refresh) {
  m_stopRefresh = (m_batchStopped && m_stopRefresh) || refresh;
  m_batchStopped = true;
  m_stopStatus = status;
}

// The last running file of a stopped queue has ended: the queue ends as its failure did.
void TBrivvController::EndStoppedBatch() {
  m_batchStopped = false;
  if (m_stopRefresh) RefreshLists();
  m_view.SetStatusText(0, m_stopStatus);
}

void TBrivvController::RetryFile() {
  if (m_slot->TargetAddress.empty()) return;
  const std::string entryAddress = Transfer().Address;
  DownloadFile(m_slot->TargetAddress);
  if (!entryAddress.empty()) Transfer().Address = entryAddress;
}

void TBrivvController::RemoveFile(const std::string& path) {
  if (path.empty()) return;
  if (::unlink(path.c_str()) == 0) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && path.substr(0, slash) == m_saveTo.Path()) {
      m_saveTo.NoteFileRemoved(path.substr(slash + 1));
      Lists.RemarkFiles(m_settings, m_saveTo);
    }
  }
  m_view.RereadFilePane();
}

void TBrivvController::FollowSelectedLinksSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  QueueIndex = Lists.LinkView.NextSelected(-1);
  if (QueueIndex == -1) return;
  FollowingLinks = true;
  PrepareSlots(DownloadsAtOnce());
  StartProgress(Lists.LinkView);
  m_view.SetAddressText(Lists.LinkView[static_cast<std::size_t>(QueueIndex)].URL);
  ShowProgress(Lists.LinkView);
  DropPagesAhead();  // a chain started afresh takes up nothing of one before
  Go(true);
  MinimizeForWork();
}

void TBrivvController::FollowAllLinksSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  TEntryList& links = Lists.LinkView;
  for (std::size_t row = 0; row < links.Count(); ++row) {
    links.SetSelected(row, AsciiEqualNoCase(SplitURL(links[row].URL).Host, CurrentHost));
  }
  ShowLinkCounts();
  FollowSelectedLinksSBClick();
}

void TBrivvController::LinkViewDblClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const long first = Lists.LinkView.NextSelected(-1);
  if (first < 0) return;
  m_view.SetAddressText(Lists.LinkView[static_cast<std::size_t>(first)].URL);
  GoButtonClick();
}

void TBrivvController::NextLink() {
  if (QueueIndex == -1) return;
  TEntryList& links = Lists.LinkView;
  if (static_cast<std::size_t>(QueueIndex) < links.Count()) {
    links.SetSelected(static_cast<std::size_t>(QueueIndex), false);
    ShowLinkCounts();
  }
  QueueIndex = links.NextSelected(QueueIndex);
  if (FollowingLinks && QueueIndex != -1) {
    m_view.SetAddressText(links[static_cast<std::size_t>(QueueIndex)].URL);
    Go(true);
    ShowProgress(links);
  } else {
    DropPagesAhead();
    DoneActions();
    FollowingLinks = false;
    ShowProgress(links);
    QueueIndex = -1;
  }
}

void TBrivvController::StartProgress(const TEntryList& list) {
  ProgressMin = 1;
  ProgressMax = static_cast<int>(list.SelectedCount());
  ProgressPosition = 1;
  m_view.SetProgress(ProgressMin, ProgressMax, ProgressPosition);
}

void TBrivvController::SetProgressPosition(int position) {
  ProgressPosition = std::max(ProgressMin, std::min(position, ProgressMax));
  m_view.SetProgress(ProgressMin, ProgressMax, ProgressPosition);
}

void TBrivvController::ShowProgress(const TEntryList& list) {
  SetProgressPosition(ProgressMax - static_cast<int>(list.SelectedCount()));
  m_view.SetApplicationTitle(std::string(kAppTitle) + " - [" +
                             std::to_string(ProgressPercent(ProgressPosition, ProgressMax)) + "%]");
  if (QueueIndex == -1 || static_cast<std::size_t>(QueueIndex) >= list.Count()) {
    m_view.SetFileLabel("(Done)");
  } else {
    m_view.SetFileLabel(list[static_cast<std::size_t>(QueueIndex)].Caption);
  }
}

// position / maximum * 100 rounded to the nearest whole number, halves to even, in integers:
// 23 of 40 is exactly 57.5 and gives 58, which a floating-point product would miss.
long TBrivvController::ProgressPercent(long position, long maximum) {
  if (maximum <= 0) return 0;
  const long long scaled = static_cast<long long>(position) * 100;
  long long q = scaled / maximum;
  const long long twice = 2 * (scaled % maximum);
  if (twice > maximum || (twice == maximum && q % 2 != 0)) ++q;
  return static_cast<long>(q);
}

void TBrivvController::MinimizeForWork() {
  if (m_settings.MinimizeWhenBrivving) m_view.MinimizeApplication();
}

void TBrivvController::DoneActions() {
  RefreshLists();
  m_view.SetStatusText(0, "Done.");
  SetProgressPosition(ProgressMin);
  m_view.SetApplicationTitle(kAppTitle);
  if (m_settings.BarkWhenDone) {
    m_view.PlayBark();
  } else if (m_settings.PlaySoundWhenDone) {
    m_view.PlayWaveFile(m_settings.DoneSoundName);
  }
  if (m_settings.RestoreWhenDone) m_view.RestoreApplication();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TBrivvController::PostMessage(int msg, std::string param) {
  Messages.Post(msg, std::move(param));
}

void TBrivvController::Dispatch(const TPostedMessage& message) {
  // A step of a transfer names its slot; none is the first.
  std::size_t index = 0;
  if (message.Msg != WM_REMOVEFILE && !message.Param.empty()) {
    index = static_cast<std::size_t>(std::strtoul(message.Param.c_str(), nullptr, 10));
    // A slot beyond the first whose download was cancelled or stopped meanwhile takes no step.
    if (index >= m_slots.size() || !m_slots[index]->Active) return;
  }
  TSlotScope current(m_slot, m_slots[index].get());
  switch (message.Msg) {
    case WM_NEXTFILE:
      NextFile();
      break;
    case WM_NEXTLINK:
      NextLink();
      break;
    case WM_DOCUMENTPASS:
      DocumentPass();
      break;
    case WM_GO:
      GoButtonClick();
      break;
    case WM_RETRYFILE:
      RetryFile();
      break;
    case WM_REMOVEFILE:
      RemoveFile(message.Param);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Cancel, errors and time-outs

void TBrivvController::CancelBtnClick() {
  TMessageQueue::HandlerScope scope(Messages);
  // The next step of each slot's transfer is dropped (a step names its slot, the first none).
  for (const auto& slot : m_slots) {
    Messages.RemoveFirstInRange(WM_NEXTFILE, WM_RETRYFILE, StepParam(*slot));
  }
  m_view.SetStatusText(0, "Brivv Cancelled.");
  SetProgressPosition(ProgressMin);
  m_view.SetApplicationTitle(kAppTitle);
  m_view.SetFileLabel("(Cancelled)");
  Report.Cancelled = true;
  // Every transfer stops; each partial file gets its own question, in slot order.
  DropPagesAhead();
  HTTP1.AbortTransfer();
  for (std::size_t i = 1; i < m_slots.size(); ++i) {
    if (m_slots[i]->Active || m_slots[i]->HTTP->BusyFlag()) m_slots[i]->HTTP->AbortTransfer();
  }
  QueueIndex = -1;  // the user's cancel ends every queue
  // A step that still comes ends nothing with the done actions.
  StopBatch("Canceled.", true);
}

void TBrivvController::CancelForExit() {
  m_exiting = true;
  if (!Idle()) CancelBtnClick();
  // Removals already decided (a Yes to the partial-file question) would wait for a turn of the
  // loop that does not come.
  std::vector<std::string> removals;
  for (const TPostedMessage& m : Messages.Messages()) {
    if (m.Msg == WM_REMOVEFILE) removals.push_back(m.Param);
  }
  while (Messages.RemoveFirstInRange(WM_REMOVEFILE, WM_REMOVEFILE)) {
  }
  for (const std::string& path : removals) RemoveFile(path);
}

void TBrivvController::HTTP1Cancel() {
  if (m_startingOver) return;
  StopWaiting(*m_slot);
  EndHeaderPassInDocument();
  if (m_slot->Page.Ahead) return;  // dropped, or refused for its size: nothing to show
  if (m_slot->FileDownload) {
    FailDownload("cancelled");
    AskToRemovePartialFile();
    Lists.RemarkFiles(m_settings, m_saveTo);  // a kept partial file shows in its row
  }
  m_slot->FileDownload = false;
  m_slot->Active = false;
  Extract.InLink = false;
  FollowingLinks = false;
  DropPagesAhead();
  if (!OtherSlotBusy()) {
    m_view.SetDogRunning(false);
    m_view.EnableCancel(false);
  }
  RefreshLists();
  m_view.SetStatusText(0, "Canceled.");
}

// A question or an error box is never hidden in a minimised window: restore it first.
TModalResult TBrivvController::Ask(TMessageKind kind, const std::string& text,
                                   TMessageButtons buttons) {
  if (m_exiting) return buttons == TMessageButtons::Ok ? mrOk : mrCancel;
  m_view.RestoreApplication();
  return m_view.ShowMessage(kind, text, buttons);
}

TModalResult TBrivvController::AskError(const std::string& description) {
  if (m_exiting) return mrOk;
  m_view.RestoreApplication();
  return m_view.ShowErrorMessage(ErrorMessageText(description), description);
}

std::string TBrivvController::ErrorMessageText(const std::string& description) {
  return "The following Error has occured:\r\r\"" + description +
         "\"\r\rFile(s) may be missing or damaged.\rCorrect problem and press \"Selected\" to "
         "Resume.";
}

void TBrivvController::HTTP1Error(const std::string& description) {
  m_slot->Active = false;
  EndHeaderPassInDocument();
  if (m_slot->Page.Ahead) {  // told when the chain gets to the page
    m_slot->Page.End = TPageAhead::TEnd::Error;
    m_slot->Page.Error = description;
    return;
  }
  ++Report.Errors;
  if (m_slot->FileDownload) {
    // What arrived is not the file; it never takes the file's name. It stays under its
    // temporary name only when it can be continued later.
    FailDownload(description);
    if (KeepPartialOnFailure) RecordKeptPartialFile();
    if (KeepPartialOnFailure && !Transfer().PartialFilePath.empty() &&
        Continuable(ReadPartialRecord(Transfer().PartialFilePath),
                    IsFtpAddress(m_slot->TargetAddress))) {
      Transfer().PartialFilePath.clear();
      Lists.RemarkFiles(m_settings, m_saveTo);  // the kept partial file shows in its row
    } else {
      DiscardPartialFile();
    }
  } else {
    FailPage(description);
    DropPagesAhead();  // the chain ends here
  }
  m_view.SetStatusText(0, "Error.");
  // The transfer is over, so is any queue it belonged to, whichever way the box is closed;
  // only OK refreshes the lists and stops the animation.
  QueueIndex = -1;
  const TModalResult answer = AskError(description);
  if (AnySlotActive()) {
    StopBatch("Error.", answer == mrOk);  // the files still running end first
    return;
  }
  if (answer == mrOk) {
    RefreshLists();
    if (!OtherSlotBusy()) m_view.SetDogRunning(false);
  }
}

void TBrivvController::HTTP1Timeout(int event, bool& Continue) {
  if (event != kTimeoutNoAnswer) return;
  m_view.RestoreApplication();
  switch (m_exiting ? mrAbort : m_view.ShowTimeoutDlg(15)) {
    case mrAbort:
      CancelBtnClick();
      Continue = false;
      break;
    case mrRetry:
      Continue = true;
      break;
    case mrIgnore:
      // A skipped file counts as failed; its partial file is the user's to keep or remove.
      if (m_slot->Page.Ahead) {  // skipped when the chain gets to the page
        m_slot->Page.End = TPageAhead::TEnd::Skipped;
        m_slot->Active = false;
        break;
      }
      EndHeaderPassInDocument();
      if (m_slot->FileDownload) {
        FailDownload("no answer from the server (skipped)");
        AskToRemovePartialFile();
        PostSlotMessage(WM_NEXTFILE);
        break;
      }
      m_slot->Active = false;
      FailPage("no answer from the server (skipped)");
      PostMessage(FollowingLinks ? WM_NEXTLINK : WM_NEXTFILE);
      break;
    default:
      break;
  }
}

}  // namespace brivv
