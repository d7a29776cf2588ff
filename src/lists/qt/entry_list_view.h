#pragma once

#include <QTreeView>

#include "lists/qt/entry_list_model.h"

namespace brivv {

// A report-style list over a core list: whole-row, multi-row selection that stays visible
// without the focus, columns 120, 120 and 600 wide, rows in the core's order (the view never
// sorts). The view's selection and the entries' Selected flags are kept equal both ways:
// the user's changes go into the list through SetSelected (and are announced by
// UserSelectionChanged), the core's changes come back through the model's notices.
class TEntryListView : public QTreeView {
  Q_OBJECT

 public:
  TEntryListView(TEntryList& list, TEntryListModel::Kind kind, QWidget* parent = nullptr);

  TEntryListModel* ListModel() const { return m_model; }

 protected:
  bool viewportEvent(QEvent* event) override;

 signals:
  // The user changed the selection (mouse or keyboard); the list's flags already follow it.
  void UserSelectionChanged();

 private:
  void selectionFromFlags(int first, int last);
  void fitUrlColumn();
  void selectionToFlags(const QItemSelection& selected, const QItemSelection& deselected);

  TEntryListModel* m_model;
  bool m_syncing = false;
};

}  // namespace brivv
