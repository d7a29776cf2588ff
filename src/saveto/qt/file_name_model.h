#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace brivv {

// The names of the files of one directory, sorted without regard to letter case. SetNames
// announces only what changed (rows removed and inserted), so re-reading a directory after a
// download keeps the selection and the scroll position, and costs one merge over the names.
// Hidden files (names beginning with ".") are not listed, as a desktop's file views do not.
class TFileNameModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Sorts names and replaces the rows with them.
  void SetNames(const QStringList& names);
  const QStringList& Names() const { return m_names; }
  // One name more or less, in its place (a file the program itself wrote or removed).
  void InsertName(const QString& name);
  void RemoveName(const QString& name);
  // The order of the rows: letter case folded first, then exactly.
  static bool Less(const QString& a, const QString& b);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QStringList m_names;
  QStringList m_keys;  // m_names folded, row by row: sorting and merging compare these
};

}  // namespace brivv
