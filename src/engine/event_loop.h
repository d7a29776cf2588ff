#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace brivv {

// The event loop the engine runs on: socket watches, single-shot timers and deferred calls.
// Everything happens on one thread; callbacks run one at a time from the loop. Any operation
// may be called from inside any callback, including removing the watch or the timer whose
// callback is running. Two adapters stand behind it: TPollEventLoop (poll(), for the terminal
// program and the tests) and one on Qt's loop (socket notifiers and single-shot timers).
class TEventLoop {
 public:
  using WatchId = std::uint64_t;
  using TimerId = std::uint64_t;
  // Bits of a watch's interest and of what a watch callback reports as ready.
  enum : unsigned { kWatchRead = 1, kWatchWrite = 2 };
  // Receives the descriptor and the ready bits (a subset of the watched ones; an error or a
  // hang-up on the descriptor is reported as ready for whatever is watched). Readiness can be
  // stale when a nested loop served the descriptor first: watch non-blocking descriptors only.
  using WatchCallback = std::function<void(int fd, unsigned ready)>;

  virtual ~TEventLoop() = default;

  // Watches fd for the given interest bits until removed; 0 bits keeps the watch but idle.
  virtual WatchId AddWatch(int fd, unsigned events, WatchCallback callback) = 0;
  virtual void ModifyWatch(WatchId id, unsigned events) = 0;
  virtual void RemoveWatch(WatchId id) = 0;

  // A timer is created stopped. StartTimer arms it to fire once after delay, replacing any
  // earlier arming; StopTimer disarms it. A removed timer never fires again.
  virtual TimerId AddTimer(std::function<void()> callback) = 0;
  virtual void StartTimer(TimerId id, std::chrono::milliseconds delay) = 0;
  virtual void StopTimer(TimerId id) = 0;
  virtual void RemoveTimer(TimerId id) = 0;

  // Runs callback later from the loop, after the current callback has returned, in posting
  // order. A call posted from inside a posted call runs in a later turn of the loop, so
  // sockets and timers are served in between.
  virtual void Post(std::function<void()> callback) = 0;
};

}  // namespace brivv
