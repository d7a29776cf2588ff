/*
 * Runs the installation dialog as five pages in a stack: welcome, components, copying, and the two
 * end pages. The Page values must match this insertion order, because CurrentPage and ShowPage
 * convert directly between a Page and a stack index. Next on the components page runs Install
 * synchronously on this thread. FileStarted and Progress update the bars and process events, so a
 * Cancel click can still set m_cancelRequested, which CancelRequested reports. The installation's
 * result sets m_outcome and selects the end page. UpdateComponents recomputes the library list and
 * the space figures whenever the destination or the library checkbox changes.
 */
#include "setup/qt/setup_wizard.h"

#include <sys/statvfs.h>

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/dog_animation.h"
#include "base/qt/qt_window.h"

namespace brivv::setup {
namespace {

// Sizes with the locale's decimal mark, without group separators.
QString SizeText(std::uint64_t bytes) {
  // Below 1 MiB the size is rounded up to whole KB: 1 byte and 1024 bytes both give "1 KB", 0
  // gives "0 KB". Up to 1 GiB the size is shown in MB with one decimal, for example 1,572,864
  // gives "1.5 MB". Above that it is shown in GB.
  constexpr double kMiB = 1024.0 * 1024.0;
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  if (bytes < 1024 * 1024) {
    return QCoreApplication::translate("brivv::setup::TSetupWizard", "%1 KB")
        .arg(locale.toString(static_cast<qulonglong>((bytes + 1023) / 1024)));
  }
  if (bytes < 1024 * 1024 * 1024)
    return QCoreApplication::translate("brivv::setup::TSetupWizard", "%1 MB")
        .arg(locale.toString(bytes / kMiB, 'f', 1));
  return QCoreApplication::translate("brivv::setup::TSetupWizard", "%1 GB")
      .arg(locale.toString(bytes / kMiB / 1024.0, 'f', 1));
}

// Free space of the file system that would hold dir: its nearest existing ancestor's.
QString FreeSpace(std::string dir) {
  struct statvfs fs {};
  // A destination that does not exist yet is measured at its nearest existing ancestor. For
  // example, "/opt/brivv/new" is tried, then "/opt/brivv", then "/opt", then "/". A path with no
  // slash goes straight to "/". An empty dir skips the loop and reports the zeroed fields, 0 KB.
  while (!dir.empty() && ::statvfs(dir.c_str(), &fs) != 0) {
    const std::size_t slash = dir.rfind('/');
    dir = slash == 0 || slash == std::string::npos ? std::string("/") : dir.substr(0, slash);
    if (dir == "/" && ::statvfs("/", &fs) != 0)
      return QCoreApplication::translate("brivv::setup::TSetupWizard", "unknown");
    if (dir == "/") break;
  }
  // f_bavail counts the blocks available to unprivileged users, in units of f_frsize.
  return SizeText(static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize);
}

// The theme picture along the pages' left side: teal fading to black, with the dog.
class ThemeStrip : public QWidget {
 public:
  // The strip is 130 pixels wide. The dog's stop frame is 110 by 88 and is drawn at x 10, centred
  // vertically (44 is half of 88).
  explicit ThemeStrip(QWidget* parent) : QWidget(parent) { setFixedWidth(130); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 128, 128));
    g.setColorAt(1, Qt::black);
    p.fillRect(rect(), g);
    const QImage dog = TDogAnimation::DrawFrame(TDogAnimation::kStopFrame, QSize(110, 88));
    p.drawImage(QPointF(10, height() / 2.0 - 44), dog);
  }
};

QLabel* Title(const QString& text) {
  auto* label = new QLabel(text);
  QFont f = label->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  label->setFont(f);
  // A long translation takes a second line rather than widen the page.
  label->setWordWrap(true);
  return label;
}

QLabel* Paragraph(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TSetupWizard::TSetupWizard(const TPayload& payload, TSetupTargets targets, QWidget* parent)
    : QDialog(parent), m_payload(payload), m_targets(std::move(targets)) {
  setWindowTitle(tr("Brivv! Install"));
  setFixedSize(470, 368);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(new ThemeStrip(this));
  auto* right = new QVBoxLayout;
  right->setContentsMargins(12, 12, 12, 12);
  outer->addLayout(right, 1);

  m_pages = new QStackedWidget(this);
  m_pages->addWidget(MakeWelcomePage());
  m_pages->addWidget(MakeComponentsPage());
  m_pages->addWidget(MakeCopyingPage());
  m_pages->addWidget(
      MakeEndPage(tr("Setup complete"),
                  tr("The software has been properly installed. You may start the software by "
                     "clicking on the icon."),
                  &m_goodDetail));
  m_pages->addWidget(
      MakeEndPage(tr("Setup incomplete"),
                  tr("This software has not been properly installed and will not work correctly "
                     "if you try to use it."),
                  &m_badDetail));
  right->addWidget(m_pages, 1);

  auto* buttons = new QHBoxLayout;
  m_previous = new QPushButton(tr("< Previous"), this);
  m_next = new QPushButton(tr("Next >"), this);
  m_cancel = new QPushButton(tr("Cancel"), this);
  // Makes Return press Next.
  m_next->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(m_previous);
  buttons->addWidget(m_next);
  buttons->addSpacing(8);
  buttons->addWidget(m_cancel);
  right->addLayout(buttons);
  connect(m_previous, &QPushButton::clicked, this, &TSetupWizard::Previous);
  connect(m_next, &QPushButton::clicked, this, &TSetupWizard::Next);
  connect(m_cancel, &QPushButton::clicked, this, &TSetupWizard::CancelSetup);
  // Sets the button states for the first page before the dialog is shown.
  ShowPage(kWelcome);
  // Wider where a translation needs it.
  FitDesignSize(this, QSize(470, 368));
}

QWidget* TSetupWizard::MakeWelcomePage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Title(tr("Welcome")));
  v->addWidget(Paragraph(tr("This program will install the software on your computer.")));
  v->addWidget(Paragraph(
      tr("It is strongly recommended that you exit all Windows programs before running this setup. "
         "If you need to close any programs, click Cancel to quit the setup and then close the "
         "programs.")));
  v->addWidget(Paragraph(tr("Click Next to continue with the installation.")));
  v->addStretch(1);
  return page;
}

QWidget* TSetupWizard::MakeComponentsPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(Title(tr("Select components to install")));
  v->addWidget(Paragraph(
      tr("Select the components you want to install, clear the components you do not want to "
         "install. Double click on a group to see all of its subgroups.")));

  // Column 1 holds the check boxes and column 2 the sizes. The description under the tree shows
  // the UserRole text of the current row's top-level group.
  m_groups = new QTreeWidget(page);
  m_groups->setObjectName(QStringLiteral("Groups"));
  m_groups->setColumnCount(3);
  m_groups->setHeaderLabels({tr("Group"), tr("Include"), tr("Size")});
  m_groups->setRootIsDecorated(true);
  m_groups->setExpandsOnDoubleClick(true);
  m_groups->header()->setStretchLastSection(false);
  m_groups->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  auto* main = new QTreeWidgetItem(
      m_groups, {tr("Main"), QString(), SizeText(m_payload.GroupSize(Group::kMain))});
  main->setCheckState(1, Qt::Checked);
  // Main stays checked because the user cannot uncheck it.
  main->setFlags(main->flags() & ~Qt::ItemIsUserCheckable);
  main->setData(0, Qt::UserRole,
                tr("The program, the terminal program, the help pages and the "
                   "uninstaller. Always installed."));
  for (const PayloadItem& item : m_payload.Items()) {
    if (item.group == Group::kMain && item.type == PayloadItem::Type::kFile) {
      new QTreeWidgetItem(main,
                          {QString::fromStdString(item.path), QString(), SizeText(item.size)});
    }
  }
  m_libraryGroup = new QTreeWidgetItem(m_groups, {tr("Libraries"), QString(), QString()});
  m_libraryGroup->setCheckState(1, Qt::Checked);
  m_groups->setMinimumHeight(48);
  v->addWidget(m_groups, 1);

  m_description = Paragraph(QString());
  m_description->setObjectName(QStringLiteral("Description"));
  m_description->setFrameShape(QFrame::StyledPanel);
  v->addWidget(m_description);

  auto* box = new QGroupBox(tr("Destination Directory"), page);
  auto* row = new QHBoxLayout(box);
  m_destination = new QLineEdit(box);
  m_destination->setObjectName(QStringLiteral("Destination"));
  m_destination->setReadOnly(true);
  auto* browse = new QPushButton(tr("&Browse..."), box);
  row->addWidget(m_destination, 1);
  row->addWidget(browse);
  v->addWidget(box);
  m_space = new QLabel(page);
  m_space->setObjectName(QStringLiteral("Space"));
  m_space->setWordWrap(true);
  v->addWidget(m_space);

  connect(browse, &QPushButton::clicked, this, &TSetupWizard::Browse);
  connect(m_groups, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    while (item && item->parent()) item = item->parent();
    m_description->setText(item ? item->data(0, Qt::UserRole).toString() : QString());
  });
  // Changes made by UpdateComponents are blocked, so only the user toggling a check box in column
  // 1 causes a recompute.
  connect(m_groups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
    if (column == 1) UpdateComponents();
  });
  // Fills the library rows and the space line before the first row is made current.
  UpdateComponents();
  m_groups->setCurrentItem(main);
  return page;
}

QWidget* TSetupWizard::MakeCopyingPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Title(tr("Copying installation files")));
  v->addWidget(new QLabel(tr("Processing")));
  m_fileName = new QLabel(page);
  m_fileName->setObjectName(QStringLiteral("FileName"));
  v->addWidget(m_fileName);
  v->addSpacing(10);
  v->addWidget(new QLabel(tr("File progress")));
  m_fileProgress = new QProgressBar(page);
  m_fileProgress->setRange(0, 100);
  v->addWidget(m_fileProgress);
  v->addWidget(new QLabel(tr("Total progress")));
  m_totalProgress = new QProgressBar(page);
  m_totalProgress->setRange(0, 100);
  v->addWidget(m_totalProgress);
  v->addStretch(1);
  return page;
}

// Hands the detail label back through detail so RunInstallation can fill it in later. The label is
// selectable so an error message can be copied.
QWidget* TSetupWizard::MakeEndPage(const QString& title, const QString& text, QLabel** detail) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Title(title));
  v->addWidget(Paragraph(text));
  *detail = Paragraph(QString());
  (*detail)->setTextInteractionFlags(Qt::TextSelectableByMouse);
  v->addWidget(*detail);
  v->addStretch(1);
  return page;
}

TSetupWizard::Page TSetupWizard::CurrentPage() const {
  return static_cast<Page>(m_pages->currentIndex());
}

// On the copying page only Cancel is visible. Previous works only on the components page. The end
// pages rename Next to Finish and hide Cancel.
void TSetupWizard::ShowPage(Page page) {
  m_pages->setCurrentIndex(page);
  const bool end = page == kGood || page == kBad;
  m_previous->setVisible(page != kCopying);
  m_previous->setEnabled(page == kComponents);
  m_next->setVisible(page != kCopying);
  m_next->setText(end ? tr("Finish") : tr("Next >"));
  m_cancel->setVisible(!end);
}

// Trims trailing slashes but keeps a lone "/". For example, "/opt/brivv//" becomes "/opt/brivv".
void TSetupWizard::SetDestination(const QString& dir) {
  QString d = dir;
  while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
  m_targets.destDir = d.toStdString();
  UpdateComponents();
}

bool TSetupWizard::LibrariesIncluded() const {
  return m_libraryGroup->checkState(1) == Qt::Checked;
}

void TSetupWizard::SetLibrariesIncluded(bool include) {
  m_libraryGroup->setCheckState(1, include ? Qt::Checked : Qt::Unchecked);
}

void TSetupWizard::UpdateComponents() {
  // The blocker keeps the check state and text changes below from firing itemChanged, which would
  // call this method again.
  const QSignalBlocker block(m_groups);
  const std::vector<std::string> lacking = LibrariesToInstall(m_payload, m_targets);
  const std::uint64_t libSize = LibrariesSize(m_payload, m_targets);
  // Old child rows are deleted and rebuilt from the current list of lacking libraries, because
  // that list depends on the destination.
  qDeleteAll(m_libraryGroup->takeChildren());
  for (const std::string& path : lacking)
    new QTreeWidgetItem(m_libraryGroup, {QString::fromStdString(path)});
  m_libraryGroup->setText(2, SizeText(libSize));
  std::size_t all = 0;
  for (const PayloadItem& item : m_payload.Items()) {
    if (item.group == Group::kLibraries && item.type == PayloadItem::Type::kFile) ++all;
  }
  m_libraryGroup->setData(
      0, Qt::UserRole,
      tr("The shared libraries of the HTTP component (libcurl, libsodium and what they "
         "need) that this system lacks, installed in the destination's lib folder: "
         "%1 of %2.")
          .arg(lacking.size())
          .arg(all));
  // The description is refreshed in place only when the library row is the current one; otherwise
  // currentItemChanged sets it on the next selection.
  if (m_groups->currentItem() == m_libraryGroup) {
    m_description->setText(m_libraryGroup->data(0, Qt::UserRole).toString());
  }
  m_destination->setText(QString::fromStdString(m_targets.destDir));
  // The library size counts toward the space required only while the library group is checked.
  const std::uint64_t needed =
      m_payload.GroupSize(Group::kMain) + (LibrariesIncluded() ? libSize : 0);
  m_space->setText(tr("Space required: %1    Space available: %2")
                       .arg(SizeText(needed), FreeSpace(m_targets.destDir)));
}

void TSetupWizard::Browse() {
  const QString dir = QFileDialog::getExistingDirectory(this, tr("Destination Directory"),
                                                        QString::fromStdString(m_targets.destDir));
  // A cancelled dialog returns an empty string and leaves the destination unchanged.
  if (!dir.isEmpty()) SetDestination(dir);
}

void TSetupWizard::Next() {
  switch (CurrentPage()) {
    case kWelcome:
      ShowPage(kComponents);
      break;
    case kComponents:
      RunInstallation();
      break;
    // Next is hidden while copying, so nothing happens here.
    case kCopying:
      break;
    case kGood:
    case kBad:
      accept();
      break;
  }
}

void TSetupWizard::Previous() {
  if (CurrentPage() == kComponents) ShowPage(kWelcome);
}

void TSetupWizard::CancelSetup() { reject(); }

// Cancel, Escape and closing the window all arrive here. While copying, this only raises a flag
// for the copy loop. On an end page it counts as Finish and keeps the outcome already set.
// Anywhere else the setup is aborted.
void TSetupWizard::reject() {
  if (m_copying) {
    m_cancelRequested = true;  // the copy loop sees it and rolls back
    return;
  }
  if (CurrentPage() == kGood || CurrentPage() == kBad) {
    accept();
    return;
  }
  m_outcome = Outcome::kAborted;
  QDialog::reject();
}

// Install runs to completion inside this call. m_copying makes reject only request a cancel
// meanwhile. A cancelled installation closes the dialog as aborted without showing an end page.
// Success lists the destination and the installer's notes, and failure shows its error text.
void TSetupWizard::RunInstallation() {
  ShowPage(kCopying);
  m_copying = true;
  m_cancelRequested = false;
  const TSetupResult result = Install(m_payload, m_targets, LibrariesIncluded(), *this);
  m_copying = false;
  if (result.cancelled) {
    m_outcome = Outcome::kAborted;
    QDialog::reject();
    return;
  }
  if (result.status) {
    m_outcome = Outcome::kInstalled;
    QString detail = tr("Installed in %1.").arg(QString::fromStdString(m_targets.destDir));
    for (const std::string& note : result.notes)
      detail += QLatin1Char('\n') + QString::fromStdString(note);
    m_goodDetail->setText(detail);
    ShowPage(kGood);
  } else {
    m_outcome = Outcome::kFailed;
    m_badDetail->setText(QString::fromStdString(result.status.error()));
    ShowPage(kBad);
  }
}

void TSetupWizard::FileStarted(const std::string& path) {
  m_fileName->setText(QString::fromStdString(path));
  m_fileProgress->setValue(0);
  // Repaints the page and delivers pending clicks, including Cancel, while the installation keeps
  // this thread busy.
  QApplication::processEvents();
}

void TSetupWizard::Progress(std::uint64_t fileDone, std::uint64_t fileSize, std::uint64_t totalDone,
                            std::uint64_t total) {
  // Percentages are whole numbers: 300 of 1200 bytes gives 25. A zero size counts as complete,
  // 100.
  m_fileProgress->setValue(fileSize ? static_cast<int>(fileDone * 100 / fileSize) : 100);
  m_totalProgress->setValue(total ? static_cast<int>(totalDone * 100 / total) : 100);
  QApplication::processEvents();
}

// Reports whether Cancel was pressed during the current run; RunInstallation clears the flag
// before each run.
bool TSetupWizard::CancelRequested() { return m_cancelRequested; }

}  // namespace brivv::setup
