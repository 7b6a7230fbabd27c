/*
 * Creates the bird and the bounds of its flight, and turns screen touches into flapping and
 * gliding. makeBird must run before play starts, because onScreenTouch drives the same flight
 * object that it gives the bird to.
 */
#include "level_scene/bird_flight.h"

#include <string>

namespace level_scene {

namespace {

void countTap(LevelState& state) {
  state.run.tapCount += 1;
  state.tapsText->setText("Taps:" + std::to_string(state.run.tapCount));
}

}  // namespace

void makeBird(LevelState& state) {
  state.playerBird = flight::makePlayerBird(state.engine, state.layers.birdGroup, birdShape);
  state.flight.setBird(state.playerBird, state.sounds.flapping);
}

void makeGroundAndSky(LevelState& state) {
  for (const auto& bound : flight::makeGroundAndSky(state.engine, flightBounds)) state.looseObjects.push_back(bound);
}

bool onScreenTouch(LevelState& state, const engine::TouchEvent& event) {
  if (!state.isPlaying) return false;
  switch (event.phase) {
    case engine::TouchPhase::began: state.flight.press(); break;
    // A cancelled touch is handled as a release; otherwise the bird would go on as if still
    // pressed.
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
      countTap(state);
      state.flight.release();
      break;
    case engine::TouchPhase::moved: break;
  }
  return true;
}

}  // namespace level_scene
