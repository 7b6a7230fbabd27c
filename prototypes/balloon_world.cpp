/*
 * Builds a scrolling physics world and moves it in two ways: the blocks are shifted by hand from
 * the time elapsed between frames, while the balloon and the circle answer to gravity and forces.
 * A touch adds a second frame listener that pushes both upward until the release removes it.
 * build() must run before listen(), since the handlers dereference what it makes. That second
 * listener holds a bare this, so it relies on the shared pointer kept by the listeners from
 * listen().
 */
#include "prototypes/balloon_world.h"

#include "engine/engine.h"
#include "game_core/object_fields.h"

#include <cstdio>
#include <string>

namespace prototypes {

using game_core::fieldsOf;

namespace {

constexpr double _W = engine::Display::contentWidth;
constexpr double _H = engine::Display::contentHeight;

struct ObstacleSpec {
  double width, bottomCenterX, dx;
};
constexpr ObstacleSpec obstacleSpecs[3] = {{20, 1440, 0.6}, {40, 960, 0.6}, {60, 720, 0.9}};
constexpr double obstacleHeight = 20;
constexpr double obstacleSpeedUpAfterMs = 10000;

constexpr double balloonForce = 15;
constexpr double balloonDamping = 2;

// A number as the console has always shown numbers: up to 14 significant digits.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

}  // namespace

BalloonWorld::BalloonWorld(engine::Engine& engine, BalloonFlight flight)
    : engine_(engine), flight_(flight), lastFrameMs_(engine.clock().timeMs()) {}

void BalloonWorld::startPhysics(engine::Engine& engine) {
  engine.physics().start();
  engine.physics().setDrawMode(engine::DrawMode::hybrid);
  engine.physics().setGravity(0, 12);
}

void BalloonWorld::build() {
  engine::Display& display = engine_.display();
  engine::Physics& physics = engine_.physics();
  display.newImage("sky.jpg", 0, 0);

  for (std::size_t i = 0; i < obstacles_.size(); ++i) {
    const ObstacleSpec& spec = obstacleSpecs[i];
    auto obstacle = display.newRect(0, 0, spec.width, obstacleHeight);
    // The position set next is that of the bottom centre, so the block's lower edge sits at half
    // the screen height.
    obstacle->setReferencePoint(engine::ReferencePoint::bottomCenter);
    obstacle->x = spec.bottomCenterX;
    obstacle->y = _H / 2;
    fieldsOf(*obstacle).dx = spec.dx;
    physics.addBody(obstacle, engine::BodyType::kinematicBody, {.density = 0.6, .friction = 0, .bounce = 0});
    obstacles_[i] = obstacle;
  }

  auto ground = display.newRect(0, 280, 480, 90);
  ground->fill = {49, 90, 24, 255};
  physics.addBody(ground, engine::BodyType::staticBody, {.density = 0.2, .friction = 5.8, .bounce = 0.1});

  balloon_ = display.newImage("balloon.png", 0, 0);
  balloon_->x = _W / 5;
  physics.addBody(balloon_, engine::BodyType::dynamicBody, {.density = 0.2, .friction = 5.8, .bounce = 0, .radius = 20})
      .setFixedRotation(true);

  auto circle = display.newCircle(0, 0, 16);
  circle->fill = {20, 0, 0, 255};
  circleBody_ = circle;
  circleBody_->x = _W / 3;
  physics.addBody(circleBody_, engine::BodyType::dynamicBody,
                  {.density = 0.2, .friction = 5.8, .bounce = 0, .radius = 16})
      .setFixedRotation(true);
}

void BalloonWorld::listen(const std::shared_ptr<BalloonWorld>& world) {
  engine::RuntimeListeners& runtime = world->engine_.runtime();
  runtime.addTouchListener([world](engine::TouchEvent& event) { return world->onBalloonTouch(event); });
  runtime.addFrameListener([world](const engine::FrameEvent& event) { world->moveObstacles(event); });
}

void BalloonWorld::moveObstacles(const engine::FrameEvent& event) {
  const double elapsed = event.time - lastFrameMs_;
  lastFrameMs_ = event.time;
  engine::Device& device = engine_.device();
  device.console(number(event.time));

  // Drawn every frame, and shared by every block that re-enters in it.
  const int distance = device.random(480, 1440);
  const int heightOffset = device.random(-100, 100);
  for (const auto& obstacle : obstacles_) {
    // Scaling by elapsed time keeps the speed independent of the frame rate: a dx of 0.6 over 20
    // ms moves the block 2.4 pixels.
    obstacle->x -= fieldsOf(*obstacle).dx * elapsed * 0.2;
    // x is the bottom centre, so the right edge is at x + width / 2 and the block is fully out of
    // view before this lets it re-enter: a 40 wide block returns once x is below -40.
    if (obstacle->x + obstacle->width() >= 0) continue;
    // Off the screen on the left: back in on the right, at a new height.
    obstacle->y = 0;
    const double height = _H / 2 + heightOffset;
    // translate adds to the current position, so y has to be zeroed first for the block to land at
    // height. x is just under -width here, which puts a 40 wide block near 520 for a distance of
    // 480.
    obstacle->translate(distance + 2 * obstacle->width(), height);
    device.console(number(height));
    device.console(number(obstacle->y));
    // Each re-entry after the first ten seconds adds to that block's own speed, 0.6 becoming 0.63
    // and so on, with no upper limit.
    if (event.time > obstacleSpeedUpAfterMs) fieldsOf(*obstacle).dx += 0.03;
  }
}

bool BalloonWorld::onBalloonTouch(const engine::TouchEvent& event) {
  engine::RuntimeListeners& runtime = engine_.runtime();
  if (event.phase == engine::TouchPhase::began) {
    // The check keeps a second touch from registering another listener, which would double the
    // lift and lose the first id.
    if (!lift_) lift_ = runtime.addFrameListener([this](const engine::FrameEvent&) { liftBalloon(); });
  } else if (event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled) {
    if (lift_) runtime.removeFrameListener(*lift_);
    lift_.reset();
    // Nothing in this class sets these values back, so after the first release the stronger
    // gravity and the damping also apply during later lifts.
    engine_.physics().setGravity(0, 19);
    balloon_->body()->setLinearDamping(balloonDamping);
    circleBody_->body()->setLinearDamping(flight_.circleDamping);
  }
  return true;
}

void BalloonWorld::liftBalloon() {
  balloon_->body()->applyForce(0, -balloonForce, balloon_->x, balloon_->y);
  // The circle's rotation is fixed, so a force applied at the balloon's centre pushes it without
  // spinning it.
  const engine::ObjectPtr& at = flight_.circleForceAtBalloon ? balloon_ : circleBody_;
  circleBody_->body()->applyForce(0, -flight_.circleForce, at->x, at->y);
}

}  // namespace prototypes
