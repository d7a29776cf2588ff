// The retrieval controller: construction, Go and its two passes (header, document), page
// extraction, answering a challenge, and the dispatch of posted messages.
#include "engine/controller.h"

#include <cstdlib>
#include <unordered_set>

#include "base/text.h"
#include "engine/controller_internal.h"
#include "engine/dir_watch.h"
#include "engine/event_loop.h"
#include "engine/mime.h"
#include "page/local_name.h"
#include "page/url.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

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

void TBrivvController::FormCreate() {
  UrlList = m_settings.UrlList;
  m_urlSelectedAtStart = m_settings.UrlSelected;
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
  if (m_view.AddressText() != m_urlSelectedAtStart) m_settings.UrlSelected = m_view.AddressText();
}

void TBrivvController::TakeNewUrlsFromSettings() {
  std::unordered_set<std::string> held;
  for (const std::string& url : UrlList) held.insert(AsciiUpperCopy(url));
  for (const std::string& url : m_settings.UrlList) {
    if (!held.insert(AsciiUpperCopy(url)).second) continue;
    UrlList.push_back(url);
    m_view.UrlListAppended(url);
  }
}

bool TBrivvController::Idle() const {
  return !AnySlotBusy() && Messages.Pending() == 0 && m_waitingSlots == 0;
}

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
  m_view.SetFileLabel(Translate("TBrivvController", "(Done)"));
}

void TBrivvController::Go(bool chainStep) {
  TMessageQueue::HandlerScope scope(Messages);
  const std::string address = CompleteURL(m_view.AddressText());
  if (!chainStep) {
    // A chain left waiting by a page redirected at its document pass goes on after the next
    // page that ends normally; whatever else this Go interrupts ends here.
    if (!m_chainAwaitsPage || !FollowingLinks || QueueIndex == -1) EndInterruptedWork();
    m_chainAwaitsPage = false;
    DropPagesAhead();
  }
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
  ApplyTransferOptions();
  Http().Method = kMethodHead;
  Http().RequestDocument(m_slot->TargetAddress, "", "");
  if (m_slot->Page.Ahead) {
    m_slot->Page.RequestUrl = Http().URL();
  } else if (ShownInStatusBar()) {
    m_view.SetStatusText(2, Http().URL());
  }
}

void TBrivvController::DocumentPass() {
  if (Http().BusyFlag()) Http().AbortTransfer();
  if (WaitForHost(&TBrivvController::DocumentPass)) return;
  ApplyTransferOptions();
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
  std::string partial = PartialPathFor(Transfer().FinalPath);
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
  if (m_slot->HeaderPassInDocument && ShownInStatusBar()) m_view.SetStatusText(2, Http().URL());
}

void TBrivvController::ExtractPage(const std::string& body) {
  m_view.SetStatusText(0, Translate("TBrivvController", "Processing HTML..."));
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
  m_view.SetStatusText(0, Translate("TBrivvController", "Done."));
  RefreshLists();
  Lists.FileView.EndUpdate();
  Lists.LinkView.EndUpdate();
  if (keepQueueEntry) QueueIndex = static_cast<long>(links.RowOf(queueEntry));
  // A page outside a running chain ends every queue: a stale position must not be taken up
  // by a later Skip.
  if (!FollowingLinks) QueueIndex = -1;
  if (FollowingLinks) {
    m_view.SetStatusText(0, Translate("TBrivvController", "Following Link..."));
    PostMessage(WM_NEXTLINK);
  }
}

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
  // A login declined or refused during this command is not asked for again: every other
  // transfer of that origin and realm goes on without a credential and ends with the 401.
  if (LoginSettled()) return;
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
      m_settledLogins.emplace(LoginKey(ChallengeOrigin, realm), false);
      return;
    }
    userName = std::string(CutUtf8(userName, TRealmInfo::kUserNameCapacity));
    password = std::string(CutUtf8(password, TRealmInfo::kPasswordCapacity));
    m_settings.StoreRealm(site, realm, userName, password);
  }
  const std::string credential = EncodeBasicCredential(userName + ":" + password);
  Http().GetDocInput()->HeaderList.Add("Authorization", "Basic " + credential);
}

std::string TBrivvController::LoginKey(const std::string& origin, const std::string& realm) {
  return origin + '\n' + realm;
}

bool TBrivvController::LoginSettled() const {
  return !m_slot->ChallengeOrigin.empty() &&
         m_settledLogins.count(LoginKey(m_slot->ChallengeOrigin, m_slot->ChallengeRealm)) != 0;
}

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
  ShowRunningFiles();
  CloseBatchWhenOver();
}

}  // namespace brivv
