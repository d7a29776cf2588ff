/*
 * Implements the program's event-loop interface on Qt's own loop, so engine code can watch file
 * descriptors, run one-shot timers and post calls. Each watch and timer lives in a map under an id
 * from one shared counter. The Qt signal handlers carry only that id and look it up again when
 * they fire, so an entry already removed is ignored. Callbacks are held by shared pointer and
 * copied before the call, which lets a callback remove its own watch or timer while it runs.
 */
#include "app/qt_event_loop.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

namespace brivv {

TQtEventLoop::TQtEventLoop(QObject* parent) : QObject(parent) {}

TQtEventLoop::~TQtEventLoop() {
  // The Qt objects are children of this one and go with it; nothing may fire afterwards.
  for (auto& [id, w] : m_watches) {
    if (w.Read) w.Read->setEnabled(false);
    if (w.Write) w.Write->setEnabled(false);
  }
  for (auto& [id, t] : m_timers) t.Qt->stop();
}

TEventLoop::WatchId TQtEventLoop::AddWatch(int fd, unsigned events, WatchCallback callback) {
  // Watches and timers draw from the same counter, which starts at 1, so an id never names both a
  // watch and a timer, and 0 is never handed out.
  const WatchId id = m_nextId++;
  Watch w;
  w.Fd = fd;
  w.Callback = std::make_shared<WatchCallback>(std::move(callback));
  // Both directions always get a notifier, and the events only decide which one is enabled, so
  // ModifyWatch can switch directions without creating objects.
  w.Read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  w.Write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
  w.Read->setEnabled((events & kWatchRead) != 0);
  w.Write->setEnabled((events & kWatchWrite) != 0);
  connect(w.Read, &QSocketNotifier::activated, this, [this, id] { fire(id, kWatchRead); });
  connect(w.Write, &QSocketNotifier::activated, this, [this, id] { fire(id, kWatchWrite); });
  m_watches.emplace(id, std::move(w));
  return id;
}

void TQtEventLoop::ModifyWatch(WatchId id, unsigned events) {
  const auto it = m_watches.find(id);
  if (it == m_watches.end()) return;
  it->second.Read->setEnabled((events & kWatchRead) != 0);
  it->second.Write->setEnabled((events & kWatchWrite) != 0);
}

void TQtEventLoop::RemoveWatch(WatchId id) {
  const auto it = m_watches.find(id);
  if (it == m_watches.end()) return;
  // The notifier may be the one whose signal is being delivered: disable it now, delete later.
  for (QSocketNotifier* n : {it->second.Read, it->second.Write}) {
    n->setEnabled(false);
    // Once disconnected, this notifier can no longer reach fire, even before deleteLater takes it
    // away.
    n->disconnect(this);
    n->deleteLater();
  }
  m_watches.erase(it);
}

void TQtEventLoop::fire(WatchId id, unsigned ready) {
  const auto it = m_watches.find(id);
  if (it == m_watches.end()) return;
  // The callback is copied before the call. If the callback removes this watch, the map entry and
  // its pointer go, but this copy keeps the function alive until it returns.
  const std::shared_ptr<WatchCallback> callback = it->second.Callback;
  const int fd = it->second.Fd;
  (*callback)(fd, ready);
}

TEventLoop::TimerId TQtEventLoop::AddTimer(std::function<void()> callback) {
  const TimerId id = m_nextId++;
  Timer t;
  t.Qt = new QTimer(this);
  t.Qt->setSingleShot(true);
  t.Qt->setTimerType(Qt::PreciseTimer);
  t.Callback = std::make_shared<std::function<void()>>(std::move(callback));
  connect(t.Qt, &QTimer::timeout, this, [this, id] {
    const auto found = m_timers.find(id);
    if (found == m_timers.end()) return;
    const std::shared_ptr<std::function<void()>> running = found->second.Callback;
    (*running)();
  });
  m_timers.emplace(id, std::move(t));
  return id;
}

void TQtEventLoop::StartTimer(TimerId id, std::chrono::milliseconds delay) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  // A negative delay runs as 0, and a delay beyond int's range is cut to 0x7fffffff ms, because
  // QTimer takes an int; for example, -5 ms starts a 0 ms timer. Starting a timer that is already
  // running restarts it with the new delay.
  const auto ms = delay.count() < 0 ? 0 : delay.count();
  it->second.Qt->start(static_cast<int>(std::min<long long>(ms, 0x7fffffff)));
}

void TQtEventLoop::StopTimer(TimerId id) {
  const auto it = m_timers.find(id);
  if (it != m_timers.end()) it->second.Qt->stop();
}

void TQtEventLoop::RemoveTimer(TimerId id) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  it->second.Qt->stop();
  it->second.Qt->disconnect(this);
  it->second.Qt->deleteLater();
  m_timers.erase(it);
}

void TQtEventLoop::Post(std::function<void()> callback) {
  // Queued invocations run in posting order; one posted while the queue is being delivered
  // waits for the next turn, so sockets and timers are served in between. Dropped with us.
  QMetaObject::invokeMethod(
      this, [callback = std::move(callback)] { callback(); }, Qt::QueuedConnection);
}

}  // namespace brivv
