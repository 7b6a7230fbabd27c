#pragma once

#include "engine/engine.h"
#include "engine/sprite.h"
#include "flight/crowd_rating.h"
#include "flight/flight_control.h"
#include "flight/play_session.h"
#include "flight/scene_timers.h"
#include "game_core/game.h"

#include <functional>
#include <memory>
#include <vector>

namespace flight {

// The display groups every flying scene makes first, bottom to top; each
// scene makes its own above them.
struct RunLayers {
  engine::GroupPtr sceneGroup, backGroup, overlayGroup;
};

// The sounds both flying scenes load, each scene in its own order.
struct RunSounds {
  CrowdSounds crowd;
  engine::SoundHandle flapping, music, poof, chomp, whoosh, applause, youLose, coinLoop, click;
};

// What one visit of a flying scene shares between its parts, whichever the
// scene: the groups, the sounds, the timers, the HUD texts, the bird and its
// flight, and whether the run is on.
struct RunState {
  RunState(game_core::Game& game, double flapForce)
      : engine(game.engine), game(game), timers(game.engine.timers()), flight(game.engine, flapForce) {}
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // The crowd of the run, with the scene's counters.
  Crowd crowd(CrowdCounters& counters) { return {engine, starImages, counters, sounds.crowd}; }

  engine::Engine& engine;
  game_core::Game& game;
  RunLayers layers;
  RunSounds sounds;
  SceneTimers timers;
  bool isPlaying = false;

  StarImages starImages;
  std::shared_ptr<engine::Text> bonusText, flyUpHint;
  std::shared_ptr<engine::Sprite> playerBird;
  FlightControl flight;
  PlaySession play{game, flight};
  // Objects the scene keeps outside its groups: the ground and sky, crash
  // poofs and floating score texts, and what the course adds.
  std::vector<engine::ObjectPtr> looseObjects;

  std::function<void(bool won)> gameOver;
};

}  // namespace flight
