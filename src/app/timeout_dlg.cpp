/*
 * Asks what to do about a time-out, with Retry, Skip and Abort buttons and a countdown that
 * chooses Skip by itself. Start sets the seconds and starts the one-second Timer1. Each tick
 * lowers the count in Skip's caption, and the dialog ends with mrIgnore at zero. Moving the focus
 * onto Retry or Abort stops the countdown. ShowTimeoutDlg runs the dialog modally and narrows its
 * result to the four results the dialog gives.
 */
#include "app/timeout_dlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_window.h"

namespace brivv {

TTimeoutDlg::TTimeoutDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TimeoutDlg"));
  SetHelpContext(this, hcTimeout);
  setWindowTitle(tr("Error"));
  Label1 = new QLabel(tr("Brivv! has timeout waiting for the server to respond."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Button1 = new QPushButton(tr("&Retry"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  IgnoreBtn = new QPushButton(tr("&Skip"), this);
  IgnoreBtn->setObjectName(QStringLiteral("IgnoreBtn"));
  IgnoreBtn->setMinimumWidth(105);
  Button3 = new QPushButton(tr("&Abort"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  // Skip is the default; a button that has the focus takes Enter for itself.
  for (QPushButton* b : {Button1, IgnoreBtn, Button3}) b->setAutoDefault(true);
  // Only Retry and Abort are watched, so focus on Skip, where it starts, keeps the countdown
  // going.
  for (QPushButton* b : {Button1, Button3}) b->installEventFilter(this);
  IgnoreBtn->setDefault(true);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(IgnoreBtn);
  buttons->addWidget(Button3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttons);
  setTabOrder(Button1, IgnoreBtn);
  setTabOrder(IgnoreBtn, Button3);
  resize(270, 66);

  connect(Button1, &QPushButton::clicked, this, [this] { done(mrRetry); });
  connect(IgnoreBtn, &QPushButton::clicked, this, [this] { done(mrIgnore); });
  connect(Button3, &QPushButton::clicked, this, [this] { done(mrAbort); });
  connect(Timer1, &QTimer::timeout, this, &TTimeoutDlg::Timer1Timer);
  IgnoreBtn->setFocus();
}

void TTimeoutDlg::Start(int seconds) {
  SecondsLeft = seconds;
  Timer1->start();
}

void TTimeoutDlg::Timer1Timer() {
  --SecondsLeft;
  // %n picks the plural form for the count; for example, after Start(15) the first tick shows
  // "Skip (14 secs)".
  IgnoreBtn->setText(tr("&Skip (%n secs)", nullptr, SecondsLeft));
  IgnoreBtn->repaint();
  // Start(15) ends the dialog with mrIgnore on the fifteenth tick, about 15 s later. A start at 0
  // or below ends it on the first tick.
  if (SecondsLeft <= 0) {
    Timer1->stop();
    done(mrIgnore);
  }
}

void TTimeoutDlg::Button1Enter() {
  IgnoreBtn->setText(tr("&Skip"));
  IgnoreBtn->repaint();
  Timer1->stop();
}

bool TTimeoutDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == Button1 || watched == Button3)) {
    Button1Enter();
  }
  // The event always passes on; the filter only watches.
  return QDialog::eventFilter(watched, event);
}

void TTimeoutDlg::keyPressEvent(QKeyEvent* event) {
  // Esc is the Abort button's key; closing from the frame stays Cancel.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Button3->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Closing from the frame ends with mrCancel instead of QDialog's own rejected result.
void TTimeoutDlg::reject() { done(mrCancel); }

TModalResult ShowTimeoutDlg(QWidget* owner, int seconds) {
  auto dlg = std::make_unique<TTimeoutDlg>(owner);
  CentreOnScreen(dlg.get());
  dlg->Start(seconds);
  const int result = dlg->exec();
  switch (result) {
    case mrAbort:
    case mrRetry:
    case mrIgnore:
    case mrCancel:
      return static_cast<TModalResult>(result);
    default:
      // Any result outside the four becomes mrCancel.
      return mrCancel;
  }
}

}  // namespace brivv
