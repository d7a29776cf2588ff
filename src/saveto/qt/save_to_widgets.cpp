/*
 * Provides the three widgets the save-to panes are built from. The drive box lists mount roots and
 * remembers the last directory shown on each, so choosing a drive returns the user to where they
 * were. The directory list shows the open directory's ancestors and its subdirectories, each item
 * holding its full path in Qt::UserRole. Opening a directory emits DirectoryChanged only when the
 * cleaned path differs from the current one. The file list wraps a TFileNameModel, and its
 * re-reads go through SetNames so that the selection survives.
 */
#include "saveto/qt/save_to_widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "base/qt/qt_text.h"
#include "saveto/file_ops.h"

namespace brivv {
namespace {

// The pane is narrow: one space per level, at most eight, keeps deep names readable.
QString indent(int depth) { return QString(std::min(depth, 8), ' '); }

// Mounts worth offering: the root, anything under a media or mount folder, and the home
// directory's own file system; pseudo file systems never.
bool userMount(const QStorageInfo& s) {
  // A volume that is invalid or not ready is never listed. Apart from the root, only roots under
  // /media/, /run/media/ or /mnt/ pass this test.
  if (!s.isValid() || !s.isReady()) return false;
  const QString root = s.rootPath();
  if (root == QLatin1String("/")) return true;
  return root.startsWith(QLatin1String("/media/")) ||
         root.startsWith(QLatin1String("/run/media/")) || root.startsWith(QLatin1String("/mnt/"));
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  Reload();
  connect(this, &QComboBox::activated, this, [this](int index) {
    // m_updating is set while the box is being filled or positioned from code, and any activation
    // during that time is ignored.
    if (m_updating || index < 0) return;
    const QString root = itemData(index).toString();
    // The drive's remembered directory is used when there is one; otherwise the drive's root.
    emit DirectoryChosen(m_lastDirectory.value(root, root));
  });
}

void TDriveComboBox::Reload() {
  m_updating = true;
  clear();
  const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
  QStringList roots;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    // A root reported by more than one volume is listed only once.
    if (!userMount(s) || roots.contains(s.rootPath())) continue;
    roots << s.rootPath();
    const QString name = s.rootPath() == QLatin1String("/") ? QStringLiteral("/") : s.rootPath();
    QString label = s.displayName();
    // Label texts read "root [display name]", or just the root when the display name is empty or
    // equal to the root.
    addItem(style()->standardIcon(s.rootPath() == QLatin1String("/") ? QStyle::SP_DriveHDIcon
                                                                     : QStyle::SP_DriveCDIcon),
            label.isEmpty() || label == name ? name : name + QStringLiteral(" [") + label + ']',
            s.rootPath());
  }
  if (!roots.contains(QStringLiteral("/"))) {
    // "/" is always offered first, even when no mounted volume reports it.
    insertItem(0, driveIcon, QStringLiteral("/"), QStringLiteral("/"));
  }
  const QString home = QDir::homePath();
  if (!roots.contains(home)) {
    addItem(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("~ (") + home + ')',
            home);
    // The home entry is seeded with itself, so choosing it before visiting opens the home
    // directory.
    m_lastDirectory.insert(home, home);
  }
  m_updating = false;
}

int TDriveComboBox::driveOf(const QString& directory) const {
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemData(i).toString();
    const bool inside =
        directory == root || root == QLatin1String("/") || directory.startsWith(root + '/');
    // The longest matching root wins. For example, with items "/" and "/home/al", the directory
    // "/home/al/docs" matches both, and the home item wins with length 8 against 1. The result is
    // -1 when the box is empty.
    if (inside && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  return best;
}

void TDriveComboBox::ShowDirectory(const QString& directory) {
  const int i = driveOf(directory);
  if (i < 0) return;
  // Remembers the directory as the last one shown on its drive, and then selects that drive
  // without reacting as if the user had picked it.
  m_lastDirectory.insert(itemData(i).toString(), directory);
  m_updating = true;
  setCurrentIndex(i);
  m_updating = false;
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemDoubleClicked, this, &TDirectoryListBox::openItem);
}

bool TDirectoryListBox::SetDirectory(const QString& directory) {
  const QFileInfo info(directory);
  // Empty, non-directory and unreadable paths are refused, and nothing changes.
  if (directory.isEmpty() || !info.isDir() || !info.isReadable()) return false;
  QString clean = QDir::cleanPath(info.absoluteFilePath());
  const bool changed = clean != m_directory;
  m_directory = clean;
  // The list is rebuilt even when the directory is unchanged, so reopening it picks up new
  // subdirectories. DirectoryChanged is emitted only when the directory actually changed.
  Rebuild();
  if (changed) emit DirectoryChanged(m_directory);
  return true;
}

void TDirectoryListBox::Rebuild() {
  clear();
  if (m_directory.isEmpty()) return;
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // Ancestors from the root down to the open directory.
  QStringList parts = m_directory.split('/', Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  auto* rootItem = new QListWidgetItem(openIcon, QStringLiteral("/"), this);
  rootItem->setData(Qt::UserRole, path);
  int depth = 0;
  QListWidgetItem* current = rootItem;
  for (const QString& part : parts) {
    // Ancestor paths are built one component at a time without doubling the slash after the root.
    // For example, "/home/al" gives "/", then "/home" at depth 1, then "/home/al" at depth 2.
    path = path == QLatin1String("/") ? path + part : path + '/' + part;
    ++depth;
    current = new QListWidgetItem(openIcon, indent(depth) + part, this);
    current->setData(Qt::UserRole, path);
    current->setToolTip(path);
  }
  // Subdirectories of the open directory.
  QDir dir(m_directory);
  // Qt leaves hidden entries out here, because the filter does not include QDir::Hidden.
  QStringList subdirs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Subdirectories use the same case-folded order as the file pane, and are indented one level
  // below the open directory.
  std::sort(subdirs.begin(), subdirs.end(), &TFileNameModel::Less);
  const QString prefix = m_directory == QLatin1String("/") ? m_directory : m_directory + '/';
  for (const QString& name : subdirs) {
    auto* item = new QListWidgetItem(closedIcon, indent(depth + 1) + name, this);
    item->setData(Qt::UserRole, prefix + name);
    item->setToolTip(prefix + name);
  }
  // The open directory, which is the last ancestor item, becomes the current item and is scrolled
  // into view.
  setCurrentItem(current);
  scrollToItem(current);
}

QString TDirectoryListBox::HighlightedPath() const {
  const QListWidgetItem* item = currentItem();
  // Returns an empty path when no item is current or the current item is not selected.
  if (!item || !item->isSelected()) return {};
  return item->data(Qt::UserRole).toString();
}

void TDirectoryListBox::openItem(QListWidgetItem* item) {
  if (!item) return;
  SetDirectory(item->data(Qt::UserRole).toString());
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    openItem(currentItem());
    return;
  }
  if (event->key() == Qt::Key_Delete) {
    emit DeletePressed();
    return;
  }
  QListWidget::keyPressEvent(event);
}

TFileListBox::TFileListBox(QWidget* parent) : QListView(parent), m_model(new TFileNameModel(this)) {
  setModel(m_model);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit SelectionChanged(SelectedCount()); });
}

void TFileListBox::SetDirectory(const QString& directory) {
  if (directory != m_directory) {
    m_directory = directory;
    // A new directory first clears the model. Otherwise the merge would keep rows, and the
    // selection, whose names happen to match between the old directory and the new one.
    m_model->SetNames({});
  }
  Reread();
}

void TFileListBox::Reread() {
  if (m_directory.isEmpty()) {
    m_model->SetNames({});
    return;
  }
  QStringList names;
  for (const std::string& n : ListPlainFiles(PathFromQString(m_directory))) {
    names << PathToQString(n);
  }
  // SetNames merges the new names into the old rows, so a re-read keeps the selection and the
  // scroll position.
  m_model->SetNames(names);
}

QStringList TFileListBox::SelectedNames() const {
  QModelIndexList rows = selectionModel()->selectedRows();
  // selectedRows follows the order in which rows were selected, so sorting by row returns the
  // names in display order.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList names;
  for (const QModelIndex& i : rows) names << i.data().toString();
  return names;
}

int TFileListBox::SelectedCount() const {
  return static_cast<int>(selectionModel()->selectedRows().size());
}

QString TFileListBox::FocusedName() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.data().toString() : QString();
}

void TFileListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    emit DeletePressed();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace brivv
