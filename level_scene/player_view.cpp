#include "courses/course_geometry.h"
#include "game_core/object_fields.h"
#include "level_scene/course_stream.h"
#include "level_scene/level_feel.h"
#include "level_scene/level_scene.h"

#include <algorithm>
#include <vector>

namespace level_scene {

using game_core::fieldsOf;

namespace {

// A waiting ball sits this far above a standing cannon's picture, and below
// a hanging one's.
constexpr double ballAboveStandingCannon = 7, ballBelowHangingCannon = 9;

flight::Box boxOf(const engine::DisplayObject& object) {
  const double halfW = object.width() / 2, halfH = object.height() / 2;
  return {object.x - halfW, object.y - halfH, object.x + halfW, object.y + halfH};
}

// The ring edges sit at the left end of the front half, top and bottom, and
// the gate between them.
flight::RingSighting ringOf(int index, const engine::DisplayObject& front) {
  const flight::Box p = boxOf(front);
  return {.index = index,
          .topEdge = {p.left, p.top, p.left + courses::ringEdgeSize, p.top + courses::ringEdgeSize},
          .bottomEdge = {p.left, p.bottom - courses::ringEdgeSize, p.left + courses::ringEdgeSize, p.bottom},
          .gate = {p.left, p.top + courses::gateTopInset, p.left + courses::gateWidth,
                   p.bottom - courses::gateBottomInset}};
}

// A hanging cannon hangs from the top of the screen; its ball sits at its muzzle.
flight::CannonSighting cannonOf(int index, const engine::DisplayObject& cannon) {
  const flight::Box p = boxOf(cannon);
  const bool hanging = cannon.y < engine::Display::contentHeight / 2;
  return {.index = index,
          .picture = p,
          .hanging = hanging,
          .loaded = false,
          .ballX = cannon.x,
          .ballY = hanging ? p.bottom + ballBelowHangingCannon : p.top - ballAboveStandingCannon};
}

}  // namespace

flight::PlayerView LevelScene::playerView() const {
  flight::PlayerView view = run_.playerView();
  const StreamState& stream = state_.stream;
  std::vector<const engine::DisplayObject*> waitingBalls;
  for (int index = stream.firstLiveObject; index <= stream.objectTotal; ++index) {
    const engine::ObjectPtr& object = stream.courseObjects[index];
    if (!object) continue;
    const int id = fieldsOf(*object).id;
    if (id == ids::cannonBall && !object->isVisible) waitingBalls.push_back(object.get());
    if (!object->isVisible) continue;
    if (stream.gateSensors[index]) view.rings.push_back(ringOf(index, *object));
    else if (id >= ids::banana && id <= ids::cherries) view.fruit.push_back({object->x, object->y});
    else if (id >= ids::speedUp1 && id <= ids::speedUp3)
      view.boosts.push_back({index, id - ids::speedUp1 + 1, boxOf(*object)});
    else if (id == ids::cannon) view.cannons.push_back(cannonOf(index, *object));
    else if (id == ids::cannonBall) view.balls.push_back({index, object->x, object->y, fieldsOf(*object).dirUp});
  }
  // A cannon is loaded until a player has seen it fire its ball.
  for (flight::CannonSighting& cannon : view.cannons)
    cannon.loaded = std::any_of(waitingBalls.begin(), waitingBalls.end(), [&](const engine::DisplayObject* ball) {
      return ball->x >= cannon.picture.left && ball->x <= cannon.picture.right &&
             (ball->y < engine::Display::contentHeight / 2) == cannon.hanging;
    });
  return view;
}

const flight::FlightFeel& LevelScene::flightFeel() const { return levelFeel; }

}  // namespace level_scene
