#pragma once

#include "engine/engine.h"
#include "engine/sprite.h"

#include <memory>
#include <optional>

namespace flight {

// The bird's linear damping from its first glide on.
inline constexpr double glideDamping = 1;

// The flight under the player's finger: a press flaps (the flapping loop on
// channel 1, the "flapping" sequence and an upward force on every frame), a
// release glides (loop and force stopped, linear damping 1 from then on, the
// "gliding" frame shown still). The scenes choose the force.
class FlightControl {
 public:
  FlightControl(engine::Engine& engine, double flapForce) : engine_(engine), flapForce_(flapForce) {}
  FlightControl(const FlightControl&) = delete;
  FlightControl& operator=(const FlightControl&) = delete;

  void setBird(std::shared_ptr<engine::Sprite> bird, engine::SoundHandle flapping);

  void press();
  void release();
  // Takes the flap force off the bird.
  void stopFlapForce();

 private:
  void applyFlapForce();

  engine::Engine& engine_;
  const double flapForce_;  // newtons, upward when negative
  std::shared_ptr<engine::Sprite> bird_;
  engine::SoundHandle flapping_;
  std::optional<engine::ListenerId> flapListener_;
};

}  // namespace flight
