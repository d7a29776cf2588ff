// The Qt adapter of the event-loop port: watches, timers and posted calls on Qt's loop.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/qt_event_loop.h"
#include "gui_test_support.h"

using brivv::TEventLoop;
using brivv::TQtEventLoop;
using namespace std::chrono_literals;

namespace {

// Wraps a pipe whose read end fd[0] and write end fd[1] are both non-blocking. The destructor
// closes only the descriptors that pipe2 filled in.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { QVERIFY2(::pipe2(fd, O_NONBLOCK | O_CLOEXEC) == 0, "pipe"); }
  ~Pipe() {
    for (int f : fd) {
      if (f >= 0) ::close(f);
    }
  }
  // Writes one byte, so the read end turns readable and a read watch on it has something to
  // report.
  void put() { QCOMPARE(::write(fd[1], "x", 1), 1); }
  // Reads until read returns 0 or fails with EAGAIN, which the non-blocking end gives once the
  // pipe is empty. After that the read end no longer reports ready.
  void drain() {
    char buf[64];
    while (::read(fd[0], buf, sizeof buf) > 0) {
    }
  }
};

}  // namespace

class TstEventLoop : public QObject {
  Q_OBJECT

 private slots:
  void readWatchFiresWhenDataArrives() {
    TQtEventLoop loop;
    Pipe p;
    unsigned seen = 0;
    int calls = 0;
    // The callback drains the pipe, so after the one byte is consumed the watch has nothing left
    // to report.
    loop.AddWatch(p.fd[0], TEventLoop::kWatchRead, [&](int fd, unsigned ready) {
      QCOMPARE(fd, p.fd[0]);
      seen = ready;
      ++calls;
      p.drain();
    });
    // Nothing has been written yet, so any call during this wait would be a spurious readiness
    // report.
    QTest::qWait(20);
    QCOMPARE(calls, 0);
    p.put();
    QTRY_COMPARE(calls, 1);
    QCOMPARE(seen, unsigned{TEventLoop::kWatchRead});
  }

  void watchRemovedInsideItsOwnCallbackNeverFiresAgain() {
    TQtEventLoop loop;
    Pipe p;
    int calls = 0;
    TEventLoop::WatchId id = 0;
    id = loop.AddWatch(p.fd[0], TEventLoop::kWatchRead, [&](int, unsigned) {
      ++calls;
      loop.RemoveWatch(id);  // data stays unread: a live notifier would fire again at once
    });
    p.put();
    QTRY_COMPARE(calls, 1);
    QTest::qWait(50);
    QCOMPARE(calls, 1);
    QCOMPARE(loop.WatchCount(), std::size_t{0});
  }

  void idleAndWriteInterest() {
    TQtEventLoop loop;
    Pipe p;
    int reads = 0;
    int writes = 0;
    // Interest 0 leaves the watch idle. The write end of an empty pipe is writable at all times,
    // so it fires as soon as kWatchWrite is asked for, and again on every turn until the interest
    // is dropped.
    const auto id = loop.AddWatch(p.fd[1], 0, [&](int, unsigned ready) {
      if (ready & TEventLoop::kWatchWrite) ++writes;
      if (ready & TEventLoop::kWatchRead) ++reads;
    });
    QTest::qWait(30);
    QCOMPARE(writes, 0);  // idle watch: nothing
    loop.ModifyWatch(id, TEventLoop::kWatchWrite);
    QTRY_VERIFY(writes > 0);
    loop.ModifyWatch(id, 0);
    const int before = writes;
    QTest::qWait(30);
    QCOMPARE(writes, before);
    QCOMPARE(reads, 0);
  }

  void timersAreSingleShotAndRearmable() {
    TQtEventLoop loop;
    int fired = 0;
    const auto t = loop.AddTimer([&] { ++fired; });
    QTest::qWait(30);
    QCOMPARE(fired, 0);  // created stopped
    loop.StartTimer(t, 5ms);
    QTRY_COMPARE(fired, 1);
    QTest::qWait(40);
    QCOMPARE(fired, 1);  // once per arming
    loop.StartTimer(t, 5ms);
    loop.StopTimer(t);
    QTest::qWait(40);
    QCOMPARE(fired, 1);
    // Arms the timer for ten seconds; the next line re-arms it for 5 ms, so the second firing
    // arriving quickly shows the later arming won.
    loop.StartTimer(t, 10s);
    loop.StartTimer(t, 5ms);  // a new arming replaces the old one
    QTRY_COMPARE(fired, 2);
  }

  void timerRemovedInsideItsOwnCallback() {
    TQtEventLoop loop;
    int fired = 0;
    TEventLoop::TimerId t = 0;
    t = loop.AddTimer([&] {
      ++fired;
      loop.RemoveTimer(t);
      loop.StartTimer(t, 1ms);  // a removed timer is gone for good
    });
    loop.StartTimer(t, 1ms);
    QTRY_COMPARE(fired, 1);
    QTest::qWait(40);
    QCOMPARE(fired, 1);
    QCOMPARE(loop.TimerCount(), std::size_t{0});
  }

  void postedCallsRunInOrderAndANestedPostWaitsForTheNextTurn() {
    TQtEventLoop loop;
    Pipe p;
    std::vector<std::string> order;
    loop.AddWatch(p.fd[0], TEventLoop::kWatchRead, [&](int, unsigned) {
      order.push_back("socket");
      p.drain();
    });
    p.put();
    // The byte is already in the pipe, so the socket is ready before either posted call runs. The
    // order is checked only relative to "nested", since a watch and the first posts may run in
    // either order.
    loop.Post([&] {
      order.push_back("first");
      loop.Post([&] { order.push_back("nested"); });
    });
    loop.Post([&] { order.push_back("second"); });
    // Four entries are expected: "socket", "first", "second" and "nested".
    QTRY_COMPARE(order.size(), std::size_t{4});
    const auto at = [&order](const char* what) {
      return std::find(order.begin(), order.end(), what) - order.begin();
    };
    QVERIFY(at("first") < at("second"));
    QVERIFY(at("second") < at("nested"));
    QVERIFY(at("socket") < at("nested"));  // the ready socket was served in between
  }

  void nothingRunsAfterTheLoopIsGone() {
    bool ran = false;
    {
      TQtEventLoop loop;
      loop.Post([&] { ran = true; });
      const auto t = loop.AddTimer([&] { ran = true; });
      // A zero delay would fire on the first turn, if the loop still existed after this block.
      loop.StartTimer(t, 0ms);
    }
    QTest::qWait(30);
    QVERIFY(!ran);
  }
};

// Prepares the test home before the application object exists. A QCoreApplication suffices here
// because no widget is created.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QCoreApplication app(argc, argv);
  TstEventLoop t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_event_loop.moc"
