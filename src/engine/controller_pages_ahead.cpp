// Pages fetched ahead of a link-following chain: FetchPagesAhead, StartPageAhead, DropPageAhead,
// TakeUpPageAhead and PageAheadOutput.
#include <algorithm>

#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "page/url.h"
#include "settings/brivv_ini.h"

namespace brivv {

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
      FailPage("no answer from the server (skipped)", TOutcome::Skipped);
      PostMessage(WM_NEXTLINK);
      break;
  }
  // The transfer ended long ago; its end is over only now.
  HTTP1Busy(false);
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

}  // namespace brivv
