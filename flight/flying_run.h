#pragma once

#include "flight/flight_hud.h"
#include "flight/player_bird.h"
#include "flight/player_view.h"
#include "flight/run_state.h"
#include "flight/score_effects.h"
#include "flight/start_overlay.h"

#include <functional>

namespace flight {

// What a flying scene makes different in the run it shares with the other.
struct RunScene {
  FlightSetUp flight;
  StartOverlayLayout startOverlay;
  // At the start touch, before play starts.
  std::function<void()> onStart;
  // Every frame of play.
  engine::FrameListener coursePass;
  // At every release of a finger during play, before the bird glides.
  std::function<void()> onRelease;
  // A contact the bird began, with the die rolled for it.
  std::function<void(const engine::ObjectPtr& other, int die)> dispatch;
  // 900 ms after the end.
  std::function<void(bool won)> showResults;
};

// One run of a flying scene, from its set-up through the start touch and the
// end to the release, with what the scene makes different left to `RunScene`.
class FlyingRun {
 public:
  FlyingRun(RunState& state, CrowdCounters& counters, RunScene scene)
      : state_(state), counters_(counters), scene_(std::move(scene)) {}
  FlyingRun(const FlyingRun&) = delete;
  FlyingRun& operator=(const FlyingRun&) = delete;

  // sceneGroup, backGroup and overlayGroup, in this order.
  void makeLayers();
  // Physics started and paused at once, with the scene's gravity: nothing
  // moves before the start touch.
  void holdPhysics();
  // The shared HUD in backGroup, showing the current rating.
  void makeHud(const HudLayout& layout);
  void makeGroundAndSky();
  void makeBird(const engine::GroupPtr& group);
  // The bird's collision listener, `gameOver`, the start overlay in backGroup
  // and the keys' finger, all waiting for the start touch.
  void waitForStart();

  // What a player sees of the run before the course: whether it waits for
  // the start touch, whether it is on, and the bird.
  PlayerView playerView() const;

  // The release: physics and the run's listeners stop, `removeObjects`
  // removes the scene's objects and groups in the scene's order, the pending
  // timers are cancelled and the channels 0 to `lastChannel` stopped.
  void unloadMe(const std::function<void()>& removeObjects, int lastChannel);
  // The objects the run keeps outside every group.
  void removeLooseObjects();

 private:
  void startLevel(const engine::TouchEvent& event);
  bool onScreenTouch(const engine::TouchEvent& event);
  void gameOver(bool won);
  void onBirdCollision(const engine::CollisionEvent& event);

  RunState& state_;
  CrowdCounters& counters_;
  const RunScene scene_;
  StartOverlay startOverlay_;
  bool started_ = false;
};

// A row of the collision handler that acts `delayMs` after the contact.
void later(RunState& state, double delayMs, std::function<void()> row);
// The bird crashes behind its poof and the run ends, lost.
void crash(RunState& state, const CrashEffect& effect);

}  // namespace flight
