#include "engine_fixture.h"

#include <string>
#include <vector>

using engine::BodyType;
using engine::CollisionEvent;
using engine::CollisionPhase;

namespace {

// The tests tell objects apart by a name kept in each object's tag slot.
struct Name {
  std::string text;
};
std::string& name(engine::DisplayObject& object) { return object.tag<Name>().text; }

class PhysicsTest : public EngineTest {
 protected:
  // A bird-like ball hanging still at (160, 160) under no gravity.
  std::shared_ptr<engine::Circle> hoveringBall() {
    auto ball = engine().display().newCircle(160, 160, 15);
    auto& physics = engine().physics();
    physics.setGravity(0, 0);
    physics.addBody(ball, BodyType::dynamicBody, {.density = 0.3, .radius = 15.0});
    physics.start();
    ball->setCollisionListener([this](CollisionEvent& e) {
      phases.push_back(std::string(e.phase == CollisionPhase::began ? "began " : "ended ") + name(*e.other));
    });
    return ball;
  }
  std::vector<std::string> phases;
};

TEST_F(PhysicsTest, StaticSensorMovedEveryFrameReportsBeganAndEndedAtItsNewPlaces) {
  auto ball = hoveringBall();
  auto gate = box(400, 100, 4, 120);
  name(*gate) = "gate";
  gate->isVisible = false;  // hidden objects keep their bodies
  engine().physics().addBody(gate, BodyType::staticBody, {.isSensor = true});
  const long beganAt = [&] {
    for (int frame = 0; frame < 200; ++frame) {
      gate->translate(-3.25, 0);
      runFrames(1);
      if (!phases.empty()) return long(frame);
    }
    return -1L;
  }();
  // The gate's left edge meets the ball's right side (x 175) after about 69 steps.
  EXPECT_GT(beganAt, 60);
  EXPECT_LT(beganAt, 75);
  for (int frame = 0; frame < 30; ++frame) {
    gate->translate(-3.25, 0);
    runFrames(1);
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"began gate", "ended gate"}));
  EXPECT_NEAR(ball->x, 160, 1e-3);
}

TEST_F(PhysicsTest, ListenerMayRemoveTheOtherBodyAndTheBallKeepsFlying) {
  auto ball = hoveringBall();
  auto fruit = box(150, 150, 20, 20);
  name(*fruit) = "fruit";
  engine().physics().addBody(fruit, BodyType::staticBody, {.isSensor = true});
  ball->setCollisionListener([&](CollisionEvent& e) {
    phases.push_back("hit " + name(*e.other));
    e.other->removeSelf();
  });
  runFrames(3);
  EXPECT_EQ(phases, (std::vector<std::string>{"hit fruit"}));
  EXPECT_EQ(fruit->body(), nullptr);
}

TEST_F(PhysicsTest, GravityAndForceUseThirtyPixelsAMetre) {
  auto ball = engine().display().newCircle(160, 100, 15);
  auto& physics = engine().physics();
  physics.setGravity(0, 7.9);
  auto& body = physics.addBody(ball, BodyType::dynamicBody, {.density = 0.3, .radius = 15.0});
  body.setFixedRotation(true);
  physics.start();
  runFrames(30);  // one second of free fall: about 0.5 * 7.9 m/s² * 1 s² = 3.95 m = 118 px
  // Motion computed in steps does not land exactly on the free-fall formula, hence the margin of 6
  // pixels.
  EXPECT_NEAR(ball->y - 100, 118.5, 6);
  // Velocity is reported in pixels a second: 7.9 m/s after one second is 237.
  EXPECT_NEAR(body.linearVelocity().y, 7.9 * 30, 5);

  physics.pause();
  const double yPaused = ball->y;
  runFrames(10);
  EXPECT_EQ(ball->y, yPaused);
}

TEST_F(PhysicsTest, BodiesNeverSleepSoARestingBallMeetsASensorMovedOntoIt) {
  auto ball = engine().display().newCircle(160, 300, 15);
  auto ground = box(0, 315, 480, 50);
  name(*ground) = "ground";
  auto& physics = engine().physics();
  physics.setGravity(0, 7.9);
  physics.addBody(ball, BodyType::dynamicBody, {.density = 0.3, .radius = 15.0});
  physics.addBody(ground, BodyType::staticBody, {.density = 0.2, .friction = 5.8, .bounce = 0.1});
  physics.start();
  ball->setCollisionListener([this](CollisionEvent& e) {
    if (e.phase == CollisionPhase::began) phases.push_back(name(*e.other));
  });
  runFrames(300);  // long enough for a sleeping body to doze off
  auto line = box(600, -100, 40, 480);
  name(*line) = "finish";
  physics.addBody(line, BodyType::staticBody, {.isSensor = true});
  for (int frame = 0; frame < 200; ++frame) {
    line->translate(-5, 0);
    runFrames(1);
  }
  EXPECT_EQ(phases.front(), "ground");
  EXPECT_NE(std::find(phases.begin(), phases.end(), "finish"), phases.end());
}

// A resting body meets nothing wherever its object goes, and wakes where its
// object is then, not where it was put to rest.
TEST_F(PhysicsTest, RestingBodyMeetsNothingAndWakesWhereItsObjectIs) {
  auto ball = hoveringBall();
  auto fruit = box(400, 150, 20, 20);
  name(*fruit) = "fruit";
  engine::Body& body = engine().physics().addBody(fruit, BodyType::kinematicBody, {.isSensor = true});
  body.setActive(false);
  fruit->x = 160;  // onto the ball
  runFrames(3);
  EXPECT_TRUE(phases.empty());
  body.setActive(true);
  runFrames(1);
  EXPECT_EQ(phases, (std::vector<std::string>{"began fruit"}));
  fruit->x = 400;  // away again while awake: the contact ends
  runFrames(1);
  EXPECT_EQ(phases, (std::vector<std::string>{"began fruit", "ended fruit"}));
}

}  // namespace
