#pragma once

#include <cstddef>
#include <string>

#include "base/modal_result.h"
#include "engine/run_report.h"

namespace brivv {

// A download queue or a link-following chain has ended: how it went, in figures.
struct TBatchEnd {
  bool Files = false;     // a download queue (its report is the controller's Batch)
  TReportTotals Totals;   // its files
  std::size_t Pages = 0;  // a chain's pages retrieved
  std::size_t PagesFailed = 0;
};

// Everything the controller asks of a window. The window implements it with widgets, the
// terminal front end with a terminal, tests with a recorder. Questions are synchronous: they
// return when the user has answered (a window runs a nested event loop meanwhile).
class TBrivvView {
 public:
  virtual ~TBrivvView() = default;

  // Status bar: panel 0 activity text, panel 1 byte count, panel 2 requested address.
  virtual void SetStatusText(int panel, const std::string& text) = 0;

  // The address box: its text, and its drop-down list, which mirrors the controller's UrlList.
  virtual std::string AddressText() = 0;
  virtual void SetAddressText(const std::string& text) = 0;
  virtual void UrlListAppended(const std::string& address) = 0;
  virtual void UrlListCleared() = 0;

  // The page text pane.
  virtual void ClearMemo() = 0;
  // Appends a page's text in one piece (CR LF pairs separate its lines) and shows its start.
  virtual void AppendMemoText(const std::string& text) = 0;

  // Command groups: each switches a toolbar button and its menu items together.
  virtual void EnableGetNewFiles(bool on) = 0;
  virtual void EnableGetSelectedFiles(bool on) = 0;
  virtual void EnableGetAllFiles(bool on) = 0;
  virtual void EnableDeselectFiles(bool on) = 0;
  virtual void EnableFollowAllLinks(bool on) = 0;
  virtual void EnableFollowSelectedLinks(bool on) = 0;
  virtual void EnableHistoryCommands(bool back, bool forward) = 0;
  // The history menu and Clear History follow the ring; the controller says when it changed.
  virtual void HistoryChanged() = 0;
  virtual void EnableCancel(bool on) = 0;
  virtual void EnableGo(bool on) = 0;

  // Count captions of the two list group boxes.
  virtual void SetFileCountsCaption(const std::string& text) = 0;
  virtual void SetLinkCountsCaption(const std::string& text) = 0;

  // Progress display and the running program's look.
  virtual void SetProgress(int minimum, int maximum, int position) = 0;
  virtual void SetApplicationTitle(const std::string& title) = 0;
  virtual void SetFileLabel(const std::string& text) = 0;
  virtual void SetDogRunning(bool running) = 0;
  virtual void MinimizeApplication() = 0;
  virtual void RestoreApplication() = 0;
  // Done sounds, played to their end; failures are silent.
  virtual void PlayBark() = 0;
  virtual void PlayWaveFile(const std::string& path) = 0;

  // A queue or chain has ended: told after its done sound, before the window is restored (a
  // window that is still minimised may let its user know). Nothing by default.
  virtual void BatchEnded(const TBatchEnd& end) { (void)end; }

  // The file pane of the save-to directory shows what is on disk now.
  virtual void RereadFilePane() = 0;

  // A notice that asks nothing and stops nothing (lines of the cookies file skipped): a window
  // shows it without waiting for an answer, a terminal writes it to standard error. Lines are
  // separated by LF.
  virtual void ShowWarning(const std::string& text) = 0;

  // Questions. Texts use single CR as line break, as the program writes them.
  virtual TModalResult ShowMessage(TMessageKind kind, const std::string& text,
                                   TMessageButtons buttons) = 0;
  // The error box of a failed transfer: text is the whole message as a window shows it,
  // description the failure alone (a terminal words it its own way).
  virtual TModalResult ShowErrorMessage(const std::string& text, const std::string& description) {
    (void)description;
    return ShowMessage(TMessageKind::Error, text, TMessageButtons::Ok);
  }
  // userName and password fill the fields and receive the entered texts on OK.
  virtual TModalResult ShowLoginDialog(const std::string& realm, const std::string& site,
                                       std::string& userName, std::string& password) = 0;
  virtual TModalResult ShowTimeoutDlg(int seconds) = 0;
};

}  // namespace brivv
