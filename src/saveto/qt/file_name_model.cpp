/*
 * Keeps a list model of file names in one case-insensitive order, and tells attached views only
 * which rows changed. Each name is stored twice, side by side: exact in m_names and case-folded in
 * m_keys. SetNames, InsertName and RemoveName all edit the two lists together, so both always hold
 * the same rows in the same sorted order. SetNames relies on that order to merge the old rows with
 * the new ones, and InsertName relies on it for its binary search.
 */
#include "saveto/qt/file_name_model.h"

#include <algorithm>
#include <vector>

namespace brivv {

namespace {

struct Row {
  QString Key;
  QString Name;
};

// Orders rows by folded key, and uses the exact name only to break ties. For example, "Readme" and
// "readme" both fold to "readme", so the exact names decide, and "Readme" comes first because 'R'
// sorts before 'r'.
bool rowLess(const QString& ka, const QString& a, const QString& kb, const QString& b) {
  return ka != kb ? ka < kb : a < b;
}

}  // namespace

bool TFileNameModel::Less(const QString& a, const QString& b) {
  return rowLess(a.toCaseFolded(), a, b.toCaseFolded(), b);
}

void TFileNameModel::SetNames(const QStringList& input) {
  // Folding once per name makes the sort compare plain strings.
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(input.size()));
  for (const QString& n : input) {
    // Names beginning with '.' are dropped here, just as InsertName drops them.
    if (!n.startsWith('.')) rows.push_back({n.toCaseFolded(), n});
  }
  std::sort(rows.begin(), rows.end(),
            [](const Row& a, const Row& b) { return rowLess(a.Key, a.Name, b.Key, b.Name); });
  // Only exact duplicates are removed. Equal names have equal keys, so the sort has already put
  // them next to each other. "A" and "a" are both kept.
  rows.erase(std::unique(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.Name == b.Name; }),
             rows.end());
  QStringList names;
  QStringList keys;
  names.reserve(static_cast<qsizetype>(rows.size()));
  keys.reserve(static_cast<qsizetype>(rows.size()));
  for (Row& r : rows) {
    keys.append(std::move(r.Key));
    names.append(std::move(r.Name));
  }
  // When either side is empty there are no rows to keep in place, so one reset takes the place of
  // a long run of per-row signals.
  if (m_names.isEmpty() || names.isEmpty()) {
    beginResetModel();
    m_names = std::move(names);
    m_keys = std::move(keys);
    endResetModel();
    return;
  }
  const auto less = [](const QStringList& ka, const QStringList& na, qsizetype i,
                       const QStringList& kb, const QStringList& nb,
                       qsizetype j) { return rowLess(ka[i], na[i], kb[j], nb[j]); };
  // Walk both sorted lists; remove and insert runs of rows where they differ.
  qsizetype row = 0;  // position in m_names, which is edited as we go
  qsizetype j = 0;    // position in names
  // Because both lists are sorted and hold no duplicates, two unequal names always have one
  // ordered before the other. Each pass therefore matches a row, removes rows or inserts rows, and
  // the loop always moves forward.
  while (row < m_names.size() || j < names.size()) {
    if (j < names.size() && row < m_names.size() && m_names[row] == names[j]) {
      ++row;
      ++j;
      continue;
    }
    // A run of old rows that sort before the next new name is gone.
    qsizetype end = row;
    while (end < m_names.size() &&
           (j >= names.size() || less(m_keys, m_names, end, keys, names, j))) {
      ++end;
    }
    if (end > row) {
      beginRemoveRows({}, static_cast<int>(row), static_cast<int>(end - 1));
      m_names.remove(row, end - row);
      m_keys.remove(row, end - row);
      endRemoveRows();
      continue;
    }
    // A run of new names that sort before the next old row is added.
    qsizetype last = j;
    while (last < names.size() &&
           (row >= m_names.size() || less(keys, names, last, m_keys, m_names, row))) {
      ++last;
    }
    if (last > j) {
      beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + (last - j) - 1));
      // The tail is copied before the resize cuts it off, and is then appended behind the new run.
      const QStringList nameTail = m_names.mid(row);
      const QStringList keyTail = m_keys.mid(row);
      m_names.resize(row);
      m_keys.resize(row);
      m_names.append(names.mid(j, last - j));
      m_keys.append(keys.mid(j, last - j));
      m_names.append(nameTail);
      m_keys.append(keyTail);
      endInsertRows();
      // Jumping past the rows just inserted means they are never compared against the new names
      // again. For example, merging old [a, c] with new [a, b, c] matches a, inserts b at row 1,
      // and then matches c at row 2.
      row += last - j;
      j = last;
    }
  }
}

void TFileNameModel::InsertName(const QString& name) {
  if (name.startsWith('.')) return;
  const QString key = name.toCaseFolded();
  qsizetype lo = 0;
  qsizetype hi = m_names.size();
  // This is a lower-bound search: lo ends at the first row not ordered before (key, name). That
  // row is where the name belongs, and it is also where an equal name would already be.
  while (lo < hi) {
    const qsizetype mid = (lo + hi) / 2;
    if (rowLess(m_keys[mid], m_names[mid], key, name)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // A name that is already listed causes no change and no signal.
  if (lo < m_names.size() && m_names[lo] == name) return;
  beginInsertRows({}, static_cast<int>(lo), static_cast<int>(lo));
  m_names.insert(lo, name);
  m_keys.insert(lo, key);
  endInsertRows();
}

void TFileNameModel::RemoveName(const QString& name) {
  // An exact, linear match. A name that is not listed is ignored.
  const qsizetype row = m_names.indexOf(name);
  if (row < 0) return;
  beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
  m_names.removeAt(row);
  m_keys.removeAt(row);
  endRemoveRows();
}

int TFileNameModel::rowCount(const QModelIndex& parent) const {
  // The list is flat, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant TFileNameModel::data(const QModelIndex& index, int role) const {
  // Out-of-range rows give an empty QVariant.
  if (!index.isValid() || index.row() >= m_names.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return m_names[index.row()];
  return {};
}

Qt::ItemFlags TFileNameModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Rows are enabled and selectable but never editable.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace brivv
