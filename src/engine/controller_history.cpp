// The history: back and forward, the history menu, Clear History and SpeedButton1Click.
#include "base/translate.h"
#include "engine/controller.h"

namespace brivv {

void TBrivvController::UpdateHistoryCommands() {
  m_view.EnableHistoryCommands(History.CanGoBack(), History.CanGoForward());
}

void TBrivvController::HistoryBackSBClick() { HistoryStep(false); }

void TBrivvController::HistoryForwardSBClick() { HistoryStep(true); }

void TBrivvController::HistoryStep(bool forward) {
  // A connection being opened for the page on screen blocks the step; slots fetching pages ahead
  // do not.
  for (const auto& slot : m_slots) {
    if (!slot->Page.Ahead && slot->HTTP->ConnectState() == THTTP::kConnecting) return;
  }
  if (History.Empty()) return;
  // The step yields an index into UrlList, checked below because it may be negative or past the
  // list's end.
  const int p = forward ? History.HistoryStepForward() : History.HistoryStepBack();
  UpdateHistoryCommands();
  if (p >= 0 && static_cast<std::size_t>(p) < UrlList.size()) m_view.SetAddressText(UrlList[p]);
  HistoryMenu.CheckHistoryMenu(History, UrlList);
  m_view.HistoryChanged();
  // Retrieves the address just placed in the address bar.
  GoButtonClick();
}

void TBrivvController::HistoryMenuClick(int ringPosition) {
  // A ring position that SetCurrent rejects changes nothing.
  if (!History.SetCurrent(ringPosition)) return;
  const int p = History.Slot(ringPosition);
  if (p >= 0 && static_cast<std::size_t>(p) < UrlList.size()) m_view.SetAddressText(UrlList[p]);
  HistoryMenu.CheckHistoryMenu(History, UrlList);
  m_view.HistoryChanged();
  GoButtonClick();
}

void TBrivvController::ClearHistory() {
  History.ClearHistory();
  // Both commands go off because the cleared history has nothing to step to.
  m_view.EnableHistoryCommands(false, false);
  HistoryMenu.Clear();
  m_view.HistoryChanged();
}

void TBrivvController::MIClearHistoryClick() {
  if (m_view.ShowMessage(TMessageKind::Confirmation,
                         Translate("TBrivvController", "Clear History?"),
                         TMessageButtons::OkCancel) != mrOk) {
    return;
  }
  ClearHistory();
}

void TBrivvController::SpeedButton1Click() {
  // The answer is compared with mrYes because these buttons are Yes and No, unlike the OkCancel of
  // MIClearHistoryClick.
  if (m_view.ShowMessage(TMessageKind::Confirmation,
                         Translate("TBrivvController", "Clear All URLs?"),
                         TMessageButtons::YesNo) != mrYes) {
    return;
  }
  // History goes first, so no history entry is left indexing the URL list cleared next.
  ClearHistory();
  UrlList.clear();
  m_view.UrlListCleared();
}

}  // namespace brivv
