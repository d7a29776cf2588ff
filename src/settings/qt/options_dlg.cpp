/*
 * Builds the three-page options dialog and moves values between it and a TBrivvIni. Fill copies
 * the settings into the widgets, WriteBack copies them out, and ShowOptionsDialog opens the chosen
 * page, fills it, runs it and, on accept, writes back and saves. On the File Types page the list
 * and the extension edit mirror each other: selecting a row copies its text into the edit, and
 * typing copies the edit into the selected row. EditGuard and QSignalBlocker keep the dialog's own
 * changes from feeding back into that loop. DoneSoundNameEditExit checks the sound file and
 * chooses the Bark or Play Sound radio button accordingly. Hooks, where set, replace the message
 * box, the sound file dialog and help.
 */
#include "settings/qt/options_dlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_text.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

constexpr int kDialogHelp = 61;

const QColor kNavy(0, 0, 128);

// Upper-cases every letter as it is typed. A ";" would end the name in the store's
// "NAME;T" entry, and a control character (a pasted line break) has no place in a name:
// text holding either is refused whole.
class TUpperCaseNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // The input is edited in place, so letters are upper-cased as the loop passes them: "wav"
  // becomes "WAV". An Invalid result makes the line edit refuse the keystroke or paste, so "a;b"
  // never reaches the edit.
  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& c : input) {
      if (c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f) return Invalid;
      c = c.toUpper();
    }
    return Acceptable;
  }
};

// A rate as brivv-cli's --limit-rate takes it: bytes per second, "k" or "M" after it.
class TRateValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    // Built once. The form allows up to 10 digits, an optional point with up to 6 digits, and one
    // optional suffix letter. "200k" matches; in "200kb" the "b" is refused.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{0,10}(\\.\\d{0,6})?[kKmM]?")));
    if (!form.match(input).hasMatch()) return Invalid;
    // Empty text means no limit. Text of the right form that ParseRate refuses is kept in the edit
    // as Intermediate rather than rejected.
    if (input.isEmpty() || TBrivvIni::ParseRate(input.toStdString())) return Acceptable;
    return Intermediate;
  }
};

void setNavyText(QWidget* w) {
  // The Text role colours the entries of item views and the text of line edits.
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, kNavy);
  w->setPalette(pal);
}

template <typename T>
T* named(T* widget, const char* name) {
  // Returning the widget lets creating and naming happen in one expression.
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

// A dialog border: a caption with the system menu and the close box, no minimise or maximise
// box; the size is fixed below.
TOptionsDlg::TOptionsDlg(QWidget* owner, TOptionsHooks hooks)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_hooks(std::move(hooks)) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setWindowTitle(tr("Brivv Options"));
  SetHelpContext(this, kDialogHelp);

  // Each page is made without a parent; addTab below takes ownership of it.
  PageControl1 = named(new QTabWidget(this), "PageControl1");

  // "File Types"
  auto* fileTypes = named(new QWidget, "FileTypesPage");
  FileTypesCLB = named(new QListWidget(fileTypes), "FileTypesCLB");
  FileTypesCLB->setSelectionMode(QAbstractItemView::SingleSelection);
  FileTypesCLB->setMinimumSize(170, 150);
  setNavyText(FileTypesCLB);
  SetHelpContext(FileTypesCLB, 1000);
  auto* typesLabel = named(new QLabel(tr("&File Type Extensions:"), fileTypes), "Label1");
  typesLabel->setBuddy(FileTypesCLB);
  ExtensionEdit = named(new QLineEdit(fileTypes), "ExtensionEdit");
  // The validator is parented to the edit and goes with it. The edit stays disabled until New or a
  // row selection turns it on.
  ExtensionEdit->setValidator(new TUpperCaseNameValidator(ExtensionEdit));
  ExtensionEdit->setEnabled(false);
  auto* extensionLabel = named(new QLabel(tr("&Extension:"), fileTypes), "Label2");
  extensionLabel->setBuddy(ExtensionEdit);
  AddExtensionBtn = named(new QPushButton(tr("&New"), fileTypes), "AddExtensionBtn");
  RemoveExtensionBtn = named(new QPushButton(tr("&Remove"), fileTypes), "RemoveExtensionBtn");
  // Fill leaves no row selected, so there is nothing to remove yet.
  RemoveExtensionBtn->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(ExtensionEdit), static_cast<QWidget*>(AddExtensionBtn),
                     static_cast<QWidget*>(RemoveExtensionBtn)}) {
    SetHelpContext(w, 1020);
  }
  // These buttons do not become the default when focused, so Enter keeps going to OK.
  for (QPushButton* b : {AddExtensionBtn, RemoveExtensionBtn}) b->setAutoDefault(false);
  auto* fileOptions = named(new QGroupBox(tr("File Options"), fileTypes), "FileOptionsGB");
  OverwriteFileCB =
      named(new QCheckBox(tr("&Overwrite Files of Same Name"), fileOptions), "OverwriteFileCB");
  auto* fileOptionsLayout = new QVBoxLayout(fileOptions);
  fileOptionsLayout->addWidget(OverwriteFileCB);

  auto* typesColumn = new QVBoxLayout;
  typesColumn->addWidget(typesLabel);
  typesColumn->addWidget(FileTypesCLB, 1);
  auto* editColumn = new QVBoxLayout;
  editColumn->addWidget(extensionLabel);
  editColumn->addWidget(ExtensionEdit);
  editColumn->addSpacing(8);
  editColumn->addWidget(AddExtensionBtn);
  editColumn->addWidget(RemoveExtensionBtn);
  editColumn->addStretch(1);
  auto* typesRow = new QHBoxLayout;
  typesRow->addLayout(typesColumn, 1);
  typesRow->addSpacing(8);
  typesRow->addLayout(editColumn);
  auto* fileTypesLayout = new QVBoxLayout(fileTypes);
  fileTypesLayout->addLayout(typesRow, 1);
  fileTypesLayout->addWidget(fileOptions);

  // "Display"
  auto* display = named(new QWidget, "DisplayPage");
  HTMLTextBox = named(new QGroupBox(tr("HTML Text Box"), display), "HTMLTextBoxGB");
  SetHelpContext(HTMLTextBox, 2000);
  ShowTagsCB = named(new QCheckBox(tr("Show &Tags"), HTMLTextBox), "ShowTagsCB");
  // H is the Help button's letter.
  ShowHeaderInfoCB = named(new QCheckBox(tr("Show Header &Info"), HTMLTextBox), "ShowHeaderInfoCB");
  auto* htmlLayout = new QVBoxLayout(HTMLTextBox);
  htmlLayout->addWidget(ShowTagsCB);
  htmlLayout->addWidget(ShowHeaderInfoCB);
  FileLinkBoxes = named(new QGroupBox(tr("File/Link Boxes"), display), "FileLinkBoxesGB");
  SetHelpContext(FileLinkBoxes, 2010);
  ShowSelectedFileTypesOnlyCB =
      named(new QCheckBox(tr("Show Selected &File Types Only"), FileLinkBoxes),
            "ShowSelectedFileTypesOnlyCB");
  ShowLinkedImagesCB =
      named(new QCheckBox(tr("Show &Linked Images"), FileLinkBoxes), "ShowLinkedImagesCB");
  AccumulateLinksAndFilesCB = named(new QCheckBox(tr("&Accumulate Links and Files"), FileLinkBoxes),
                                    "AccumulateLinksAndFilesCB");
  auto* boxesLayout = new QVBoxLayout(FileLinkBoxes);
  boxesLayout->addWidget(ShowSelectedFileTypesOnlyCB);
  boxesLayout->addWidget(ShowLinkedImagesCB);
  boxesLayout->addWidget(AccumulateLinksAndFilesCB);
  auto* displayLayout = new QVBoxLayout(display);
  displayLayout->addWidget(HTMLTextBox);
  displayLayout->addWidget(FileLinkBoxes);
  displayLayout->addStretch(1);

  // "Brivv!"
  auto* brivv = named(new QWidget, "BrivvPage");
  BrivvActions = named(new QGroupBox(tr("Brivv Actions"), brivv), "BrivvActionsGB");
  SetHelpContext(BrivvActions, 3000);
  MinimizeWhenBrivvingCB = named(new QCheckBox(tr("&Minimize Window When Brivving"), BrivvActions),
                                 "MinimizeWhenBrivvingCB");
  RestoreWhenDoneCB =
      named(new QCheckBox(tr("&Restore Window When Done"), BrivvActions), "RestoreWhenDoneCB");
  NotifyWhenDoneCB = named(new QCheckBox(tr("&Notify When Done While Minimized"), BrivvActions),
                           "NotifyWhenDoneCB");
  BarkWhenDoneCB = named(new QRadioButton(tr("&Bark When Done"), BrivvActions), "BarkWhenDoneCB");
  PlaySoundWhenDoneCB =
      named(new QRadioButton(tr("Play &Sound When Done:"), BrivvActions), "PlaySoundWhenDoneCB");
  DoneSoundNameEdit = named(new QLineEdit(BrivvActions), "DoneSoundNameEdit");
  setNavyText(DoneSoundNameEdit);
  // The filter catches focus leaving the edit; see eventFilter.
  DoneSoundNameEdit->installEventFilter(this);
  BrowseSoundsBtn = named(new QPushButton(tr("Browse..."), BrivvActions), "BrowseSoundsBtn");
  BrowseSoundsBtn->setAutoDefault(false);
  auto* soundRow = new QHBoxLayout;
  soundRow->setContentsMargins(20, 0, 0, 0);
  soundRow->addWidget(DoneSoundNameEdit, 1);
  soundRow->addWidget(BrowseSoundsBtn);
  auto* actionsLayout = new QVBoxLayout(BrivvActions);
  actionsLayout->addWidget(MinimizeWhenBrivvingCB);
  actionsLayout->addWidget(RestoreWhenDoneCB);
  actionsLayout->addWidget(NotifyWhenDoneCB);
  actionsLayout->addWidget(BarkWhenDoneCB);
  actionsLayout->addWidget(PlaySoundWhenDoneCB);
  actionsLayout->addLayout(soundRow);
  DownloadsAtOnceSE = named(new QSpinBox(brivv), "DownloadsAtOnceSE");
  // setValue in Fill clamps a stored count outside this range.
  DownloadsAtOnceSE->setRange(TBrivvIni::kMinDownloadsAtOnce, TBrivvIni::kMaxDownloadsAtOnce);
  auto* downloadsLabel = new QLabel(tr("&Downloads at once:"), brivv);
  downloadsLabel->setBuddy(DownloadsAtOnceSE);
  auto* downloadsRow = new QHBoxLayout;
  downloadsRow->addWidget(downloadsLabel);
  downloadsRow->addWidget(DownloadsAtOnceSE);
  downloadsRow->addStretch(1);
  CaCertificateFileEdit = named(new QLineEdit(brivv), "CaCertificateFileEdit");
  CaCertificateFileEdit->setPlaceholderText(tr("the system's certificates"));
  BrowseCaFileBtn = named(new QPushButton(tr("Browse..."), brivv), "BrowseCaFileBtn");
  BrowseCaFileBtn->setAutoDefault(false);
  auto* caLabel = new QLabel(tr("&Certificates (CA file):"), brivv);
  caLabel->setBuddy(CaCertificateFileEdit);
  auto* caRow = new QHBoxLayout;
  caRow->addWidget(caLabel);
  caRow->addWidget(CaCertificateFileEdit, 1);
  caRow->addWidget(BrowseCaFileBtn);
  CookiesFileEdit = named(new QLineEdit(brivv), "CookiesFileEdit");
  CookiesFileEdit->setPlaceholderText(tr("no cookies"));
  BrowseCookiesFileBtn = named(new QPushButton(tr("Browse..."), brivv), "BrowseCookiesFileBtn");
  BrowseCookiesFileBtn->setAutoDefault(false);
  auto* cookiesLabel = new QLabel(tr("Cookies &file:"), brivv);
  cookiesLabel->setBuddy(CookiesFileEdit);
  auto* cookiesRow = new QHBoxLayout;
  cookiesRow->addWidget(cookiesLabel);
  cookiesRow->addWidget(CookiesFileEdit, 1);
  cookiesRow->addWidget(BrowseCookiesFileBtn);
  LimitRateEdit = named(new QLineEdit(brivv), "LimitRateEdit");
  LimitRateEdit->setPlaceholderText(tr("no limit"));
  // The validator is what keeps malformed rates out of the edit; see TRateValidator.
  LimitRateEdit->setValidator(new TRateValidator(LimitRateEdit));
  auto* rateLabel = new QLabel(tr("&Limit rate:"), brivv);
  rateLabel->setBuddy(LimitRateEdit);
  auto* rateRow = new QHBoxLayout;
  rateRow->addWidget(rateLabel);
  rateRow->addWidget(LimitRateEdit);
  rateRow->addWidget(new QLabel(tr("bytes per second (such as 200k or 1.5M)"), brivv));
  rateRow->addStretch(1);
  auto* brivvLayout = new QVBoxLayout(brivv);
  brivvLayout->addWidget(BrivvActions);
  brivvLayout->addLayout(downloadsRow);
  brivvLayout->addLayout(caRow);
  brivvLayout->addLayout(cookiesRow);
  brivvLayout->addLayout(rateRow);
  brivvLayout->addStretch(1);

  // The tab order gives indexes 0 to 2, which ShowOptionsDialog derives from its page number.
  PageControl1->addTab(fileTypes, tr("File Types"));
  PageControl1->addTab(display, tr("Display"));
  PageControl1->addTab(brivv, tr("Brivv!"));

  OKBtn = named(new QPushButton(tr("OK"), this), "OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = named(new QPushButton(tr("Cancel"), this), "CancelBtn");
  HelpBtn = named(new QPushButton(tr("&Help"), this), "HelpBtn");
  SetHelpContext(HelpBtn, kDialogHelp);
  for (QPushButton* b : {CancelBtn, HelpBtn}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);
  // A fixed-size dialog, as large as its widest page needs at the user's font.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // accept and reject end exec with QDialog::Accepted or Rejected, which ShowOptionsDialog tests.
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TOptionsDlg::HelpBtnClick);
  connect(AddExtensionBtn, &QPushButton::clicked, this, &TOptionsDlg::AddExtensionBtnClick);
  connect(RemoveExtensionBtn, &QPushButton::clicked, this, &TOptionsDlg::RemoveExtensionBtnClick);
  connect(ExtensionEdit, &QLineEdit::textChanged, this, &TOptionsDlg::ExtensionEditChange);
  // The user's clicks and keys move the current row; the dialog's own selecting blocks these.
  connect(FileTypesCLB, &QListWidget::currentRowChanged, this, &TOptionsDlg::FileTypesCLBClick);
  // A click on the row that is already current changes no current row, so itemClicked is needed to
  // run the handler then. Clicking a row's check box also lands here.
  connect(FileTypesCLB, &QListWidget::itemClicked, this, &TOptionsDlg::FileTypesCLBClick);
  connect(BrowseSoundsBtn, &QPushButton::clicked, this, &TOptionsDlg::BrowseSoundsBtnClick);
  connect(BrowseCaFileBtn, &QPushButton::clicked, this, &TOptionsDlg::BrowseCaFileBtnClick);
  connect(BrowseCookiesFileBtn, &QPushButton::clicked, this,
          &TOptionsDlg::BrowseCookiesFileBtnClick);
}

void TOptionsDlg::Fill(const TBrivvIni& settings) {
  ShowTagsCB->setChecked(settings.ShowTags);
  ShowHeaderInfoCB->setChecked(settings.ShowHeaderInfo);
  ShowLinkedImagesCB->setChecked(settings.ShowLinkedImages);
  {
    // Blocking signals stops each added row from firing FileTypesCLBClick. After setCurrentRow(-1)
    // no row is current, so the edit and Remove stay disabled.
    const QSignalBlocker block(FileTypesCLB);
    FileTypesCLB->clear();
    for (std::size_t i = 0; i < settings.ExtList.size(); ++i) {
      auto* item = new QListWidgetItem(ToQString(settings.ExtList[i].first), FileTypesCLB);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      // The check state is read by position, so ExtList and ExtensionChecked share one index.
      item->setCheckState(settings.ExtensionChecked(static_cast<int>(i)) ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
    FileTypesCLB->setCurrentRow(-1);
  }
  ShowSelectedFileTypesOnlyCB->setChecked(settings.ShowSelectedFileTypesOnly);
  // A radio button is set when its option is true and left alone otherwise: with both true
  // Bark (set later) wins, with both false neither is selected.
  if (settings.PlaySoundWhenDone) PlaySoundWhenDoneCB->setChecked(true);
  // The sound name is shown even when the sound option is off.
  DoneSoundNameEdit->setText(PathToQString(settings.DoneSoundName));
  if (settings.BarkWhenDone) BarkWhenDoneCB->setChecked(true);
  MinimizeWhenBrivvingCB->setChecked(settings.MinimizeWhenBrivving);
  RestoreWhenDoneCB->setChecked(settings.RestoreWhenDone);
  NotifyWhenDoneCB->setChecked(settings.NotifyWhenDone);
  AccumulateLinksAndFilesCB->setChecked(settings.AccumulateLinksAndFiles);
  OverwriteFileCB->setChecked(settings.OverwriteFile);
  DownloadsAtOnceSE->setValue(settings.DownloadsAtOnce);
  CaCertificateFileEdit->setText(PathToQString(settings.CaCertificateFile));
  CookiesFileEdit->setText(PathToQString(settings.CookiesFile));
  // FormatRate supplies the shown text, which TRateValidator then governs while the user edits it.
  LimitRateEdit->setText(QString::fromStdString(TBrivvIni::FormatRate(settings.LimitRate)));
}

void TOptionsDlg::WriteBack(TBrivvIni& settings) const {
  settings.ShowTags = ShowTagsCB->isChecked();
  settings.ShowHeaderInfo = ShowHeaderInfoCB->isChecked();
  settings.ShowLinkedImages = ShowLinkedImagesCB->isChecked();
  // The extensions are rebuilt from scratch. Rows reach AddExtension top to bottom, each with
  // whether its box is checked.
  settings.ClearExtensions();
  for (int row = 0; row < FileTypesCLB->count(); ++row) {
    const QListWidgetItem* item = FileTypesCLB->item(row);
    settings.AddExtension(FromQString(item->text()), item->checkState() == Qt::Checked);
  }
  settings.ShowSelectedFileTypesOnly = ShowSelectedFileTypesOnlyCB->isChecked();
  // Both radio buttons sit in BrivvActions and are auto-exclusive, so at most one of
  // PlaySoundWhenDone and BarkWhenDone is written true. Both are false if neither was ever chosen.
  settings.PlaySoundWhenDone = PlaySoundWhenDoneCB->isChecked();
  settings.DoneSoundName = PathFromQString(DoneSoundNameEdit->text());
  settings.MinimizeWhenBrivving = MinimizeWhenBrivvingCB->isChecked();
  settings.BarkWhenDone = BarkWhenDoneCB->isChecked();
  settings.RestoreWhenDone = RestoreWhenDoneCB->isChecked();
  settings.NotifyWhenDone = NotifyWhenDoneCB->isChecked();
  settings.AccumulateLinksAndFiles = AccumulateLinksAndFilesCB->isChecked();
  settings.OverwriteFile = OverwriteFileCB->isChecked();
  settings.DownloadsAtOnce = DownloadsAtOnceSE->value();
  // Trimming keeps stray spaces out of the path. Blank text stores an empty path, which the
  // placeholder shows.
  settings.CaCertificateFile = PathFromQString(CaCertificateFileEdit->text().trimmed());
  settings.CookiesFile = PathFromQString(CookiesFileEdit->text().trimmed());
  // A rate still being typed ("1.") or out of range leaves the setting as it was.
  if (const auto rate = TBrivvIni::ParseRate(LimitRateEdit->text().trimmed().toStdString())) {
    settings.LimitRate = *rate;
  } else if (LimitRateEdit->text().trimmed().isEmpty()) {
    // Blank text means no limit and is stored as 0. Other text that ParseRate refuses falls
    // through both branches.
    settings.LimitRate = 0;
  }
}

// The current item counts only while it is also selected, so the current row left after
// selectRow(-1) clears the selection reads as -1.
int TOptionsDlg::selectedRow() const {
  const QListWidgetItem* item = FileTypesCLB->currentItem();
  return item && item->isSelected() ? FileTypesCLB->row(item) : -1;
}

void TOptionsDlg::selectRow(int row) {
  // Signals are blocked so these moves never call FileTypesCLBClick; callers run it themselves
  // where needed. clearSelection is there because a current row of -1 can still leave a row
  // selected.
  const QSignalBlocker block(FileTypesCLB);
  FileTypesCLB->setCurrentRow(row);
  if (row < 0) FileTypesCLB->clearSelection();
}

void TOptionsDlg::AddExtensionBtnClick() {
  // Without the guard, setText's textChanged would reach ExtensionEditChange and rename the
  // previously selected row to "(NEW)" before the new row exists.
  EditGuard = true;
  ExtensionEdit->setEnabled(true);
  // setText passes the validator by, so the upper case is applied here.
  ExtensionEdit->setText(QStringLiteral("(New)").toUpper());
  ExtensionEdit->selectAll();
  ExtensionEdit->setFocus();
  // The new row copies the edit's "(NEW)" and starts checked.
  auto* item = new QListWidgetItem(ExtensionEdit->text());
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Checked);
  {
    const QSignalBlocker block(FileTypesCLB);
    FileTypesCLB->addItem(item);
  }
  // The new last row becomes current and selected, so typing renames it at once.
  selectRow(FileTypesCLB->count() - 1);
  FileTypesCLB->scrollToItem(item);
  // Remove stays as it was: it follows the user's own clicks in the list.
  EditGuard = false;
}

void TOptionsDlg::ExtensionEditChange() {
  // The guard is set while the dialog itself writes the edit, so nothing is copied back.
  if (EditGuard) return;
  const int row = selectedRow();
  // With no selected row, typing leaves the list unchanged.
  if (row < 0) return;
  FileTypesCLB->item(row)->setText(ExtensionEdit->text());
}

void TOptionsDlg::FileTypesCLBClick() {
  // The guard keeps the row text copied into the edit from being written straight back into the
  // row.
  EditGuard = true;
  const int row = selectedRow();
  if (row >= 0) {
    ExtensionEdit->setText(FileTypesCLB->item(row)->text());
    ExtensionEdit->setEnabled(true);
  }
  EditGuard = false;
  // With no row, the edit keeps its last text and enabled state; only Remove follows the
  // selection.
  RemoveExtensionBtn->setEnabled(row >= 0);
}

void TOptionsDlg::RemoveExtensionBtnClick() {
  const int row = selectedRow();
  if (row < 0) return;
  {
    const QSignalBlocker block(FileTypesCLB);
    delete FileTypesCLB->takeItem(row);
  }
  const int count = FileTypesCLB->count();
  // The same index stays selected, or the new last row when the last was removed: removing row 3
  // of 4 selects row 2. An empty list gives -1. FileTypesCLBClick is called directly because
  // selectRow blocks the signal that would run it.
  selectRow(count == 0 ? -1 : std::min(row, count - 1));
  FileTypesCLBClick();
}

void TOptionsDlg::BrowseCaFileBtnClick() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, tr("Certificates (CA file)"), CaCertificateFileEdit->text(),
      tr("Certificates (*.pem *.crt *.cer);;All files (*)"));
  // A cancelled dialog returns an empty string and leaves the edit as it was.
  if (!chosen.isEmpty()) CaCertificateFileEdit->setText(chosen);
}

void TOptionsDlg::BrowseCookiesFileBtnClick() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, tr("Cookies file"), CookiesFileEdit->text(), tr("Cookies (*.txt);;All files (*)"));
  if (!chosen.isEmpty()) CookiesFileEdit->setText(chosen);
}

void TOptionsDlg::BrowseSoundsBtnClick() {
  // The hook, when set, replaces the file dialog and receives the current name to start from.
  QString fileName = DoneSoundNameEdit->text();
  bool chosen = false;
  if (m_hooks.ChooseSoundFile) {
    chosen = m_hooks.ChooseSoundFile(fileName);
  } else {
    QFileDialog open(this);
    open.setObjectName(QStringLiteral("OpenDlg"));
    open.setNameFilter(tr("Sounds (*.wav *.WAV)"));
    open.setDefaultSuffix(QStringLiteral("WAV"));
    // Only an existing file can be accepted.
    open.setFileMode(QFileDialog::ExistingFile);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    if (!fileName.isEmpty()) open.selectFile(fileName);
    if (open.exec() == QDialog::Accepted && !open.selectedFiles().isEmpty()) {
      fileName = open.selectedFiles().first();
      chosen = true;
    }
  }
  if (!chosen) return;
  // A relative choice is resolved against the current directory. The name then passes the same
  // check as leaving the edit.
  DoneSoundNameEdit->setText(QFileInfo(fileName).absoluteFilePath());
  DoneSoundNameEditExit();
}

void TOptionsDlg::DoneSoundNameEditExit() {
  const QString name = DoneSoundNameEdit->text();
  const QFileInfo file(name);
  // Only a plain file that can be read can be played; a directory counts as no file.
  if (name.isEmpty() || !file.isFile()) {
    error(tr("Sound file not found."));
    BarkWhenDoneCB->setChecked(true);
  } else if (!file.isReadable()) {
    error(tr("Sound file cannot be read."));
    BarkWhenDoneCB->setChecked(true);
  } else {
    // A readable file selects Play Sound, even if Bark was on before.
    PlaySoundWhenDoneCB->setChecked(true);
  }
}

void TOptionsDlg::HelpBtnClick() {
  if (m_hooks.ShowHelp) {
    m_hooks.ShowHelp(kDialogHelp);
  } else {
    ShowHelpContext(this, kDialogHelp);
  }
}

bool TOptionsDlg::eventFilter(QObject* watched, QEvent* event) {
  // A hidden dialog gets no sound-file check.
  if (watched == DoneSoundNameEdit && event->type() == QEvent::FocusOut && isVisible()) {
    // Leaving the edit within the dialog; the window losing the focus or a popup is no exit.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      DoneSoundNameEditExit();
    }
  }
  // The event is passed on so the edit still sees its focus change.
  return QDialog::eventFilter(watched, event);
}

void TOptionsDlg::error(const QString& text) {
  if (m_hooks.Error) {
    m_hooks.Error(text);
    // Returning here means the hook replaces the message box instead of adding to it.
    return;
  }
  QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok, this);
  box.exec();
}

TModalResult ShowOptionsDialog(QWidget* owner, TBrivvIni& settings, unsigned page,
                               const TOptionsHooks& hooks) {
  TOptionsDlg dlg(owner, hooks);
  // Page 0 and page 1 both map to index 0, 2 maps to 1 and 3 maps to 2. The check on 0 avoids
  // unsigned wrap-around. Page 7 gives index 6, which is out of range, so the first tab opens.
  const unsigned index = page == 0 ? 0 : page - 1;
  dlg.PageControl1->setCurrentIndex(index < TOptionsDlg::kPageCount ? static_cast<int>(index) : 0);
  dlg.Fill(settings);
  // The size is fixed first, so the centring below uses the dialog's real frame.
  dlg.adjustSize();
  // With no owner the primary screen is used; with no screen at all, the position stays as Qt
  // gives it.
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    QRect frame = dlg.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dlg.move(frame.topLeft());
  }
  // Any result but accept returns before WriteBack, so settings stay untouched.
  if (dlg.exec() != QDialog::Accepted) return mrCancel;
  dlg.WriteBack(settings);
  // WriteBack has already changed settings, and a failed save still returns mrOk.
  if (const Status saved = settings.Save(); !saved.ok()) {
    const QString text =
        TOptionsDlg::tr("The settings could not be saved:\r%1").arg(ToQString(saved.error()));
    if (hooks.Error) {
      hooks.Error(text);
    } else {
      QMessageBox box(QMessageBox::Critical, TOptionsDlg::tr("Error"),
                      QString(text).replace('\r', '\n'), QMessageBox::Ok, owner);
      box.exec();
    }
  }
  return mrOk;
}

}  // namespace brivv
