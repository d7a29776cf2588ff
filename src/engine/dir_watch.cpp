#include "engine/dir_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "saveto/save_to_dir.h"

namespace brivv {

namespace {

constexpr std::chrono::milliseconds kShortestDelay{200};
constexpr std::chrono::milliseconds kLongestDelay{800};
// Beyond this many names in one pass, reading the directory once is cheaper than asking about
// each name (and a file pane merges one listing instead of inserting row by row).
constexpr std::size_t kMostNamesPerPass = 256;
constexpr std::uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

}  // namespace

TDirWatch::TDirWatch(TEventLoop& loop, TSaveToDir& dir)
    : m_loop(loop), m_dir(dir), m_delay(kShortestDelay) {
  m_timer = m_loop.AddTimer([this] { pass(); });
}

TDirWatch::~TDirWatch() {
  stop();
  m_loop.RemoveTimer(m_timer);
}

void TDirWatch::stop() {
  if (m_watch != 0) m_loop.RemoveWatch(m_watch);
  m_watch = 0;
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_path.clear();
}

bool TDirWatch::Watch() {
  const std::string& path = m_dir.Path();
  if (m_fd >= 0 && path == m_path) return true;
  stop();
  // What was gathered belongs to the directory watched before, which the caller re-reads.
  m_loop.StopTimer(m_timer);
  m_pending = false;
  m_touched.clear();
  m_reread = m_gone = false;
  if (path.empty()) return false;
  m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_fd < 0) return false;
  if (::inotify_add_watch(m_fd, path.c_str(), kEvents) < 0) {
    stop();
    return false;
  }
  m_path = path;
  m_watch = m_loop.AddWatch(m_fd, TEventLoop::kWatchRead, [this](int, unsigned) { onReadable(); });
  return true;
}

void TDirWatch::onReadable() {
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // drained (EAGAIN)
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if (e->mask & IN_Q_OVERFLOW) {
        m_reread = true;  // events were lost: only the directory tells what is there
      } else if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
        m_gone = true;
      } else if (e->len != 0 && !(e->mask & IN_ISDIR) && !m_reread) {
        if (m_touched.size() < kMostNamesPerPass) {
          m_touched.emplace(e->name);
        } else {
          m_reread = true;
          m_touched.clear();
        }
      }
    }
  }
  schedule();
}

void TDirWatch::schedule() {
  if (m_pending || (m_touched.empty() && !m_reread && !m_gone)) return;
  m_pending = true;
  m_loop.StartTimer(m_timer, m_delay);
}

void TDirWatch::pass() {
  m_pending = false;
  const auto start = std::chrono::steady_clock::now();
  if (m_gone) {
    // Removed or moved away: a directory made again at the path is watched from now on, and
    // whatever is at the path (maybe nothing) is what the listing shows.
    m_gone = false;
    stop();
    Watch();
    m_reread = true;
  }
  bool changed = false;
  if (m_reread) {
    m_reread = false;
    m_touched.clear();
    m_dir.Rescan();
    changed = true;
  } else {
    for (const std::string& name : m_touched) {
      // A link counts when it leads to a plain file, as in a full read.
      struct stat st {};
      const std::string path = m_path == "/" ? "/" + name : m_path + "/" + name;
      const bool there = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
      if (there == m_dir.HasFile(name)) continue;
      if (there) {
        m_dir.NoteFileAdded(name);
      } else {
        m_dir.NoteFileRemoved(name);
      }
      changed = true;
    }
    m_touched.clear();
  }
  if (changed && OnChanged) OnChanged();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  m_delay = std::clamp(10 * took, kShortestDelay, kLongestDelay);
}

}  // namespace brivv
