#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QTimer;

namespace brivv {

// The start-up window: product name, the running dog and a status line that follows the start.
// Timer1's first tick after SplashReady closes it, and closing frees it.
class TSplashFm : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashFm(QWidget* parent = nullptr);
  // Shows text in the status line and repaints at once.
  void SplashStatus(const QString& text);
  // "Done!  Let's Go Brivv!", then the timer that closes the window.
  void SplashReady();

  QString StatusText() const;
  // Every text shown, in order (for the start-up's own checks and tests).
  const QStringList& History() const { return m_history; }
  QTimer* Timer1;

 private:
  QLabel* m_status;
  QStringList m_history;
};

}  // namespace brivv
