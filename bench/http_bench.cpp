// Throughput of the HTTP component over loopback: a body into memory (DocState 3 blocks) and
// into a file, from a small keep-alive server on a thread of its own.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/http.h"
#include "engine/poll_event_loop.h"

namespace {

// Answers every request on every connection with the same body, until destroyed.
class BodyServer {
 public:
  // Binding with a zero port (addr is zero-filled) lets the kernel pick a free loopback port,
  // which getsockname reads back. The thread starts last, once the socket and m_port are ready.
  explicit BodyServer(std::size_t size) : m_body(size, 'b') {
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(m_fd, 8);
    socklen_t len = sizeof addr;
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  // Shutting down the listening socket makes a blocked accept4 fail, so serve returns. Shutting
  // down the open client ends a blocked recv. Only then can join finish, and the listening
  // descriptor is closed once the thread is done with it.
  ~BodyServer() {
    m_stop = true;
    shutdown(m_fd, SHUT_RDWR);
    if (m_client >= 0) shutdown(m_client, SHUT_RDWR);
    m_thread.join();
    close(m_fd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/body"; }

 private:
  // Serves one connection at a time. Bytes are gathered until a blank line ends a request head,
  // then that head is dropped and header plus body are sent, so several pipelined requests in one
  // read get one answer each.
  void serve() {
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_body.size()) + "\r\n\r\n";
    while (!m_stop) {
      int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      m_client = fd;
      std::string request;
      char buf[4096];
      for (;;) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = request.find("\r\n\r\n")) != std::string::npos) {
          request.erase(0, end + 4);
          if (!sendAll(fd, head) || !sendAll(fd, m_body)) break;
        }
      }
      m_client = -1;
      close(fd);
    }
  }
  // Loops because send may write only part of the data. MSG_NOSIGNAL makes a closed peer return an
  // error instead of raising SIGPIPE.
  static bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  std::string m_body;
  int m_fd = -1;
  int m_port = 0;
  // Atomic because the destructor on the main thread reads it. It is -1 while no connection is
  // open.
  std::atomic<int> m_client{-1};
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

void fetchLoop(benchmark::State& state, bool toFile) {
  // The argument is in MiB: Arg(4) gives 4 << 20 = 4,194,304 bytes.
  const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
  BodyServer server(size);
  brivv::TPollEventLoop loop;
  brivv::THTTP http(loop);
  std::size_t received = 0;
  std::size_t notifications = 0;
  bool done = false;
  http.OnDocOutput = [&](const brivv::TDocOutput& d) {
    ++notifications;
    received += d.ReadData().size();
  };
  http.OnBusy = [&](bool busy) { done = !busy; };
  http.OnError = [&](int, const std::string& text) { state.SkipWithError(text.c_str()); };
  // mkstemp only reserves a unique name. The file is closed at once, its path is reused by every
  // to-file round, and it is removed after the loop.
  char path[] = "/tmp/brivv-http-bench-XXXXXX";
  int tmp = mkstemp(path);
  close(tmp);
  for (auto _ : state) {
    done = false;
    http.RequestDocument(server.Url(), "", toFile ? path : "");
    // done becomes true when OnBusy reports false, which ends the round.
    loop.RunUntil([&] { return done; });
  }
  unlink(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  // kAvgIterations divides the notification total by the iteration count, giving notifications per
  // fetch.
  state.counters["notifications"] =
      benchmark::Counter(static_cast<double>(notifications), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(received);
}

void BM_HttpToMemory(benchmark::State& state) { fetchLoop(state, false); }
void BM_HttpToFile(benchmark::State& state) { fetchLoop(state, true); }

BENCHMARK(BM_HttpToMemory)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HttpToFile)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
