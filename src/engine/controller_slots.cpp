// The transfer slots and their component events: HTTP1Busy, HTTP1DocOutput (replies, redirects,
// page data) and EndOfTransfer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "engine/event_loop.h"
#include "page/url.h"
#include "settings/brivv_ini.h"

namespace brivv {

namespace {

// The numbers written in a text, in order (at most max).
std::vector<long long> NumbersIn(const std::string& text, std::size_t max) {
  std::vector<long long> numbers;
  for (std::size_t i = 0; i < text.size() && numbers.size() < max;) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && end - i < 18 && text[end] >= '0' && text[end] <= '9') ++end;
    numbers.push_back(std::stoll(text.substr(i, end - i)));
    i = end;
  }
  return numbers;
}

}  // namespace

std::string BytesStatusText(long long done, long long total) {
  if (total < 0) {
    return FillArgs(Translate("TBrivvController", "Bytes: %1"), {std::to_string(done)});
  }
  return FillArgs(Translate("TBrivvController", "Bytes: %1/%2"),
                  {std::to_string(done), std::to_string(total)});
}

// The text is made again from the numbers it holds: a translation may word it any way.
bool ReadBytesStatusText(const std::string& text, long long* done, long long* total) {
  const std::vector<long long> n = NumbersIn(text, 2);
  if (n.size() == 2 && BytesStatusText(n[0], n[1]) == text) {
    *done = n[0];
    *total = n[1];
    return true;
  }
  if (!n.empty() && BytesStatusText(n[0], -1) == text) {
    *done = n[0];
    *total = 0;
    return true;
  }
  return false;
}

std::string ServerBusyText(long long seconds) {
  // The count is a variable of its own: lupdate skips a call whose arguments hold a cast.
  const int n = static_cast<int>(seconds);
  return Translate("TBrivvController", "Waiting %n s (server busy)...", nullptr, n);
}

bool IsServerBusyText(const std::string& text) {
  const std::vector<long long> n = NumbersIn(text, 1);
  return !n.empty() && ServerBusyText(n[0]) == text;
}

// Every component event runs as a handler of its slot: no posted step is dispatched while one
// runs, and the slots' components hold each other's events while one runs. A transfer starts and
// ends within these events and the posted steps, so the running marks are brought up to date
// after each.
void TBrivvController::ConnectSlot(TTransferSlot& slot) {
  TTransferSlot* s = &slot;
  THTTP& http = *slot.HTTP;
  http.OnDocOutput = [this, s](const TDocOutput& doc) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1DocOutput(doc);
    ShowRunningFiles();
    CloseBatchWhenOver();
  };
  http.OnBusy = [this, s](bool busy) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Busy(busy);
    ShowRunningFiles();
    CloseBatchWhenOver();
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
    ShowRunningFiles();
    CloseBatchWhenOver();
  };
  http.OnTimeout = [this, s](int event, bool& Continue) {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Timeout(event, Continue);
    ShowRunningFiles();
    CloseBatchWhenOver();
  };
  http.OnCancel = [this, s] {
    TMessageQueue::HandlerScope scope(Messages);
    TSlotScope current(m_slot, s);
    HTTP1Cancel();
    ShowRunningFiles();
    CloseBatchWhenOver();
  };
}

void TBrivvController::ShowRunningFiles() {
  TEntryList& files = Lists.FileView;
  std::vector<TEntryList::EntryId> running;
  for (const auto& slot : m_slots) {
    if (slot->Active && slot->FileDownload && slot->Row >= 0 &&
        static_cast<std::size_t>(slot->Row) < files.Count()) {
      running.push_back(files.IdAt(static_cast<std::size_t>(slot->Row)));
    }
  }
  const auto mark = [&files](TEntryList::EntryId id, bool on) {
    // Ids of a list cleared since name no entry, or a new one (which is not running).
    if (id >= files.Count() || files.Entry(id).Running == on) return;
    files.Entry(id).Running = on;
    const std::size_t row = files.RowOf(id);
    files.NotifyRowsChanged(row, row);
  };
  for (const TEntryList::EntryId id : m_runningFiles) {
    if (std::find(running.begin(), running.end(), id) == running.end()) mark(id, false);
  }
  for (const TEntryList::EntryId id : running) mark(id, true);
  m_runningFiles = std::move(running);
  // The address panel names the file the label names, also when that one started before
  // others (the label moves to it when the file started last has ended).
  if (QueueIndex < 0) m_shownAddress.clear();
  for (const auto& slot : m_slots) {
    if (slot->Active && slot->FileDownload && QueueIndex >= 0 && slot->Row == QueueIndex &&
        slot->TargetAddress != m_shownAddress) {
      m_shownAddress = slot->TargetAddress;
      m_view.SetStatusText(2, m_shownAddress);
    }
  }
}

// With several files at once the status bar follows one of them, the one the file label names
// (the one started last); the figures of all would take turns in the same panels.
bool TBrivvController::ShownInStatusBar() const {
  return !m_slot->FileDownload || m_slot->Row < 0 || QueueIndex < 0 || m_slot->Row == QueueIndex;
}

int TBrivvController::DownloadsAtOnce() const {
  return std::clamp(m_settings.DownloadsAtOnce, TBrivvIni::kMinDownloadsAtOnce,
                    TBrivvIni::kMaxDownloadsAtOnce);
}

THTTP::TTlsOptions TBrivvController::TlsOptions() const {
  return {m_settings.CaCertificateFile, m_settings.CaCertificateDirectory, InsecureTls};
}

void TBrivvController::ApplyTransferOptions() {
  bool reread = false;
  const Status cookies = LoadCookies(&reread);
  if (!cookies.ok() && reread) m_view.ShowWarning(cookies.error());
  Http().Tls = TlsOptions();
  Http().Cookies = CookiesWanted || !m_settings.CookiesFile.empty();
  Http().RateLimit = std::max(m_settings.LimitRate, 0);
}

void TBrivvController::PrepareSlots(int count) {
  while (m_slots.size() < static_cast<std::size_t>(count)) {
    auto slot = std::make_unique<TTransferSlot>();
    slot->Index = static_cast<int>(m_slots.size());
    slot->OwnHTTP = std::make_unique<THTTP>(m_loop);
    slot->HTTP = slot->OwnHTTP.get();
    slot->HTTP->ShareHandlerHold(HTTP1);
    slot->HTTP->ShareConnections(HTTP1);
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
  if (m_slot->FileDownload && Http().Method == kMethodGet) {
    Transfer().BytesArrived = doc.BytesDone + (Transfer().Resumed ? Transfer().ResumeFrom : 0);
  }
  if (!ShownInStatusBar()) {
    // Another file's figures are in the panel.
  } else if (Http().Method == kMethodGet) {
    // A continued file counts the bytes it already had as done.
    const std::int64_t had = m_slot->FileDownload && Transfer().Resumed ? Transfer().ResumeFrom : 0;
    m_view.SetStatusText(
        1, BytesStatusText(doc.BytesDone + had, doc.BytesTotal != 0 ? doc.BytesTotal + had : -1));
  } else {
    m_view.SetStatusText(1, BytesStatusText(0, -1));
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
      m_view.SetStatusText(0, Translate("TBrivvController", "Beginning Transfer..."));
      if (!m_slot->FileDownload) m_view.ClearMemo();
      PageBody.clear();
      break;
    case 2: {
      m_view.SetStatusText(0, Translate("TBrivvController", "Receiving Header..."));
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
      m_view.SetStatusText(0, Translate("TBrivvController", "Receiving Data..."));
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
  HTTP1Error(
      FillArgs(Translate("TBrivvController", "The page %1 is larger than %2 MiB and was not read"),
               {address, std::to_string(m_limits.PageBodyCap >> 20)}));
  return false;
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
    if (code == 200) Report.Pages.push_back({m_view.AddressText(), TOutcome::Done, "", code});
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
    // A login refused (or declined) is told once: the other transfers of its origin and realm
    // end without a box of their own.
    bool told = false;
    if (code == 401 && !m_slot->ChallengeOrigin.empty() &&
        m_slot->ChallengeOrigin == OriginOf(Http().URL())) {
      auto [login, fresh] = m_settledLogins.try_emplace(
          LoginKey(m_slot->ChallengeOrigin, m_slot->ChallengeRealm), true);
      told = !fresh && login->second;
      login->second = true;
    }
    if (!told && !Http().StatusText().empty()) {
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
      // Nor does any component send the refused credential to that origin again.
      for (const auto& slot : m_slots) slot->HTTP->ForgetHeader(origin, "Authorization");
    }
    // Other files of the queue still running end first; the last of them ends the queue as
    // this failure does alone (the empty page pass below: "Done." and the lists refreshed).
    if (failedFile && AnySlotActive()) {
      StopBatch(Translate("TBrivvController", "Done."), true);
      return;
    }
  }
  if (code == 302) {
    if (m_slot->FileDownload) {
      if (++m_slot->RedirectRetries > m_limits.RedirectRetryCap) {
        const std::string description = FillArgs(
            Translate("TBrivvController", "The redirects of this file did not end after %1 tries"),
            {std::to_string(m_limits.RedirectRetryCap)});
        FailDownload(description);
        DiscardPartialFile();
        StopWithError(description);
        return;
      }
      PostMessage(WM_REMOVEFILE, Transfer().PartialFilePath);
      Transfer().PartialFilePath.clear();
      PostSlotMessage(WM_RETRYFILE);
    } else {
      // A chain's page ends quietly: the chain waits for the next page that ends normally.
      m_chainAwaitsPage = FollowingLinks;
    }
    return;
  }
  if (m_slot->FileDownload) {
    if (!CompleteFile(doc)) return;
    MarkFileArrived();
    m_view.SetStatusText(0, Translate("TBrivvController", "Reading File..."));
    PostSlotMessage(WM_NEXTFILE);
    return;
  }
  ExtractPage(PageBody);
}

}  // namespace brivv
