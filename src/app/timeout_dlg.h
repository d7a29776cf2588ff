#pragma once

#include <QDialog>

#include "base/modal_result.h"

class QLabel;
class QPushButton;
class QTimer;

namespace brivv {

// "Error": the server did not answer. Retry, Skip or Abort; Skip is chosen by itself when the
// countdown reaches 0, unless the focus moved to Retry or Abort, which stops the countdown.
// exec() returns the modal result (Retry 4, Skip 5, Abort 3; closing from the frame 2).
class TTimeoutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TTimeoutDlg(QWidget* owner = nullptr);
  void Start(int seconds);

  void Timer1Timer();
  void Button1Enter();

  int SecondsLeft = 0;
  QLabel* Label1;
  QPushButton* Button1;
  QPushButton* IgnoreBtn;
  QPushButton* Button3;
  QTimer* Timer1;

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

TModalResult ShowTimeoutDlg(QWidget* owner, int seconds);

}  // namespace brivv
