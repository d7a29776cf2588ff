#include "app/exit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace brivv {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Write end for the handler, read end for the notifier. Set once, before the handlers.
int g_fds[2] = {-1, -1};

extern "C" void onExitSignal(int signalNumber) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // A full pipe only drops a repeat of a signal that is already waiting to be read.
  [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &byte, 1);
  errno = saved;
}

}  // namespace

TExitSignals::TExitSignals(QObject* parent) : QObject(parent) {
  if (g_fds[0] >= 0) return;  // one per process
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0) {
    g_fds[0] = g_fds[1] = -1;
    return;
  }
  m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &TExitSignals::readSignals);
  struct sigaction action {};
  action.sa_handler = onExitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int s : kSignals) sigaction(s, &action, nullptr);
}

TExitSignals::~TExitSignals() {
  if (!m_notifier) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int s : kSignals) sigaction(s, &action, nullptr);
  delete m_notifier;
  m_notifier = nullptr;
  ::close(g_fds[0]);
  ::close(g_fds[1]);
  g_fds[0] = g_fds[1] = -1;
}

void TExitSignals::readSignals() {
  unsigned char bytes[16];
  ssize_t n;
  while ((n = ::read(g_fds[1], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < n; ++i) emit Received(bytes[i]);
  }
}

}  // namespace brivv
