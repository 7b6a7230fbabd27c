/*
 * Compares the object's two edges with the bird's x and wakes or rests its body accordingly.
 */
#include "flight/resting_body.h"

#include "engine/physics.h"
#include "flight/player_bird.h"

namespace flight {

void restUnlessNearBird(engine::DisplayObject& object, double reach, bool awake) {
  engine::Body* body = object.body();
  if (!body) return;
  const double halfWidth = object.width() / 2;
  // Touching the limit exactly still counts as out of reach.
  const bool near = object.x - halfWidth < birdX + reach && object.x + halfWidth > birdX - reach;
  if (body->isActive() != (awake && near)) body->setActive(awake && near);
}

}  // namespace flight
