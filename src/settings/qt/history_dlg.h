#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "base/modal_result.h"

class QListWidget;
class QPushButton;

namespace brivv {

// "History": every history entry, newest first, in a list box above a bottom panel whose OK
// and Cancel buttons stay centred as the window is resized.
class THistoryDlg : public QDialog {
  Q_OBJECT

 public:
  explicit THistoryDlg(QWidget* owner = nullptr);

  void SetRows(const std::vector<std::string>& rows, int selectedRow);
  int SelectedRow() const;
  void HistoryListBoxDblClick();
  void Panel1Resize();

  QListWidget* HistoryListBox;
  QWidget* Panel1;
  QWidget* ButtonGroup;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the History dialog over the rows with selectedRow chosen; on OK *chosenRow is the row
// selected when it closed. Returns the modal result.
TModalResult ShowHistoryList(QWidget* owner, const std::vector<std::string>& rows, int selectedRow,
                             int* chosenRow);

}  // namespace brivv
