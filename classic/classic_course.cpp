#include "classic/classic_course.h"

#include "flight/moving_ring.h"
#include "flight/player_bird.h"
#include "flight/resting_body.h"
#include "flight/sensor.h"
#include "game_core/object_fields.h"

#include <cmath>
#include <utility>

namespace classic {

using game_core::fieldsOf;

namespace {

constexpr double screenW = engine::Display::contentWidth;
constexpr double screenH = engine::Display::contentHeight;

// The rings as the set-up makes them.
struct RingSetUp {
  const char* back;
  const char* front;
  double frontOffset;  // the front half's x from the back half's
  // The hundreds choose the payout and the last two digits are the ring's place in this table,
  // counted from 1. payGate relies on both.
  int gateId;
};
constexpr std::array<RingSetUp, poolRings> ringSetUps{{
    {"ring25L.png", "ring25R.png", 25, 101},
    {"ring25L.png", "ring25R.png", 25, 102},
    {"ring20L.png", "ring20R.png", 20, 203},
    {"ring20L.png", "ring20R.png", 20, 204},
    {"ring15L.png", "ring15R.png", 15, 305},
    {"ring15L.png", "ring15R.png", 15, 306},
}};
constexpr std::array<double, 4> movingRingBackX{600, 900, 1200, 1500};
constexpr int movingRings = 4;
constexpr double fixedRingY = screenH / 2;
constexpr int lowestRingY = 70, highestRingY = 250;

constexpr double gateShorterBy = 30;
constexpr double gateBelowTopEdge = 10;

constexpr double recycleJump = 580;

struct FruitSetUp {
  const char* name;
  const char* image;
  double x, bottom;
};
constexpr std::array<FruitSetUp, poolFruit> fruitSetUps{{
    {"cherries", "cherries.png", 1200, screenH / 3},
    {"strawberry", "strawberry2.png", 960, screenH / 2},
    {"banana", "banana1.png", 720, screenH / 2},
    {"apple", "apple.png", 1680, screenH / 3},
}};
constexpr int fruitNearestX = int(screenW) + 20, fruitFarthestX = int(screenW) * 3;
constexpr int fruitHighestY = 20, fruitLowestY = int(screenH) - 40;
constexpr int fruitApartY = 60;

// A sixteenth is exact in binary, so the repeated subtraction gathers no rounding error and a sky
// lands on -240 itself.
constexpr double skyDrift = 0.0625;  // pixels a frame
// The two are 960 apart, twice the distance between the skies: when one reaches -240 the other is
// at 240, and 720 is the place right behind it.
constexpr double skyWrapAt = -240, skyWrapTo = 720;

// Where the edges of a ring sit, by the width of its front half.
struct EdgePlacement {
  double offset, inset;
};
// Compares exactly, so only these four widths have a class; any other gives 0, which edgePlacement
// treats like class 3.
int sizeClassOfWidth(double width) {
  if (width == 30) return 1;
  if (width == 25) return 2;
  if (width == 20) return 3;
  if (width == 15) return 4;
  return 0;
}
EdgePlacement edgePlacement(int sizeClass) {
  switch (sizeClass) {
    case 1: return {15, 5};
    case 2: return {13, 4};
    case 3: return {10, 3};
    case 4: return {8, 2};
    default: return {10, 3};
  }
}

ImagePtr makeCentred(engine::Display& display, const char* file, double x, double y) {
  ImagePtr image = display.newImage(file, 0, 0);
  image->x = x;
  image->y = y;
  return image;
}

// Both halves move by the same amount, which keeps the offset given at set-up.
void moveRing(PoolRing& ring, double dx, double dy) {
  ring.back->translate(dx, dy);
  ring.front->translate(dx, dy);
}

// One vertical step of a moving ring, by its front half.
void swing(PoolRing& ring) {
  if (const double dy = flight::swingMovingRing(ring.front->y, fieldsOf(*ring.front).dirUp)) moveRing(ring, 0, dy);
}

// A ring gone off the left edge comes back 580 px to the right; at some
// counts of rings gone by it comes back at a new height.
void recycle(engine::Device& device, int ringCount, int number, PoolRing& ring) {
  fieldsOf(*ring.gate).isHit = false;
  const int count = ringCount;
  const bool newHeight = number <= 3 ? count == 40 || count == 61 : count == 51 || count == 72;
  if (newHeight) {
    const double y = device.random(lowestRingY, highestRingY);
    ring.back->y = y;
    ring.front->y = y;
  }
  moveRing(ring, recycleJump, 0);
  ring.laps += 1;
}

// Only the bird can touch a sensor, so a ring's sensors follow it while it
// is within reach of the bird and wait where they are elsewhere: moving a
// body costs the physics engine far more than anything else in a frame.
constexpr double sensorReach = 100;  // from the bird's x to the front half's
// Bodies wake this near the bird: its radius is 19, and the course moves
// about 4 px a frame.
constexpr double wakeReach = 40;

void placeSensors(PoolRing& ring, const RingOutline& outline) {
  if (std::abs(ring.front->x - flight::birdX) > sensorReach) return;
  for (const auto& [sensor, centre] : {std::pair{ring.topEdge, outline.topEdge}, std::pair{ring.bottomEdge, outline.bottomEdge},
                                       std::pair{ring.gate, outline.gate}}) {
    sensor->x = centre.x;
    sensor->y = centre.y;
    flight::restUnlessNearBird(*sensor, wakeReach);
  }
}

void countMissedRing(flight::RunState& run, ClassicCounters& counters, PoolRing& ring) {
  counters.ringCount += 1;
  flight::Crowd crowd = run.crowd(counters);
  crowd.boo();
  crowd.countMissedRing(*ring.gate, run.gameOver);
}

// Counts paid and missed rings alike. Rings beyond activeRings neither scroll nor recycle, so ring
// 5 waits at its set-up place until 22 rings have gone by.
void widenWindow(ClassicCourse& course, int ringCount) {
  if (ringCount == 10) course.activeRings = 4;
  else if (ringCount == 22) course.activeRings = 6;
}

void scrollSky(ClassicCourse& course) {
  course.skyPair[1]->x -= skyDrift;
  course.skyPair[0]->x -= skyDrift;
  for (const ImagePtr& sky : course.skyPair)
    if (sky->x <= skyWrapAt) sky->x = skyWrapTo;
}

// Every fruit draws a place ahead in every pass, kept clear in height of the
// places drawn for the fruit before it; a fruit that has left the screen
// reappears at its own.
void scrollFruit(engine::Device& device, ClassicCourse& course, double dt) {
  std::array<engine::Point, poolFruit> candidates;
  for (int i = 0; i < poolFruit; ++i) {
    engine::Point& candidate = candidates[std::size_t(i)];
    candidate.x = device.random(fruitNearestX, fruitFarthestX);
    candidate.y = device.random(fruitHighestY, fruitLowestY);
    for (int j = 0; j < i; ++j)
      while (std::abs(candidates[std::size_t(j)].y - candidate.y) <= fruitApartY)
        candidate.y = device.random(fruitHighestY, fruitLowestY);

    engine::Image& fruit = *course.fruitPool[std::size_t(i)];
    fruit.x -= fieldsOf(fruit).dx * dt * timeToPixels;
    if (fruit.x + fruit.width() < 0) {
      fruit.isVisible = true;
      fruit.y = 0;
      fruit.translate(candidate.x, candidate.y);
    }
    // An eaten fruit stays hidden and resting until it comes round again.
    flight::restUnlessNearBird(fruit, wakeReach, fruit.isVisible);
  }
}

}  // namespace

// Works out the centres of a ring's sensors from its front half. With class 2, a height of 100 and
// the front at (200, 160), x is 187, the edges lie at y 114 and 206, and the gate is 70 high
// around y 159, which leaves it clear of both edges.
RingOutline ringOutline(const engine::Image& front, int sizeClass) {
  const EdgePlacement place = edgePlacement(sizeClass);
  const double halfH = front.height() / 2;
  const double x = front.x - place.offset;
  const double topY = front.y - halfH + place.inset;
  const double gateHeight = front.height() - gateShorterBy;
  return {.topEdge = {x, topY},
          .bottomEdge = {x, front.y + halfH - place.inset},
          .gate = {x, topY + gateHeight / 2 + gateBelowTopEdge},
          .gateHeight = gateHeight};
}

void makeSkyPair(engine::Display& display, ClassicCourse& course, const engine::GroupPtr& backGroup) {
  for (std::size_t i = 0; i < course.skyPair.size(); ++i) {
    course.skyPair[i] = makeCentred(display, "sky2.png", screenW / 2 + screenW * double(i), screenH / 2);
    backGroup->insert(course.skyPair[i]);
  }
}

void makeRingPool(engine::Engine& engine, ClassicCourse& course, std::vector<engine::ObjectPtr>& looseObjects) {
  for (int i = 0; i < poolRings; ++i) {
    const RingSetUp& setUp = ringSetUps[std::size_t(i)];
    PoolRing& ring = course.ringPool[std::size_t(i)];
    const bool moving = i < movingRings;
    // Rings 5 and 6 stand 30 px right of rings 2 and 3.
    const double backX = moving ? movingRingBackX[std::size_t(i)] : movingRingBackX[std::size_t(i - 3)] + 30;
    const double y = moving ? engine.device().random(lowestRingY, highestRingY) : fixedRingY;
    ring.back = makeCentred(engine.display(), setUp.back, backX, y);
    ring.front = makeCentred(engine.display(), setUp.front, backX + setUp.frontOffset, y);
    if (moving) {
      const bool up = engine.device().random(1, 2) == 1;
      for (const ImagePtr& half : {ring.back, ring.front}) {
        fieldsOf(*half).isMoving = true;
        fieldsOf(*half).dirUp = up;
      }
    }
    ring.gate = flight::makeSensor(engine, ring.front->x, ring.front->y, gateWidth,
                                   ring.front->height() - gateShorterBy, setUp.gateId);
    fieldsOf(*ring.gate).isHit = false;
    looseObjects.push_back(ring.gate);
  }
  const engine::Image& lastFront = *course.ringPool.back().front;
  course.goalSensor = flight::makeSensor(engine, lastFront.x + 100, -800, 20, 2000, ids::goal);
  for (PoolRing& ring : course.ringPool) {
    ring.topEdge = flight::makeSensor(engine, -100, -100, edgeSize, edgeSize, ids::ringEdge);
    fieldsOf(*ring.topEdge).size = sizeClassOfWidth(ring.front->width());
    ring.bottomEdge = flight::makeSensor(engine, -100, -100, edgeSize, edgeSize, ids::ringEdge);
  }
  // Nothing starts within the bird's reach, and the goal never comes near.
  for (PoolRing& ring : course.ringPool)
    for (const RectPtr& sensor : {ring.gate, ring.topEdge, ring.bottomEdge}) flight::restUnlessNearBird(*sensor, wakeReach);
  flight::restUnlessNearBird(*course.goalSensor, wakeReach);
}

void makeFruitPool(engine::Engine& engine, ClassicCourse& course) {
  for (std::size_t i = 0; i < fruitSetUps.size(); ++i) {
    const FruitSetUp& setUp = fruitSetUps[i];
    ImagePtr fruit = engine.display().newImage(setUp.image, 0, 0);
    fruit->setReferencePoint(engine::ReferencePoint::bottomCenter);
    fruit->x = setUp.x;
    fruit->y = setUp.bottom;
    fieldsOf(*fruit).myName = setUp.name;
    fieldsOf(*fruit).dx = fruitSpeedFactor;
    engine.physics().addBody(fruit, engine::BodyType::kinematicBody, {.isSensor = true});
    flight::restUnlessNearBird(*fruit, wakeReach);
    course.fruitPool[i] = fruit;
  }
  course.scrollRate = fieldsOf(*course.fruitPool[0]).dx * timeToPixels;
  course.missLine = screenW / 3 - 20;
}

void scrollClassic(flight::RunState& run, ClassicCourse& course, ClassicCounters& counters,
                   const engine::FrameEvent& event) {
  const double dt = event.time - course.lastFrameTime;
  course.lastFrameTime = event.time;
  scrollSky(course);

  for (int number = 1; number <= course.activeRings; ++number) {
    PoolRing& ring = course.ringPool[std::size_t(number - 1)];
    moveRing(ring, -course.scrollRate * dt, 0);
    if (fieldsOf(*ring.front).isMoving) swing(ring);
    if (ring.front->x + ring.front->width() < 0) recycle(run.engine.device(), counters.ringCount, number, ring);
  }
  for (int number = 1; number <= course.activeRings; ++number) {
    PoolRing& ring = course.ringPool[std::size_t(number - 1)];
    const RingOutline outline = ringOutline(*ring.front, int(fieldsOf(*ring.topEdge).size));
    placeSensors(ring, outline);
    if (outline.gate.x < course.missLine && !fieldsOf(*ring.gate).isHit) countMissedRing(run, counters, ring);
  }
  widenWindow(course, counters.ringCount);
  scrollFruit(run.engine.device(), course, dt);
}

}  // namespace classic
