/*
 * Flies short hand-built courses through the level scene and reads the run's state and trace to
 * pin down how cannon balls, crashes, missed rings and finish lines behave. Several courses are
 * run under more than one set of level constants, so a changed outcome comes from the constants
 * and not from the layout. A test enters the level, starts play, then either runs to a counted
 * frame or steers the bird until an event appears. Course objects are looked up by an index that
 * starts at 1 and follows row order through the segments; those of later segments appear only once
 * play has scrolled on.
 */
#include "level_fixture.h"

#include "game_core/object_fields.h"
#include "level_scene/course_stream.h"

#include <string>
#include <vector>

namespace {

using game_core::fieldsOf;

using courses::Course;
using courses::CourseRow;
using courses::LevelConstants;

// The second value matches the number of segments in the courses built below, empty ones included.
constexpr LevelConstants cannonLevel{9, 4, "879047", "879157", 30, true};
constexpr LevelConstants joinedLevel{11, 4, "879057", "879177", 130, true, true};
constexpr LevelConstants plainLevel{1, 4, "878967", "879077", 30};

// Balls flying up (standing placement, top y 256) and down (hanging, top y
// 38), no cannons: a bird left on the ground meets none of them. Counted from
// the first frame of play, their centres pass x 340 in frames 68, 80, 101 and
// 133; the third one's centre is at exactly 340 in frame 100.
Course ballCourse(const LevelConstants& constants) {
  // A ball's centre lies 11 px right of and below its row's position, and the course scrolls 3.25
  // px a frame. The third ball starts at 654 + 11 = 665 and reaches 665 - 100 * 3.25 = 340. The
  // first starts at 558 with 218 px to go; 67 frames cover only 217.75, so it crosses in frame 68.
  return {constants,
          {{},
           {
               {"cannonBall.png", courses::cannonBall, 547, 38},
               {"cannonBall.png", courses::cannonBall, 586, 256},
               {"cannonBall.png", courses::cannonBall, 654, 256},
               {"cannonBall.png", courses::cannonBall, 760, 256},
           },
           {{"cannonBall.png", courses::cannonBall, 700, 149}},  // centre at exactly y 160
           {}}};
}

class CannonLevelTest : public LevelTest {
 protected:
  std::vector<nlohmann::ordered_json> booms() { return h.events("sound", {{"file", "cannonBoom.wav"}}); }
  void start() {
    // Read before the tap, because the tap itself runs two frames of play, its press and its
    // release; framesOfPlay() is already 2 when this returns.
    startFrame_ = h.engine().frame();
    startPlay();
  }
  // Frames of play run so far, the start touch's frame the first.
  long framesOfPlay() { return h.engine().frame() - startFrame_; }
  // The frame asked for must not lie behind the current one, since the difference is the number of
  // frames to run: straight after start(), 100 runs 98 more.
  void runToPlayFrame(long frame) { h.runFrames(frame - framesOfPlay()); }
  // The frame of play in which a traced event came.
  long playFrameOf(const nlohmann::ordered_json& event) { return long(event["f"]) - startFrame_ + 1; }

 private:
  long startFrame_ = 0;
};

TEST_F(CannonLevelTest, BallsFireOnceAtTheFiringLineThenFlyStraightOn) {
  // enterLevel captures the course by reference for its scene factory, so it has to be a named
  // object that outlives the run; a temporary would dangle.
  const Course course = ballCourse(cannonLevel);
  enterLevel(pointsMode, course);
  // Held by reference because objects[5] belongs to segment 3 and is built only at the turnover in
  // frame 148, long after this line.
  const auto& objects = state().stream.courseObjects;
  const auto& down = objects[1];
  const auto& up = objects[2];
  const auto& exact = objects[3];
  // The built centre decides the direction: 38 + 11 = 49 flies down, 256 + 11 = 267 flies up, and
  // exactly 160 counts as down.
  EXPECT_FALSE(fieldsOf(*down).dirUp);
  EXPECT_TRUE(fieldsOf(*up).dirUp);
  for (int index = 1; index <= 4; ++index) EXPECT_FALSE(objects[index]->isVisible) << index;

  start();
  runToPlayFrame(100);
  EXPECT_DOUBLE_EQ(exact->x, 340);
  EXPECT_FALSE(exact->isVisible);  // at the line, not past it
  const double builtY = exact->y;
  runToPlayFrame(101);
  EXPECT_TRUE(exact->isVisible);
  EXPECT_DOUBLE_EQ(exact->y, builtY);  // shown in its cannon in its firing frame
  runToPlayFrame(102);
  EXPECT_DOUBLE_EQ(exact->y, builtY - 3);

  // One boom each, on channels 6, 7, 8 and 6 again, in the firing frames.
  runToPlayFrame(150);
  const std::vector<nlohmann::ordered_json> heard = booms();
  ASSERT_EQ(heard.size(), 4u);
  const std::vector<std::pair<long, int>> expected{{68, 6}, {80, 7}, {101, 8}, {133, 6}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Events carry the number of the frame being run, which engine().frame() has passed once that
    // frame is over. A boom stamped startFrame_ + 67 therefore came in play frame 68.
    EXPECT_EQ(playFrameOf(heard[i]), expected[i].first) << i;
    EXPECT_EQ(heard[i]["channel"], expected[i].second) << i;
  }
  // The field holds the channel for the next boom, so after 6, 7, 8 and 6 it stands at 7.
  EXPECT_EQ(state().stream.boomChannel, 7);

  // The ball built with its centre at y 160 flies down.
  ASSERT_EQ(state().stream.objectTotal, 5);
  EXPECT_FALSE(fieldsOf(*objects[5]).dirUp);

  // Neither bound nor turn: up past the top, down past the bottom, 3 px a frame.
  runToPlayFrame(175);
  // The rising ball fired in frame 80 from y 267 and has made 95 steps of 3 px, which puts it at
  // -18. The falling one fired in frame 68 from y 49 and after 107 steps is at 370.
  EXPECT_LT(up->y, 0);
  EXPECT_GT(down->y, 320);
  const double upY = up->y, downY = down->y;
  h.runFrames(1);
  EXPECT_DOUBLE_EQ(up->y, upY - 3);
  EXPECT_DOUBLE_EQ(down->y, downY + 3);
  EXPECT_EQ(booms().size(), 4u);
}

TEST_F(CannonLevelTest, ABoostBringsBallsSoonerNotFaster) {
  const Course course{cannonLevel,
                      {{},
                       {{"speedUp3.png", courses::speedUp3, 480, 145},
                        {"cannonBall.png", courses::cannonBall, 700, 256}},
                       {},
                       {}}};
  enterLevel(tapsMode, course);
  const auto& ball = state().stream.courseObjects[2];
  start();
  // The bird must catch the boost and the ball must fire while it lasts, or the speed check after
  // this fails. speedUp3 adds 8 to the usual 3.25, giving 11.25.
  ASSERT_TRUE(hoverUntil(160, [&]() -> bool { return ball->isVisible; }, 150));
  EXPECT_DOUBLE_EQ(state().stream.scrollSpeed, 11.25);
  const double y = ball->y;
  h.runFrames(1);
  EXPECT_DOUBLE_EQ(ball->y, y - 3);
}

TEST_F(CannonLevelTest, LevelsOneToEightNeverFire) {
  const Course course = ballCourse(plainLevel);
  enterLevel(pointsMode, course);
  start();
  runToPlayFrame(150);
  EXPECT_TRUE(booms().empty());
  for (int index = 1; index <= 4; ++index) EXPECT_FALSE(state().stream.courseObjects[index]->isVisible) << index;
  // The centre still has its built height, so the ball has not moved unseen either.
  EXPECT_DOUBLE_EQ(state().stream.courseObjects[2]->y, 256 + 11);
}

// What the bird crashes into, and on which channel the poof sounds.
struct CrashCase {
  // Becomes the end of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  LevelConstants constants;
  std::vector<CourseRow> segment2;
  double hoverY;  // 0: left to fall to the ground
  int poofChannel;
};
// GoogleTest finds this by the argument's namespace and prints the name in failures, instead of
// the struct's raw bytes.
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class CannonCrash : public CannonLevelTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CannonCrash, EndsTheRunWithThePoofOnTheLevelsChannel) {
  const CrashCase& c = GetParam();
  const Course course{c.constants, {{}, c.segment2, {}, {}}};
  enterLevel(tapsMode, course);
  start();
  // Neither wait is checked here; if no end comes within 400 frames, the event count that follows
  // fails.
  if (c.hoverY > 0) hoverUntil(c.hoverY, [&] { return !h.events("gameOver").empty(); }, 400);
  else h.runUntilEvent("gameOver", 400);
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  EXPECT_EQ(h.events("gameOver")[0]["won"], false);
  const auto poofs = h.events("sound", {{"file", "poofSound.wav"}});
  ASSERT_EQ(poofs.size(), 1u);
  EXPECT_EQ(poofs[0]["channel"], c.poofChannel);
  EXPECT_FALSE(state().playerBird->isVisible);
}

// The fired ball's centre starts at x 611 and passes the line in frame 84. It then climbs from y
// 267 to the bird's 110 in about 52 frames, scrolling some 170 px further left meanwhile. The
// ring's upper edge sensor sits 3 px below the ring's top, so a ring at 100 is hit by hovering at
// 103.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CannonCrash,
    ::testing::Values(
        CrashCase{"standingCannon", cannonLevel, {{"cannon.png", courses::cannon, 600, 274}}, 0, 3},
        CrashCase{"firedBall", cannonLevel, {{"cannonBall.png", courses::cannonBall, 600, 256}}, 110, 3},
        CrashCase{"ringEdge",
                  cannonLevel,
                  {{"ring20L.png", courses::ringBack, 600, 100}, {"ring20R.png", courses::ringFront, 620, 100}},
                  103,
                  3},
        // Where balls never fire, a waiting ball is as solid as a fired one.
        CrashCase{"waitingBall", plainLevel, {{"cannonBall.png", courses::cannonBall, 600, 300}}, 0, 6},
        CrashCase{"plainLevelCannon", plainLevel, {{"cannon.png", courses::cannon, 600, 274}}, 0, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// A ring high above a bird left on the ground.
Course missedRingCourse(const LevelConstants& constants) {
  return {constants,
          {{},
           {{"apple.png", courses::apple, 500, 150},
            {"ring15L.png", courses::ringBack, 600, -40},
            {"ring15R.png", courses::ringFront, 615, -40}},
           {},
           {}}};
}

TEST_F(CannonLevelTest, MissedRingsWriteTheObjectTotalAndTheNewBooCountToTheConsole) {
  {
    const Course course = missedRingCourse(cannonLevel);
    enterLevel(tapsMode, course);
    start();
    ASSERT_TRUE(h.runUntilEvent("gameOver", 300));
    std::vector<std::string> order;
    // One list for three kinds of event keeps their relative order, which separate queries would
    // lose. The total is 3 because the apple takes an index beside the two ring halves, even in
    // taps mode. There a single missed ring takes the boo count to 8 and ends the run.
    for (const auto& event : h.engine().trace().events()) {
      if (event["ev"] == "console") order.push_back(event["text"]);
      if (event["ev"] == "gameOver") order.push_back("gameOver");
      if (event["ev"] == "sound" && std::string(event["file"]).starts_with("boo")) order.push_back("boo");
    }
    // The boo that brings the count to 8 writes its line before the run ends.
    EXPECT_EQ(order, (std::vector<std::string>{"elemCount = 3", "boo", "boos = 8", "gameOver"}));
  }
}

TEST_F(CannonLevelTest, MissedRingsWriteNothingInLevelsOneToEight) {
  const Course course = missedRingCourse(plainLevel);
  enterLevel(tapsMode, course);
  start();
  ASSERT_TRUE(h.runUntilEvent("gameOver", 300));
  EXPECT_TRUE(h.events("console").empty());
}

// Segment 2: a boost, then a stage marker; segment 3: the final finish line.
Course joinedCourse(const LevelConstants& constants) {
  // speedUp1 has no timed reset of its own, so a speed back at 3.25 after the marker can only be
  // the marker's doing.
  return {constants,
          {{},
           {{"speedUp1.png", courses::speedUp1, 600, 145}, {"finishLine.png", courses::finishLine, 800, -100}},
           {{"finishLine.png", courses::finalFinishLine, 700, -100}},
           {}}};
}

TEST_F(CannonLevelTest, JoinedCourseCheersAtItsStageMarkerAndEndsAtTheFinalFinishLine) {
  const Course course = joinedCourse(joinedLevel);
  enterLevel(tapsMode, course);
  const auto& objects = state().stream.courseObjects;
  const auto& marker = objects[2];
  EXPECT_EQ(fieldsOf(*marker).id, 990);
  EXPECT_EQ(fieldsOf(*marker).blockId, 2);
  EXPECT_FALSE(marker->isVisible);
  EXPECT_EQ(marker->parent(), state().courseLayers.itemGroup.get());
  EXPECT_NE(marker->body(), nullptr);

  start();
  const auto& stream = state().stream;
  ASSERT_TRUE(hoverUntil(160, [&] { return stream.scrollSpeed != 3.25; }, 300));
  ASSERT_TRUE(hoverUntil(160, [&] { return !h.events("stage").empty(); }, 300));
  const auto stage = h.events("stage")[0];
  EXPECT_EQ(stage["segment"], 2);
  EXPECT_DOUBLE_EQ(stream.scrollSpeed, 3.25);
  EXPECT_EQ(h.events("sound", {{"file", "crowdcheer.wav"}, {"channel", 16}}).size(), 1u);
  EXPECT_TRUE(h.events("gameOver").empty());
  EXPECT_FALSE(marker->isVisible);

  ASSERT_TRUE(hoverUntil(160, [&] { return !h.events("gameOver").empty(); }, 400));
  // This row lies in segment 3, so its object exists only after the turnover and is looked up here
  // rather than beside the marker.
  const auto& finish = objects[3];
  EXPECT_EQ(fieldsOf(*finish).id, 999);
  EXPECT_TRUE(finish->isVisible);
  EXPECT_EQ(h.events("gameOver")[0]["won"], true);
  EXPECT_EQ(h.events("stage").size(), 1u);
  EXPECT_EQ(h.events("sound", {{"file", "crowdcheer.wav"}}).size(), 2u);
}

TEST_F(CannonLevelTest, StageEventsNameTheSegmentOfTheirMarker) {
  const Course& level11 = *courses::courseOfLevel(11);
  enterLevel(pointsMode, level11);
  std::vector<int> segments;
  int index = 0;
  // No run is flown here: the loop numbers the rows as the scene numbers its objects, from 1 and
  // across segments, and asks which segment holds each marker.
  for (const courses::Segment& segment : level11.segments) {
    for (const CourseRow& row : segment) {
      ++index;
      if (row.kind == courses::finishLine) segments.push_back(courses::segmentOfObject(level11, index));
    }
  }
  EXPECT_EQ(segments, (std::vector<int>{8, 17, 25, 38}));
}

TEST_F(CannonLevelTest, OtherLevelsWinAtKind99AndLeaveKind90APlainImage) {
  const Course course = joinedCourse(cannonLevel);
  enterLevel(tapsMode, course);
  const auto& finish = state().stream.courseObjects[2];
  EXPECT_EQ(fieldsOf(*finish).id, 999);
  EXPECT_TRUE(finish->isVisible);
  start();
  ASSERT_TRUE(hoverUntil(160, [&] { return !h.events("gameOver").empty(); }, 400));
  EXPECT_EQ(h.events("gameOver")[0]["won"], true);
  EXPECT_TRUE(h.events("stage").empty());

  // Looked up after the run because segment 3 is built during play. Without a body the image can
  // take part in no contact, so it cannot end the run.
  const auto& plain = state().stream.courseObjects[3];
  EXPECT_EQ(plain->parent(), h.engine().display().stage().get());
  EXPECT_EQ(plain->body(), nullptr);
  EXPECT_TRUE(plain->isVisible);
}

}  // namespace
