#pragma once

#include <QDialog>
#include <vector>

#include "engine/run_report.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace brivv {

// The report of the last download queue: each file with its outcome, reason and HTTP status.
// Copy puts the report on the clipboard as lines of text; Retry Failed closes the dialog with
// the choice to download again every file that did not end done or present.
class TRunReportDlg : public QDialog {
  Q_OBJECT

 public:
  // canRetry: a retry may start now (no other work is under way).
  TRunReportDlg(const std::vector<TReportEntry>& entries, bool canRetry, QWidget* owner = nullptr);

  bool RetryChosen() const { return m_retry; }

  QLabel* SummaryLabel;
  QTreeWidget* EntryView;
  QPushButton* CopyBtn;
  QPushButton* RetryBtn;
  QPushButton* CloseBtn;

 private:
  void CopyBtnClick();
  void RetryBtnClick();

  const std::vector<TReportEntry> m_entries;  // as it was when the dialog opened
  bool m_retry = false;
};

}  // namespace brivv
