/*
 * Steps the engine's timers and tweens frame by frame and checks when their callbacks come and
 * what they leave behind. The expected numbers rest on frames of 33.3 ms counted from frame 0, so
 * a 1 ms timer set before the first run fires on frame 1. Callbacks write to locals captured by
 * reference, which the test compares afterwards.
 */
#include "engine_fixture.h"

#include <string>
#include <vector>

using engine::TimerEvent;

namespace {

class TimersTest : public EngineTest {};

TEST_F(TimersTest, FireOnTheFirstFrameThatReachesTheirTimeInDueOrder) {
  std::vector<std::string> fired;
  auto& timers = engine().timers();
  timers.performWithDelay(40, [&](const TimerEvent&) { fired.push_back("40@" + std::to_string(engine().frame())); });
  timers.performWithDelay(1, [&](const TimerEvent&) { fired.push_back("1@" + std::to_string(engine().frame())); });
  timers.performWithDelay(2700, [&](const TimerEvent&) { fired.push_back("2700@" + std::to_string(engine().frame())); });
  runFrames(90);
  // 1 ms is due on frame 1 (33.3 ms), 40 ms on frame 2 (66.7 ms), 2700 ms on frame 81 exactly.
  EXPECT_EQ(fired, (std::vector<std::string>{"1@1", "40@2", "2700@81"}));
}

TEST_F(TimersTest, RepeatingTimerFiresOnceAFrameCountsAndStopsAfterItsIterations) {
  std::vector<int> counts;
  // A 1 ms timer is due many times over within a 33.3 ms frame, yet missed turns are not made up:
  // one call a frame, here on frames 1 to 4.
  engine().timers().performWithDelay(1, [&](const TimerEvent& e) { counts.push_back(e.count); }, 4);
  runFrames(10);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TimersTest, CancelStopsATimerAndCancellingTwiceOrAfterFiringDoesNothing) {
  int fired = 0;
  auto& timers = engine().timers();
  auto endless = timers.performWithDelay(1, [&](const TimerEvent&) { ++fired; }, 0);
  auto once = timers.performWithDelay(1, [&](const TimerEvent&) { ++fired; });
  runFrames(4);
  // Frames 0 to 3 have run: once fired on frame 1, endless on 1, 2 and 3. An iteration count of 0
  // repeats until cancelled.
  EXPECT_EQ(fired, 1 + 3);
  timers.cancel(endless);
  timers.cancel(endless);
  timers.cancel(once);
  runFrames(4);
  EXPECT_EQ(fired, 4);
  EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimersTest, TimerMadeByATimerWaitsForALaterFrame) {
  long innerFrame = -1;
  engine().timers().performWithDelay(1, [&](const TimerEvent&) {
    // Set at 33.3 ms and so due at 34.3 ms, which frame 2 is the first to pass.
    engine().timers().performWithDelay(1, [&](const TimerEvent&) { innerFrame = engine().frame(); });
  });
  runFrames(5);
  EXPECT_EQ(innerFrame, 2);
}

TEST_F(TimersTest, TimersAndTweensEndWithTheirObject) {
  auto target = box(0, 0, 10, 10);
  int fired = 0;
  engine().timers().performWithDelay(1, target, [&](engine::DisplayObject&, const TimerEvent&) { ++fired; }, 0);
  bool completed = false;
  engine().tweens().to(target, {.alpha = 0.0, .x = 100.0}, 1000, [&] { completed = true; });
  runFrames(3);
  EXPECT_EQ(fired, 2);
  // Frame 2 is 66.7 ms into the 1000, so x has gone from 5 to about 11.3 and would visibly move on
  // if the tween lived.
  const double xWhenRemoved = target->x;
  target->removeSelf();
  runFrames(40);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(target->x, xWhenRemoved);
  EXPECT_EQ(engine().tweens().activeCount(), 0u);
  EXPECT_EQ(engine().timers().pendingCount(), 0u);
}

TEST_F(TimersTest, TweenMovesLinearlyToItsTargetAndCompletesOnce) {
  auto target = box(0, 0, 10, 10);  // centre (5, 5)
  int completed = 0;
  engine().tweens().to(target, {.alpha = 0.5, .x = 65.0}, 1000, [&] { ++completed; });
  runFrames(16);  // frames 0..15: 500 ms after the tween began at frame 0
  EXPECT_NEAR(target->x, 35.0, 1e-9);
  EXPECT_NEAR(target->alpha, 0.75, 1e-9);
  runFrames(30);
  // The end falls on frame 30; the 15 frames after it would show a second completion. Exact
  // equality requires the tween to land on its end values.
  EXPECT_EQ(target->x, 65.0);
  EXPECT_EQ(target->alpha, 0.5);
  EXPECT_EQ(completed, 1);
}

}  // namespace
