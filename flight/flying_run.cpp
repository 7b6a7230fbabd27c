/*
 * Takes one run from set-up through play to release. The make calls fill the shared RunState, and
 * waitForStart comes after makeLayers and makeBird because it uses their group and bird. The start
 * touch turns isPlaying on and hands the frame pass and the touches to PlaySession, while the
 * bird's contacts go to the scene's dispatch. The first gameOver turns isPlaying off, after which
 * further calls and touches have no effect.
 */
#include "flight/flying_run.h"

namespace flight {

void FlyingRun::makeLayers() {
  engine::Display& display = state_.engine.display();
  RunLayers& layers = state_.layers;
  // The loop goes through pointers so that the new groups land in the shared layers and not in
  // copies.
  for (engine::GroupPtr* group : {&layers.sceneGroup, &layers.backGroup, &layers.overlayGroup})
    *group = display.newGroup();
}

void FlyingRun::holdPhysics() {
  engine::Physics& physics = state_.engine.physics();
  physics.start();
  physics.pause();
  physics.setGravity(0, scene_.flight.gravityY);
}

void FlyingRun::makeHud(const HudLayout& layout) {
  const Hud hud = flight::makeHud(state_.engine.display(), state_.layers.backGroup, layout, state_.game.state.gameMode,
                                  counters_.crowdRating);
  state_.flyUpHint = hud.flyUpHint;
  state_.bonusText = hud.bonusText;
  state_.starImages = hud.starImages;
}

void FlyingRun::makeGroundAndSky() {
  // The bounds are in no group, so removing the groups would not reach them; removeLooseObjects
  // does.
  for (const auto& bound : flight::makeGroundAndSky(state_.engine, scene_.flight.bounds)) state_.looseObjects.push_back(bound);
}

void FlyingRun::makeBird(const engine::GroupPtr& group) {
  state_.playerBird = makePlayerBird(state_.engine, group, scene_.flight.bird);
  state_.flight.setBird(state_.playerBird, state_.sounds.flapping);
}

void FlyingRun::waitForStart() {
  state_.playerBird->setCollisionListener([this](engine::CollisionEvent& event) { onBirdCollision(event); });
  state_.gameOver = [this](bool won) { gameOver(won); };
  startOverlay_ = makeStartOverlay(state_.engine, state_.layers.backGroup, scene_.startOverlay, state_.sounds.click,
                                   state_.game.config, [this](engine::TouchEvent& event) { startLevel(event); });
  state_.play.listenForKeys([this](engine::TouchEvent& event) { startLevel(event); });
}

// Before the start waitingForStart is true, during play only playing is, and after the end both
// are false. The bird must already exist, and the lists of course objects are left empty.
PlayerView FlyingRun::playerView() const {
  PlayerView view;
  view.waitingForStart = !started_;
  view.playing = state_.isPlaying;
  view.birdY = state_.playerBird->y;
  return view;
}

void FlyingRun::startLevel(const engine::TouchEvent& event) {
  // The start touch only starts: its release neither glides nor counts.
  startOverlay_.dismiss(state_.engine.input(), event);
  started_ = true;
  // Set before play.start, because onScreenTouch turns touches away while this is false.
  state_.isPlaying = true;
  if (scene_.onStart) scene_.onStart();
  state_.play.start(state_.sounds.music, scene_.coursePass,
                    [this](engine::TouchEvent& touch) { return onScreenTouch(touch); });
}

bool FlyingRun::onScreenTouch(const engine::TouchEvent& event) {
  if (!state_.isPlaying) return false;
  switch (event.phase) {
    case engine::TouchPhase::began: state_.flight.press(); break;
    case engine::TouchPhase::ended:
    // A cancelled touch counts as a release; otherwise the flap force would stay on with no finger
    // down.
    case engine::TouchPhase::cancelled:
      if (scene_.onRelease) scene_.onRelease();
      state_.flight.release();
      break;
    case engine::TouchPhase::moved: break;
  }
  return true;
}

// A run ends once: the first call decides whether it is won.
void FlyingRun::gameOver(bool won) {
  if (!state_.isPlaying) return;
  // Cleared first, so a crash and an eighth boo close together end the run once and schedule the
  // results once.
  state_.isPlaying = false;
  state_.play.end(won, state_.timers, [this, won] { scene_.showResults(won); });
}

// The bird's collision listener: at every contact it begins, the scene's row
// for what it met, then five paying gates in a row raise the crowd rating.
void FlyingRun::onBirdCollision(const engine::CollisionEvent& event) {
  if (event.phase != engine::CollisionPhase::began) return;
  const int die = state_.engine.device().random(1, 6);
  scene_.dispatch(event.other, die);
  // Checked after dispatch, so a row that brings the streak to five is rewarded at this same
  // contact.
  state_.crowd(counters_).raiseRatingAfterStreak();
}

void FlyingRun::unloadMe(const std::function<void()>& removeObjects, int lastChannel) {
  // Listeners go first, so no frame pass or touch meets objects already removed. The channel loop
  // below includes its limit: a lastChannel of 17 stops 18 channels.
  state_.play.release();
  removeObjects();
  state_.timers.cancelAll();
  for (int channel = 0; channel <= lastChannel; ++channel) state_.engine.audio().stop(channel);
}

void FlyingRun::removeLooseObjects() {
  for (const engine::ObjectPtr& object : state_.looseObjects) object->removeSelf();
}

void later(RunState& state, double delayMs, std::function<void()> row) {
  // The scene's timers hold the row, so unloadMe cancels it if still pending. The end of the run
  // does not, so a row can act after it.
  state.timers.start(delayMs, [row = std::move(row)](const engine::TimerEvent&) { row(); });
}

void crash(RunState& state, const CrashEffect& effect) {
  // Kept with the loose objects so that the release removes it along with the ground and sky.
  state.looseObjects.push_back(showCrash(state.engine, state.timers, *state.playerBird, state.sounds.poof, effect));
  state.gameOver(false);
}

}  // namespace flight
