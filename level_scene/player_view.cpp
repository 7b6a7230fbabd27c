#include "level_scene/course_stream.h"
#include "level_scene/level_scene.h"
#include "level_scene/ring_geometry.h"

namespace level_scene {

namespace {

// A course level's flight as a player learns it by feel: the bird's size
// and weight, gravity, the flap and the glide, the ground and the sky, the
// boosts and how moving rings swing.
constexpr flight::FlightFeel levelFeel{
    .birdX = birdX,
    .birdRadius = 15,
    .birdDensity = 0.3,
    .gravity = 7.9,
    .flapForce = -flapForce,
    .glideDamping = 1,
    .groundTop = 340,
    .skyBottom = -20,
    .startScrollSpeed = startScrollSpeed,
    // speedUp1 lasts; speedUp2 and speedUp3 end after 2000 and 1050 ms.
    .boosts = {{{0.5, 0}, {3, 60}, {8, 32}}},
    .movingRingStep = movingRingStep,
    .movingRingTop = movingRingTop,
    .movingRingTurnUp = movingRingTurnDown,
    .fruitReachX = 8,
    .fruitReachY = 18,
};

flight::Box boxOf(const engine::DisplayObject& object) {
  const double halfW = object.width() / 2, halfH = object.height() / 2;
  return {object.x - halfW, object.y - halfH, object.x + halfW, object.y + halfH};
}

// The ring edges sit at the left end of the front half, top and bottom, and
// the gate between them.
flight::RingSighting ringOf(int index, const engine::DisplayObject& front) {
  const flight::Box p = boxOf(front);
  return {.index = index,
          .topEdge = {p.left, p.top, p.left + ringEdgeSize, p.top + ringEdgeSize},
          .bottomEdge = {p.left, p.bottom - ringEdgeSize, p.left + ringEdgeSize, p.bottom},
          .gate = {p.left, p.top + gateTopInset, p.left + gateWidth, p.bottom - gateBottomInset}};
}

}  // namespace

flight::PlayerView LevelScene::playerView() const {
  flight::PlayerView view;
  view.waitingForStart = !started_;
  view.playing = state_.isPlaying;
  view.birdY = state_.playerBird->y;
  const StreamState& stream = state_.stream;
  for (int index = stream.firstLiveObject; index <= stream.objectTotal; ++index) {
    const engine::ObjectPtr& object = stream.courseObjects[index];
    if (!object || !object->isVisible) continue;
    if (stream.gateSensors[index]) view.rings.push_back(ringOf(index, *object));
    else if (object->id >= ids::banana && object->id <= ids::cherries) view.fruit.push_back({object->x, object->y});
    else if (object->id >= ids::speedUp1 && object->id <= ids::speedUp3)
      view.boosts.push_back({index, object->id - ids::speedUp1 + 1, boxOf(*object)});
  }
  return view;
}

const flight::FlightFeel& LevelScene::flightFeel() const { return levelFeel; }

}  // namespace level_scene
