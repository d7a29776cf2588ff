#include "app/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/desktop_notifier.h"
#include "app/message_box.h"
#include "app/run_report_dlg.h"
#include "app/sound_player.h"
#include "app/splash_form.h"
#include "app/timeout_dlg.h"
#include "base/qt/dog_animation.h"
#include "base/qt/help/help_context.h"
#include "base/qt/qt_keys.h"
#include "base/qt/qt_text.h"
#include "base/qt/qt_window.h"
#include "engine/controller.h"
#include "lists/qt/entry_list_view.h"
#include "lists/qt/list_icons.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"

namespace brivv {
namespace {

constexpr const char* kAppTitle = "Brivv!";

QIcon iconOf(const QImage& image) { return QIcon(QPixmap::fromImage(image)); }

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

TMainForm::TMainForm(const QStringList& args, TSettingsPaths paths, QPointer<TSplashFm> splash,
                     QWidget* parent)
    : QMainWindow(parent), m_paths(paths), m_settings(paths), m_splash(splash) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromLatin1(kAppTitle));
  m_sound = new TSoundPlayer(this);
  m_notifier = new TDesktopNotifier(this);
  connect(m_notifier, &TDesktopNotifier::Activated, this, [this] {
    RestoreApplication();
    raise();
    activateWindow();
  });

  m_hooks.Message = [this](TMessageKind kind, const QString& text, TPaneButtons buttons) {
    return message(kind, text, buttons);
  };
  m_hooks.AskText = [this](const QString& caption, const QString& prompt, QString& text) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
    if (ok) text = answer;
    return ok;
  };
  m_hooks.SelectDirectory = [this](const QString& caption, QString& directory) {
    return ShowSelectDirDlg(m_hooks, this, caption, directory);
  };
  m_hooks.Trash = [](const QString& path) { return QFile::moveToTrash(path); };
  m_hooks.Open = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

  buildWidgets();
  buildMenus();
  FormCreate(args);
  connectCommands();
  // The bookmark editor lives, hidden, from here to the end of the run; it reads the bookmark
  // file now and writes it at exit.
  m_bookmarks = new TBookmarksDlg(
      m_paths.BookmarkFile(),
      [this](TMessageKind kind, const QString& text, TMessageButtons buttons) {
        TPaneButtons b = TPaneButtons::Ok;
        if (buttons == TMessageButtons::OkCancel) b = TPaneButtons::OkCancel;
        if (buttons == TMessageButtons::YesNo) b = TPaneButtons::YesNo;
        return message(kind, text, b);
      },
      this);
  // The design's client area (menu bar aside; the status bar is part of it). The minimum counts
  // the frame, which is known only once the window is on screen (applyDesignSize).
  resize(designSize());
  m_sizeAtCreation = size();
  // Ctrl+C and Ctrl+V are the address box's commands wherever the focus is in this window.
  qApp->installEventFilter(this);
  GuardAltLetters();
  // Made last, so a look-up of the window's controls by name meets the window's own first.
  m_searchDlg = new TSearchDlg(this);
}

TMainForm::~TMainForm() {
  FormDestroy();
  // The list views observe the controller's lists: they go first, then the controller, then
  // (with QWidget's destructor) the panes it reads.
  delete LinkView;
  delete FileView;
  LinkView = nullptr;
  FileView = nullptr;
  m_controller.reset();
}

QToolButton* TMainForm::speedButton(const char* name, const QString& caption, const QString& hint,
                                    QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  // The hint is a tool tip only: a status tip would cover the three status panels.
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
  // 52 pixels, or as wide as the caption needs: the style shows it whole when the font metrics
  // fit it, as it stands or with its mnemonic taken out (which for some scripts they do not
  // count), in the button less its frame, and elides it otherwise. One pixel more, since glyphs
  // placed at sub-pixel positions can need it.
  if (!caption.isEmpty()) {
    const QFontMetrics fm = b->fontMetrics();
    int text = fm.horizontalAdvance(caption);
    while (text > 0 &&
           fm.elidedText(caption, Qt::ElideMiddle, text - 1, Qt::TextShowMnemonic) == caption) {
      --text;
    }
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    b->setMinimumWidth(std::max(52, text + 2 * frame + 1));
  }
  return b;
}

QAction* TMainForm::action(const char* name, const QString& caption) {
  auto* a = new QAction(caption, this);
  a->setObjectName(QString::fromLatin1(name));
  m_actions[name] = a;
  return a;
}

void TMainForm::buildWidgets() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(central);
  QStyle* st = style();

  // The 2-pixel line along the top.
  auto* topLine = new QFrame(central);
  topLine->setFrameShape(QFrame::HLine);
  topLine->setFrameShadow(QFrame::Sunken);
  topLine->setFixedHeight(2);

  // The control strip: toolbar row over the address row, the dog at the right end.
  auto* strip = new QWidget(central);
  strip->setObjectName(QStringLiteral("ControlStrip"));
  strip->setFixedHeight(84);
  auto* toolbar = new QWidget(strip);
  toolbar->setObjectName(QStringLiteral("ToolbarRow"));
  toolbar->setFixedHeight(51);
  HistoryBackSB =
      speedButton("HistoryBackSB", tr("&Back"), tr("Go Back to the Previous URL"), toolbar);
  HistoryBackSB->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
  // Each Alt letter of the window does one thing: F is the File menu's, so Foward takes W.
  HistoryForwardSB =
      speedButton("HistoryForwardSB", tr("Fo&ward"), tr("Go Foward to the Next URL"), toolbar);
  HistoryForwardSB->setIcon(st->standardIcon(QStyle::SP_ArrowForward));
  GetNewFilesSB = speedButton("GetNewFilesSB", tr("&New"), tr("Get New Files"), toolbar);
  GetNewFilesSB->setIcon(iconOf(FileStateImage(2)));
  GetSelectedFilesSB =
      speedButton("GetSelectedFilesSB", tr("&Selected"), tr("Get Selected Files"), toolbar);
  GetSelectedFilesSB->setIcon(iconOf(FileStateImage(0)));
  GetAllFilesSB = speedButton("GetAllFilesSB", tr("&All"), tr("Get All Files"), toolbar);
  GetAllFilesSB->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
  DeselectAllFilesSB =
      speedButton("DeselectAllFilesSB", tr("&Deselect"), tr("Deselect All Files"), toolbar);
  DeselectAllFilesSB->setIcon(iconOf(FileStateImage(1)));
  FollowSelectedLinksSB = speedButton("FollowSelectedLinksSB", tr("Selec&ted"),
                                      tr("Follow All Selected Links"), toolbar);
  FollowSelectedLinksSB->setIcon(iconOf(LinkImage()));
  // A is Get All's and L the address box's: Follow All has no letter of its own left.
  FollowAllLinksSB =
      speedButton("FollowAllLinksSB", tr("All"), tr("Follow All Local Links"), toolbar);
  FollowAllLinksSB->setIcon(st->standardIcon(QStyle::SP_BrowserReload));
  SaveToBtn = speedButton("SaveToBtn", tr("Sa&ve To"), tr("Save To Location"), toolbar);
  SaveToBtn->setIcon(st->standardIcon(QStyle::SP_DirOpenIcon));
  OptionsSB = speedButton("OptionsSB", tr("&Options"), tr("Edit Options"), toolbar);
  OptionsSB->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
  auto* toolbarLayout = new QHBoxLayout(toolbar);
  toolbarLayout->setContentsMargins(2, 1, 2, 1);
  toolbarLayout->setSpacing(1);
  toolbarLayout->addWidget(HistoryBackSB);
  toolbarLayout->addWidget(HistoryForwardSB);
  toolbarLayout->addWidget(separator(toolbar));
  toolbarLayout->addWidget(GetNewFilesSB);
  toolbarLayout->addWidget(GetSelectedFilesSB);
  toolbarLayout->addWidget(GetAllFilesSB);
  toolbarLayout->addWidget(DeselectAllFilesSB);
  toolbarLayout->addWidget(separator(toolbar));
  toolbarLayout->addWidget(FollowSelectedLinksSB);
  toolbarLayout->addWidget(FollowAllLinksSB);
  toolbarLayout->addWidget(separator(toolbar));
  toolbarLayout->addWidget(SaveToBtn);
  toolbarLayout->addWidget(OptionsSB);
  toolbarLayout->addStretch(1);

  auto* addressRow = new QWidget(strip);
  addressRow->setObjectName(QStringLiteral("AddressRow"));
  addressRow->setFixedHeight(31);
  auto* label1 = new QLabel(tr("&Location (URL):"), addressRow);
  label1->setObjectName(QStringLiteral("Label1"));
  // 97 pixels, or the width a longer translation needs.
  label1->setFixedWidth(std::max(97, label1->sizeHint().width()));
  Panel9 = new QWidget(addressRow);
  Panel9->setObjectName(QStringLiteral("Panel9"));
  Panel9->setMinimumHeight(24);
  URLs = new QComboBox(Panel9);
  URLs->setObjectName(QStringLiteral("URLs"));
  URLs->setEditable(true);
  URLs->setInsertPolicy(QComboBox::NoInsert);
  URLs->setToolTip(tr("URL"));
  URLs->setMaxVisibleItems(20);
  URLs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  URLs->setMinimumContentsLength(10);
  // Completion offers the listed addresses in a popup; it never fills in text by itself, so
  // Enter retrieves what was typed.
  URLs->completer()->setCompletionMode(QCompleter::PopupCompletion);
  label1->setBuddy(URLs);
  Panel9->installEventFilter(this);  // Panel9Resize: the address box fills the panel
  auto* goPanel = new QWidget(addressRow);
  goPanel->setObjectName(QStringLiteral("GoPanel"));
  goPanel->setFixedWidth(102);
  GoButton = speedButton("GoButton", QString(), tr("Go! to URL"), goPanel);
  GoButton->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
  CancelBtn = speedButton("CancelBtn", QString(), tr("Cancel"), goPanel);
  CancelBtn->setIcon(st->standardIcon(QStyle::SP_BrowserStop));
  CancelBtn->setEnabled(false);
  SpeedButton1 = speedButton("SpeedButton1", QString(), tr("Clear URLs"), goPanel);
  SpeedButton1->setIcon(st->standardIcon(QStyle::SP_DialogResetButton));
  auto* goLayout = new QHBoxLayout(goPanel);
  goLayout->setContentsMargins(2, 0, 2, 0);
  goLayout->setSpacing(2);
  for (QToolButton* b : {GoButton, CancelBtn, SpeedButton1}) {
    b->setFixedSize(30, 26);
    goLayout->addWidget(b);
  }
  auto* addressLayout = new QHBoxLayout(addressRow);
  addressLayout->setContentsMargins(4, 0, 0, 2);
  addressLayout->setSpacing(0);
  addressLayout->addWidget(label1);
  addressLayout->addWidget(Panel9, 1);
  addressLayout->addWidget(goPanel);

  auto* dogPanel = new QFrame(strip);
  dogPanel->setObjectName(QStringLiteral("DogPanel"));
  dogPanel->setFixedWidth(79);
  dogPanel->setFrameShape(QFrame::Panel);
  dogPanel->setFrameShadow(QFrame::Sunken);
  DogRun = new TDogAnimation(dogPanel);
  auto* dogLayout = new QVBoxLayout(dogPanel);
  dogLayout->setContentsMargins(1, 1, 1, 1);
  dogLayout->addWidget(DogRun);

  auto* stripLeft = new QVBoxLayout;
  stripLeft->setContentsMargins(0, 0, 0, 0);
  stripLeft->setSpacing(2);
  stripLeft->addWidget(toolbar);
  stripLeft->addWidget(addressRow);
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(0, 0, 0, 0);
  stripLayout->setSpacing(0);
  stripLayout->addLayout(stripLeft, 1);
  stripLayout->addWidget(dogPanel);

  // Left: the page text; middle: links over files; right: the save-to location.
  auto* memoBox = new QGroupBox(tr("HTML Text Only:"), central);
  memoBox->setObjectName(QStringLiteral("MemoBox"));
  Memo1 = new QPlainTextEdit(memoBox);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* memoLayout = new QVBoxLayout(memoBox);
  memoLayout->setContentsMargins(2, 2, 2, 2);
  memoLayout->addWidget(Memo1);

  auto* saveToBox = new QGroupBox(tr("Save To Location:"), central);
  saveToBox->setObjectName(QStringLiteral("SaveToBox"));
  // 144 pixels, or what a longer translation of the title needs.
  saveToBox->setFixedWidth(
      std::max(144, saveToBox->fontMetrics().horizontalAdvance(saveToBox->title()) + 24));
  m_panes = new TSaveToPanes(m_hooks, saveToBox);
  m_panes->setObjectName(QStringLiteral("SaveToPanes"));
  auto* saveToLayout = new QVBoxLayout(saveToBox);
  saveToLayout->setContentsMargins(2, 2, 2, 2);
  saveToLayout->addWidget(m_panes);

  // The engine: it reads the save-to directory through the panes and talks to this window.
  m_controller = std::make_unique<TBrivvController>(m_loop, m_settings, *m_panes, *this);

  LinkFilePanel = new QWidget(central);
  LinkFilePanel->setObjectName(QStringLiteral("LinkFilePanel"));
  LinkViewBox = new QGroupBox(tr("Links:"), LinkFilePanel);
  LinkViewBox->setObjectName(QStringLiteral("LinkViewBox"));
  LinkView =
      new TEntryListView(m_controller->Lists.LinkView, TEntryListModel::Kind::Links, LinkViewBox);
  LinkView->setObjectName(QStringLiteral("LinkView"));
  auto* linkLayout = new QVBoxLayout(LinkViewBox);
  linkLayout->setContentsMargins(2, 2, 2, 2);
  linkLayout->addWidget(LinkView);
  FileViewBox = new QGroupBox(tr("Files:"), LinkFilePanel);
  FileViewBox->setObjectName(QStringLiteral("FileViewBox"));
  FileView =
      new TEntryListView(m_controller->Lists.FileView, TEntryListModel::Kind::Files, FileViewBox);
  FileView->setObjectName(QStringLiteral("FileView"));
  auto* fileLayout = new QVBoxLayout(FileViewBox);
  fileLayout->setContentsMargins(2, 2, 2, 2);
  fileLayout->addWidget(FileView);
  LinkFileSplitter = new QSplitter(Qt::Vertical, LinkFilePanel);
  LinkFileSplitter->setObjectName(QStringLiteral("LinkFileSplitter"));
  LinkFileSplitter->setHandleWidth(3);
  LinkFileSplitter->setChildrenCollapsible(false);
  LinkFileSplitter->addWidget(LinkViewBox);
  LinkFileSplitter->addWidget(FileViewBox);
  auto* linkFileLayout = new QVBoxLayout(LinkFilePanel);
  linkFileLayout->setContentsMargins(0, 0, 0, 0);
  linkFileLayout->addWidget(LinkFileSplitter);
  LinkFilePanel->installEventFilter(this);

  Splitter1 = new QSplitter(Qt::Horizontal, central);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(5);
  Splitter1->setChildrenCollapsible(false);
  Splitter1->addWidget(memoBox);
  Splitter1->addWidget(LinkFilePanel);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({185, 400});

  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  middle->addWidget(Splitter1, 1);
  middle->addWidget(saveToBox);

  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(topLine);
  layout->addWidget(strip);
  layout->addLayout(middle, 1);

  // Status bar: activity text, byte count, requested address.
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(true);
  for (int i = 0; i < 3; ++i) {
    m_statusPanels[i] = new QLabel(bar);
    m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    m_statusPanels[i]->setFrameShape(QFrame::Panel);
    m_statusPanels[i]->setFrameShadow(QFrame::Sunken);
    m_statusPanels[i]->setTextFormat(Qt::PlainText);
    m_statusPanels[i]->setMinimumWidth(0);
  }
  m_statusPanels[0]->setFixedWidth(130);
  m_statusPanels[1]->setFixedWidth(130);
  bar->addWidget(m_statusPanels[0]);
  bar->addWidget(m_statusPanels[1]);
  bar->addWidget(m_statusPanels[2], 1);
}

void TMainForm::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // File
  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("MIFile"));
  file->addAction(action("NewBrivv1", tr("New Brivv!", "File menu")));
  file->addAction(action("StartBrowser1", tr("Open Web &Browser...", "File menu")));
  file->addSeparator();
  QAction* refresh = action("Refresh1", tr("&Refresh", "File menu"));
  refresh->setShortcut(QKeySequence(Qt::Key_F5));
  file->addAction(refresh);
  QAction* runReport = action("RunReport1", tr("Run Re&port...", "File menu"));
  runReport->setEnabled(false);  // until a download queue has ended
  file->addAction(runReport);
  file->addAction(action("Options2", tr("&Options...", "File menu")));
  file->addSeparator();
  file->addAction(action("Exit1", tr("E&xit", "File menu")));
  // Edit
  QMenu* edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("MIEdit"));
  QAction* copy = action("MIEditCopy", tr("&Copy", "Edit menu"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  QAction* paste = action("MIEditPaste", tr("&Paste", "Edit menu"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  edit->addAction(copy);
  edit->addAction(paste);
  edit->addAction(action("MIEditSelectAll", tr("Select &All", "Edit menu")));
  edit->addSeparator();
  edit->addAction(action("Select1", tr("Select &Links...", "Edit menu")));
  edit->addAction(action("SelectFiles1", tr("Select &Files...", "Edit menu")));
  // History
  QMenu* history = bar->addMenu(tr("H&istory"));
  history->setObjectName(QStringLiteral("MIHistory"));
  history->addAction(action("MIHistoryForward", tr("&Foward", "History menu")));
  history->addAction(action("MIHistoryBack", tr("&Back", "History menu")));
  history->addAction(action("MIClearHistory", tr("&Clear", "History menu")));
  history->addSeparator();
  auto* numbered = new QActionGroup(this);
  numbered->setExclusive(true);
  for (int i = 1; i <= 9; ++i) {
    const std::string name = i == 1   ? "MIHistoryFirst"
                             : i == 9 ? "MIHistoryLast"
                                      : "MIHistory" + std::to_string(i);
    auto* a = new QAction(QStringLiteral("&%1").arg(i), this);
    a->setObjectName(QString::fromStdString(name));
    a->setCheckable(true);
    a->setVisible(false);
    a->setEnabled(false);
    numbered->addAction(a);
    history->addAction(a);
    m_actions[name] = a;
  }
  QAction* more = action("MIMoreHistory", tr("&More...", "History menu"));
  more->setVisible(false);
  history->addAction(more);
  // Bookmarks
  QMenu* bookmarks = bar->addMenu(tr("Boo&kmarks"));
  m_bookmarksMenu = bookmarks;
  bookmarks->setObjectName(QStringLiteral("MIBookmarks"));
  bookmarks->addAction(action("MIBookmarksAdd", tr("&Add", "Bookmarks menu")));
  bookmarks->addAction(action("Edit1", tr("&Edit...", "Bookmarks menu")));
  QAction* spacer = bookmarks->addSeparator();
  spacer->setObjectName(QStringLiteral("MIBookmarkSpacer"));
  // Help
  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("MIHelp"));
  help->addAction(action("Contents1", tr("&Contents", "Help menu")));
  help->addAction(action("KeywordSearch1", tr("&Keyword Search", "Help menu")));
  help->addSeparator();
  help->addAction(action("About1", tr("&About...", "Help menu")));

  // Popup menu of the address box.
  auto* urlPM = new QMenu(this);
  urlPM->setObjectName(QStringLiteral("UrlPM"));
  urlPM->addAction(action("UrlPMBack", tr("&Back", "address box menu")));
  urlPM->addAction(action("UrlPMForward", tr("&Forward", "address box menu")));
  urlPM->addSeparator();
  urlPM->addAction(action("UrlPMCopy", tr("&Copy", "address box menu")));
  urlPM->addAction(action("UrlPMPaste", tr("&Paste", "address box menu")));
  urlPM->addAction(action("UrlPMSelectAll", tr("Select &All", "address box menu")));
  URLs->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(URLs->lineEdit(), &QWidget::customContextMenuRequested, this,
          [this, urlPM](const QPoint& p) { urlPM->popup(URLs->lineEdit()->mapToGlobal(p)); });

  // Popup menu of the link list.
  auto* linkPM = new QMenu(this);
  linkPM->setObjectName(QStringLiteral("LinkPM"));
  linkPM->addAction(action("LinkPMBack", tr("&Back", "link list menu")));
  linkPM->addAction(action("LinkPMForward", tr("&Foward", "link list menu")));
  linkPM->addSeparator();
  linkPM->addAction(
      action("MIFollowSelectedLinks", tr("Follow &Selected Links", "link list menu")));
  linkPM->addAction(action("MIFollowAllLinks", tr("Follow &All Links", "link list menu")));
  linkPM->addSeparator();
  QAction* linkProps = action("MILinkProperties", tr("&Properties...", "link list menu"));
  linkProps->setData(2);  // the options dialog's page for links
  linkPM->addAction(linkProps);
  LinkView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(LinkView, &QWidget::customContextMenuRequested, this,
          [this, linkPM](const QPoint& p) { linkPM->popup(LinkView->viewport()->mapToGlobal(p)); });

  // Popup menu of the file list.
  auto* filePM = new QMenu(this);
  filePM->setObjectName(QStringLiteral("FilePM"));
  filePM->addAction(action("FilePMBack", tr("&Back", "file list menu")));
  filePM->addAction(action("FilePMForward", tr("&Foward", "file list menu")));
  filePM->addSeparator();
  filePM->addAction(action("MIGetNewFiles", tr("Get &New Files", "file list menu")));
  filePM->addAction(action("MIGetSelectedFiles", tr("Get &Selected Files", "file list menu")));
  filePM->addAction(action("MIGetAllFiles", tr("Get &All Files", "file list menu")));
  filePM->addAction(action("MIDeselectAllFiles", tr("&Deselect Files", "file list menu")));
  filePM->addSeparator();
  QAction* fileProps = action("MIFileProperties", tr("&Properties...", "file list menu"));
  fileProps->setData(1);  // the options dialog's page for files
  filePM->addAction(fileProps);
  FileView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FileView, &QWidget::customContextMenuRequested, this,
          [this, filePM](const QPoint& p) { filePM->popup(FileView->viewport()->mapToGlobal(p)); });

  // Commands whose features are not part of this window yet: present, captioned, disabled.
  for (const char* name : {"MIClearHistory", "MIBookmarksAdd"}) {
    m_actions[name]->setEnabled(false);
  }
}

void TMainForm::connectCommands() {
  TBrivvController& c = *m_controller;
  const auto on = [this](const char* name, std::function<void()> fn) {
    connect(m_actions.at(name), &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
  };
  const auto back = [&c] { c.HistoryBackSBClick(); };
  const auto forward = [&c] { c.HistoryForwardSBClick(); };
  connect(HistoryBackSB, &QToolButton::clicked, this, back);
  connect(HistoryForwardSB, &QToolButton::clicked, this, forward);
  for (const char* name : {"MIHistoryBack", "UrlPMBack", "LinkPMBack", "FilePMBack"})
    on(name, back);
  for (const char* name : {"MIHistoryForward", "UrlPMForward", "LinkPMForward", "FilePMForward"}) {
    on(name, forward);
  }
  const auto getNew = [&c] { c.GetNewFilesSBClick(); };
  const auto getSelected = [&c] { c.GetSelectedFilesSBClick(); };
  const auto getAll = [&c] { c.GetAllFilesSBClick(); };
  const auto deselect = [this] { DeselectAllFilesSBClick(); };
  const auto followSelected = [&c] { c.FollowSelectedLinksSBClick(); };
  const auto followAll = [&c] { c.FollowAllLinksSBClick(); };
  connect(GetNewFilesSB, &QToolButton::clicked, this, getNew);
  connect(GetSelectedFilesSB, &QToolButton::clicked, this, getSelected);
  connect(GetAllFilesSB, &QToolButton::clicked, this, getAll);
  connect(DeselectAllFilesSB, &QToolButton::clicked, this, deselect);
  connect(FollowSelectedLinksSB, &QToolButton::clicked, this, followSelected);
  connect(FollowAllLinksSB, &QToolButton::clicked, this, followAll);
  on("MIGetNewFiles", getNew);
  on("MIGetSelectedFiles", getSelected);
  on("MIGetAllFiles", getAll);
  on("MIDeselectAllFiles", deselect);
  on("MIFollowSelectedLinks", followSelected);
  on("MIFollowAllLinks", followAll);

  connect(GoButton, &QToolButton::clicked, this, [&c] { c.GoButtonClick(); });
  connect(CancelBtn, &QToolButton::clicked, this, [&c] { c.CancelBtnClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
  connect(SaveToBtn, &QToolButton::clicked, m_panes, &TSaveToPanes::SaveToBtnClick);
  on("Refresh1", [this] { Refresh1Click(); });
  on("RunReport1", [this] { RunReport1Click(); });
  on("Exit1", [this] { Exit1Click(); });
  on("About1", [this] { About1Click(); });
  on("Select1", [this] { Select1Click(); });
  on("SelectFiles1", [this] { SelectFiles1Click(); });
  connect(OptionsSB, &QToolButton::clicked, this, &TMainForm::Options2Click);
  on("Options2", [this] { Options2Click(); });
  for (const char* name : {"MILinkProperties", "MIFileProperties"}) {
    QAction* item = m_actions.at(name);
    on(name, [this, item] { MILinkPropertiesClick(item->data().toInt()); });
  }
  connect(m_panes, &TSaveToPanes::PropertiesClick, this, &TMainForm::MILinkPropertiesClick);
  on("Contents1", [this] { Contents1Click(); });
  on("KeywordSearch1", [this] { KeywordSearch1Click(); });
  for (const char* name : {"MIEditCopy", "UrlPMCopy"}) on(name, [this] { MIEditCopyClick(); });
  for (const char* name : {"MIEditPaste", "UrlPMPaste"}) on(name, [this] { MIEditPasteClick(); });
  for (const char* name : {"MIEditSelectAll", "UrlPMSelectAll"}) {
    on(name, [this] { MIEditSelectAllClick(); });
  }
  on("StartBrowser1", [this] { StartBrowser1Click(); });
  on("NewBrivv1", [this] { NewBrivv1Click(); });
  on("MIClearHistory", [this] { MIClearHistoryClick(); });
  on("MIMoreHistory", [this] { MIMoreHistoryClick(); });
  for (const char* name : {"MIHistoryFirst", "MIHistory2", "MIHistory3", "MIHistory4", "MIHistory5",
                           "MIHistory6", "MIHistory7", "MIHistory8", "MIHistoryLast"}) {
    QAction* entry = m_actions.at(name);
    connect(entry, &QAction::triggered, this, [this, entry] { HistoryMenuClick(entry); });
  }
  on("MIBookmarksAdd", [this] { MIBookmarksAddClick(); });
  on("Edit1", [this] { Edit1Click(); });
  connect(URLs, &QComboBox::editTextChanged, this, &TMainForm::URLsChange);
  URLsChange();

  // URLsKeyDown: Enter in the address box runs Go (also when it picks a completion).
  connect(URLs->lineEdit(), &QLineEdit::returnPressed, this, [&c] { c.GoButtonClick(); });

  connect(LinkView, &TEntryListView::UserSelectionChanged, this, [&c] { c.LinkViewClick(); });
  connect(FileView, &TEntryListView::UserSelectionChanged, this, [&c] { c.FileViewClick(); });
  connect(LinkView, &QAbstractItemView::doubleClicked, this, [&c] { c.LinkViewDblClick(); });
  connect(FileView, &QAbstractItemView::doubleClicked, this, [&c] { c.FileViewDblClick(); });

  connect(m_panes, &TSaveToPanes::DirectoryListBoxChange, this,
          [&c] { c.DirectoryListBoxChange(); });
  connect(m_panes, &TSaveToPanes::SaveLocationChosen, this, [&c] { c.SaveLocationChosen(); });
  connect(LinkFileSplitter, &QSplitter::splitterMoved, this, &TMainForm::LinkFileSplitterMoved);
}

void TMainForm::FormCreate(const QStringList& args) {
  if (m_splash) m_splash->SplashStatus(TSplashFm::tr("Creating Main Form..."));
  if (m_splash) m_splash->SplashStatus(TSplashFm::tr("Reading Setup File..."));
  m_settings.Load();  // a missing or unreadable store leaves the defaults in place
  m_saveLocationAtStart = m_settings.SaveLocation;
  SetHelpFile(PathToQString(m_settings.HelpFilePath()));
  SetHelpContext(this, hcMainWindow);
  for (QWidget* pane : {static_cast<QWidget*>(URLs), static_cast<QWidget*>(Memo1),
                        static_cast<QWidget*>(LinkView), static_cast<QWidget*>(FileView)}) {
    SetHelpContext(pane, hcPanes);
  }
  for (const char* name : {"DriveComboBox1", "DirectoryListBox", "FileListBox"}) {
    SetHelpContext(m_panes->findChild<QWidget*>(QString::fromLatin1(name)), hcPanes);
  }
  const std::pair<const char*, int> menus[] = {{"MIFile", hcFileMenu},
                                               {"MIEdit", hcEditMenu},
                                               {"MIHistory", hcHistoryMenu},
                                               {"MIBookmarks", hcBookmarksMenu},
                                               {"MIHelp", hcHelpMenu}};
  for (const auto& [name, context] : menus) {
    QMenu* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
    SetHelpContext(menu, context);
    if (menu) SetHelpContext(menu->menuAction(), context);
  }
  // The save-to directory first: the engine's watch starts on the folder the panes show, not
  // on the one they started from. One that no longer exists leaves the panes where they started.
  m_panes->OpenDirectory(PathToQString(m_settings.SaveLocation));
  // Address list, engine state, time-out reports, history and list commands.
  m_controller->FormCreate();
  SetAddressText(args.isEmpty() ? m_settings.UrlSelected : FromQString(args.first()));
  DogRun->SetRunning(false);
  m_actions["MIHistoryForward"]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  m_actions["MIHistoryBack"]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  m_panes->EnableFileCommands(false);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!m_shown) {
    m_shown = true;
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    FormShow();
  }
}

void TMainForm::FormShow() {
  if (m_splash) m_splash->SplashReady();
  FormResize();
  RebuildBookmarksMenu();
  // Typing starts in the address box: Enter right after the start runs Go on the address shown.
  URLs->setFocus(Qt::ActiveWindowFocusReason);
  activateWindow();
}

void TMainForm::FormDestroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  // The directory only when this window moved away from the one the settings gave it, so that
  // one another program saved meanwhile stays.
  const std::string saveLocation = PathFromQString(m_panes->Directory());
  if (saveLocation != m_saveLocationAtStart) m_settings.SaveLocation = saveLocation;
  m_controller->StoreUrlsInSettings();
  if (const Status saved = m_settings.Save(); !saved.ok() && m_closingOnSignal) {
    std::fprintf(stderr, "brivv: the settings could not be saved: %s\n", saved.error().c_str());
  } else if (!saved.ok()) {
    message(TMessageKind::Error,
            tr("The settings could not be saved:\r%1").arg(ToQString(saved.error())),
            TPaneButtons::Ok);
  }
  if (m_bookmarks) m_bookmarks->FormDestroy();
}

void TMainForm::SetAboutBox(TAboutBox* about) { m_aboutBox = about; }

void TMainForm::Options2Click() { MILinkPropertiesClick(0); }

void TMainForm::MILinkPropertiesClick(int tag) {
  TOptionsHooks hooks;
  hooks.Error = [this](const QString& text) {
    message(TMessageKind::Error, text, TPaneButtons::Ok);
  };
  ShowOptionsDialog(this, m_settings, static_cast<unsigned>(std::max(tag, 0)), hooks);
  m_controller->TakeNewUrlsFromSettings();
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::CloseOnSignal() {
  if (m_closingOnSignal) return;
  m_closingOnSignal = true;
  m_controller->BeginExit();
  finishCloseOnSignal();
}

// A question open in a nested loop is closed first; the handler that asked it goes on (its
// later questions answered unseen) and returns, and then the transfers are cancelled.
void TMainForm::finishCloseOnSignal() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
  if (QApplication::activeModalWidget() || m_controller->HandlerRunning()) {
    QTimer::singleShot(10, this, &TMainForm::finishCloseOnSignal);
    return;
  }
  m_controller->CancelForExit();
  close();
}

void TMainForm::Contents1Click() { ShowHelpContents(this); }

void TMainForm::KeywordSearch1Click() { ShowHelpKeywordSearch(this, QString()); }

void TMainForm::MIEditCopyClick() { QGuiApplication::clipboard()->setText(URLs->currentText()); }

void TMainForm::MIEditPasteClick() {
  // Without text on the clipboard the address stays as it is.
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isNull()) return;
  // An address is one line: the text up to its first line break.
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  URLs->setEditText(text.left(end < 0 ? text.size() : end).left(255));
}

void TMainForm::MIEditSelectAllClick() {
  URLs->setFocus(Qt::OtherFocusReason);
  URLs->lineEdit()->selectAll();
}

// The address goes to the desktop as typed. When no program takes it (no browser on the system),
// the user is told so rather than left waiting for a window that never comes.
void TMainForm::StartBrowser1Click() {
  const QString address = URLs->currentText();
  m_shell->OpenAddress(address, [this, address] {
    message(TMessageKind::Error, tr("No web browser could be started to open \"%1\".").arg(address),
            TPaneButtons::Ok);
  });
}

void TMainForm::NewBrivv1Click() {
  // The new instance reads the options, file types and realms as they are now; the save-to
  // directory and the addresses are stored only when this window closes.
  m_settings.Save();
  m_controller->TakeNewUrlsFromSettings();
  const QString address = URLs->currentText();
  m_shell->StartProgram(QCoreApplication::applicationFilePath(),
                        address.isEmpty() ? QStringList() : QStringList{address});
}

void TMainForm::Refresh1Click() {
  m_panes->Refresh();
  // The marks and counts follow what the panes now show.
  m_controller->SaveToFilesChanged();
}

void TMainForm::About1Click() {
  if (m_aboutBox) {
    m_aboutBox->exec();
  } else {
    TAboutBox box(this);
    box.exec();
  }
}

void TMainForm::DeselectAllFilesSBClick() { m_controller->DeselectAllFilesSBClick(); }

void TMainForm::SpeedButton1Click() { m_controller->SpeedButton1Click(); }

void TMainForm::MIClearHistoryClick() { m_controller->MIClearHistoryClick(); }

void TMainForm::MIMoreHistoryClick() {
  TBrivvController& c = *m_controller;
  if (c.History.Empty()) return;
  const std::vector<std::string> rows = HistoryListRows(c.History, c.UrlList);
  int chosen = -1;
  if (ShowHistoryList(this, rows, HistoryListCurrentRow(c.History), &chosen) != mrOk) return;
  c.HistoryMenuClick(
      HistoryListPosition(static_cast<int>(rows.size()), c.History.Oldest(), chosen));
}

void TMainForm::Select1Click() { selectByText(true); }

void TMainForm::SelectFiles1Click() { selectByText(false); }

void TMainForm::selectByText(bool links) {
  TSearchDlg& dlg = *m_searchDlg;
  dlg.setWindowTitle(links ? tr("Select Links") : tr("Select Files"));
  dlg.SetListCaption(links);
  if (dlg.exec() != QDialog::Accepted) return;
  TBrivvController& c = *m_controller;
  SelectMatching(links ? c.Lists.LinkView : c.Lists.FileView,
                 FromQString(dlg.FindText->currentText()), dlg.SearchCaptionListCB->isChecked(),
                 dlg.SearchURLListCB->isChecked(), dlg.SearchDescriptionCB->isChecked(),
                 dlg.UnselectAllCB->isChecked());
  // The commands and the caption's Selected figure follow, as after a click in the list.
  if (links) {
    c.UpdateLinkCommands();
    c.ShowLinkCounts();
  } else {
    c.UpdateFileCommands();
    c.ShowFileCounts(false);
  }
}

void TMainForm::HistoryMenuClick(QAction* entry) {
  entry->setChecked(true);
  m_controller->HistoryMenuClick(entry->data().toInt());
}

void TMainForm::MIBookmarksAddClick() {
  // The address box's own bytes, as Go would request them (an 8-bit address stays 8-bit).
  const std::string address = AddressText();
  QAction* entry = m_bookmarksMenu->addAction(
      ToQString(std::string(kBookmarkPrefix) + address).replace('&', QStringLiteral("&&")));
  entry->setData(QByteArray::fromStdString(address));
  connect(entry, &QAction::triggered, this, [this, entry] { BookmarkMenuClick(entry); });
  m_bookmarks->AddBookmark(address);
}

void TMainForm::Edit1Click() {
  const int result = m_bookmarks->exec();
  RebuildBookmarksMenu();
  if (result != mrOk) return;
  const std::string address = m_bookmarks->SelectedBookmarkUrl();
  if (address.empty()) return;
  SetAddressText(address);
  m_controller->GoButtonClick();
}

void TMainForm::RebuildBookmarksMenu() {
  QAction* spacer = findChild<QAction*>(QStringLiteral("MIBookmarkSpacer"));
  const QList<QAction*> entries = m_bookmarksMenu->actions();
  for (qsizetype i = entries.indexOf(spacer) + 1; i > 0 && i < entries.size(); ++i) {
    m_bookmarksMenu->removeAction(entries[i]);
    if (QMenu* sub = entries[i]->menu()) {
      delete sub;  // with its own entry and submenus
    } else {
      delete entries[i];
    }
  }
  if (const TBookmarkNode* root = m_bookmarks->Tree().Root()) {
    AddBookmarkMenuItems(m_bookmarksMenu, root);
  }
}

void TMainForm::AddBookmarkMenuItems(QMenu* menu, const TBookmarkNode* folder) {
  for (const auto& child : folder->Children) {
    const QString caption = ToQString(child->Text).replace('&', QStringLiteral("&&"));
    if (child->IsBookmark) {
      QAction* entry = menu->addAction(caption);
      entry->setData(QByteArray::fromStdString(BookmarkAddress(child->Text)));
      connect(entry, &QAction::triggered, this, [this, entry] { BookmarkMenuClick(entry); });
    } else if (!child->Children.empty()) {
      AddBookmarkMenuItems(menu->addMenu(caption), child.get());
    }
  }
}

void TMainForm::BookmarkMenuClick(QAction* entry) {
  SetAddressText(entry->data().toByteArray().toStdString());
  m_controller->GoButtonClick();
}

void TMainForm::URLsChange() {
  m_actions["MIBookmarksAdd"]->setEnabled(!URLs->currentText().isEmpty());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (m_frameKnown) applyMinimumFrameSize();
  FormResize();
}

// The window manager has put its frame around the window by the time the window is first
// exposed (without one there is no frame). Then the minimum, which counts the frame, applies,
// and a window still at its first size takes the design size, or the minimum where that is
// larger, centred again on the screen.
void TMainForm::applyDesignSize() {
  m_frameKnown = true;
  applyMinimumFrameSize();
  if (size() != m_sizeAtCreation) return;
  const QSize wanted = designSize().expandedTo(minimumSize());
  if (wanted == size()) return;
  resize(wanted);
  CentreOnScreen(this);
}

QSize TMainForm::designSize() const { return {631, 348 + menuBar()->sizeHint().height()}; }

// The minimum counts the window's frame, which is known only once the window is on screen.
void TMainForm::applyMinimumFrameSize() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // 640 by 400 with the frame, or what the panes need where a translation's captions are longer.
  const QSize minimum = QSize(std::max(0, 640 - frame.left() - frame.right()),
                              std::max(0, 400 - frame.top() - frame.bottom()))
                            .expandedTo(layout()->minimumSize());
  if (minimumSize() != minimum) setMinimumSize(minimum);
}

void TMainForm::FormResize() {
  m_statusPanels[0]->setFixedWidth(130);
  m_statusPanels[1]->setFixedWidth(std::max(130, m_bytesPanelWidth));
  m_resizing = true;
  const int client = LinkFilePanel->contentsRect().height();
  if (client > 0) {
    const int links = static_cast<int>(client * m_linkHeightRatio);
    LinkFileSplitter->setSizes({links, client - LinkFileSplitter->handleWidth() - links});
  }
  m_resizing = false;
}

// The byte count is read while it runs: the panel is never narrower than its text, which it
// measures with the count done as long as the total, so it does not widen digit by digit. It
// keeps the widest it has been, rather than shift the address panel at every new file.
void TMainForm::fitBytesPanel(const QString& text) {
  static const QRegularExpression figures(QStringLiteral("(\\d+)/(\\d+)"));
  QString widest = text;
  if (const QRegularExpressionMatch m = figures.match(text); m.hasMatch()) {
    widest.replace(m.capturedStart(1), m.capturedLength(1), QString(m.capturedLength(2), '0'));
  }
  QLabel* label = m_statusPanels[1];
  const int needed = label->fontMetrics().horizontalAdvance(widest) + 2 * label->frameWidth() +
                     2 * label->margin() + label->fontMetrics().averageCharWidth();
  if (needed <= m_bytesPanelWidth) return;
  m_bytesPanelWidth = needed;
  label->setFixedWidth(std::max(130, m_bytesPanelWidth));
}

void TMainForm::LinkFileSplitterMoved() {
  if (m_resizing) return;
  const int client = LinkFilePanel->contentsRect().height();
  if (client > 0) m_linkHeightRatio = static_cast<double>(LinkViewBox->height()) / client;
}

void TMainForm::Panel9Resize() {
  const QRect client = Panel9->contentsRect();
  const int height = std::min(client.height(), URLs->sizeHint().height());
  URLs->setGeometry(client.left(), client.top() + (client.height() - height) / 2, client.width(),
                    height);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (!m_frameKnown && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    applyDesignSize();
  } else if (watched == LinkFilePanel && event->type() == QEvent::Resize) {
    FormResize();
  } else if (watched == Panel9 && event->type() == QEvent::Resize) {
    Panel9Resize();
  } else if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
             static_cast<QWidget*>(watched)->window() == this) {
    // A text control would take Ctrl+C / Ctrl+V for itself; here they stay the menu's.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

TModalResult TMainForm::message(TMessageKind kind, const QString& text, TPaneButtons buttons) {
  if (m_closingOnSignal) return buttons == TPaneButtons::Ok ? mrOk : mrCancel;
  MessagesShown.push_back(text);
  if (MessageOverride) return MessageOverride(kind, text, buttons);
  return ShowMessageBox(this, kind, text, buttons);
}

void TMainForm::setGroup(const std::vector<QObject*>& members, bool on) {
  for (QObject* o : members) {
    if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(on);
    if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(on);
  }
}

// ---------------------------------------------------------------------------------------------
// TBrivvView

void TMainForm::SetStatusText(int panel, const std::string& text) {
  if (panel < 0 || panel >= 3) return;
  QLabel* label = m_statusPanels[panel];
  const QString t = ToQString(text);
  label->setText(t);
  // The address panel may cut a long address; the tool tip holds all of it.
  label->setToolTip(t);
  if (panel == 1) fitBytesPanel(t);
  // Each step's text is seen, also when several notices arrive in one turn of the loop.
  if (label->isVisible()) label->repaint();
}

// The engine's texts are 8-bit; one that is not UTF-8 is shown as Latin-1. The box hands back
// the bytes it was given (or that the chosen list item holds) as long as the user has not
// edited them, so an address is requested and resolved against exactly its own bytes.
std::string TMainForm::AddressText() {
  const QString shown = URLs->currentText();
  if (shown == m_addressShown) return m_addressBytes;
  const int item = URLs->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (item >= 0) {
    const QVariant bytes = URLs->itemData(item);
    if (bytes.isValid()) return bytes.toByteArray().toStdString();
  }
  return FromQString(shown);
}

void TMainForm::SetAddressText(const std::string& text) {
  m_addressBytes = text;
  m_addressShown = ToQString(text);
  URLs->setEditText(m_addressShown);
}

void TMainForm::UrlListAppended(const std::string& address) {
  const QString text = URLs->currentText();
  URLs->addItem(ToQString(address), QByteArray::fromStdString(address));
  URLs->setEditText(text);
}

void TMainForm::UrlListCleared() {
  const QString text = URLs->currentText();
  URLs->clear();
  URLs->setEditText(text);
}

void TMainForm::ClearMemo() { Memo1->clear(); }

void TMainForm::AppendMemoText(const std::string& text) {
  QString t = ToQString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace('\r', '\n');
  QTextCursor cursor(Memo1->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(t);
  Memo1->moveCursor(QTextCursor::Start);
  Memo1->verticalScrollBar()->setValue(0);
}

void TMainForm::EnableGetNewFiles(bool on) {
  setGroup({GetNewFilesSB, m_actions["MIGetNewFiles"]}, on);
}
void TMainForm::EnableGetSelectedFiles(bool on) {
  setGroup({GetSelectedFilesSB, m_actions["MIGetSelectedFiles"]}, on);
}
void TMainForm::EnableGetAllFiles(bool on) {
  setGroup({GetAllFilesSB, m_actions["MIGetAllFiles"]}, on);
}
void TMainForm::EnableDeselectFiles(bool on) {
  setGroup({DeselectAllFilesSB, m_actions["MIDeselectAllFiles"]}, on);
}
void TMainForm::EnableFollowAllLinks(bool on) {
  setGroup({FollowAllLinksSB, m_actions["MIFollowAllLinks"]}, on);
}
void TMainForm::EnableFollowSelectedLinks(bool on) {
  setGroup({FollowSelectedLinksSB, m_actions["MIFollowSelectedLinks"]}, on);
}

void TMainForm::EnableHistoryCommands(bool back, bool forward) {
  setGroup({HistoryBackSB, m_actions["MIHistoryBack"], m_actions["UrlPMBack"],
            m_actions["LinkPMBack"], m_actions["FilePMBack"]},
           back);
  setGroup({HistoryForwardSB, m_actions["MIHistoryForward"], m_actions["UrlPMForward"],
            m_actions["LinkPMForward"], m_actions["FilePMForward"]},
           forward);
}

// The numbered History entries, More... and Clear follow the controller's history menu.
void TMainForm::HistoryChanged() {
  const TBrivvController& c = *m_controller;
  m_actions["MIClearHistory"]->setEnabled(!c.History.Empty());
  static const char* const kNames[THistoryMenu::kEntries] = {
      "MIHistoryFirst", "MIHistory2", "MIHistory3", "MIHistory4",   "MIHistory5",
      "MIHistory6",     "MIHistory7", "MIHistory8", "MIHistoryLast"};
  for (int k = 0; k < THistoryMenu::kEntries; ++k) {
    const THistoryMenuEntry& entry = c.HistoryMenu.Entries[static_cast<std::size_t>(k)];
    QAction* a = m_actions[kNames[k]];
    // The address is shown as it is: an ampersand in it is no mnemonic.
    QString caption = ToQString(entry.Caption);
    const int blank = caption.indexOf(' ');
    if (blank >= 0) caption = caption.left(blank + 1) + caption.mid(blank + 1).replace('&', "&&");
    a->setText(caption);
    a->setData(entry.Tag);
    a->setVisible(entry.Visible);
    a->setEnabled(entry.Visible);
    a->setChecked(entry.Checked);
  }
  m_actions["MIMoreHistory"]->setVisible(c.HistoryMenu.MoreVisible);
}

void TMainForm::EnableCancel(bool on) { CancelBtn->setEnabled(on); }

void TMainForm::EnableGo(bool on) { GoButton->setEnabled(on); }

void TMainForm::SetFileCountsCaption(const std::string& text) {
  FileViewBox->setTitle(ToQString(text));
}

void TMainForm::SetLinkCountsCaption(const std::string& text) {
  LinkViewBox->setTitle(ToQString(text));
}

void TMainForm::SetProgress(int minimum, int maximum, int position) {
  QProgressBar* bar = m_panes->ProgressBar();
  bar->setRange(minimum, std::max(minimum, maximum));
  bar->setValue(position);
}

// Only the main window carries the title: an application display name would be appended to
// every dialog's caption by the window system.
void TMainForm::SetApplicationTitle(const std::string& title) { setWindowTitle(ToQString(title)); }

void TMainForm::SetFileLabel(const std::string& text) {
  m_panes->FileLabel()->setText(ToQString(text));
}

void TMainForm::SetDogRunning(bool running) { DogRun->SetRunning(running); }

void TMainForm::MinimizeApplication() { setWindowState(windowState() | Qt::WindowMinimized); }

void TMainForm::RestoreApplication() {
  if (windowState() & Qt::WindowMinimized) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  }
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

void TMainForm::PlayBark() { m_sound->PlayBark(); }

// A queue's report stays for File > Run Report...; a minimised window tells the desktop that
// the work is over (beside the done sound, not instead of it).
void TMainForm::BatchEnded(const TBatchEnd& end) {
  if (end.Files) {
    m_lastReport = m_controller->Batch.Entries;
    m_lastReportSaveTo = m_controller->SaveTo().Path();
    m_actions.at("RunReport1")->setEnabled(true);
  }
  if (!m_settings.NotifyWhenDone || !(windowState() & Qt::WindowMinimized)) return;
  QString text;
  std::size_t failed = 0;
  if (end.Files) {
    const std::size_t done = end.Totals.Done;
    text = done == 1 ? tr("1 file downloaded") : tr("%1 files downloaded").arg(done);
    failed = end.Totals.NotDownloaded();
  } else {
    text = end.Pages == 1 ? tr("1 page followed") : tr("%1 pages followed").arg(end.Pages);
    failed = end.PagesFailed;
  }
  if (failed > 0) text += tr(", %1 failed").arg(failed);
  m_notifier->Notify(QString::fromLatin1(kAppTitle), text);
}

void TMainForm::RunReport1Click() {
  const bool canRetry = m_controller->Idle() && !m_controller->QueueRunning();
  TRunReportDlg dlg(m_lastReport, canRetry, this);
  if (dlg.exec() != QDialog::Accepted || !dlg.RetryChosen()) return;
  // The files go where the queue wrote them, also when the panes have moved on since.
  const QString saveTo = PathToQString(m_lastReportSaveTo);
  if (m_panes->Directory() != saveTo && !m_panes->OpenDirectory(saveTo)) {
    message(TMessageKind::Error,
            tr("The folder \"%1\" the files were saved to is not there any more.").arg(saveTo),
            TPaneButtons::Ok);
    return;
  }
  const std::vector<TReportEntry> entries = m_lastReport;
  m_controller->RetryEntries(entries);
}

void TMainForm::PlayWaveFile(const std::string& path) {
  m_sound->PlayWaveFile(PathToQString(path));
}

void TMainForm::RereadFilePane() { m_panes->RereadFilePane(); }

TModalResult TMainForm::ShowMessage(TMessageKind kind, const std::string& text,
                                    TMessageButtons buttons) {
  TPaneButtons b = TPaneButtons::Ok;
  if (buttons == TMessageButtons::OkCancel) b = TPaneButtons::OkCancel;
  if (buttons == TMessageButtons::YesNo) b = TPaneButtons::YesNo;
  return message(kind, ToQString(text), b);
}

// A warning stops nothing: its box stays open beside the window, without holding the work up,
// until closed; a later warning takes its place.
void TMainForm::ShowWarning(const std::string& text) {
  if (m_closingOnSignal) return;
  const QString shown = ToQString(text);
  WarningsShown.push_back(shown);
  if (!m_warningBox) {
    m_warningBox =
        new QMessageBox(QMessageBox::Warning, tr("Warning"), QString(), QMessageBox::Ok, this);
    m_warningBox->setObjectName(QStringLiteral("WarningBox"));
    m_warningBox->setTextFormat(Qt::PlainText);
    m_warningBox->setWindowModality(Qt::NonModal);
    m_warningBox->setAttribute(Qt::WA_DeleteOnClose);
  }
  m_warningBox->setText(shown);
  m_warningBox->show();
}

TModalResult TMainForm::ShowLoginDialog(const std::string& realm, const std::string& site,
                                        std::string& userName, std::string& password) {
  return brivv::ShowLoginDialog(this, realm, site, userName, password);
}

TModalResult TMainForm::ShowTimeoutDlg(int seconds) { return brivv::ShowTimeoutDlg(this, seconds); }

}  // namespace brivv
