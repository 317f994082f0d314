/*
 * Checks the order and the ending of timers and posts on the fake clock, and on the real clock
 * that callbacks run on the main thread.
 */
#include <thread>

#include "platform/desktop/SystemClock.h"
#include "support/FakeClock.h"
#include "support/Testing.h"

TEST(Clock, TimersRunInOrderAndMayEndThemselves) {
  FakeClock clock;
  QString trace;
  Subscription ticks;
  ticks = clock.Every(1s, [&] {
    trace += 't';
    if (clock.Monotonic() == 3s) ticks.Dispose();
  });
  Subscription once = clock.After(1s, [&] { trace += "replaced"; });
  // Assigning over a Subscription ends the timer it held, so "replaced" never gets into the trace.
  once = clock.After(1500ms, [&] { trace += 'o'; });
  clock.ShiftDeviceClock(1h);
  clock.Advance(10s);
  // 't' at 1 s, 'o' at 1.5 s, then 't' at 2 s and 3 s, where the ticks end themselves. Shifting
  // the device clock by an hour must not move any of them.
  EXPECT_EQ(trace, "tott");
}

TEST(Clock, APostEndsWithItsOwner) {
  FakeClock clock;
  {
    const QObject owner;
    clock.Post(&owner, [] { ADD_FAILURE(); });
  }
  clock.Advance();
}

TEST(SystemClock, RunsTimersAndPostsFromOtherThreadsOnTheMainThread) {
  SystemClock clock;
  std::vector<std::thread::id> ranOn;
  const auto record = [&] { ranOn.push_back(std::this_thread::get_id()); };
  // 400 days are 34,560,000,000 ms, more than a 32-bit count holds. The timer must neither wrap
  // round nor fire early.
  const Subscription distant = clock.After(24h * 400, record);
  const Subscription soon = clock.After(20ms, record);
  std::thread([&] { clock.Post(record); }).join();
  ASSERT_TRUE(WaitUntil([&] { return ranOn.size() == 2; }));
  EXPECT_THAT(ranOn, testing::Each(std::this_thread::get_id()));
}
