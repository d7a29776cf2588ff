#pragma once

#include <QObject>
#include <memory>
#include <unordered_map>

#include "engine/event_loop.h"

class QSocketNotifier;
class QTimer;

namespace brivv {

// TEventLoop on Qt's own loop: a socket notifier per watched direction, a single-shot QTimer per
// timer, and posted calls as queued invocations. Nothing polls; an idle window uses no CPU.
// Watches and timers may be removed from inside their own callbacks: the Qt objects go away
// with deleteLater and a running callback keeps its own reference.
class TQtEventLoop : public QObject, public TEventLoop {
  Q_OBJECT

 public:
  explicit TQtEventLoop(QObject* parent = nullptr);
  ~TQtEventLoop() override;

  WatchId AddWatch(int fd, unsigned events, WatchCallback callback) override;
  void ModifyWatch(WatchId id, unsigned events) override;
  void RemoveWatch(WatchId id) override;

  TimerId AddTimer(std::function<void()> callback) override;
  void StartTimer(TimerId id, std::chrono::milliseconds delay) override;
  void StopTimer(TimerId id) override;
  void RemoveTimer(TimerId id) override;

  void Post(std::function<void()> callback) override;

  std::size_t WatchCount() const { return m_watches.size(); }
  std::size_t TimerCount() const { return m_timers.size(); }

 private:
  struct Watch {
    int Fd = -1;
    QSocketNotifier* Read = nullptr;
    QSocketNotifier* Write = nullptr;
    std::shared_ptr<WatchCallback> Callback;
  };
  struct Timer {
    QTimer* Qt = nullptr;
    std::shared_ptr<std::function<void()>> Callback;
  };

  void fire(WatchId id, unsigned ready);

  std::unordered_map<WatchId, Watch> m_watches;
  std::unordered_map<TimerId, Timer> m_timers;
  std::uint64_t m_nextId = 1;
};

}  // namespace brivv
