/*
 * Builds a course segment by segment from its rows, scrolls it past the bird and drops the
 * segments left behind. Each row gets one index, shared by courseObjects and the three sensor
 * vectors; the live objects run from firstLiveObject to objectTotal. A call of scrollCourse moves
 * them one step, fires cannon balls, swings rings, counts missed ones and, after segmentWidth,
 * swaps the oldest segment for the next. Ring sensors outlast their segment and go in
 * removeRingSensors.
 */
#include "level_scene/course_stream.h"

#include "courses/course_geometry.h"
#include "flight/moving_ring.h"
#include "flight/resting_body.h"
#include "flight/sensor.h"
#include "game_core/object_fields.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace level_scene {

using game_core::fieldsOf;

namespace {

// Booms take channels 6, 7 and 8 and then 6 again, so up to three can sound together.
constexpr int firstBoomChannel = 6;
constexpr int lastBoomChannel = 8;

// buildObject tests isFruit first, so the default case can only be cherries.
int fruitId(int kind) {
  switch (kind) {
    case courses::banana: return ids::banana;
    case courses::strawberry: return ids::strawberry;
    case courses::apple: return ids::apple;
    default: return ids::cherries;
  }
}

bool isFruit(int kind) { return kind >= courses::banana && kind <= courses::cherries; }
bool isRingFront(int kind) {
  return kind == courses::ringFront || kind == courses::movingRingFrontUp || kind == courses::movingRingFrontDown;
}
bool isRingBack(int kind) {
  return kind == courses::ringBack || kind == courses::movingRingBackUp || kind == courses::movingRingBackDown;
}
bool isSpeedUp(int kind) { return kind >= courses::speedUp1 && kind <= courses::speedUp3; }

// Halves of a fixed ring keep isMoving false and do not swing. The two halves of a moving ring are
// separate objects, each with its own direction; only the front one has sensors.
void setMoving(engine::DisplayObject& half, int kind) {
  if (kind == courses::ringFront || kind == courses::ringBack) return;
  game_core::ObjectFields& fields = fieldsOf(half);
  fields.isMoving = true;
  fields.dirUp = kind == courses::movingRingFrontUp || kind == courses::movingRingBackUp;
}

// Bodies wake within the bird's width; its radius is 15.
constexpr double wakeReach = 25;

void restUnlessNearBird(engine::DisplayObject& object) { flight::restUnlessNearBird(object, wakeReach); }

// The two ring edges and the gate at the left edge of a ring's front half.
void makeRingSensors(engine::Engine& engine, StreamState& stream, int index, const courses::CourseRow& row,
                     double height) {
  using courses::gateBottomInset, courses::gateTopInset, courses::ringEdgeSize;
  stream.topEdgeSensors[index] = flight::makeSensor(engine, row.x, row.y, ringEdgeSize, ringEdgeSize, ids::ringEdge);
  stream.bottomEdgeSensors[index] =
      flight::makeSensor(engine, row.x, row.y + height - ringEdgeSize, ringEdgeSize, ringEdgeSize, ids::ringEdge);
  // The gate is as high as the two insets leave room for, and its id carries the index that
  // dispatchContact later takes out again.
  RectPtr gate = flight::makeSensor(engine, row.x, row.y + gateTopInset, courses::gateWidth,
                                    height - gateTopInset - gateBottomInset, ids::gateOffset + index);
  fieldsOf(*gate).isHit = false;
  // The gate pays by its ring's size; an image that is not a ring half pays nothing.
  const std::optional<courses::RingImage> ring = courses::ringImage(row.image);
  fieldsOf(*gate).size = ring ? ring->size : 0;
  stream.gateSensors[index] = gate;
  for (const RectPtr& sensor : {stream.topEdgeSensors[index], stream.bottomEdgeSensors[index], gate})
    restUnlessNearBird(*sensor);
}

// A sensor body reports contacts without pushing the bird off its path.
void giveSensorBody(engine::Physics& physics, const engine::ObjectPtr& object) {
  physics.addBody(object, engine::BodyType::staticBody, {.isSensor = true});
}

// Gives a row its image and, by its kind, a layer, an id and a body. The slot is filled before the
// kind is looked at, because scrollCourse and removeSegment dereference the slot of every live
// object without a test.
void buildObject(LevelState& state, int index, const courses::CourseRow& row) {
  auto image = state.engine.display().newImage(std::string(row.image), row.x, row.y);
  state.stream.courseObjects[index] = image;
  game_core::ObjectFields& fields = fieldsOf(*image);
  const CourseLayers& layers = state.courseLayers;
  const int kind = row.kind;

  if (isRingBack(kind)) {
    layers.ringBackGroup->insert(image);
    setMoving(*image, kind);
  } else if (isRingFront(kind)) {
    layers.ringFrontGroup->insert(image);
    setMoving(*image, kind);
    makeRingSensors(state.engine, state.stream, index, row, image->height());
  } else if (isFruit(kind)) {
    if (!state.pointsMode()) {
      // Out of sight and out of reach: the bird cannot eat fruit in taps mode.
      image->isVisible = false;
      // The fruit gets no body and no group, yet keeps its slot, so the indices of later rows stay
      // in step.
      return;
    }
    layers.itemGroup->insert(image);
    fields.id = fruitId(kind);
    fields.blockId = index;
    giveSensorBody(state.engine.physics(), image);
  } else if (isSpeedUp(kind)) {
    layers.itemGroup->insert(image);
    fields.id = ids::speedUp1 + (kind - courses::speedUp1);
    fields.blockId = index;
    giveSensorBody(state.engine.physics(), image);
  } else if (kind == courses::cannon) {
    layers.itemGroup->insert(image);
    fields.id = ids::cannon;
    fields.blockId = index;
    state.engine.physics().addBody(image, engine::BodyType::staticBody);
  } else if (kind == courses::cannonBall) {
    layers.itemGroup->insert(image);
    image->isVisible = false;
    fields.id = ids::cannonBall;
    fields.blockId = index;
    // A ball waiting in the lower half of the screen will fly up, one in the upper half down.
    fields.dirUp = image->y > engine::Display::contentHeight / 2;
    state.engine.physics().addBody(image, engine::BodyType::staticBody, {.radius = cannonBallRadius});
  } else if (kind == courses::finishLine || (kind == courses::finalFinishLine && state.joinedCourse())) {
    // In a joined course every finish line but the last is a hidden stage marker.
    const bool stageMarker = kind == courses::finishLine && state.joinedCourse();
    // In a joined course a finishLine row thus becomes a stage marker and the finalFinishLine row
    // the real finish. In a single course finishLine is the real finish, and a finalFinishLine row
    // does not get here but stays a plain image.
    layers.itemGroup->insert(image);
    fields.id = stageMarker ? ids::stageMarker : ids::finishLine;
    fields.blockId = index;
    giveSensorBody(state.engine.physics(), image);
    if (stageMarker) image->isVisible = false;
  }
  // Any other kind stays a plain image outside every group.
  restUnlessNearBird(*image);
}

// A fired ball flies on; a waiting one fires once its centre passes the firing line.
void stepCannonBall(engine::Audio& audio, StreamState& stream, const engine::SoundHandle& boom,
                    engine::DisplayObject& ball) {
  // Visibility doubles as the fired flag. The call that fires a ball only reveals it; the ball
  // starts to move on the next call.
  if (ball.isVisible) {
    ball.y += fieldsOf(ball).dirUp ? -stream.cannonBallSpeed : stream.cannonBallSpeed;
  } else if (ball.x < firingLine) {
    audio.play(boom, {.channel = stream.boomChannel});
    stream.boomChannel = stream.boomChannel == lastBoomChannel ? firstBoomChannel : stream.boomChannel + 1;
    ball.isVisible = true;
  }
}

// The sensors are objects of their own, so they must be given every shift of their ring's front
// half, or the gate and edges would part from the picture.
void moveRingSensors(StreamState& stream, int index, double dx, double dy) {
  for (const RectPtr& sensor : {stream.gateSensors[index], stream.topEdgeSensors[index], stream.bottomEdgeSensors[index]}) {
    sensor->x += dx;
    sensor->y += dy;
    restUnlessNearBird(*sensor);
  }
}

// One vertical step of a moving ring half, turning at the top and bottom.
double stepMovingRing(engine::DisplayObject& half) {
  const double dy = flight::swingMovingRing(half.y, fieldsOf(half).dirUp);
  half.y += dy;
  return dy;
}

// A missed ring; levels 9 to 12 log the object count and the boos on the console.
void applyMissedRing(flight::RunState& run, RunCounters& counters, bool logged, int objectTotal,
                     engine::DisplayObject& gate) {
  if (logged) run.engine.device().console("elemCount = " + std::to_string(objectTotal));
  flight::Crowd crowd = run.crowd(counters);
  crowd.boo();
  if (logged) run.engine.device().console("boos = " + std::to_string(counters.booCount));
  crowd.countMissedRing(gate, run.gameOver);
}

void turnCourseOver(LevelState& state) {
  StreamState& stream = state.stream;
  // The removal counts from firstLiveObject, so that moves on only afterwards, and oldestSegment
  // later still. With segments 1 and 2 live and 12 rows in segment 1, firstLiveObject goes from 1
  // to 13 and segment 3 is built.
  removeSegment(stream, state.course, stream.oldestSegment);
  stream.firstLiveObject += int(state.course.segments[stream.oldestSegment - 1].size());
  const int next = stream.newestSegment + 1;
  buildSegment(state, next);
  state.engine.trace().event("turnover", {{"segment", next}});
  stream.oldestSegment += 1;
  stream.newestSegment += 1;
  stream.scrolledDistance = 0;

  if (stream.bubblesReady) {
    const auto& [b1, b2, b3] = stream.bubbles;
    // All three rise to one height, set by the first: from its rest at 340 that is 340 - 330 = 10.
    const double riseTo = b1->y - 330;
    state.engine.tweens().to(b1, {.x = b1->x - 160, .y = riseTo}, 3450);
    state.engine.tweens().to(b2, {.x = b2->x - 160, .y = riseTo}, 3300);
    state.engine.tweens().to(b3, {.x = b3->x - 160, .y = riseTo}, 3700);
    stream.bubblesReady = false;
  }
  // The longest rise takes 3700 ms, so a reset after 3800 comes when the bubbles have arrived.
  state.timers.start(3800, [&state](const engine::TimerEvent&) { resetBubbles(state.engine.device(), state.stream); });
}

}  // namespace

void buildSegment(LevelState& state, int segment) {
  StreamState& stream = state.stream;
  for (const courses::CourseRow& row : state.course.segments[segment - 1]) {
    // The first object gets index 1, so all four vectors must already be one longer than
    // objectTotal; slot 0 stays unused.
    const int index = ++stream.objectTotal;
    stream.courseObjects.push_back(nullptr);
    stream.gateSensors.push_back(nullptr);
    stream.topEdgeSensors.push_back(nullptr);
    stream.bottomEdgeSensors.push_back(nullptr);
    buildObject(state, index, row);
  }
}

// Works only for the oldest live segment, because its rows are counted from firstLiveObject, which
// the caller moves on afterwards. The emptied slot tells a pending eatFruit that the fruit is
// gone.
void removeSegment(StreamState& stream, const courses::Course& course, int segment) {
  const int count = int(course.segments[segment - 1].size());
  for (int index = stream.firstLiveObject; index < stream.firstLiveObject + count; ++index) {
    stream.courseObjects[index]->removeSelf();
    stream.courseObjects[index] = nullptr;
    // The ring sensors stay where they are, out of the bird's reach, until
    // the release; their bodies go now, so the physics engine's work does not
    // grow with every segment passed.
    if (stream.gateSensors[index])
      for (auto* sensors : {&stream.gateSensors, &stream.topEdgeSensors, &stream.bottomEdgeSensors})
        (*sensors)[index]->destroyBody();
  }
}

void scrollCourse(LevelState& state) {
  if (!state.isPlaying) return;
  StreamState& stream = state.stream;
  const double speed = stream.scrollSpeed;
  stream.scrolledDistance += speed;

  const int last = stream.objectTotal;
  const bool cannonLevel = state.cannonLevel();
  for (int index = stream.firstLiveObject; index <= last; ++index) {
    engine::DisplayObject& object = *stream.courseObjects[index];
    object.x -= speed;
    if (fieldsOf(object).id == ids::cannonBall && cannonLevel)
      stepCannonBall(state.engine.audio(), stream, state.courseSounds.cannonBoom, object);
    const RectPtr& gate = stream.gateSensors[index];
    if (gate) moveRingSensors(stream, index, -speed, 0);
    if (fieldsOf(object).isMoving) {
      const double dy = stepMovingRing(object);
      if (gate && dy != 0) moveRingSensors(stream, index, 0, dy);
    }
    // The test comes after the gate has moved in this step. It would hold again on each later call
    // for as long as isHit stayed false.
    if (gate && gate->x < stream.missLine && !fieldsOf(*gate).isHit)
      applyMissedRing(state, state.run, cannonLevel, stream.objectTotal, *gate);
    restUnlessNearBird(object);
  }

  // This waits until the loop is over, since building a segment grows the vectors that the loop's
  // references point into. Once the last segment is built, the distance grows on without effect.
  if (stream.scrolledDistance >= segmentWidth && stream.newestSegment < state.segmentCount()) turnCourseOver(state);
}

// Each bubble returns to its own resting height at a new random x, and the flag lets the next
// turnover raise them again.
void resetBubbles(engine::Device& device, StreamState& stream) {
  const std::array<double, 3> restY{340, 360, 377};
  for (std::size_t i = 0; i < restY.size(); ++i) {
    stream.bubbles[i]->x = device.random(20, 460);
    stream.bubbles[i]->y = restY[i];
  }
  stream.bubblesReady = true;
}

// Must not run while a gate payment is still due, as payGate dereferences its slot without a test.
// Emptied slots make a second call do nothing.
void removeRingSensors(StreamState& stream) {
  for (auto* sensors : {&stream.gateSensors, &stream.topEdgeSensors, &stream.bottomEdgeSensors})
    for (RectPtr& sensor : *sensors)
      if (sensor) {
        sensor->removeSelf();
        sensor = nullptr;
      }
}

}  // namespace level_scene
