/*
 * Steps a ring by its centre, turning `dirUp` on the step that arrives: rising from 2, it returns
 * -2 and turns down.
 */
#include "flight/moving_ring.h"

namespace flight {

double swingMovingRing(double centreY, bool& dirUp) {
  if (centreY > movingRingTop && dirUp) {
    if (centreY - movingRingStep <= movingRingTop) dirUp = false;
    return -movingRingStep;
  }
  if (centreY <= movingRingBottom && !dirUp) {
    // From 278 the step lands on 280 and the ring keeps going down; from 280 it would reach 282,
    // so it turns.
    if (centreY + movingRingStep > movingRingTurnUp) dirUp = true;
    return movingRingStep;
  }
  return 0;
}

}  // namespace flight
