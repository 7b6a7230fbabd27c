#include "level_scene/level_scene.h"

#include "level_scene/bird_collisions.h"
#include "level_scene/bird_flight.h"
#include "level_scene/course_stream.h"

namespace level_scene {

namespace {

constexpr int pointsModeBoos = 4;
constexpr int tapsModeBoos = 7;
constexpr flight::StartOverlayLayout startOverlayLayout{.tipTop = 205, .videoCentreY = 245};

}  // namespace

void LevelScene::enter() { state_.game.state.currLevel = state_.level; }

void LevelScene::makeLayers() {
  engine::Display& display = state_.engine.display();
  LevelLayers& layers = state_.layers;
  for (engine::GroupPtr* group : {&layers.sceneGroup, &layers.backGroup, &layers.overlayGroup, &layers.ringBackGroup,
                                  &layers.itemGroup, &layers.birdGroup, &layers.ringFrontGroup})
    *group = display.newGroup();
}

void LevelScene::loadSounds() {
  engine::Audio& audio = state_.engine.audio();
  LevelSounds& s = state_.sounds;
  s.crowd.boo02 = audio.loadSound("boo02.wav");
  s.applause = audio.loadSound("applause1.wav");
  s.tada = audio.loadSound("tada.wav");
  s.youLose = audio.loadSound("youlose.wav");
  s.crowd.boo001 = audio.loadSound("boo001.wav");
  s.whoosh = audio.loadSound("whoosh1.wav");
  s.coinLoop = audio.loadSound("coinding4_wav.wav");
  s.crowd.levelUp = audio.loadSound("levelup4x_wav.wav");
  s.chomp = audio.loadSound("birdchompx_wav.wav");
  s.flapping = audio.loadSound("flappingwings1high4_wav.wav");
  s.click = audio.loadSound("click2.wav");
  s.crowdCheer = audio.loadSound("crowdcheer.wav");
  s.poof = audio.loadSound("poofSound.wav");
  s.speedBoost = audio.loadSound("speedsound1.wav");
  s.music = audio.loadSound("sand_and_sun_loop3.wav");
  if (state_.cannonLevel()) s.cannonBoom = audio.loadSound("cannonBoom.wav");
}

engine::GroupPtr LevelScene::newScene() {
  makeLayers();
  engine::Physics& physics = state_.engine.physics();
  physics.start();
  physics.pause();
  physics.setGravity(0, gravityY);

  makeBackdrop(state_);
  state_.run.booCount = state_.pointsMode() ? pointsModeBoos : tapsModeBoos;
  makeHud(state_);
  loadSounds();
  makeGroundAndSky(state_);

  buildSegment(state_, 1);
  buildSegment(state_, 2);

  makeBird(state_);
  state_.playerBird->setCollisionListener([this](engine::CollisionEvent& event) { onBirdCollision(state_, event); });
  state_.gameOver = [this](bool won) { gameOver(won); };

  startOverlay_ = flight::makeStartOverlay(state_.engine, state_.layers.backGroup, startOverlayLayout, state_.sounds.click,
                                           state_.game.config, [this](engine::TouchEvent& event) { startLevel(event); });
  state_.play.listenForKeys([this](engine::TouchEvent& event) { startLevel(event); });
  return state_.layers.sceneGroup;
}

void LevelScene::startLevel(const engine::TouchEvent& event) {
  // The start touch only starts: its release is not a tap.
  startOverlay_.dismiss(state_.engine.input(), event);
  started_ = true;
  state_.isPlaying = true;
  state_.play.start(
      state_.sounds.music, [this](const engine::FrameEvent&) { scrollCourse(state_); },
      [this](engine::TouchEvent& touch) { return onScreenTouch(state_, touch); });
}

void LevelScene::gameOver(bool won) {
  if (!state_.isPlaying) return;
  state_.isPlaying = false;
  state_.play.end(won, state_.timers, [this, won] { results_.showResults(won); });
}

void LevelScene::unloadMe() {
  engine::Engine& engine = state_.engine;
  state_.play.release();

  const LevelLayers& layers = state_.layers;
  for (const engine::GroupPtr& group : {layers.backGroup, layers.itemGroup, layers.ringFrontGroup, layers.ringBackGroup})
    group->removeChildren();
  removeRingSensors(state_);
  for (const engine::ObjectPtr& object : state_.stream.courseObjects)
    if (object) object->removeSelf();
  for (const engine::ObjectPtr& object : state_.looseObjects) object->removeSelf();
  for (const engine::GroupPtr& group : {layers.birdGroup, layers.overlayGroup}) group->removeChildren();
  for (const engine::GroupPtr& group : {layers.backGroup, layers.overlayGroup, layers.ringBackGroup, layers.itemGroup,
                                        layers.birdGroup, layers.ringFrontGroup})
    group->removeSelf();

  state_.timers.cancelAll();
  for (int channel = 0; channel < engine::Audio::numberedChannels; ++channel) engine.audio().stop(channel);
}

}  // namespace level_scene
