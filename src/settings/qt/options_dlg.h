#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "base/modal_result.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace brivv {

class TBrivvIni;

// What the options dialog needs from the window around it; an empty member falls back to a
// plain Qt message box, file dialog, or nothing for help.
struct TOptionsHooks {
  // An error message with one OK button. Texts break lines with a single CR.
  std::function<void(const QString& text)> Error;
  // OpenDlg: fileName holds the starting name and receives the choice; false when cancelled.
  std::function<bool(QString& fileName)> ChooseSoundFile;
  // Shows the help topic of a context number.
  std::function<void(int context)> ShowHelp;
};

// "Brivv Options": the file types and the options of the settings store on three pages.
// Filled from the settings and written back into them by ShowOptionsDialog.
class TOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPageCount = 3;

  explicit TOptionsDlg(QWidget* owner = nullptr, TOptionsHooks hooks = {});

  void Fill(const TBrivvIni& settings);
  void WriteBack(TBrivvIni& settings) const;

  // Handlers.
  void AddExtensionBtnClick();
  void ExtensionEditChange();
  void FileTypesCLBClick();
  void RemoveExtensionBtnClick();
  void BrowseSoundsBtnClick();
  void BrowseCaFileBtnClick();
  void BrowseCookiesFileBtnClick();
  void DoneSoundNameEditExit();
  void HelpBtnClick();

  // True while the dialog itself puts text into ExtensionEdit.
  bool EditGuard = false;

  QTabWidget* PageControl1;
  QListWidget* FileTypesCLB;
  QLineEdit* ExtensionEdit;
  QPushButton* AddExtensionBtn;
  QPushButton* RemoveExtensionBtn;
  QCheckBox* OverwriteFileCB;
  QGroupBox* HTMLTextBox;
  QCheckBox* ShowTagsCB;
  QCheckBox* ShowHeaderInfoCB;
  QGroupBox* FileLinkBoxes;
  QCheckBox* ShowSelectedFileTypesOnlyCB;
  QCheckBox* ShowLinkedImagesCB;
  QCheckBox* AccumulateLinksAndFilesCB;
  QGroupBox* BrivvActions;
  QCheckBox* MinimizeWhenBrivvingCB;
  QCheckBox* RestoreWhenDoneCB;
  QCheckBox* NotifyWhenDoneCB;
  QRadioButton* BarkWhenDoneCB;
  QRadioButton* PlaySoundWhenDoneCB;
  QLineEdit* DoneSoundNameEdit;
  QPushButton* BrowseSoundsBtn;
  QSpinBox* DownloadsAtOnceSE;
  // Certificates to trust for https instead of the system's: a PEM file.
  QLineEdit* CaCertificateFileEdit;
  QPushButton* BrowseCaFileBtn;
  // A Netscape cookies file whose cookies go with the requests.
  QLineEdit* CookiesFileEdit;
  QPushButton* BrowseCookiesFileBtn;
  // The most bytes per second all downloads together receive: "200k", "1.5M"; empty: no limit.
  QLineEdit* LimitRateEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int selectedRow() const;
  void selectRow(int row);
  void error(const QString& text);

  TOptionsHooks m_hooks;
};

// Opens the options dialog on a page (0 and 1: "File Types", 2: "Display", 3: "Brivv!"),
// filled from settings. On OK the dialog's values go back into settings, which are saved at
// once; a failed save is reported through hooks.Error. Any other result leaves settings as
// they were. Returns OK or Cancel.
TModalResult ShowOptionsDialog(QWidget* owner, TBrivvIni& settings, unsigned page,
                               const TOptionsHooks& hooks = {});

}  // namespace brivv
