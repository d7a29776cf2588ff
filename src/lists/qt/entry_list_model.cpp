/*
 * Presents one TEntryList to Qt views as a three-column table without copying entries: data reads
 * the entry at a row on each call. The constructor registers the model as the list's observer and
 * the destructor removes it. ListReset becomes a model reset that takes the new row count, and
 * RowsChanged becomes dataChanged over all columns. Between resets the model reports m_rows, the
 * count it last took, rather than the list's count, because rows added in an open update are
 * announced only when that update closes.
 */
#include "lists/qt/entry_list_model.h"

#include <algorithm>
#include <limits>

#include "base/qt/qt_text.h"
#include "lists/qt/list_icons.h"

namespace brivv {
namespace {

int clampRows(std::size_t n) {
  // Qt counts rows in int, so a list longer than INT_MAX shows only its first INT_MAX rows.
  return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

QString FileMarkText(const TListEntry& entry) {
  // Running outranks every state, and "partly downloaded" applies only to a new entry.
  if (entry.Running) return TEntryListModel::tr("Downloading now");
  if (entry.State == fsNew && entry.Partial) return TEntryListModel::tr("New, partly downloaded");
  switch (entry.State) {
    case fsNew:
      return TEntryListModel::tr("New");
    case fsUnchecked:
      return TEntryListModel::tr("Type not checked");
    // fsPresent, and any other state value, reads "Present".
    default:
      return TEntryListModel::tr("Present");
  }
}

TEntryListModel::TEntryListModel(TEntryList& list, Kind kind, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_kind(kind), m_rows(clampRows(list.Count())) {
  m_list.SetObserver(this);
}

TEntryListModel::~TEntryListModel() { m_list.SetObserver(nullptr); }

int TEntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_rows;
}

int TEntryListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

const TListEntry* TEntryListModel::entryAt(int row) const {
  // Inside an update of the core list the rows may already differ from what we announced.
  if (row < 0 || row >= m_rows || static_cast<std::size_t>(row) >= m_list.Count()) return nullptr;
  return &m_list[static_cast<std::size_t>(row)];
}

QVariant TEntryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.parent().isValid()) return {};
  const TListEntry* e = entryAt(index.row());
  if (!e) return {};
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case ColCaption:
          return ToQString(e->Caption);
        case ColDescription:
          return ToQString(e->Description);
        case ColURL:
          return ToQString(e->URL);
        default:
          return {};
      }
    case Qt::DecorationRole:
      if (index.column() != ColCaption) return {};
      // Link rows always show the link picture, whatever their State.
      if (m_kind == Kind::Links) return LinkImage();
      if (e->Running) return RunningFileImage();
      // The same order as FileMarkText: running first, then a partly downloaded new file, then the
      // picture for the state itself.
      return e->Partial && e->State == fsNew ? PartialFileImage() : FileStateImage(e->State);
    case Qt::ToolTipRole:
      if (m_kind == Kind::Files && index.column() == ColCaption && e->Running) {
        return TEntryListModel::tr("Downloading now");
      }
      if (m_kind == Kind::Files && e->Partial && e->State == fsNew &&
          index.column() == ColCaption) {
        return tr("Partly downloaded: %1.part is kept, a download continues it")
            .arg(ToQString(e->Caption));
      }
      // The Description column's tooltip is the description; the Caption and URL columns show the
      // URL.
      return index.column() == ColDescription ? ToQString(e->Description) : ToQString(e->URL);
    case Qt::AccessibleDescriptionRole:
      // What the picture shows, for those who do not see it.
      if (m_kind == Kind::Files && index.column() == ColCaption) return FileMarkText(*e);
      return {};
    default:
      return {};
  }
}

QVariant TEntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case ColCaption:
      return m_kind == Kind::Links ? tr("Link") : tr("File");
    case ColDescription:
      return tr("Description");
    case ColURL:
      return tr("URL");
    default:
      return {};
  }
}

Qt::ItemFlags TEntryListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Without ItemIsEditable, rows can be selected in the view but never edited there.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TEntryListModel::ListReset() {
  // m_rows changes only between beginResetModel and endResetModel, so a view never sees a count
  // that differs from the one it was told.
  beginResetModel();
  m_rows = clampRows(m_list.Count());
  endResetModel();
}

void TEntryListModel::RowsChanged(std::size_t first, std::size_t last) {
  // Ranges past the announced rows are dropped or cut: with m_rows 10, RowsChanged(8, 15) emits
  // rows 8..9 and RowsChanged(12, 15) emits nothing. Rows beyond m_rows reach the view with the
  // next ListReset.
  if (m_rows == 0 || first > last || first >= static_cast<std::size_t>(m_rows)) return;
  const int top = static_cast<int>(first);
  const int bottom = static_cast<int>(std::min<std::size_t>(last, m_rows - 1));
  emit dataChanged(index(top, 0), index(bottom, ColumnCount - 1));
}

}  // namespace brivv
