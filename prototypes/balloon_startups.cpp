/*
 * Registers two start-up functions, each of which builds a BalloonWorld with its own flight
 * constants. Both start physics before build() adds bodies, and call listen() after it because the
 * handlers use the objects made there. The world outlives the function that made it through the
 * shared pointer the listeners hold.
 */
#include "prototypes/balloon_startups.h"

#include "engine/engine.h"
#include "game_core/scene_names.h"
#include "prototypes/balloon_world.h"

#include <memory>
#include <string>

namespace prototypes {

namespace {

constexpr BalloonFlight main2Flight{.circleForce = 10, .circleForceAtBalloon = true, .circleDamping = 5};
constexpr BalloonFlight main3Flight{.circleForce = 9.3, .circleForceAtBalloon = false, .circleDamping = 1.3};

constexpr double counterLeft = 115, counterTop = 105;
constexpr double counterStepMs = 500;
// Fifty firings 500 ms apart take 25 seconds.
constexpr int counterFirings = 50;

// A black "0" that counts its own timer's firings, twice a second, fifty times.
void makeCounter(engine::Engine& engine, int size) {
  auto counter = engine.display().newText("0", counterLeft, counterTop, "ArialRoundedMTBold", size);
  counter->color = {0, 0, 0, 255};
  engine.timers().performWithDelay(
      counterStepMs, counter,
      [&engine](engine::DisplayObject& object, const engine::TimerEvent& event) {
        // The timer hands the counter back as its base type; the cast holds because the object
        // passed to this timer is the text made above.
        static_cast<engine::Text&>(object).setText(std::to_string(event.count));
        engine.device().console("Table listener called " + std::to_string(event.count) + " time(s)");
      },
      counterFirings);
}

void startMain2(engine::Engine& engine) {
  engine.device().hideStatusBar();
  engine::GroupPtr root = engine.display().newGroup();
  root->insert(engine.scenes().view());
  engine.scenes().gotoScene(game_core::scenes::loadMainMenu);
  // Made after the scenes' view, directly on the stage: drawn above the scenes.
  auto world = std::make_shared<BalloonWorld>(engine, main2Flight);
  BalloonWorld::startPhysics(engine);
  world->build();
  BalloonWorld::listen(world);
}

void startMain3(engine::Engine& engine) {
  auto world = std::make_shared<BalloonWorld>(engine, main3Flight);
  BalloonWorld::startPhysics(engine);
  // Made before build(), so it lies beneath the sky and everything else there; the size 50 counter
  // is made last and is drawn on top.
  makeCounter(engine, 160);
  engine.device().hideStatusBar();
  world->build();
  BalloonWorld::listen(world);
  makeCounter(engine, 50);
}

}  // namespace

void registerBalloonStartups(engine::Engine& engine) {
  engine.registerStartup("main2", startMain2);
  engine.registerStartup("main3", startMain3);
}

}  // namespace prototypes
