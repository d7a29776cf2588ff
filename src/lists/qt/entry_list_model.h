#pragma once

#include <QAbstractTableModel>

#include "lists/entry_list.h"

namespace brivv {

// A table model over one core list (link list or file list): three columns, the entry's
// picture in the first. It follows the list through TListObserver and holds nothing but the
// row count it was last told, because the core reports a reset after the rows have changed.
// What a file row's picture says, in words (read out by screen readers).
QString FileMarkText(const TListEntry& entry);

class TEntryListModel : public QAbstractTableModel, public TListObserver {
  Q_OBJECT

 public:
  enum class Kind { Links, Files };
  enum Column { ColCaption = 0, ColDescription = 1, ColURL = 2, ColumnCount = 3 };

  TEntryListModel(TEntryList& list, Kind kind, QObject* parent = nullptr);
  ~TEntryListModel() override;

  TEntryList& List() { return m_list; }
  Kind ListKind() const { return m_kind; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // TListObserver
  void ListReset() override;
  void RowsChanged(std::size_t first, std::size_t last) override;

 private:
  const TListEntry* entryAt(int row) const;

  TEntryList& m_list;
  Kind m_kind;
  int m_rows = 0;
};

}  // namespace brivv
