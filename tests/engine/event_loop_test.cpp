/*
 * Checks TPollEventLoop: posted calls, one-shot timers, descriptor watches, nested runs, posts
 * from another thread, and idle CPU use. The fixture owns a pipe whose read end the tests make
 * readable or not by writing or reading one byte at a time. RunOnce performs a single turn, and
 * RunUntil keeps turning until its predicate holds or the time limit passes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/poll_event_loop.h"

namespace brivv {
namespace {

using namespace std::chrono_literals;

class PollEventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(m_pipe), 0); }
  void TearDown() override {
    close(m_pipe[0]);
    close(m_pipe[1]);
  }
  // One byte in the pipe keeps the read end readable until drain consumes it.
  void makeReadable() { ASSERT_EQ(write(m_pipe[1], "x", 1), 1); }
  void drain() {
    char c;
    ASSERT_EQ(read(m_pipe[0], &c, 1), 1);
  }

  TPollEventLoop m_loop;
  int m_pipe[2] = {-1, -1};
};

TEST_F(PollEventLoopTest, PostedCallsRunInOrderAndLaterPostsInALaterTurn) {
  std::string trace;
  TEventLoop::TimerId timer = m_loop.AddTimer([&] { trace += "T"; });
  m_loop.StartTimer(timer, 0ms);
  m_loop.Post([&] {
    trace += "1";
    m_loop.Post([&] { trace += "3"; });
  });
  m_loop.Post([&] { trace += "2"; });
  // A zero wait runs exactly one turn without sleeping.
  m_loop.RunOnce(0ms);
  // The due timer is served in the same turn; the call posted from a posted call waits.
  EXPECT_EQ(trace, "T12");
  m_loop.RunOnce(0ms);
  EXPECT_EQ(trace, "T123");
}

TEST_F(PollEventLoopTest, TimersFireOnceAndRestartReplacesStopCancels) {
  int fired = 0;
  TEventLoop::TimerId timer = m_loop.AddTimer([&] { ++fired; });
  m_loop.StartTimer(timer, 20ms);
  m_loop.StartTimer(timer, 40ms);  // replaces the first arming
  EXPECT_TRUE(m_loop.RunUntil([&] { return fired > 0; }, 2s));
  // Running 80 ms longer with no stop condition shows the timer does not fire a second time.
  m_loop.RunUntil([] { return false; }, 80ms);
  EXPECT_EQ(fired, 1);

  m_loop.StartTimer(timer, 10ms);
  // Stopped before the loop ever runs, so the 10 ms arming must never fire.
  m_loop.StopTimer(timer);
  m_loop.RunUntil([] { return false; }, 50ms);
  EXPECT_EQ(fired, 1);

  // A timer that removes itself from its own callback.
  TEventLoop::TimerId self = 0;
  // self is captured by reference, so the callback sees the id assigned once AddTimer returns.
  self = m_loop.AddTimer([&] {
    ++fired;
    m_loop.RemoveTimer(self);
  });
  m_loop.StartTimer(self, 0ms);
  EXPECT_TRUE(m_loop.RunUntil([&] { return fired == 2; }, 2s));
}

TEST_F(PollEventLoopTest, WatchReportsReadinessUntilIdledOrRemoved) {
  int calls = 0;
  unsigned seen = 0;
  TEventLoop::WatchId watch =
      m_loop.AddWatch(m_pipe[0], TEventLoop::kWatchRead, [&](int fd, unsigned ready) {
        EXPECT_EQ(fd, m_pipe[0]);
        seen = ready;
        ++calls;
        drain();
      });
  makeReadable();
  EXPECT_TRUE(m_loop.RunUntil([&] { return calls == 1; }, 2s));
  EXPECT_EQ(seen, unsigned(TEventLoop::kWatchRead));

  // A mask of 0 idles the watch. The new byte stays unread, so switching kWatchRead back on
  // reports it at once.
  m_loop.ModifyWatch(watch, 0);
  makeReadable();
  m_loop.RunUntil([] { return false; }, 30ms);
  EXPECT_EQ(calls, 1);
  m_loop.ModifyWatch(watch, TEventLoop::kWatchRead);
  EXPECT_TRUE(m_loop.RunUntil([&] { return calls == 2; }, 2s));

  // Removed from inside its own callback; the descriptor stays readable afterwards.
  TEventLoop::WatchId second = 0;
  second = m_loop.AddWatch(m_pipe[0], TEventLoop::kWatchRead, [&](int, unsigned) {
    ++calls;
    m_loop.RemoveWatch(second);
  });
  // Only the second watch remains. It never drains the byte, so if it were not removed in its
  // callback it would fire on every turn and calls would pass 3.
  m_loop.RemoveWatch(watch);
  makeReadable();
  m_loop.RunUntil([] { return false; }, 50ms);
  EXPECT_EQ(calls, 3);
}

TEST_F(PollEventLoopTest, NestedRunServesEventsAndQuitEndsTheInnermost) {
  std::string trace;
  m_loop.Post([&] {
    trace += "outer(";
    m_loop.Post([&] { trace += "inner-post,"; });
    m_loop.Post([&] { m_loop.Quit(); });
    // The nested Run serves the queue. Quit ends only this inner run, after which the outer
    // callback continues.
    m_loop.Run();  // a modal question's loop
    trace += ")";
  });
  m_loop.Post([&] { trace += "after,"; });
  EXPECT_TRUE(m_loop.RunUntil([&] { return trace.find(')') != std::string::npos; }, 2s));
  // The call posted before the nested loop started keeps its place ahead of later ones.
  EXPECT_EQ(trace, "outer(after,inner-post,)");
}

TEST_F(PollEventLoopTest, PostFromAnotherThreadWakesABlockedLoop) {
  bool done = false;
  std::thread other([&] {
    std::this_thread::sleep_for(50ms);
    // Posted from another thread while the loop sleeps in poll().
    m_loop.Post([&] { done = true; });
  });
  // Without a wake-up this would sleep in poll() until the limit.
  EXPECT_TRUE(m_loop.RunUntil([&] { return done; }, 10s));
  other.join();
}

TEST_F(PollEventLoopTest, IdleLoopSleepsWithoutUsingCpu) {
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  m_loop.RunUntil([] { return false; }, 1500ms);
  getrusage(RUSAGE_SELF, &after);
  auto cpuMs = [](const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
  };
  // Under 50 ms of CPU over 1.5 s means the loop blocked instead of spinning.
  EXPECT_LT(cpuMs(after) - cpuMs(before), 50.0);
}

}  // namespace
}  // namespace brivv
