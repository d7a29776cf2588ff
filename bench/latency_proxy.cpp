// A TCP proxy on 127.0.0.1 that makes a local server look distant: every byte is held for a
// one-way delay in each direction, so a request and its answer take one round trip of twice
// that delay, and a new connection costs one round trip more before its first byte arrives
// (the handshake of a real distance). Single-threaded, over epoll and a timerfd.
//
// Like a link, it adds nothing of its own to the delay: a byte's delay counts from the moment
// the kernel received it (its receive timestamp), not from when the proxy woke up to read it,
// and the proxy wakes a little before a byte is due and waits the last moment out awake, since
// waking a sleeping process takes a good part of a millisecond on a loaded or virtual machine.
//
//   latency_proxy --target PORT --delay-ms N [--listen PORT] [--port-file FILE]
//
// Listens on 127.0.0.1 (a free port unless --listen), forwards to 127.0.0.1:target, and writes
// the port it listens on to FILE (or standard output). Runs until killed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::size_t kMaxHeld = 8 << 20;  // per direction; reading pauses above it
// How long before a byte is due the proxy wakes up and waits awake: a little more than a
// wake-up usually takes.
constexpr auto kWakeEarly = std::chrono::microseconds(300);

struct Chunk {
  Clock::time_point due;
  std::string data;  // empty: the end of the stream (the sender shut its side)
};

// One direction of a connection: bytes read from `from`, held, then written to `to`.
struct Direction {
  int from = -1;
  int to = -1;
  std::deque<Chunk> held;
  std::size_t heldBytes = 0;
  std::size_t sent = 0;  // bytes of held.front() already written
  bool readEnded = false;
  bool writeShut = false;
};

struct Connection {
  Direction up;    // client -> server
  Direction down;  // server -> client
  Clock::time_point accepted;
  bool failed = false;
};

int Fail(const char* what) {
  std::fprintf(stderr, "latency_proxy: %s: %s\n", what, std::strerror(errno));
  return 1;
}

int ListenOn(int port, int& boundPort) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  boundPort = ntohs(addr.sin_port);
  return fd;
}

int ConnectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void NoDelay(int fd) {
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Received bytes carry the time they arrived (SCM_TIMESTAMPNS, on the real-time clock).
  ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one);
}

// Reads like read(2), and sets arrived to when the kernel received the bytes read (the last of
// them, when they came in several pieces), or leaves it when the kernel did not say.
ssize_t ReadStamped(int fd, char* data, std::size_t size, Clock::time_point& arrived) {
  iovec part{data, size};
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
  msghdr msg{};
  msg.msg_iov = &part;
  msg.msg_iovlen = 1;
  msg.msg_control = control;
  msg.msg_controllen = sizeof control;
  const ssize_t got = ::recvmsg(fd, &msg, 0);
  if (got <= 0) return got;
  for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS) continue;
    timespec stamp;
    std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
    // The stamp is on the real-time clock: how long ago it was there is how long ago here.
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto ago = std::chrono::seconds(now.tv_sec - stamp.tv_sec) +
                     std::chrono::nanoseconds(now.tv_nsec - stamp.tv_nsec);
    if (ago.count() >= 0 && ago < std::chrono::seconds(1)) {
      arrived = std::min(arrived, Clock::now() - std::chrono::duration_cast<Clock::duration>(ago));
    }
  }
  return got;
}

class Proxy {
 public:
  Proxy(int listenFd, int targetPort, Clock::duration delay)
      : m_listen(listenFd), m_target(targetPort), m_delay(delay) {}

  int Run() {
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    m_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_epoll < 0 || m_timer < 0) return Fail("epoll");
    watch(m_listen, EPOLLIN);
    watch(m_timer, EPOLLIN);
    epoll_event events[64];
    for (;;) {
      // Close to the next due byte the loop only looks, without sleeping, until it is due.
      const bool awake = armTimer();
      const int n = ::epoll_wait(m_epoll, events, 64, awake ? 0 : -1);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Fail("epoll_wait");
      }
      for (int i = 0; i < n; ++i) {
        const int fd = events[i].data.fd;
        if (fd == m_listen) {
          acceptAll();
        } else if (fd == m_timer) {
          std::uint64_t ticks;
          while (::read(m_timer, &ticks, sizeof ticks) > 0) {
          }
        } else if (const auto it = m_byFd.find(fd); it != m_byFd.end()) {
          Connection& c = *it->second;
          if (events[i].events & EPOLLERR) {
            c.failed = true;
          } else if (events[i].events & (EPOLLIN | EPOLLHUP)) {
            readFrom(fd == c.up.from ? c.up : c.down, c);
          }
        }
      }
      flushAll();
    }
  }

 private:
  void watch(int fd, unsigned events) {
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = fd;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev);
  }

  // What a socket waits for: reading while its direction has room, writing while bytes due
  // for it did not fit. A socket that waits for nothing leaves the set, so that a hang-up,
  // which epoll always reports, does not wake the loop again and again.
  void updateWatch(Connection& c, int fd) {
    unsigned events = 0;
    const Direction& reading = fd == c.up.from ? c.up : c.down;
    if (!reading.readEnded && reading.heldBytes < kMaxHeld) events |= EPOLLIN;
    if (m_blocked.count(fd)) events |= EPOLLOUT;
    const bool watched = m_watched.count(fd) != 0;
    if (events == 0) {
      if (watched) ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
      m_watched.erase(fd);
      return;
    }
    epoll_event ev{};
    ev.events = events;
    ev.data.fd = fd;
    ::epoll_ctl(m_epoll, watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &ev);
    m_watched.insert(fd);
  }

  void acceptAll() {
    for (;;) {
      const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (client < 0) return;
      const int server = ConnectTo(m_target);
      if (server < 0) {
        ::close(client);
        continue;
      }
      NoDelay(client);
      NoDelay(server);
      auto c = std::make_shared<Connection>();
      c->accepted = Clock::now();
      c->up.from = c->down.to = client;
      c->up.to = c->down.from = server;
      m_byFd[client] = c;
      m_byFd[server] = c;
      updateWatch(*c, client);
      updateWatch(*c, server);
    }
  }

  void readFrom(Direction& d, Connection& c) {
    if (d.readEnded) return;
    while (d.heldBytes < kMaxHeld) {
      std::string block(kReadBlock, '\0');
      Clock::time_point arrived = Clock::now();
      const ssize_t got = ReadStamped(d.from, block.data(), block.size(), arrived);
      // The first bytes of a connection wait for the handshake's round trip as well.
      Clock::time_point due = arrived + m_delay;
      if (&d == &c.up) due = std::max(due, c.accepted + 3 * m_delay);
      // Bytes leave in the order they came.
      if (!d.held.empty()) due = std::max(due, d.held.back().due);
      if (got > 0) {
        block.resize(static_cast<std::size_t>(got));
        d.heldBytes += block.size();
        d.held.push_back(Chunk{due, std::move(block)});
        continue;
      }
      if (got == 0) {
        d.readEnded = true;
        d.held.push_back(Chunk{due, {}});
      } else if (errno != EAGAIN && errno != EINTR) {
        c.failed = true;
      }
      break;
    }
    updateWatch(c, d.from);
  }

  // Writes what is due.
  void flush(Direction& d, Connection& c) {
    const Clock::time_point now = Clock::now();
    while (!d.held.empty() && d.held.front().due <= now) {
      Chunk& chunk = d.held.front();
      if (chunk.data.empty()) {
        ::shutdown(d.to, SHUT_WR);
        d.writeShut = true;
        d.held.pop_front();
        continue;
      }
      const ssize_t put =
          ::send(d.to, chunk.data.data() + d.sent, chunk.data.size() - d.sent, MSG_NOSIGNAL);
      if (put < 0) {
        if (errno == EAGAIN || errno == EINTR) {
          m_blocked.insert(d.to);
          updateWatch(c, d.to);
          return;
        }
        c.failed = true;
        return;
      }
      d.sent += static_cast<std::size_t>(put);
      if (d.sent < chunk.data.size()) continue;
      d.heldBytes -= chunk.data.size();
      d.sent = 0;
      d.held.pop_front();
      if (d.heldBytes < kMaxHeld && !d.readEnded) updateWatch(c, d.from);
    }
    if (m_blocked.erase(d.to)) updateWatch(c, d.to);
  }

  void flushAll() {
    for (auto it = m_byFd.begin(); it != m_byFd.end();) {
      const std::shared_ptr<Connection> c = it->second;
      const int fd = it->first;
      ++it;
      if (fd != c->up.from) continue;  // each connection once, by its client socket
      if (!c->failed) flush(c->up, *c);
      if (!c->failed) flush(c->down, *c);
      if (c->failed || (c->up.writeShut && c->down.writeShut)) {
        close(*c);
        it = m_byFd.upper_bound(fd);
      }
    }
  }

  void close(Connection& c) {
    for (const int fd : {c.up.from, c.up.to}) {
      if (m_watched.erase(fd)) ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
      ::close(fd);
      m_blocked.erase(fd);
    }
    const int a = c.up.from;
    const int b = c.up.to;
    m_byFd.erase(a);
    m_byFd.erase(b);
  }

  // The timer goes off a little before the earliest held chunk is due. True when that chunk
  // is due so soon that the loop should not sleep at all.
  bool armTimer() {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [fd, c] : m_byFd) {
      for (const Direction* d : {&c->up, &c->down}) {
        if (!d->held.empty() && !m_blocked.count(d->to)) next = std::min(next, d->held.front().due);
      }
    }
    itimerspec due{};
    const bool awake = next != Clock::time_point::max() && next - kWakeEarly <= Clock::now();
    if (next != Clock::time_point::max() && !awake) {
      // steady_clock is CLOCK_MONOTONIC on Linux.
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::max((next - kWakeEarly).time_since_epoch(), Clock::duration(1)))
                          .count();
      due.it_value.tv_sec = ns / 1000000000;
      due.it_value.tv_nsec = ns % 1000000000;
    }
    ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &due, nullptr);
    return awake;
  }

  int m_listen;
  int m_target;
  Clock::duration m_delay;
  int m_epoll = -1;
  int m_timer = -1;
  std::map<int, std::shared_ptr<Connection>> m_byFd;
  std::set<int> m_blocked;  // sockets whose last write would have blocked
  std::set<int> m_watched;  // sockets in the epoll set
};

}  // namespace

int main(int argc, char** argv) {
  int target = 0;
  int listenPort = 0;
  double delayMs = -1;
  const char* portFile = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view opt = argv[i];
    if (opt == "--target") {
      target = std::atoi(argv[i + 1]);
    } else if (opt == "--delay-ms") {
      delayMs = std::atof(argv[i + 1]);
    } else if (opt == "--listen") {
      listenPort = std::atoi(argv[i + 1]);
    } else if (opt == "--port-file") {
      portFile = argv[i + 1];
    } else {
      target = 0;
      break;
    }
  }
  if (target <= 0 || delayMs < 0 || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: latency_proxy --target PORT --delay-ms N [--listen PORT] "
                 "[--port-file FILE]\n");
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  int port = 0;
  const int listenFd = ListenOn(listenPort, port);
  if (listenFd < 0) return Fail("listen");
  if (portFile) {
    FILE* f = std::fopen(portFile, "w");
    if (!f) return Fail(portFile);
    std::fprintf(f, "%d\n", port);
    std::fclose(f);
  } else {
    std::printf("%d\n", port);
    std::fflush(stdout);
  }
  const auto delay = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double, std::milli>(delayMs));
  return Proxy(listenFd, target, delay).Run();
}
