#pragma once

#include "engine/display_object.h"
#include "engine/runtime_listeners.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class Engine;
}

namespace prototypes {

// How a balloon prototype lifts and damps its dark circle.
struct BalloonFlight {
  double circleForce;           // upward, while a finger is down
  bool circleForceAtBalloon;    // applied at the balloon's centre instead of the circle's
  double circleDamping;         // linear damping after a release
};

// The world of the balloon-flight prototypes, made directly on the stage:
// a sky, three kinematic blocks scrolling in from the right, a ground strip,
// and a balloon and a dark circle that a finger lifts. It lives as long as
// the app, and so do its listeners.
class BalloonWorld {
 public:
  BalloonWorld(engine::Engine& engine, BalloonFlight flight);

  // Starts the physics engine with its outlines drawn over the pictures and
  // gravity (0, 12).
  static void startPhysics(engine::Engine& engine);
  // Makes the world's objects, in their drawing order.
  void build();
  // Registers onBalloonTouch for touches and moveObstacles for frames; the
  // listeners keep the world.
  static void listen(const std::shared_ptr<BalloonWorld>& world);

  void moveObstacles(const engine::FrameEvent& event);
  bool onBalloonTouch(const engine::TouchEvent& event);
  void liftBalloon();

 private:
  engine::Engine& engine_;
  BalloonFlight flight_;
  std::array<std::shared_ptr<engine::Rect>, 3> obstacles_;
  engine::ObjectPtr balloon_, circleBody_;
  double lastFrameMs_;
  std::optional<engine::ListenerId> lift_;
};

}  // namespace prototypes
