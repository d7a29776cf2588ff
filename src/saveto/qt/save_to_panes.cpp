/*
 * Builds the save-to panes: a path label, a directory list over a file list, a drive box and a
 * progress strip, along with the two panes' popup menus and their commands. Opening a directory
 * flows from the directory pane's DirectoryChanged signal to directoryOpened. That method points
 * the file pane, the snapshot, the label, the drive box and the process's current directory at the
 * new place. Disk changes reach the file pane in three ways: by a delayed, coalesced re-read; by a
 * forced re-read; or by single-name edits from NoteFileAdded and NoteFileRemoved. All dialogs and
 * side effects go through the hooks, and a missing hook means the command does nothing or is
 * treated as refused.
 */
#include "saveto/qt/save_to_panes.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt/qt_text.h"
#include "saveto/file_ops.h"
#include "saveto/qt/save_to_widgets.h"

namespace brivv {

// A label that shows a path shortened in the middle to fit its width.
class TPathLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The tooltip always holds the whole path, even while the shown text is elided.
  void SetPath(const QString& path) {
    m_path = path;
    setToolTip(path);
    updateText();
  }
  const QString& FullPath() const { return m_path; }
  // A small minimum width lets layouts squeeze the label, and elision then shortens the shown text
  // to fit.
  QSize minimumSizeHint() const override { return {16, QLabel::minimumSizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    updateText();
  }

 private:
  void updateText() {
    // The text is elided in the middle so that both the start and the name at the end of the path
    // stay visible. The width never goes below 16 pixels.
    setText(
        fontMetrics().elidedText(m_path, Qt::ElideMiddle, std::max(16, contentsRect().width())));
  }
  QString m_path;
};

namespace {

constexpr int kRereadDelayMs = 200;

QAction* makeAction(QObject* parent, const char* name, const QString& caption) {
  auto* a = new QAction(caption, parent);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

// Compares whole path components. For example, "/home/al" counts as an ancestor of "/home/al/docs"
// but not of "/home/alice", because the test uses the prefix "/home/al/".
bool isAncestorOrSame(const QString& ancestor, const QString& path) {
  if (ancestor == path) return true;
  const QString prefix = ancestor.endsWith('/') ? ancestor : ancestor + '/';
  return path.startsWith(prefix);
}

}  // namespace

TSaveToPanes::TSaveToPanes(TSaveToHooks& hooks, QWidget* parent) : QWidget(parent), m_hooks(hooks) {
  m_dirLabel = new TPathLabel(this);
  m_dirLabel->setObjectName(QStringLiteral("DirLabel"));
  m_dirLabel->setTextFormat(Qt::PlainText);
  m_directories = new TDirectoryListBox(this);
  m_directories->setObjectName(QStringLiteral("DirectoryListBox"));
  m_files = new TFileListBox(this);
  m_files->setObjectName(QStringLiteral("FileListBox"));
  m_splitter = new QSplitter(Qt::Vertical, this);
  m_splitter->setObjectName(QStringLiteral("Splitter2"));
  m_splitter->setChildrenCollapsible(false);
  m_splitter->addWidget(m_directories);
  m_splitter->addWidget(m_files);
  // The directory pane keeps its 80 pixels as the window grows or shrinks; the file pane takes
  // the rest. The user's drag of the splitter sets another height, which is kept the same way.
  m_splitter->setStretchFactor(0, 0);
  m_splitter->setStretchFactor(1, 1);
  // The splitter has no height yet while it is being constructed. eventFilter therefore sets the
  // sizes on the first real resize instead.
  m_splitter->installEventFilter(this);  // the 80 pixels are given once it has its height
  // At the window's smallest the file pane still shows two names under the 80 pixels.
  m_files->setMinimumHeight(2 * m_files->fontMetrics().height() + 2 * m_files->frameWidth());

  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("SaveToStrip"));
  strip->setFixedHeight(80);
  m_drives = new TDriveComboBox(strip);
  m_drives->setObjectName(QStringLiteral("DriveComboBox1"));
  auto* progressLabel = new QLabel(tr("Progress:"), strip);
  progressLabel->setObjectName(QStringLiteral("Label2"));
  m_fileLabel = new QLabel(tr("(Done)"), strip);
  m_fileLabel->setObjectName(QStringLiteral("FileLabel"));
  m_fileLabel->setTextFormat(Qt::PlainText);  // an entry's name from a page, never markup
  QPalette navy = m_fileLabel->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  m_fileLabel->setPalette(navy);
  m_progress = new QProgressBar(strip);
  m_progress->setObjectName(QStringLiteral("FProgressBar"));
  m_progress->setRange(0, 100);
  m_progress->setValue(0);
  m_progress->setTextVisible(false);
  m_progress->setMaximumHeight(14);
  auto* stripLayout = new QVBoxLayout(strip);
  stripLayout->setContentsMargins(0, 2, 0, 0);
  stripLayout->setSpacing(1);
  stripLayout->addWidget(m_drives);
  stripLayout->addWidget(progressLabel);
  stripLayout->addWidget(m_fileLabel);
  stripLayout->addWidget(m_progress);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(m_dirLabel);
  layout->addWidget(m_splitter, 1);
  layout->addWidget(strip);

  // Popup menu of the file pane.
  m_filesMenu = new QMenu(this);
  m_filesMenu->setObjectName(QStringLiteral("SaveToFilesPM"));
  QAction* create1 =
      makeAction(this, "CreateDirectory1", tr("&Create Directory", "file pane menu"));
  m_move = makeAction(this, "MIFilesMove", tr("&Move To...", "file pane menu"));
  m_copy = makeAction(this, "MIFilesCopy", tr("&Copy To...", "file pane menu"));
  m_delete = makeAction(this, "MIFilesDelete", tr("&Delete...", "file pane menu"));
  QAction* properties1 = makeAction(this, "Properties1", tr("&Properties...", "file pane menu"));
  properties1->setData(0);  // the options dialog's page
  m_filesMenu->addAction(create1);
  m_filesMenu->addSeparator();
  m_filesMenu->addAction(m_move);
  m_filesMenu->addAction(m_copy);
  m_filesMenu->addAction(m_delete);
  m_filesMenu->addSeparator();
  m_filesMenu->addAction(properties1);

  // Popup menu of the directory pane.
  m_dirMenu = new QMenu(this);
  m_dirMenu->setObjectName(QStringLiteral("SaveToDirPM"));
  QAction* create2 =
      makeAction(this, "CreateDirectory2", tr("&Create Directory...", "directory pane menu"));
  QAction* deleteDir =
      makeAction(this, "DeleteDirectory1", tr("&Delete Directory...", "directory pane menu"));
  QAction* preferences1 =
      makeAction(this, "Preferences1", tr("&Properties...", "directory pane menu"));
  preferences1->setData(0);
  m_dirMenu->addAction(create2);
  m_dirMenu->addAction(deleteDir);
  m_dirMenu->addSeparator();
  m_dirMenu->addAction(preferences1);

  m_files->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_files, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { m_filesMenu->popup(m_files->viewport()->mapToGlobal(p)); });
  m_directories->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_directories, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { m_dirMenu->popup(m_directories->viewport()->mapToGlobal(p)); });

  connect(create1, &QAction::triggered, this, &TSaveToPanes::CreateDirectory1Click);
  connect(create2, &QAction::triggered, this, &TSaveToPanes::CreateDirectory1Click);
  connect(deleteDir, &QAction::triggered, this, &TSaveToPanes::DeleteSelectedDirectory);
  // Both "&Properties..." items carry the page number in their data, and the signal passes that
  // number on.
  for (QAction* properties : {properties1, preferences1}) {
    connect(properties, &QAction::triggered, this,
            [this, properties] { emit PropertiesClick(properties->data().toInt()); });
  }
  connect(m_delete, &QAction::triggered, this, &TSaveToPanes::DeleteSelectedFiles);
  connect(m_move, &QAction::triggered, this, [this] { MoveOrCopySelectedFiles(true); });
  connect(m_copy, &QAction::triggered, this, [this] { MoveOrCopySelectedFiles(false); });
  connect(m_files, &TFileListBox::SelectionChanged, this,
          [this](int selected) { EnableFileCommands(selected > 0); });
  connect(m_files, &TFileListBox::DeletePressed, this, &TSaveToPanes::DeleteSelectedFiles);
  connect(m_files, &QAbstractItemView::doubleClicked, this, &TSaveToPanes::FileListBoxDblClick);
  connect(m_directories, &TDirectoryListBox::DeletePressed, this,
          &TSaveToPanes::DeleteSelectedDirectory);
  connect(m_directories, &TDirectoryListBox::DirectoryChanged, this,
          &TSaveToPanes::directoryOpened);
  connect(m_drives, &TDriveComboBox::DirectoryChosen, this,
          [this](const QString& d) { OpenDirectory(d); });

  m_rereadTimer = new QTimer(this);
  m_rereadTimer->setSingleShot(true);
  connect(m_rereadTimer, &QTimer::timeout, this, &TSaveToPanes::FlushReread);

  // The panes start at the process's current directory.
  OpenDirectory(QDir::currentPath());
  EnableFileCommands(false);
}

TSaveToPanes::~TSaveToPanes() = default;

QLabel* TSaveToPanes::DirLabel() const { return m_dirLabel; }

QString TSaveToPanes::Directory() const { return m_directories->Directory(); }

bool TSaveToPanes::OpenDirectory(const QString& directory) {
  return m_directories->SetDirectory(directory);
}

void TSaveToPanes::directoryOpened(const QString& directory) {
  // A pending delayed re-read would only repeat the fresh read that SetDirectory below performs,
  // so it is dropped.
  m_rereadTimer->stop();
  m_snapshot.SetPath(PathFromQString(directory));
  m_files->SetDirectory(directory);
  m_dirLabel->SetPath(directory);
  m_drives->ShowDirectory(directory);
  // A bare name from the file pane refers to a file of the save-to directory.
  QDir::setCurrent(directory);
  emit DirectoryListBoxChange();
}

void TSaveToPanes::RereadFilePane() {
  // A running timer is never restarted, so the first request fixes the deadline. For example, with
  // a 200 ms delay, requests at 0, 50 and 150 ms all lead to a single read at 200 ms.
  if (!m_rereadTimer->isActive()) m_rereadTimer->start(m_rereadDelayMs);
}

void TSaveToPanes::FlushReread() {
  m_rereadTimer->stop();
  QElapsedTimer clock;
  clock.start();
  m_files->Reread();
  m_snapshot.Rescan();
  // The next delay is ten times the time this read took, and never less than 200 ms. For example,
  // a read taking 50 ms sets 500 ms, so reading takes about a tenth of the time at most.
  m_rereadDelayMs = static_cast<int>(std::max<qint64>(kRereadDelayMs, 10 * clock.elapsed()));
}

void TSaveToPanes::NoteFileAdded(const std::string& name) {
  m_snapshot.NoteFileAdded(name);
  // The snapshot and the file pane are updated in place by name, with no disk read, so the file
  // pane's selection and scroll position stay as they were.
  m_files->NameModel()->InsertName(PathToQString(name));
}

void TSaveToPanes::NoteFileRemoved(const std::string& name) {
  m_snapshot.NoteFileRemoved(name);
  m_files->NameModel()->RemoveName(PathToQString(name));
}

void TSaveToPanes::Refresh() {
  m_directories->Rebuild();
  FlushReread();
}

bool TSaveToPanes::eventFilter(QObject* watched, QEvent* event) {
  if (!m_splitterPlaced && watched == m_splitter && event->type() == QEvent::Resize &&
      m_splitter->height() > 0) {
    m_splitterPlaced = true;
    const int rest = m_splitter->height() - m_splitter->handleWidth() - 80;
    // The file pane gets what remains after the handle and the 80 pixels, and never less than 1.
    // For example, a height of 300 with a 5-pixel handle gives sizes 80 and 215.
    m_splitter->setSizes({80, std::max(rest, 1)});
  }
  // The event still goes through the base filter, so the splitter itself handles the resize as
  // usual.
  return QWidget::eventFilter(watched, event);
}

TModalResult TSaveToPanes::message(TMessageKind kind, const QString& text, TPaneButtons buttons) {
  // Without a Message hook every question returns mrCancel. Commands that ask for confirmation
  // therefore stop there.
  return m_hooks.Message ? m_hooks.Message(kind, text, buttons) : mrCancel;
}

QStringList TSaveToPanes::selectedPaths() const {
  QStringList paths;
  const std::string dir = PathFromQString(Directory());
  // SelectedNames returns the names in row order, so the paths follow the order shown on screen.
  // Each path is built by joining the directory and the name.
  for (const QString& name : m_files->SelectedNames()) {
    paths << PathToQString(JoinPath(dir, PathFromQString(name)));
  }
  return paths;
}

void TSaveToPanes::afterFileOperation() {
  Refresh();
  emit DirectoryListBoxChange();
}

void TSaveToPanes::SaveToBtnClick() {
  QString directory = Directory();
  // The dialog starts at the open directory. Nothing happens unless it returns mrOk.
  if (!m_hooks.SelectDirectory || m_hooks.SelectDirectory(QString(), directory) != mrOk) return;
  OpenDirectory(directory);
  emit SaveLocationChosen();
}

void TSaveToPanes::CreateDirectory1Click() {
  const QString created = CreateNewDirectory(m_hooks, Directory());
  // An empty result means the user cancelled or the creation failed, and CreateNewDirectory has
  // already reported a failure.
  if (!created.isEmpty()) OpenDirectory(created);
}

void TSaveToPanes::DeleteSelectedDirectory() {
  QString path = m_directories->HighlightedPath();
  if (path.isEmpty()) {
    message(TMessageKind::Warning, tr("Unable to delete directory.\rNo Directory Selected."),
            TPaneButtons::Ok);
    return;
  }
  // The root and the directories holding the home directory are never offered to the trash.
  if (path == QLatin1String("/") || isAncestorOrSame(path, QDir::homePath())) {
    message(TMessageKind::Warning,
            tr("Unable to delete directory.\r\"%1\" holds your home directory.").arg(path),
            TPaneButtons::Ok);
    return;
  }
  if (message(TMessageKind::Confirmation, tr("Move the Directory \"%1\" to the Trash?").arg(path),
              TPaneButtons::OkCancel) != mrOk) {
    return;
  }
  // The pane must not show the directory being deleted (nor one inside it).
  if (isAncestorOrSame(path, Directory())) {
    std::string parent;
    if (ParentPath(PathFromQString(path), parent)) OpenDirectory(PathToQString(parent));
  }
  QDir::setCurrent(Directory());
  if (m_hooks.Trash && m_hooks.Trash(path)) {
    // Only the directory pane is rebuilt here, because the file pane lists files and removing a
    // directory changes none of its rows.
    m_directories->Rebuild();
  } else {
    message(TMessageKind::Error, tr("Unable to delete directory \"%1\"").arg(path),
            TPaneButtons::Ok);
  }
}

void TSaveToPanes::DeleteSelectedFiles() {
  const QStringList paths = selectedPaths();
  if (paths.isEmpty()) {
    message(TMessageKind::Information, tr("No Files Selected."), TPaneButtons::Ok);
    return;
  }
  if (message(TMessageKind::Confirmation,
              tr("Move the Selected Files (%n) to the Trash?", nullptr, int(paths.size())),
              TPaneButtons::OkCancel) != mrOk) {
    return;
  }
  QStringList failed;
  for (const QString& p : paths) {
    // Every path is tried in turn, even after a failure. A missing Trash hook counts as a failure
    // for each path.
    if (!m_hooks.Trash || !m_hooks.Trash(p)) failed << p;
  }
  // The panes are refreshed as soon as at least one file moved. For example, with 3 files and 1
  // failure, the panes refresh and the error names that single path.
  if (failed.size() < paths.size()) afterFileOperation();
  if (!failed.isEmpty()) {
    message(TMessageKind::Error, tr("Unable to move to the Trash:\r%1").arg(failed.join('\r')),
            TPaneButtons::Ok);
  }
}

void TSaveToPanes::MoveOrCopySelectedFiles(bool move) {
  QString target = Directory();
  const QStringList paths = selectedPaths();
  if (paths.isEmpty()) {
    message(TMessageKind::Information, tr("No Files Selected."), TPaneButtons::Ok);
    return;
  }
  if (message(TMessageKind::Confirmation,
              move ? tr("Move Selected Files (%n)?", nullptr, int(paths.size()))
                   : tr("Copy Selected Files (%n)?", nullptr, int(paths.size())),
              TPaneButtons::OkCancel) != mrOk) {
    return;
  }
  // target starts as the open directory and receives the user's choice.
  if (!m_hooks.SelectDirectory || m_hooks.SelectDirectory(move ? tr("Select \"Move To\" Location")
                                                               : tr("Select \"Copy To\" Location"),
                                                          target) != mrOk) {
    return;
  }
  // Moving or copying into the directory the files come from is refused before any file is
  // touched.
  if (SameDirectory(PathFromQString(target), PathFromQString(Directory()))) {
    message(
        TMessageKind::Error,
        move ? tr("Can't Move to the Source Directory") : tr("Can't Copy to the Source Directory"),
        TPaneButtons::Cancel);
    return;
  }
  const std::string targetDir = PathFromQString(target);
  int done = 0;
  QStringList failures;
  for (const QString& p : paths) {
    const std::string source = PathFromQString(p);
    bool replace = false;
    if (!NamesPresentIn({source}, targetDir).empty()) {
      const QString question = tr("The file \"%1\" exists in \"%2\".\rReplace it?")
                                   .arg(PathToQString(BaseName(source)), target);
      // Answering anything other than Yes skips the file. A skipped file counts neither as done
      // nor as failed.
      if (message(TMessageKind::Confirmation, question, TPaneButtons::YesNo) != mrYes) continue;
      replace = true;
    }
    const Status s =
        move ? MoveFileInto(source, targetDir, replace) : CopyFileInto(source, targetDir, replace);
    if (s.ok()) {
      ++done;
    } else {
      // Each failure shows the error text that the file operation returned.
      failures << PathToQString(s.error());
    }
  }
  // The panes are re-read only if at least one file was moved or copied.
  if (done > 0) afterFileOperation();
  if (!failures.isEmpty()) {
    message(TMessageKind::Error,
            (move ? tr("Unable to move:\r%1") : tr("Unable to copy:\r%1")).arg(failures.join('\r')),
            TPaneButtons::Ok);
  }
}

void TSaveToPanes::EnableFileCommands(bool enabled) {
  m_move->setEnabled(enabled);
  m_copy->setEnabled(enabled);
  m_delete->setEnabled(enabled);
}

void TSaveToPanes::FileListBoxDblClick() {
  // Uses the focused row, which need not be selected, rather than the index that was
  // double-clicked.
  const QString name = m_files->FocusedName();
  if (name.isEmpty() || !m_hooks.Open) return;
  m_hooks.Open(PathToQString(JoinPath(PathFromQString(Directory()), PathFromQString(name))));
}

}  // namespace brivv
