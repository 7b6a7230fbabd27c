#include "classic_fixture.h"

#include "engine/sprite.h"
#include "game_core/object_fields.h"

namespace {

using game_core::fieldsOf;

TEST_F(ClassicTest, SetUpWaitsBeyondTheRightEdgeWithPhysicsPaused) {
  enterClassic();
  const classic::ClassicState& s = state();
  const double fronts[] = {625, 925, 1220, 1520, 945, 1245};
  const int gates[] = {101, 102, 203, 204, 305, 306};
  const int sizeClasses[] = {2, 2, 3, 3, 4, 4};
  for (int number = 1; number <= 6; ++number) {
    const classic::PoolRing& r = ring(number);
    SCOPED_TRACE(number);
    EXPECT_DOUBLE_EQ(r.front->x, fronts[number - 1]);
    EXPECT_DOUBLE_EQ(r.back->y, r.front->y);
    EXPECT_EQ(fieldsOf(*r.gate).id, gates[number - 1]);
    EXPECT_EQ(fieldsOf(*r.topEdge).size, sizeClasses[number - 1]);
    EXPECT_EQ(fieldsOf(*r.front).isMoving, number <= 4);
    if (number >= 5) EXPECT_DOUBLE_EQ(r.front->y, 160);
    else EXPECT_TRUE(r.front->y >= 70 && r.front->y <= 250);
    EXPECT_DOUBLE_EQ(r.topEdge->x, -95);  // made at (-100, -100), out of reach
  }
  EXPECT_DOUBLE_EQ(s.course.goalSensor->x, 1245 + 100 + 10);
  EXPECT_EQ(fieldsOf(*s.course.goalSensor).id, 10);
  const char* fruitNames[] = {"cherries", "strawberry", "banana", "apple"};
  const double fruitX[] = {1200, 960, 720, 1680}, fruitBottom[] = {320.0 / 3, 160, 160, 320.0 / 3};
  for (int i = 0; i < 4; ++i) {
    const auto& fruit = *s.course.fruitPool[std::size_t(i)];
    EXPECT_EQ(fieldsOf(fruit).myName, fruitNames[i]);
    EXPECT_DOUBLE_EQ(fruit.x, fruitX[i]);
    EXPECT_DOUBLE_EQ(fruit.y, fruitBottom[i]);
    EXPECT_DOUBLE_EQ(fruit.stageCenter().y, fruitBottom[i] - fruit.height() / 2);  // placed by its bottom centre
  }
  EXPECT_DOUBLE_EQ(s.playerBird->x, 160);
  EXPECT_DOUBLE_EQ(s.playerBird->y, 0);
  EXPECT_FALSE(h.engine().physics().isRunning());
  EXPECT_TRUE(h.findText("Mode: Classic"));
  EXPECT_TRUE(h.findText("Bonus: 0"));
  EXPECT_TRUE(h.findText("Tap to START..."));
  for (int stars = 0; stars <= 5; ++stars) EXPECT_EQ(s.starImages[stars]->isVisible, stars == 1);

  // Bottom to top: the sky pair first, then the bird between the ring halves.
  const auto& back = *s.layers.backGroup;
  EXPECT_EQ(back.child(0), s.course.skyPair[0]);
  EXPECT_EQ(back.child(1), s.course.skyPair[1]);
  const auto& playfield = *s.playfieldGroup;
  EXPECT_EQ(playfield.numChildren(), 1u + 6 + 4 + 1 + 6 + 12);
  EXPECT_EQ(playfield.child(0), s.course.goalSensor);
  EXPECT_EQ(playfield.child(11), s.playerBird);
  EXPECT_EQ(h.engine().display().stage()->children().back(), s.playfieldGroup);
}

TEST_F(ClassicTest, CourseMovesByFrameTimeAndTheSensorsFollowTheFrontHalfNearTheBird) {
  h.writeSetting("musicOn.txt", "0");
  enterClassic();
  const double startX = ring(1).front->x, skyX = state().course.skyPair[0]->x;
  const double fruitX = state().course.fruitPool[2]->x;
  startPlay();
  const long started = h.events("read", {{"key", "musicOn.txt"}}).back()["f"];
  EXPECT_FALSE(h.engine().audio().isPlaying(5));  // "musicOn.txt" reads 0
  h.runFrames(30);
  const long frames = h.engine().frame() - started - 1;  // passes since the one at the start touch
  EXPECT_NEAR(ring(1).front->x, startX - 0.12 * frames * 1000 / 30, 1e-6);
  EXPECT_NEAR(state().course.fruitPool[2]->x, fruitX - 0.12 * frames * 1000 / 30, 1e-6);
  EXPECT_DOUBLE_EQ(state().course.skyPair[0]->x, skyX - 0.0625 * (frames + 1));  // by frames, the first pass too

  // Rings 3 to 6 wait where they were made until the window grows.
  EXPECT_DOUBLE_EQ(ring(3).front->x, 1220);
  EXPECT_DOUBLE_EQ(ring(3).topEdge->x, -95);

  // Within the bird's reach, ring 1 (a 25 ring) has its edges 13 px left of
  // its middle, 4 px in from the top and bottom, and its gate's top 10 px
  // below the top edge's middle, on every frame.
  const classic::PoolRing& r = ring(1);
  const double halfH = r.front->height() / 2;
  for (long frame = 0; frame < 100; ++frame) {
    h.runFrames(1);
    if (r.front->x > 260 || r.front->x < 60) continue;
    ASSERT_DOUBLE_EQ(r.topEdge->x, r.front->x - 13);
    ASSERT_DOUBLE_EQ(r.topEdge->y, r.front->y - halfH + 4);
    ASSERT_DOUBLE_EQ(r.bottomEdge->y, r.front->y + halfH - 4);
    ASSERT_DOUBLE_EQ(r.gate->x, r.topEdge->x);
    ASSERT_DOUBLE_EQ(r.gate->y - r.gate->height() / 2, r.topEdge->y + 10);
  }
  EXPECT_DOUBLE_EQ(r.gate->height(), r.front->height() - 30);
}

TEST_F(ClassicTest, RecycledRingsJumpAheadAndTakeANewHeightOnlyAtTheirCounts) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  // Ring 1 is about to leave the screen, already passed; ring 4 is in play too.
  s.course.activeRings = 4;
  for (int number : {1, 4}) {
    ring(number).front->x = -24;
    ring(number).back->x = -49;
    fieldsOf(*ring(number).gate).isHit = true;
  }
  s.run.ringCount = 39;
  const double y1 = ring(1).front->y, y4 = ring(4).front->y;
  h.runFrames(1);
  EXPECT_NEAR(ring(1).front->x, -24 - 4 + 580, 1e-6);
  EXPECT_NEAR(ring(1).back->x, -49 - 4 + 580, 1e-6);
  EXPECT_FALSE(fieldsOf(*ring(1).gate).isHit);
  EXPECT_EQ(ring(1).laps, 1);
  // A swinging ring goes on from where it was: one 2 px step.
  EXPECT_DOUBLE_EQ(std::abs(ring(1).front->y - y1), 2);
  EXPECT_DOUBLE_EQ(std::abs(ring(4).front->y - y4), 2);

  // At 40 rings 1 to 3 come back at a new height; ring 4 waits for 51 or 72.
  int newHeights = 0;
  for (int lap = 0; lap < 20; ++lap) {
    for (int number : {1, 4}) {
      ring(number).front->x = -24;
      ring(number).back->x = -49;
      ring(number).front->y = ring(number).back->y = 150;
    }
    s.run.ringCount = 40;
    h.runFrames(1);
    newHeights += std::abs(ring(1).front->y - 150) != 2;
    EXPECT_DOUBLE_EQ(std::abs(ring(4).front->y - 150), 2);
  }
  EXPECT_GT(newHeights, 15);  // one in 181 draws lands within a step of 150
  EXPECT_EQ(s.course.activeRings, 4);
}

TEST_F(ClassicTest, TheWindowGrowsOnlyAtExactlyTenAndTwentyTwoRings) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  s.run.ringCount = 11;  // 10 skipped between two passes
  h.runFrames(2);
  EXPECT_EQ(s.course.activeRings, 2);
  s.run.ringCount = 22;
  h.runFrames(1);
  EXPECT_EQ(s.course.activeRings, 6);
  s.run.ringCount = 10;
  h.runFrames(1);
  EXPECT_EQ(s.course.activeRings, 4);  // the rule as written; the count never goes back in play
}

TEST_F(ClassicTest, FruitComesBackAheadApartInHeight) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  for (const auto& fruit : s.course.fruitPool) fruit->x = -fruit->width() - 1;
  s.course.fruitPool[1]->isVisible = false;  // eaten: hidden, its body inactive
  s.course.fruitPool[1]->body()->setActive(false);
  h.runFrames(1);
  for (const auto& fruit : s.course.fruitPool) {
    EXPECT_TRUE(fruit->isVisible);
    EXPECT_FALSE(fruit->body()->isActive());  // far ahead: resting until it nears the bird
    EXPECT_GE(fruit->x, 500 - fruit->width() - 2);
    EXPECT_LE(fruit->x, 1440);
    EXPECT_GE(fruit->y, 20);
    EXPECT_LE(fruit->y, 280);
  }
  // All left in the same pass; each height is tested against the earlier
  // ones in turn, so it keeps clear of the one drawn just before it.
  for (int i = 1; i < 4; ++i) EXPECT_GT(std::abs(s.course.fruitPool[i]->y - s.course.fruitPool[i - 1]->y), 60);
}

// The course's bodies rest out of the bird's reach: awake just while they
// pass it, never for an eaten fruit, and the goal never.
TEST_F(ClassicTest, BodiesRestUntilTheyPassTheBird) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  const auto awake = [](const engine::DisplayObject& object) { return object.body()->isActive(); };
  engine::Image& fresh = *s.course.fruitPool[0];
  engine::Image& eaten = *s.course.fruitPool[1];
  for (engine::Image* fruit : {&fresh, &eaten}) {
    fruit->x = 260;
    fruit->y = 600;  // below the bird's way, so that it passes uneaten
  }
  eaten.isVisible = false;
  eaten.body()->setActive(false);
  for (int number = 1; number <= 6; ++number)
    for (const auto& sensor : {ring(number).gate, ring(number).topEdge, ring(number).bottomEdge}) EXPECT_FALSE(awake(*sensor));
  int framesAwake = 0;
  for (int frame = 0; frame < 60; ++frame) {
    h.runFrames(1);
    const bool near = std::abs(fresh.x - 160) < 40 + fresh.width() / 2;
    EXPECT_EQ(awake(fresh), near) << fresh.x;
    EXPECT_FALSE(awake(eaten));
    EXPECT_FALSE(awake(*s.course.goalSensor));
    framesAwake += awake(fresh);
  }
  EXPECT_GT(framesAwake, 15);
  EXPECT_LT(framesAwake, 45);
}

TEST_F(ClassicTest, SkyPairWrapsWhenTheFirstReachesMinus240) {
  enterClassic();
  startPlay();
  auto& sky = state().course.skyPair;
  sky[0]->x = -240 + 0.0625;
  sky[1]->x = 240 + 0.0625;
  h.runFrames(1);
  EXPECT_DOUBLE_EQ(sky[0]->x, 720);
  EXPECT_DOUBLE_EQ(sky[1]->x, 240);
}

TEST_F(ClassicTest, TimeCounterCountsTwoSecondPeriodsOfPlay) {
  enterClassic();
  startPlay();
  const auto& counter = *state().timeCounter;
  EXPECT_EQ(counter.text(), "0");
  ASSERT_TRUE(hoverUntil(160, [&] { return counter.text() != "0"; }, 61));
  const long first = h.engine().frame();
  EXPECT_EQ(counter.text(), "1");
  ASSERT_TRUE(hoverUntil(160, [&] { return counter.text() == "2"; }, 61));
  EXPECT_EQ(h.engine().frame() - first, 60);
}

}  // namespace
