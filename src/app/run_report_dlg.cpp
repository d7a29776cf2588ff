/*
 * Shows a download run's report entries as rows in a list, under a line with their totals. The
 * constructor builds everything from a private copy of the entries. Copy turns that copy back into
 * text and Close rejects. Retry Failed accepts with RetryChosen set, so after exec the caller
 * tells a retry by the flag.
 */
#include "app/run_report_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/qt_text.h"

namespace brivv {
namespace {

// Any outcome not matched in the switch, NotTried included, reads "not tried".
QString OutcomeText(TOutcome outcome) {
  switch (outcome) {
    case TOutcome::Done:
      return TRunReportDlg::tr("done");
    case TOutcome::Present:
      return TRunReportDlg::tr("present");
    case TOutcome::Failed:
      return TRunReportDlg::tr("failed");
    case TOutcome::Skipped:
      return TRunReportDlg::tr("skipped");
    case TOutcome::Cancelled:
      return TRunReportDlg::tr("cancelled");
    case TOutcome::NotTried:
      break;
  }
  return TRunReportDlg::tr("not tried");
}

}  // namespace

TRunReportDlg::TRunReportDlg(const std::vector<TReportEntry>& entries, bool canRetry,
                             QWidget* owner)
    : QDialog(owner), m_entries(entries) {
  setObjectName(QStringLiteral("RunReportDlg"));
  setWindowTitle(tr("Run Report"));
  const TReportTotals totals = TotalsOf(entries);
  SummaryLabel = new QLabel(this);
  SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
  SummaryLabel->setText(tr("Files: %1 done, %2 present, %3 not downloaded")
                            .arg(totals.Done)
                            .arg(totals.Present)
                            .arg(totals.NotDownloaded()));
  EntryView = new QTreeWidget(this);
  EntryView->setObjectName(QStringLiteral("EntryView"));
  EntryView->setRootIsDecorated(false);
  EntryView->setUniformRowHeights(true);
  EntryView->setHeaderLabels(
      {tr("Outcome"), tr("Name"), tr("Reason"), tr("Status"), tr("Address")});
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(entries.size()));
  for (const TReportEntry& e : entries) {
    auto* row = new QTreeWidgetItem;
    row->setText(0, OutcomeText(e.Outcome));
    row->setText(1, ToQString(e.Name));
    row->setText(2, ToQString(e.Reason));
    // A status of 0 leaves the cell empty instead of showing "0".
    row->setText(3, e.Status ? QString::number(e.Status) : QString());
    row->setText(4, ToQString(e.Address));
    rows << row;
  }
  // The rows are built first and added in one call, not inserted one by one.
  EntryView->addTopLevelItems(rows);
  // Only the first four columns are fitted to their contents; Address, the last, keeps the width
  // the header gives it.
  for (int c = 0; c < 4; ++c) EntryView->resizeColumnToContents(c);

  CopyBtn = new QPushButton(tr("&Copy"), this);
  CopyBtn->setObjectName(QStringLiteral("CopyBtn"));
  // Copy and Retry don't take Enter when they have the focus, so Enter still goes to Close, the
  // default button.
  CopyBtn->setAutoDefault(false);
  RetryBtn = new QPushButton(tr("Retry &Failed"), this);
  RetryBtn->setObjectName(QStringLiteral("RetryBtn"));
  RetryBtn->setAutoDefault(false);
  // Retry needs both the caller's permission and at least one file not downloaded; otherwise the
  // button stays disabled.
  RetryBtn->setEnabled(canRetry && totals.NotDownloaded() > 0);
  CloseBtn = new QPushButton(tr("Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyBtn);
  buttons->addStretch(1);
  buttons->addWidget(RetryBtn);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SummaryLabel);
  layout->addWidget(EntryView, 1);
  layout->addLayout(buttons);
  resize(640, 320);

  connect(CopyBtn, &QPushButton::clicked, this, &TRunReportDlg::CopyBtnClick);
  connect(RetryBtn, &QPushButton::clicked, this, &TRunReportDlg::RetryBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TRunReportDlg::CopyBtnClick() {
  // The text comes from m_entries, the copy taken when the dialog opened, so later changes to the
  // caller's list don't alter what is copied.
  QGuiApplication::clipboard()->setText(ToQString(RunReportText(m_entries)));
}

void TRunReportDlg::RetryBtnClick() {
  // The flag is set before accept, so it is already true when exec returns.
  m_retry = true;
  accept();
}

}  // namespace brivv
