#include "classic/classic_scene.h"

#include "classic/classic_collisions.h"
#include "classic/classic_course.h"
#include "classic/classic_hud.h"

namespace classic {

namespace {

constexpr int lastSceneChannel = 17;
constexpr flight::StartOverlayLayout startOverlayLayout{.tipTop = 225, .videoCentreY = 280};

}  // namespace

void ClassicScene::makeLayers() {
  engine::Display& display = state_.engine.display();
  ClassicLayers& layers = state_.layers;
  for (engine::GroupPtr* group : {&layers.sceneGroup, &layers.backGroup, &layers.overlayGroup, &layers.playfieldGroup})
    *group = display.newGroup();
}

void ClassicScene::loadSounds() {
  engine::Audio& audio = state_.engine.audio();
  ClassicSounds& s = state_.sounds;
  s.flapping = audio.loadSound("flappingwings1high4_wav.wav");
  s.music = audio.loadSound("sand_and_sun_loop3.wav");
  s.poof = audio.loadSound("poofSound.wav");
  s.chomp = audio.loadSound("birdchompx_wav.wav");
  s.whoosh = audio.loadSound("whoosh1.wav");
  s.crowd.boo001 = audio.loadSound("boo001.wav");
  s.crowd.boo02 = audio.loadSound("boo02.wav");
  s.applause = audio.loadSound("applause1.wav");
  s.youLose = audio.loadSound("youlose.wav");
  s.crowd.levelUp = audio.loadSound("levelup4x_wav.wav");
  s.coinLoop = audio.loadSound("coinding4_wav.wav");
  s.click = audio.loadSound("click2.wav");
}

// Bottom to top: the goal, the ring backs, the fruit, the bird, the ring
// fronts and the ring edges, so that the bird flies between the halves.
void ClassicScene::fillPlayfield() {
  const engine::GroupPtr& playfield = state_.layers.playfieldGroup;
  ClassicCourse& course = state_.course;
  playfield->insert(course.goalSensor);
  for (const PoolRing& ring : course.ringPool) playfield->insert(ring.back);
  for (const ImagePtr& fruit : course.fruitPool) playfield->insert(fruit);
  state_.playerBird = flight::makePlayerBird(state_.engine, playfield, birdShape);
  state_.flight.setBird(state_.playerBird, state_.sounds.flapping);
  for (const PoolRing& ring : course.ringPool) playfield->insert(ring.front);
  for (const PoolRing& ring : course.ringPool) {
    playfield->insert(ring.topEdge);
    playfield->insert(ring.bottomEdge);
  }
  state_.engine.display().stage()->toFront(*playfield);
}

engine::GroupPtr ClassicScene::newScene() {
  makeLayers();
  engine::Physics& physics = state_.engine.physics();
  physics.start();
  physics.pause();
  physics.setGravity(0, gravityY);

  makeSkyPair(state_);
  makeClassicHud(state_);
  loadSounds();
  makeRingPool(state_);
  makeFruitPool(state_);
  for (const auto& bound : flight::makeGroundAndSky(state_.engine, flightBounds)) state_.looseObjects.push_back(bound);
  fillPlayfield();
  state_.playerBird->setCollisionListener([this](engine::CollisionEvent& event) { onBirdCollision(state_, event); });
  state_.gameOver = [this](bool won) { gameOver(won); };

  startOverlay_ = flight::makeStartOverlay(state_.engine, state_.layers.backGroup, startOverlayLayout, state_.sounds.click,
                                           state_.game.config, [this](engine::TouchEvent& event) { startLevel(event); });
  state_.play.listenForKeys([this](engine::TouchEvent& event) { startLevel(event); });
  return state_.layers.sceneGroup;
}

void ClassicScene::startLevel(const engine::TouchEvent& event) {
  // The start touch only starts: its release does not glide.
  startOverlay_.dismiss(state_.engine.input(), event);
  started_ = true;
  state_.isPlaying = true;
  state_.course.lastFrameTime = state_.engine.clock().timeMs();
  startTimeCounter(state_);
  state_.play.start(
      state_.sounds.music, [this](const engine::FrameEvent& frame) { scrollClassic(state_, frame); },
      [this](engine::TouchEvent& touch) { return onScreenTouch(touch); });
}

bool ClassicScene::onScreenTouch(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::began: state_.flight.press(); break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled: state_.flight.release(); break;
    case engine::TouchPhase::moved: break;
  }
  return true;
}

void ClassicScene::gameOver(bool won) {
  if (!state_.isPlaying) return;
  state_.isPlaying = false;
  state_.play.end(won, state_.timers, [this, won] { results_.showResults(won); });
}

void ClassicScene::unloadMe() {
  engine::Engine& engine = state_.engine;
  state_.play.release();

  const ClassicLayers& layers = state_.layers;
  for (const engine::GroupPtr& group : {layers.backGroup, layers.playfieldGroup, layers.overlayGroup})
    group->removeChildren();
  for (const engine::ObjectPtr& object : state_.looseObjects) object->removeSelf();
  for (const engine::GroupPtr& group : {layers.backGroup, layers.overlayGroup, layers.playfieldGroup})
    group->removeSelf();

  state_.timers.cancelAll();
  for (int channel = 0; channel <= lastSceneChannel; ++channel) engine.audio().stop(channel);
}

}  // namespace classic
