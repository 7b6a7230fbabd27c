#include "classic/classic_fixture.h"
#include "level_scene/level_fixture.h"
#include "testing/bird_model.h"

#include <string_view>

namespace {

using wendrill_testing::BirdModel;

// The bird's highest and lowest reach are where holding on and gliding all
// the way take it, frame by frame.
TEST(BirdModelTest, ReachIsWhereHoldingOnOrGlidingAllTheWayTakesTheBird) {
  const flight::FlightFeel feel{.birdX = 160, .birdRadius = 15, .birdDensity = 0.3, .gravity = 7.9, .flapForce = 7,
                          .glideDamping = 1, .groundTop = 340, .skyBottom = -20};
  const BirdModel bird(feel);
  for (const bool damped : {false, true})
    for (const bool lift : {false, true}) {
      double holdY = 200, holdV = lift ? -60 : 40, glideY = holdY, glideV = holdV;
      bool glideDamped = damped || lift;
      for (int frames = 1; frames <= 40; ++frames) {
        bird.step(holdY, holdV, true, damped);
        bird.step(glideY, glideV, false, glideDamped);
        const BirdModel::Reach reach = bird.reach(200, lift ? -60 : 40, lift, damped, frames);
        EXPECT_NEAR(reach.highest, holdY, 1e-6) << "lift " << lift << " damped " << damped << " frames " << frames;
        EXPECT_NEAR(reach.lowest, glideY, 1e-6) << "lift " << lift << " damped " << damped << " frames " << frames;
      }
    }
}

// Flies the scene's bird after the start touch with the finger down on the
// frames marked '#' of `finger`, and checks on every frame that the model,
// started from the bird's height and velocity, puts it where the game does:
// the flap force on the frames the finger is down, and the damping from the
// first release on, also while flapping again. The physics engine counts in
// floats, the model in doubles.
void expectModelFliesAsTheGame(GameHarness& h, const engine::Sprite& bird, std::string_view finger) {
  const auto& scene = dynamic_cast<const flight::PlayerViewSource&>(*h.engine().scenes().current());
  const BirdModel model(scene.flightFeel());
  double y = scene.playerView().birdY, velocity = bird.body()->linearVelocity().y;
  bool lift = false, damped = false;
  for (std::size_t frame = 0; frame < finger.size(); ++frame) {
    const bool down = finger[frame] == '#';
    if (down && !lift) h.down(240, 160);
    if (!down && lift) h.up(240, 160);
    h.runFrames(1);
    damped = BirdModel::dampedAfter(damped, lift, down);
    lift = down;
    model.step(y, velocity, lift, damped);
    ASSERT_TRUE(scene.playerView().playing) << "frame " << frame;
    ASSERT_NEAR(scene.playerView().birdY, y, 1e-3) << "frame " << frame << " of " << finger;
  }
}

// Falling, flapping undamped, gliding damped and flapping damped.
constexpr std::string_view fallFlapGlideFlap = "..........########..........#######......";

TEST_F(LevelTest, TheBirdModelFliesAsTheLevelBird) {
  enterLevel(pointsMode);
  startPlay();
  expectModelFliesAsTheGame(h, *state().playerBird, fallFlapGlideFlap);
}

TEST_F(ClassicTest, TheBirdModelFliesAsTheClassicBird) {
  enterClassic();
  startPlay();
  expectModelFliesAsTheGame(h, *state().playerBird, fallFlapGlideFlap);
}

}  // namespace
