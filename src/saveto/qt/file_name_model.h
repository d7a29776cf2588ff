#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace brivv {

// The names of the files of one directory, sorted without regard to letter case. SetNames
// announces only what changed (rows removed and inserted), so re-reading a directory after a
// download keeps the selection and the scroll position, and costs one merge over the names.
class TFileNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Sorts names and replaces the rows with them.
  void SetNames(QStringList names);
  const QStringList& Names() const { return m_names; }
  static bool Less(const QString& a, const QString& b);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QStringList m_names;
};

}  // namespace brivv
