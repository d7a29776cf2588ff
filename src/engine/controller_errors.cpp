// Cancel, errors and time-outs: CancelBtnClick, CancelForExit, HTTP1Cancel, HTTP1Error,
// HTTP1Timeout, failed downloads and pages, and the questions (Ask, AskError).
#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

// Once per transfer: the run's report names the file and the reason.
void TBrivvController::FailDownload(const std::string& reason, TOutcome outcome) {
  if (Transfer().Address.empty() || Transfer().Failed || Transfer().Completed) return;
  Transfer().Failed = true;
  Report.FailedDownloads.push_back({Transfer().Address, reason});
  RecordFileEnd(outcome, reason);
}

void TBrivvController::FailPage(const std::string& reason, TOutcome outcome) {
  Report.FailedPages.push_back({m_view.AddressText(), reason});
  Report.Pages.push_back({m_view.AddressText(), outcome, reason, Http().StatusCode()});
}

// A file that cannot be fetched stops its queue as a failed reply does, with the reason shown.
void TBrivvController::StopWithError(const std::string& description) {
  FollowingLinks = false;
  m_slot->FileDownload = false;
  m_slot->Active = false;
  QueueIndex = -1;
  m_view.SetStatusText(0, Translate("TBrivvController", "Error."));
  AskError(description);
  if (AnySlotActive()) {
    StopBatch(Translate("TBrivvController", "Error."), true);  // the files still running end first
    return;
  }
  RefreshLists();
  if (OtherSlotBusy()) return;
  m_view.SetDogRunning(false);
  m_view.EnableCancel(false);
}

void TBrivvController::CancelBtnClick() {
  TMessageQueue::HandlerScope scope(Messages);
  // The next step of each slot's transfer is dropped (a step names its slot, the first none).
  for (const auto& slot : m_slots) {
    Messages.RemoveFirstInRange(WM_NEXTFILE, WM_RETRYFILE, StepParam(*slot));
  }
  m_view.SetStatusText(0, Translate("TBrivvController", "Brivv Cancelled."));
  SetProgressPosition(ProgressMin);
  m_view.SetApplicationTitle(kAppTitle);
  m_view.SetFileLabel(Translate("TBrivvController", "(Cancelled)"));
  Report.Cancelled = true;
  // Every transfer stops; each partial file gets its own question, in slot order.
  DropPagesAhead();
  HTTP1.AbortTransfer();
  for (std::size_t i = 1; i < m_slots.size(); ++i) {
    if (m_slots[i]->Active || m_slots[i]->HTTP->BusyFlag()) m_slots[i]->HTTP->AbortTransfer();
  }
  QueueIndex = -1;  // the user's cancel ends every queue
  // A step that still comes ends nothing with the done actions.
  StopBatch(Translate("TBrivvController", "Canceled."), true);
  CloseBatchWhenOver();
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
  if (m_slot->Active && !m_slot->FileDownload) {
    Report.Pages.push_back({m_view.AddressText(), TOutcome::Cancelled, "cancelled", 0});
  }
  if (m_slot->FileDownload) {
    FailDownload("cancelled", TOutcome::Cancelled);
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
  m_view.SetStatusText(0, Translate("TBrivvController", "Canceled."));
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
  return FillArgs(Translate("TBrivvController",
                            "The following Error has occured:\r\r\"%1\"\r\rFile(s) may be "
                            "missing or damaged.\rCorrect problem and press \"Selected\" to "
                            "Resume."),
                  {description});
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
    // temporary name as KeepPartialOnFailure says, and always when it was kept before; but only
    // with a record of what it is (the reply's headers arrived): a file without one would never
    // be taken up again.
    FailDownload(description);
    const bool keep =
        !Transfer().PartialFilePath.empty() && (Transfer().RecordOnFile || Transfer().RecordDue) &&
        (Transfer().ContinuesKeptFile || KeepPartialOnFailure == TKeepPartial::kAlways ||
         (KeepPartialOnFailure == TKeepPartial::kWhenContinuable &&
          Continuable(Transfer().Record, IsFtpAddress(m_slot->TargetAddress))));
    if (keep) {
      RecordKeptPartialFile();
      Transfer().PartialFilePath.clear();
      Lists.RemarkFiles(m_settings, m_saveTo);  // the kept partial file shows in its row
    } else {
      DiscardPartialFile();
    }
  } else {
    FailPage(description);
    DropPagesAhead();  // the chain ends here
  }
  m_view.SetStatusText(0, Translate("TBrivvController", "Error."));
  // The transfer is over, so is any queue it belonged to, whichever way the box is closed;
  // only OK refreshes the lists and stops the animation.
  QueueIndex = -1;
  const TModalResult answer = AskError(description);
  if (AnySlotActive()) {
    StopBatch(Translate("TBrivvController", "Error."),
              answer == mrOk);  // the files still running end first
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
  const TModalResult answer = m_exiting ? mrAbort : m_view.ShowTimeoutDlg(15);
  // A question the program's exit closed stops the transfers.
  switch (m_exiting ? mrAbort : answer) {
    case mrAbort:
      CancelBtnClick();
      Continue = false;
      break;
    case mrRetry:
      Continue = true;
      break;
    case mrIgnore:
    default:  // closed from its frame: the default answer, so that the queue goes on
      // A skipped file counts as failed; its partial file is the user's to keep or remove.
      if (m_slot->Page.Ahead) {  // skipped when the chain gets to the page
        m_slot->Page.End = TPageAhead::TEnd::Skipped;
        m_slot->Active = false;
        break;
      }
      EndHeaderPassInDocument();
      if (m_slot->FileDownload) {
        FailDownload("no answer from the server (skipped)", TOutcome::Skipped);
        AskToRemovePartialFile();
        PostSlotMessage(WM_NEXTFILE);
        break;
      }
      m_slot->Active = false;
      FailPage("no answer from the server (skipped)", TOutcome::Skipped);
      PostMessage(FollowingLinks ? WM_NEXTLINK : WM_NEXTFILE);
      break;
  }
}

}  // namespace brivv
