#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/event_loop.h"

namespace brivv {

// TEventLoop on poll(). An idle loop sleeps in poll() until a descriptor is ready, the nearest
// timer is due or a call is posted (posting from another thread writes to an eventfd). Post may
// be called from any thread; everything else belongs to the thread that made the loop.
//
// Run and RunUntil may be nested (a callback may run the loop again, as a modal question does);
// Quit ends the innermost running one.
class TPollEventLoop : public TEventLoop {
 public:
  TPollEventLoop();
  ~TPollEventLoop() override;
  TPollEventLoop(const TPollEventLoop&) = delete;
  TPollEventLoop& operator=(const TPollEventLoop&) = delete;

  WatchId AddWatch(int fd, unsigned events, WatchCallback callback) override;
  void ModifyWatch(WatchId id, unsigned events) override;
  void RemoveWatch(WatchId id) override;

  TimerId AddTimer(std::function<void()> callback) override;
  void StartTimer(TimerId id, std::chrono::milliseconds delay) override;
  void StopTimer(TimerId id) override;
  void RemoveTimer(TimerId id) override;

  void Post(std::function<void()> callback) override;

  // Runs until Quit.
  void Run();
  // Runs until done() is true (checked before every turn) or Quit, or until limit has passed.
  // Returns done()'s last answer.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::milliseconds::max());
  void Quit();

  // One turn: waits for at most maxWait (negative: no limit) and serves what became ready.
  void RunOnce(std::chrono::milliseconds maxWait);

 private:
  using Clock = std::chrono::steady_clock;
  // Callbacks are shared so that one can remove its own watch or timer while it runs.
  struct Watch {
    int fd;
    unsigned events;
    std::shared_ptr<WatchCallback> callback;
  };
  struct Timer {
    bool armed = false;
    Clock::time_point due;
    std::shared_ptr<std::function<void()>> callback;
  };

  void dispatchTimers();
  void dispatchPosted();
  bool hasPosted();

  std::thread::id m_owner;
  int m_wakeFd = -1;
  std::uint64_t m_nextId = 1;
  std::map<WatchId, Watch> m_watches;
  std::map<TimerId, Timer> m_timers;
  std::mutex m_postedMutex;
  std::deque<std::function<void()>> m_posted;
  int m_runDepth = 0;
  int m_quitRequests = 0;
};

}  // namespace brivv
