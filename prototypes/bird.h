#pragma once

#include "engine/physics.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace prototypes {

// One convex part of a physics outline, in content pixels relative to the
// body's centre, y down, vertices clockwise on the screen.
struct OutlineFixture {
  double density = 1, friction = 0, bounce = 0;
  std::uint16_t categoryBits = 1, maskBits = 0xFFFF;
  std::vector<double> shape;  // x1, y1, x2, y2, …

  // Adds this part to a body of the game's physics world.
  void attachTo(engine::Body& body) const;
};

// A physics outline: its shapes by name.
struct PhysicsOutline {
  std::map<std::string, std::vector<OutlineFixture>> data;

  // The fixtures of a shape, in order; none for a name that is not there.
  std::vector<OutlineFixture> get(const std::string& name) const;
};

// The bird's outline, "twitterbird", scaled by `scale`; a fresh copy each call.
PhysicsOutline physicsData(double scale = 1);

}  // namespace prototypes
