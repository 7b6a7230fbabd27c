#pragma once

#include "engine/engine.h"
#include "flight/flight_control.h"
#include "flight/key_finger.h"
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

  // Before the run: Space and the Up arrow are a finger on the play area
  // (KeyFinger), whose press is a start touch for `startTouch`.
  void listenForKeys(std::function<void(engine::TouchEvent&)> startTouch);
  // The start touch: physics runs, the level music loops on channel 5 when
  // "musicOn.txt" reads 1, and from then on `coursePass` runs every frame and
  // `onScreenTouch` hears the screen's touches and the keys' finger.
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
  KeyFinger keyFinger_;
};

}  // namespace flight
