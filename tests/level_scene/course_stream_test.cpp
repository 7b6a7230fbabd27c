#include "level_fixture.h"

#include "game_core/object_fields.h"
#include "level_scene/course_stream.h"

namespace game_core {
// Test names and failures show the mode by its label.
void PrintTo(GameMode mode, std::ostream* os) { *os << modeLabel(mode); }
}  // namespace game_core

namespace {

using courses::Course;
using game_core::fieldsOf;
using level_scene::LevelState;

// Segment 2: a medium ring, a banana, a kind the builder does not know, a
// small boost; segment 3: a ring high up, out of reach of a bird that stays
// low; segments 4 and 5 empty.
const Course& smallCourse() {
  static const Course course{
      {1, 5, "878967", "879077", 30},
      {
          {},
          {
              {"ring20L.png", courses::ringBack, 600, 72},
              {"ring20R.png", courses::ringFront, 620, 72},
              {"banana1.png", courses::banana, 700, 150},
              {"apple.png", 42, 760, 150},
              {"speedUp1.png", courses::speedUp1, 800, 150},
          },
          {{"ring15R.png", courses::ringFront, 500, -40}},
          {},
          {},
      },
  };
  return course;
}

class CourseStreamTest : public LevelTest {};

class CourseStreamByMode : public LevelTest, public ::testing::WithParamInterface<game_core::GameMode> {};

TEST_P(CourseStreamByMode, BuildsEachKindWithItsLayerBodyAndIdentifier) {
  const game_core::GameMode mode = GetParam();
  {
    enterLevel(mode, smallCourse());
    const LevelState& s = state();
    const auto& objects = s.stream.courseObjects;
    ASSERT_EQ(s.stream.objectTotal, 5);  // segment 1 takes no index

    EXPECT_EQ(objects[1]->parent(), s.courseLayers.ringBackGroup.get());
    EXPECT_EQ(objects[1]->body(), nullptr);
    EXPECT_EQ(objects[2]->parent(), s.courseLayers.ringFrontGroup.get());
    const auto& gate = s.stream.gateSensors[2];
    ASSERT_TRUE(gate);
    EXPECT_EQ(fieldsOf(*gate).id, 102);
    EXPECT_FALSE(fieldsOf(*gate).isHit);
    EXPECT_FALSE(gate->isVisible);
    EXPECT_NE(gate->body(), nullptr);
    EXPECT_DOUBLE_EQ(gate->height(), 146);
    EXPECT_DOUBLE_EQ(gate->y - gate->height() / 2, 72 + 12);
    EXPECT_DOUBLE_EQ(s.stream.topEdgeSensors[2]->y, 72 + 3);
    EXPECT_DOUBLE_EQ(s.stream.bottomEdgeSensors[2]->y, 72 + 176 - 3);
    EXPECT_EQ(fieldsOf(*s.stream.topEdgeSensors[2]).id, 9);
    EXPECT_FALSE(s.stream.gateSensors[1]);

    const auto& banana = objects[3];
    if (mode == pointsMode) {
      EXPECT_EQ(banana->parent(), s.courseLayers.itemGroup.get());
      EXPECT_EQ(fieldsOf(*banana).id, 902);
      EXPECT_EQ(fieldsOf(*banana).blockId, 3);
      EXPECT_NE(banana->body(), nullptr);
    } else {
      EXPECT_EQ(banana->parent(), h.engine().display().stage().get());
      EXPECT_FALSE(banana->isVisible);
      EXPECT_EQ(banana->body(), nullptr);
    }
    EXPECT_EQ(objects[4]->parent(), h.engine().display().stage().get());
    EXPECT_EQ(objects[4]->body(), nullptr);
    EXPECT_EQ(fieldsOf(*objects[5]).id, 2000);
    EXPECT_EQ(fieldsOf(*objects[5]).blockId, 5);
  }
}

TEST_F(CourseStreamTest, TurnsOverOnThe148thFrameOfPlayAndKeepsTwoSegmentsLive) {
  enterLevel(pointsMode, smallCourse());
  startPlay();  // the start touch's frame is the first of play, its release the second
  h.runFrames(145);
  EXPECT_TRUE(h.events("turnover").empty());
  EXPECT_DOUBLE_EQ(state().stream.scrolledDistance, 147 * 3.25);
  h.runFrames(1);
  ASSERT_EQ(h.events("turnover").size(), 1u);
  EXPECT_EQ(h.events("turnover")[0]["segment"], 3);
  EXPECT_DOUBLE_EQ(state().stream.scrolledDistance, 0);
  EXPECT_EQ(state().stream.firstLiveObject, 1);
  EXPECT_EQ(state().stream.objectTotal, 6);

  ASSERT_TRUE(h.runUntilEvent("turnover", 200, {{"segment", 4}}));
  const LevelState& s = state();
  EXPECT_EQ(s.stream.firstLiveObject, 6);
  EXPECT_EQ(s.stream.oldestSegment, 3);
  for (int index = 1; index <= 5; ++index) EXPECT_FALSE(s.stream.courseObjects[index]) << index;
  // The ring sensors of a removed segment stay until the level is left.
  EXPECT_FALSE(s.stream.gateSensors[2]->isRemoved());
  EXPECT_TRUE(fieldsOf(*s.stream.gateSensors[2]).isHit);  // counted as missed
}

// Points mode loses at the fourth missed ring, taps mode at the first.
TEST_P(CourseStreamByMode, MissedRingsBooLowerTheRatingAndLoseAtTheEighthBoo) {
  // A bird left alone falls to the ground and passes under every ring.
  {
    const std::size_t boosHeard = GetParam() == pointsMode ? 4 : 1;
    enterLevel(GetParam());
    startPlay();
    ASSERT_TRUE(h.runUntilEvent("results", 2000));
    std::size_t boos = 0;
    for (const auto& sound : h.events("sound", {{"channel", 12}})) boos += sound["file"] != "speedsound1.wav";
    EXPECT_EQ(boos, boosHeard);
    ASSERT_EQ(h.events("gameOver").size(), 1u);
    EXPECT_EQ(h.events("gameOver")[0]["won"], false);
    const auto results = h.events("results")[0];
    EXPECT_EQ(results["booCount"], 8);
    EXPECT_EQ(results["crowdRating"], 0);
    EXPECT_EQ(h.events("rating").size(), 1u);  // 1 to 0, then it stays at 0
    EXPECT_EQ(state().starImages[0]->isVisible, true);
    EXPECT_EQ(state().starImages[1]->isVisible, false);
    h.runFrames(25);
    EXPECT_TRUE(h.findText("The crowd gave you too many boo's! Try Again..."));
  }
}

TEST_F(CourseStreamTest, MovingRingCarriesItsSensorsAndTurnsAtTheTop) {
  static const Course course{
      {1, 3, "878967", "879077", 30},
      {{}, {{"ring20Rblue.png", courses::movingRingFrontUp, 480, -84}}, {}},
  };
  enterLevel(tapsMode, course);
  const LevelState& s = state();
  const auto& ring = s.stream.courseObjects[1];
  const double gateOffset = s.stream.gateSensors[1]->y - ring->y;
  ASSERT_DOUBLE_EQ(ring->y, 4);
  startPlay();
  EXPECT_DOUBLE_EQ(ring->y, 0);  // two steps up; reaching 0 turns it
  EXPECT_FALSE(fieldsOf(*ring).dirUp);
  h.runFrames(1);
  EXPECT_DOUBLE_EQ(ring->y, 2);
  EXPECT_DOUBLE_EQ(s.stream.gateSensors[1]->y - ring->y, gateOffset);
  EXPECT_DOUBLE_EQ(s.stream.gateSensors[1]->x, ring->x - 10 + 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, CourseStreamByMode, ::testing::Values(pointsMode, tapsMode),
                         [](const auto& info) { return info.param == pointsMode ? "points" : "taps"; });

}  // namespace
