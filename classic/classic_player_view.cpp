/*
 * Describes the classic course as the player sees it: playerView starts from what the shared run
 * reports and adds the rings and fruit on screen, while flightFeel hands out constants fixed at
 * compile time. Ring boxes are worked out through ringOutline from where the front half stands
 * now, not read from the sensors' own positions.
 */
#include "classic/classic_course.h"
#include "classic/classic_scene.h"
#include "flight/flight_feel.h"
#include "flight/player_bird.h"
#include "game_core/object_fields.h"

namespace classic {

namespace {

constexpr double screenW = engine::Display::contentWidth;
// The course moves 0.12 px a millisecond: 4 px a frame.
constexpr double scrollPerFrame = fruitSpeedFactor * timeToPixels * 1000 / engine::Clock::framesPerSecond;

// Classic flight as a player learns it by feel.
constexpr flight::FlightFeel classicFeel = [] {
  flight::FlightFeel feel = flight::flightFeelOf(flightSetUp);
  feel.startScrollSpeed = scrollPerFrame;
  feel.fruitReachX = 16;
  feel.fruitReachY = 20;
  return feel;
}();

flight::Box boxAround(engine::Point centre, double w, double h) {
  return {centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2};
}

// Takes x as the object's middle. One that only touches an edge is out: 40 px wide at x = -20, its
// right side is at 0.
bool onScreen(const engine::DisplayObject& object) {
  const double halfW = object.width() / 2;
  return object.x - halfW < screenW && object.x + halfW > 0;
}

}  // namespace

flight::PlayerView ClassicScene::playerView() const {
  flight::PlayerView view = run_.playerView();
  const ClassicCourse& course = state_.course;
  // Pool rings beyond `activeRings` are not reported. Ring 2 after 3 laps gets index 2 + 6 * 3 =
  // 20, which no other ring or lap shares.
  for (int number = 1; number <= course.activeRings; ++number) {
    const PoolRing& ring = course.ringPool[std::size_t(number - 1)];
    if (!onScreen(*ring.front)) continue;
    const RingOutline outline = ringOutline(*ring.front, int(game_core::fieldsOf(*ring.topEdge).size));
    // A ring that comes back from the left is a new ring to the player.
    view.rings.push_back({.index = number + poolRings * ring.laps,
                          .topEdge = boxAround(outline.topEdge, edgeSize, edgeSize),
                          .bottomEdge = boxAround(outline.bottomEdge, edgeSize, edgeSize),
                          .gate = boxAround(outline.gate, gateWidth, outline.gateHeight)});
  }
  // The point reported lies half the fruit's height above its y; hidden fruit are skipped wherever
  // they are.
  for (const ImagePtr& fruit : course.fruitPool)
    if (fruit->isVisible && onScreen(*fruit)) view.fruit.push_back({fruit->x, fruit->y - fruit->height() / 2});
  return view;
}

const flight::FlightFeel& ClassicScene::flightFeel() const { return classicFeel; }

}  // namespace classic
