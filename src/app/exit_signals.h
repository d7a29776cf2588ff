#pragma once

#include <QObject>

class QSocketNotifier;

namespace brivv {

// SIGTERM, SIGHUP and SIGINT (a logout, kill, a shutdown, Ctrl+C in the terminal) as a Qt
// signal on the event loop. The handler only writes the signal's number to a socket pair; the
// loop reads it and emits Received. Later signals of the three are delivered too, so a SIGHUP
// right after the SIGTERM of a logout does not end the program before it has saved.
// One per process; the default actions come back when it is destroyed.
class TExitSignals : public QObject {
  Q_OBJECT

 public:
  explicit TExitSignals(QObject* parent = nullptr);
  ~TExitSignals() override;
  TExitSignals(const TExitSignals&) = delete;
  TExitSignals& operator=(const TExitSignals&) = delete;

  // False when the socket pair or a handler could not be set up (the defaults then stay).
  bool Installed() const { return m_notifier != nullptr; }

 signals:
  void Received(int signalNumber);

 private:
  void readSignals();

  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace brivv
