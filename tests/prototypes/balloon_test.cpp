/*
 * Drives the "main2" and "main3" start-up scripts through GameHarness and checks what their
 * physics world, scrolling blocks and counters do frame by frame. Each test starts a harness of
 * its own, finds objects by type or picture among the visible ones, steps whole frames and then
 * compares positions, gravity and printed lines. Frames are 1000/30 ms apart, and the expected
 * distances and counts are worked out from that step.
 */
#include "engine/physics.h"
#include "game_core/object_fields.h"
#include "support/game_harness.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The three blocks, in the order they were made.
std::vector<std::shared_ptr<engine::Rect>> obstacles(const GameHarness& h) {
  // Keeps rectangles with a kinematic body and skips those with no body or another type. The order
  // is that of visibleObjects, and the tests depend on it when they index blocks[0] to blocks[2].
  std::vector<std::shared_ptr<engine::Rect>> found;
  for (const auto& object : h.visibleObjects())
    if (auto rect = std::dynamic_pointer_cast<engine::Rect>(object);
        rect && rect->body() && rect->body()->type() == engine::BodyType::kinematicBody)
      found.push_back(rect);
  return found;
}

engine::ObjectPtr circleBody(const GameHarness& h) {
  for (const auto& object : h.visibleObjects())
    if (std::dynamic_pointer_cast<engine::Circle>(object)) return object;
  return nullptr;
}

// Position in the bottom-to-top list, so a larger index is drawn later and lies above. An object
// that is not listed, null included, gives the list's size and so compares as above everything.
std::size_t stageIndex(const GameHarness& h, const engine::DisplayObject* object) {
  const auto& children = h.visibleObjects();
  return std::size_t(std::find_if(children.begin(), children.end(), [&](const auto& o) { return o.get() == object; }) -
                     children.begin());
}

// The parameter is the start-up script's name. The plain TESTs called Balloon do not use this
// fixture: the parameterised ones are registered as Prototypes/Balloon, a separate suite.
class Balloon : public testing::TestWithParam<std::string> {};

TEST_P(Balloon, WorldFallsOntoTheGroundThenAFingerLiftsIt) {
  GameHarness h;
  h.start(GetParam());
  EXPECT_TRUE(h.engine().physics().isRunning());
  EXPECT_EQ(h.engine().physics().drawMode(), engine::DrawMode::hybrid) << "outlines over the pictures";
  const engine::ObjectPtr balloon = h.findImage("balloon.png");
  const engine::ObjectPtr circle = circleBody(h);
  ASSERT_TRUE(balloon && circle);
  EXPECT_DOUBLE_EQ(balloon->x, 96);
  EXPECT_DOUBLE_EQ(circle->x, 160);
  EXPECT_EQ(obstacles(h).size(), 3u);

  h.runFrames(90);
  // The ground's top is at 280, and 20 and 16 are the distances from each object's y to its
  // underside, so they settle at 260 and 264.
  EXPECT_NEAR(balloon->y, 280 - 20, 1) << "resting on the ground strip";
  EXPECT_NEAR(circle->y, 280 - 16, 1);
  EXPECT_FLOAT_EQ(h.engine().physics().world().GetGravity().y, 12);

  h.down(240, 40);
  h.runFrames(20);
  EXPECT_LT(balloon->y, 250);
  EXPECT_LT(circle->y, 250);
  h.up(240, 40);
  // up() only queues the release, so a frame has to run before gravity and damping can change.
  h.runFrames(1);
  EXPECT_FLOAT_EQ(h.engine().physics().world().GetGravity().y, 19);
  EXPECT_DOUBLE_EQ(balloon->body()->linearDamping(), 2);
  EXPECT_NEAR(circle->body()->linearDamping(), GetParam() == "main2" ? 5 : 1.3, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Prototypes, Balloon, testing::Values("main2", "main3"));

TEST(Balloon, BlocksScrollByTheFrameTimeAndReenterTogether) {
  GameHarness h;
  h.start("main3");
  auto blocks = obstacles(h);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_DOUBLE_EQ(blocks[0]->x, 1440);
  EXPECT_DOUBLE_EQ(blocks[2]->y, 160);
  h.runFrames(2);  // frame 1 is 33.3 ms after frame 0
  // One step of 33.3 ms has been applied after two frames: 0.6 * 33.3 * 0.2 = 4 takes the first
  // block to 1436, and 0.9 * 33.3 * 0.2 = 6 takes the third to 714.
  EXPECT_NEAR(blocks[0]->x, 1440 - 0.6 * (1000.0 / 30) * 0.2, 1e-9);
  EXPECT_NEAR(blocks[2]->x, 720 - 0.9 * (1000.0 / 30) * 0.2, 1e-9);

  // Two blocks off the left edge in the same frame: one distance and one
  // height offset for both, each adding twice its own width.
  blocks[0]->x = -100;
  blocks[1]->x = -100;
  // Drops the lines printed so far, so that the count of five below covers the next frame alone.
  h.engine().trace().clearKept();
  h.runFrames(1);
  const double step = 0.6 * (1000.0 / 30) * 0.2;
  EXPECT_DOUBLE_EQ(blocks[0]->y, blocks[1]->y);
  EXPECT_GE(blocks[0]->y, 60);
  EXPECT_LE(blocks[0]->y, 260);
  EXPECT_NEAR(blocks[0]->x - 2 * 20, blocks[1]->x - 2 * 40, 1e-9);
  // Solves x = -100 - step + distance + 2 * 20 for the distance. With a step of 4, a block that
  // came back at 416 would have drawn 480, the lowest value allowed.
  const double distance = blocks[0]->x + 100 + step - 40;
  EXPECT_GE(distance, 480);
  EXPECT_LE(distance, 1440);
  EXPECT_DOUBLE_EQ(game_core::fieldsOf(*blocks[0]).dx, 0.6) << "speeds stay during the first 10 s";
  const auto lines = h.consoleLines();
  ASSERT_EQ(lines.size(), 5u) << "the time, then each height twice";
  EXPECT_EQ(lines[0], "66.666666666667") << "frame 2's time";
  EXPECT_EQ(lines[1], lines[2]);
  EXPECT_EQ(lines[1], lines[3]);

  // At 33.3 ms a frame, 10 s takes about 300 frames, so the limit of 400 leaves room.
  h.runUntil([&] { return h.engine().clock().timeMs() > 10000; }, 400);
  blocks[2]->x = -100;
  h.runFrames(1);
  EXPECT_NEAR(game_core::fieldsOf(*blocks[2]).dx, 0.93, 1e-12);
}

TEST(Balloon, Main2RunsTheSceneFlowBeneathItsWorld) {
  GameHarness h;
  h.start("main2");
  EXPECT_EQ(h.currentScene(), "loadmainmenu");
  h.runFrames(31);
  EXPECT_EQ(h.currentScene(), "mainmenu");
  EXPECT_LT(stageIndex(h, h.findImage("mainmenu_jpg.png").get()), stageIndex(h, h.findImage("sky.jpg").get()));
}

TEST(Balloon, Main3CountsToFiftyInTwentyFiveSecondsWithoutScenes) {
  GameHarness h;
  h.start("main3");
  EXPECT_EQ(h.currentScene(), "");
  const auto big = h.findText("0");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->fontSize(), 160);
  EXPECT_LT(stageIndex(h, big.get()), stageIndex(h, h.findImage("sky.jpg").get())) << "beneath the sky";

  h.runFrames(16);  // frames 0 to 15: 500 ms
  EXPECT_EQ(big->text(), "1");
  // The last frame run is number 765, at 25.5 s. Fifty counts of 500 ms are done at 25 s, so the
  // extra half second also shows that counting stops at 50.
  h.runFrames(750);
  EXPECT_EQ(big->text(), "50");
  int calls = 0;
  for (const std::string& line : h.consoleLines())
    if (line.starts_with("Table listener called ")) ++calls;
  // Two counters with 50 calls each; the 50th call is therefore traced twice.
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(h.events("console", {{"text", "Table listener called 50 time(s)"}}).size(), 2u);
  auto small = std::dynamic_pointer_cast<engine::Text>(h.visibleObjects().back());
  ASSERT_NE(small, nullptr) << "the second counter is drawn above everything";
  EXPECT_EQ(small->fontSize(), 50);
  EXPECT_EQ(small->text(), "50");
  EXPECT_EQ(small->color.r + small->color.g + small->color.b, 0);
}

}  // namespace
