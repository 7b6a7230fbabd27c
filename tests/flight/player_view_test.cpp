#include "level_scene/level_fixture.h"

#include "courses/cannon_rows.h"
#include "testing/bird_model.h"
#include "testing/course_forecast.h"
#include "level_scene/course_stream.h"

#include <algorithm>

namespace {

constexpr courses::LevelConstants cannonLevel{9, 4, "879047", "879157", 30, true};

// A standing and a hanging cannon with their balls, the hanging one further on.
courses::Course cannonCourse() {
  return {cannonLevel,
          {{},
           {courses::standingCannon(560), courses::standingCannonBall(560), courses::hangingCannon(700),
            courses::hangingCannonBall(700)},
           {},
           {}}};
}

class PlayerViewTest : public LevelTest {};

// A waiting ball is hidden, yet a player knows where it sits from its
// cannon's picture; once fired it is seen in flight and the cannon is empty.
TEST_F(PlayerViewTest, CannonsShowWhereTheirBallsWaitUntilTheyFireThem) {
  const courses::Course course = cannonCourse();
  enterLevel(pointsMode, course);
  const auto& objects = state().stream.courseObjects;
  const auto& standingBall = objects[2];
  const auto& hangingBall = objects[4];
  startPlay();

  flight::PlayerView view = scene().playerView();
  ASSERT_EQ(view.cannons.size(), 2u);
  EXPECT_TRUE(view.balls.empty());
  for (const flight::CannonSighting& cannon : view.cannons) {
    const auto& ball = cannon.hanging ? hangingBall : standingBall;
    EXPECT_TRUE(cannon.loaded);
    EXPECT_DOUBLE_EQ(cannon.ballX, ball->x);
    EXPECT_DOUBLE_EQ(cannon.ballY, ball->y);
  }
  EXPECT_FALSE(view.cannons[0].hanging);
  EXPECT_TRUE(view.cannons[1].hanging);

  ASSERT_TRUE(h.runUntil([&]() -> bool { return standingBall->isVisible; }, 200));
  view = scene().playerView();
  EXPECT_FALSE(view.cannons[0].loaded);
  EXPECT_TRUE(view.cannons[1].loaded);
  ASSERT_EQ(view.balls.size(), 1u);
  EXPECT_EQ(view.balls[0].index, 2);
  EXPECT_TRUE(view.balls[0].rising);
  EXPECT_DOUBLE_EQ(view.balls[0].y, standingBall->y);
}

// A moving ring turns on the step that takes it past its turning height:
// seen going down past it, it comes up from the next frame on.
TEST(CourseForecastTest, AMovingRingSeenPastItsTurnComesBack) {
  const flight::FlightFeel feel{.birdX = 160, .birdRadius = 15, .birdDensity = 0.3, .gravity = 7.9,
                                .flapForce = 7, .glideDamping = 1, .groundTop = 340, .skyBottom = -20,
                                .startScrollSpeed = 3.25, .movingRingStep = 2, .movingRingTop = 0,
                                .movingRingTurnUp = 280};
  const wendrill_testing::BirdModel bird(feel);
  // Its middle is at 282, at the bird.
  const flight::RingSighting ring{.index = 7,
                                  .topEdge = {170, 194, 176, 200},
                                  .bottomEdge = {170, 364, 176, 370},
                                  .gate = {170, 206, 174, 352}};
  flight::PlayerView view;
  view.rings = {ring};
  const std::vector<wendrill_testing::RingAhead> rings{{ring, 1}};
  wendrill_testing::CourseForecast forecast;
  forecast.build({view, feel, bird, 3, 20, 3.25, {}, {}, rings});
  std::vector<double> middles;
  for (int frame = 1; frame <= forecast.horizon(); ++frame)
    for (const wendrill_testing::Encounter& e : forecast.at(0, frame))
      if (e.kind == wendrill_testing::Encounter::Kind::gate) middles.push_back(e.middle);
  ASSERT_GE(middles.size(), 3u);
  for (std::size_t k = 0; k < middles.size(); ++k) EXPECT_DOUBLE_EQ(middles[k], 282 - 2.0 * double(k + 1));
}

}  // namespace
