/*
 * Shows history rows in a single-selection list above a fixed-height panel, and lets the user pick
 * one with OK or a double click. The panel has no layout, so an event filter recentres its button
 * group on every resize. SetRows fills the list and makes one row current, and SelectedRow reads
 * the selection back, giving -1 when there is none. ShowHistoryList centres the dialog on the
 * primary screen and runs it. It reduces every result to OK or Cancel, and an OK with no row
 * selected becomes Cancel.
 */
#include "settings/qt/history_dlg.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_text.h"

namespace brivv {

// A resizable dialog with the system menu (and its close box) and a maximise box only.
THistoryDlg::THistoryDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("HistoryDlg"));
  setWindowTitle(tr("History"));
  SetHelpContext(this, hcHistoryDialog);
  setSizeGripEnabled(true);

  HistoryListBox = new QListWidget(this);
  HistoryListBox->setObjectName(QStringLiteral("HistoryListBox"));
  HistoryListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  HistoryListBox->setUniformItemSizes(true);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  ButtonGroup = new QWidget(Panel1);
  ButtonGroup->setObjectName(QStringLiteral("ButtonGroup"));
  OKBtn = new QPushButton(tr("OK"), ButtonGroup);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), ButtonGroup);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  auto* buttons = new QHBoxLayout(ButtonGroup);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(8);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  ButtonGroup->adjustSize();
  // Panel1's resize events drive Panel1Resize, which places ButtonGroup by hand.
  Panel1->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(HistoryListBox, 1);
  layout->addWidget(Panel1);
  resize(420, 300);

  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // A double click anywhere in the list, on a row or below the last, ends the dialog.
  HistoryListBox->viewport()->installEventFilter(this);
  // A row stays selected: a click on blank space (or Ctrl+click on the row) would leave none,
  // and OK would then act as Cancel.
  connect(HistoryListBox, &QListWidget::itemSelectionChanged, this, [this] {
    if (HistoryListBox->selectedItems().isEmpty() && HistoryListBox->currentItem()) {
      HistoryListBox->currentItem()->setSelected(true);
    }
  });
}

void THistoryDlg::SetRows(const std::vector<std::string>& rows, int selectedRow) {
  HistoryListBox->clear();
  for (const std::string& row : rows) HistoryListBox->addItem(ToQString(row));
  // A negative or out-of-range selectedRow leaves no row chosen. For example, 5 rows with
  // selectedRow 5 shows nothing selected, so OK would end as Cancel.
  if (selectedRow >= 0 && selectedRow < HistoryListBox->count()) {
    HistoryListBox->setCurrentRow(selectedRow);
    HistoryListBox->scrollToItem(HistoryListBox->item(selectedRow));
  }
}

int THistoryDlg::SelectedRow() const {
  const QList<QListWidgetItem*> selected = HistoryListBox->selectedItems();
  // Single selection means there is at most one item, so the first is the chosen one.
  return selected.isEmpty() ? -1 : HistoryListBox->row(selected.first());
}

void THistoryDlg::HistoryListBoxDblClick() { done(SelectedRow() >= 0 ? mrOk : mrCancel); }

void THistoryDlg::Panel1Resize() {
  // With a 420-wide, 41-high panel and a 168-by-23 hint, the group lands at (126, 9).
  const QSize group = ButtonGroup->sizeHint();
  ButtonGroup->setGeometry((Panel1->width() - group.width()) / 2,
                           (Panel1->height() - group.height()) / 2, group.width(), group.height());
}

bool THistoryDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::Resize) Panel1Resize();
  // Returning true keeps the list from also handling the double click as its own. Other buttons
  // fall through to the list.
  if (watched == HistoryListBox->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    HistoryListBoxDblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TModalResult ShowHistoryList(QWidget* owner, const std::vector<std::string>& rows, int selectedRow,
                             int* chosenRow) {
  THistoryDlg dlg(owner);
  dlg.SetRows(rows, selectedRow);
  // With no primary screen, the dialog keeps the position Qt gives it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = dlg.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dlg.move(frame.topLeft());
  }
  const int result = dlg.exec();
  *chosenRow = dlg.SelectedRow();
  if (result == mrOk && *chosenRow < 0) return mrCancel;
  // Any other value exec returns, such as the one Escape or the close box gives, becomes mrCancel.
  return result == mrOk ? mrOk : mrCancel;
}

}  // namespace brivv
