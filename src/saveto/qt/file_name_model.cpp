#include "saveto/qt/file_name_model.h"

#include <algorithm>

namespace brivv {

bool TFileNameModel::Less(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

void TFileNameModel::SetNames(QStringList names) {
  std::sort(names.begin(), names.end(), &TFileNameModel::Less);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (m_names.isEmpty() || names.isEmpty()) {
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
    return;
  }
  // Walk both sorted lists; remove and insert runs of rows where they differ.
  qsizetype row = 0;  // position in m_names, which is edited as we go
  qsizetype j = 0;    // position in names
  while (row < m_names.size() || j < names.size()) {
    if (j < names.size() && row < m_names.size() && m_names[row] == names[j]) {
      ++row;
      ++j;
      continue;
    }
    // A run of old rows that sort before the next new name is gone.
    qsizetype end = row;
    while (end < m_names.size() && (j >= names.size() || Less(m_names[end], names[j]))) ++end;
    if (end > row) {
      beginRemoveRows({}, static_cast<int>(row), static_cast<int>(end - 1));
      m_names.remove(row, end - row);
      endRemoveRows();
      continue;
    }
    // A run of new names that sort before the next old row is added.
    qsizetype last = j;
    while (last < names.size() && (row >= m_names.size() || Less(names[last], m_names[row]))) {
      ++last;
    }
    if (last > j) {
      beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + (last - j) - 1));
      QStringList tail = m_names.mid(row);
      m_names.resize(row);
      m_names.append(names.mid(j, last - j));
      m_names.append(tail);
      endInsertRows();
      row += last - j;
      j = last;
    }
  }
}

int TFileNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant TFileNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_names.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return m_names[index.row()];
  return {};
}

Qt::ItemFlags TFileNameModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace brivv
