#pragma once

#include "engine/engine.h"
#include "flight/flight_control.h"
#include "flight/scene_timers.h"
#include "game_core/game.h"

#include <functional>
#include <optional>

namespace flight {

// The play of one run, from the start touch to the end and the release: the
// course's per-frame pass, the screen's touch handler, physics and music.
class PlaySession {
 public:
  PlaySession(game_core::Game& game, FlightControl& flight) : game_(game), flight_(flight) {}
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // The start touch: physics runs, the level music loops on channel 5 when
  // "musicOn.txt" reads 1, and from then on `coursePass` runs every frame and
  // `onScreenTouch` hears the screen's touches.
  void start(const engine::SoundHandle& music, engine::FrameListener coursePass, engine::TouchListener onScreenTouch);
  // The end of a run: the course stops, a finger down no longer lifts the
  // bird and no touch flaps it again, physics pauses, a followed house-ad
  // link is reloaded, and `showResults` runs 900 ms later.
  void end(bool won, SceneTimers& timers, std::function<void()> showResults);
  // The scene's release: physics stops and every listener of the run goes.
  void release();

 private:
  void removeListeners();

  game_core::Game& game_;
  FlightControl& flight_;
  std::optional<engine::ListenerId> coursePass_, screenTouch_;
};

}  // namespace flight
