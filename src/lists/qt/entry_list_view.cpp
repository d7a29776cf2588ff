/*
 * Shows a core entry list as a flat, report-style table through a TEntryListModel that the view
 * creates and parents to itself. It keeps the view's row selection and each entry's Selected flag
 * equal in both directions. Model resets and dataChanged notices copy the flags into the selection
 * model, and the user's selection changes are written back as one batched list update. m_syncing
 * is set during either copy, so the signals one direction raises are ignored by the other instead
 * of echoing back. The URL column is refitted on viewport resizes and on resizes of the other
 * columns.
 */
#include "lists/qt/entry_list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <algorithm>

namespace brivv {

TEntryListView::TEntryListView(TEntryList& list, TEntryListModel::Kind kind, QWidget* parent)
    : QTreeView(parent), m_model(new TEntryListModel(list, kind, this)) {
  setModel(m_model);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSortingEnabled(false);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(16, 16));
  setTextElideMode(Qt::ElideRight);
  header()->setStretchLastSection(false);
  header()->setSectionsClickable(false);
  setColumnWidth(TEntryListModel::ColCaption, 120);
  setColumnWidth(TEntryListModel::ColDescription, 120);
  setColumnWidth(TEntryListModel::ColURL, 600);

  // The selection stays visible when the list loses the focus.
  QPalette pal = palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
  }
  setPalette(pal);

  // The URL column keeps its 600 pixels and grows to the right edge of a wider list, so a
  // selected row is highlighted across the whole width.
  connect(header(), &QHeaderView::sectionResized, this, [this](int section) {
    // The URL column is skipped because fitUrlColumn itself resizes it, and reacting to that would
    // run the fit again.
    if (section != TEntryListModel::ColURL) fitUrlColumn();
  });

  connect(m_model, &QAbstractItemModel::modelReset, this,
          [this] { selectionFromFlags(0, m_model->rowCount() - 1); });
  connect(m_model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& tl, const QModelIndex& br) {
            selectionFromFlags(tl.row(), br.row());
          });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TEntryListView::selectionToFlags);
}

bool TEntryListView::viewportEvent(QEvent* event) {
  // The viewport width is the one the columns must fill, so the fit is taken from its resize
  // rather than the widget's.
  if (event->type() == QEvent::Resize) fitUrlColumn();
  return QTreeView::viewportEvent(event);
}

void TEntryListView::fitUrlColumn() {
  const int rest = viewport()->width() - columnWidth(TEntryListModel::ColCaption) -
                   columnWidth(TEntryListModel::ColDescription);
  // Example: viewport 1000 with two 120-pixel columns gives rest 760, so the URL column is 760
  // wide; at viewport 700, rest is 460 and the column keeps 600, scrolling horizontally.
  const int wanted = std::max(600, rest);
  if (columnWidth(TEntryListModel::ColURL) != wanted) {
    setColumnWidth(TEntryListModel::ColURL, wanted);
  }
}

void TEntryListView::selectionFromFlags(int first, int last) {
  // m_syncing is set while selectionToFlags writes flags; the notices that write raises must not
  // rewrite the selection.
  if (m_syncing || first < 0 || last < first) return;
  TEntryList& list = m_model->List();
  // The range is clamped to the list. Example: rows 0 to 9 with Count 5 become 0 to 4.
  if (static_cast<std::size_t>(last) >= list.Count()) {
    if (list.Count() == 0) return;
    last = static_cast<int>(list.Count()) - 1;
  }
  const int lastColumn = TEntryListModel::ColumnCount - 1;
  QItemSelection wanted;
  int runStart = -1;
  // Running one row past last lets the sentinel close a run that ends at last. Example: flags on
  // rows 2, 3 and 5 of 0..5 give ranges 2-3 and 5-5.
  for (int row = first; row <= last + 1; ++row) {
    const bool on = row <= last && list[static_cast<std::size_t>(row)].Selected;
    if (on && runStart < 0) runStart = row;
    if (!on && runStart >= 0) {
      wanted.select(m_model->index(runStart, 0), m_model->index(row - 1, lastColumn));
      runStart = -1;
    }
  }
  // The range is cleared, then only flagged runs are selected; the guard keeps these calls out of
  // selectionToFlags.
  m_syncing = true;
  QItemSelectionModel* sm = selectionModel();
  sm->select(QItemSelection(m_model->index(first, 0), m_model->index(last, lastColumn)),
             QItemSelectionModel::Deselect);
  if (!wanted.isEmpty()) sm->select(wanted, QItemSelectionModel::Select);
  m_syncing = false;
}

void TEntryListView::selectionToFlags(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
  // Selection changes made by selectionFromFlags come back here and are dropped.
  if (m_syncing) return;
  TEntryList& list = m_model->List();
  m_syncing = true;
  // One update: the core announces the changed rows once instead of once per row.
  list.BeginUpdate();
  const auto apply = [&list](const QItemSelection& ranges, bool on) {
    for (const QItemSelectionRange& r : ranges) {
      for (int row = r.top(); row <= r.bottom(); ++row) {
        // Rows the list no longer has are skipped.
        if (static_cast<std::size_t>(row) < list.Count()) {
          list.SetSelected(static_cast<std::size_t>(row), on);
        }
      }
    }
  };
  // Deselected is applied first, so a row named in both ends up selected.
  apply(deselected, false);
  apply(selected, true);
  list.EndUpdate();
  m_syncing = false;
  // This is reached only for changes not made by selectionFromFlags, and only after the list's
  // flags are updated.
  emit UserSelectionChanged();
}

}  // namespace brivv
