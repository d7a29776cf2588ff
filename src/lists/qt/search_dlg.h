#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace brivv {

// The select dialog: a text to find and where to look for it (caption, description, URL),
// optionally after unselecting the whole list. One instance lives as long as the main window,
// so its boxes, its text and the texts used before keep their state between uses.
class TSearchDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSearchDlg(QWidget* owner = nullptr);

  // Runs whenever the dialog closes and never prevents it: after OK, a text that equals none
  // of the earlier texts (letter case ignored) joins them as the last item.
  void FormCloseQuery(int result);
  void done(int result) override;
  // The caption box names the list searched: "Link List" or "File List".
  void SetListCaption(bool links);
  // Each showing starts centred on the screen with the text box focused and its text selected.
  void setVisible(bool visible) override;

  QFrame* Bevel1;
  QLabel* Label1;
  QComboBox* FindText;
  QGroupBox* GroupBox1;
  QCheckBox* SearchCaptionListCB;
  QCheckBox* SearchDescriptionCB;
  QCheckBox* SearchURLListCB;
  QGroupBox* GroupBox2;
  QCheckBox* UnselectAllCB;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace brivv
