#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <unordered_set>

#include "engine/event_loop.h"

namespace brivv {

class TSaveToDir;

// Keeps a TSaveToDir in step with what other programs do in its directory, through inotify on
// the event loop. The names that events touched are gathered for a short while and then looked
// at one by one (a plain file there or not), so a burst of changes costs one pass; only a burst
// too large to be worth it, a lost event queue or the directory itself going away re-reads the
// whole directory. OnChanged is called once per pass that changed the listing, at most about a
// second after the first change of the pass. Changes the program noted itself (NoteFileAdded,
// NoteFileRemoved) are found already made and report nothing.
class TDirWatch {
 public:
  TDirWatch(TEventLoop& loop, TSaveToDir& dir);
  ~TDirWatch();
  TDirWatch(const TDirWatch&) = delete;
  TDirWatch& operator=(const TDirWatch&) = delete;

  // Watches the directory's current path; nothing to do when it is watched already. False when
  // it cannot be watched (no such directory, no inotify), in which case the listing only
  // changes when told, until the next call.
  bool Watch();
  bool Watching() const { return m_fd >= 0; }

  std::function<void()> OnChanged;

 private:
  void stop();
  void onReadable();
  void schedule();
  void pass();

  TEventLoop& m_loop;
  TSaveToDir& m_dir;
  std::string m_path;  // the directory watched, empty when none
  int m_fd = -1;
  TEventLoop::WatchId m_watch = 0;
  TEventLoop::TimerId m_timer = 0;
  bool m_pending = false;
  std::unordered_set<std::string> m_touched;  // names with events since the last pass
  bool m_reread = false;                      // the next pass re-reads the directory
  bool m_gone = false;                        // the directory was removed or moved away
  // Grows with the time a pass takes, so a stream of changes costs a bounded share of time.
  std::chrono::milliseconds m_delay;
};

}  // namespace brivv
