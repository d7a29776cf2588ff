#include "engine/poll_event_loop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace brivv {

TPollEventLoop::TPollEventLoop() : m_owner(std::this_thread::get_id()) {
  m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

TPollEventLoop::~TPollEventLoop() {
  if (m_wakeFd >= 0) close(m_wakeFd);
}

TEventLoop::WatchId TPollEventLoop::AddWatch(int fd, unsigned events, WatchCallback callback) {
  WatchId id = m_nextId++;
  m_watches.emplace(id, Watch{fd, events, std::make_shared<WatchCallback>(std::move(callback))});
  return id;
}

void TPollEventLoop::ModifyWatch(WatchId id, unsigned events) {
  if (auto it = m_watches.find(id); it != m_watches.end()) it->second.events = events;
}

void TPollEventLoop::RemoveWatch(WatchId id) { m_watches.erase(id); }

TEventLoop::TimerId TPollEventLoop::AddTimer(std::function<void()> callback) {
  TimerId id = m_nextId++;
  Timer timer;
  timer.callback = std::make_shared<std::function<void()>>(std::move(callback));
  m_timers.emplace(id, std::move(timer));
  return id;
}

void TPollEventLoop::StartTimer(TimerId id, std::chrono::milliseconds delay) {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  it->second.armed = true;
  it->second.due = Clock::now() + std::max(delay, std::chrono::milliseconds(0));
}

void TPollEventLoop::StopTimer(TimerId id) {
  if (auto it = m_timers.find(id); it != m_timers.end()) it->second.armed = false;
}

void TPollEventLoop::RemoveTimer(TimerId id) { m_timers.erase(id); }

void TPollEventLoop::Post(std::function<void()> callback) {
  {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(callback));
  }
  // The loop's own thread is running a callback now, not sleeping: no need to wake it.
  if (m_wakeFd >= 0 && std::this_thread::get_id() != m_owner) {
    std::uint64_t one = 1;
    // A full counter already means "wake up"; nothing else can fail here.
    [[maybe_unused]] ssize_t n = write(m_wakeFd, &one, sizeof one);
  }
}

bool TPollEventLoop::hasPosted() {
  std::lock_guard<std::mutex> lock(m_postedMutex);
  return !m_posted.empty();
}

void TPollEventLoop::Run() {
  RunUntil([] { return false; });
}

bool TPollEventLoop::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const bool bounded = limit != std::chrono::milliseconds::max();
  const Clock::time_point end = bounded ? Clock::now() + limit : Clock::time_point::max();
  ++m_runDepth;
  bool result = done();
  while (!result) {
    if (m_quitRequests > 0) {
      --m_quitRequests;
      break;
    }
    std::chrono::milliseconds wait(-1);
    if (bounded) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) break;
      wait = left;
    }
    RunOnce(wait);
    result = done();
  }
  --m_runDepth;
  return result;
}

void TPollEventLoop::Quit() {
  if (m_runDepth > m_quitRequests) ++m_quitRequests;
}

void TPollEventLoop::RunOnce(std::chrono::milliseconds maxWait) {
  // How long poll may sleep: not past the nearest timer, not at all with calls posted.
  int timeout =
      maxWait.count() < 0 ? -1 : static_cast<int>(std::min<long long>(maxWait.count(), 1 << 30));
  if (hasPosted()) {
    timeout = 0;
  } else {
    const Clock::time_point now = Clock::now();
    for (const auto& [id, timer] : m_timers) {
      if (!timer.armed) continue;
      auto left = std::chrono::ceil<std::chrono::milliseconds>(timer.due - now).count();
      left = std::clamp<long long>(left, 0, 1 << 30);
      if (timeout < 0 || left < timeout) timeout = static_cast<int>(left);
    }
  }

  std::vector<pollfd> fds;
  std::vector<WatchId> ids;
  fds.reserve(m_watches.size() + 1);
  ids.reserve(m_watches.size());
  fds.push_back({m_wakeFd, POLLIN, 0});
  for (const auto& [id, watch] : m_watches) {
    short events = 0;
    if (watch.events & kWatchRead) events |= POLLIN;
    if (watch.events & kWatchWrite) events |= POLLOUT;
    if (events == 0) continue;
    fds.push_back({watch.fd, events, 0});
    ids.push_back(id);
  }

  int n = poll(fds.data(), fds.size(), timeout);
  if (n < 0 && errno != EINTR) n = 0;

  if (n > 0) {
    if (fds[0].revents & POLLIN) {
      std::uint64_t count;
      [[maybe_unused]] ssize_t r = read(m_wakeFd, &count, sizeof count);
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
      const short revents = fds[i].revents;
      if (revents == 0) continue;
      // An earlier callback of this turn may have removed or changed the watch.
      auto it = m_watches.find(ids[i - 1]);
      if (it == m_watches.end()) continue;
      if (revents & POLLNVAL) {
        // A descriptor closed behind the watch's back would report this on every turn.
        it->second.events = 0;
        continue;
      }
      unsigned ready = 0;
      if (revents & (POLLIN | POLLHUP | POLLERR)) ready |= kWatchRead;
      if (revents & (POLLOUT | POLLHUP | POLLERR)) ready |= kWatchWrite;
      ready &= it->second.events;
      if (ready == 0) continue;
      auto callback = it->second.callback;
      (*callback)(it->second.fd, ready);
    }
  }
  dispatchTimers();
  dispatchPosted();
}

void TPollEventLoop::dispatchTimers() {
  const Clock::time_point now = Clock::now();
  std::vector<std::pair<Clock::time_point, TimerId>> due;
  for (const auto& [id, timer] : m_timers) {
    if (timer.armed && timer.due <= now) due.emplace_back(timer.due, id);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = m_timers.find(id);
    // Stopped, removed or re-armed for later by a callback that ran before it.
    if (it == m_timers.end() || !it->second.armed || it->second.due > now) continue;
    it->second.armed = false;
    auto callback = it->second.callback;
    (*callback)();
  }
}

void TPollEventLoop::dispatchPosted() {
  // Taken one at a time from the shared queue, so that a nested loop started by one of them
  // keeps the posting order; calls posted meanwhile wait for the next turn.
  std::size_t count;
  {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    count = m_posted.size();
  }
  while (count-- > 0) {
    std::function<void()> callback;
    {
      std::lock_guard<std::mutex> lock(m_postedMutex);
      if (m_posted.empty()) break;
      callback = std::move(m_posted.front());
      m_posted.pop_front();
    }
    callback();
  }
}

}  // namespace brivv
