/*
 * Ties the endless course to the shared flying run: the constructor hands `run_` the callbacks for
 * start, frame pass, contacts and results, and newScene builds the layers, HUD, pools and
 * playfield before it waits for the start touch. All parts work on the one `state_`, which belongs
 * to the scene, so a new scene object starts with fresh counters and a fresh course. unloadMe
 * takes it all down again through removeObjects.
 */
#include "classic/classic_scene.h"

#include "classic/classic_collisions.h"
#include "classic/classic_course.h"
#include "classic/classic_hud.h"

namespace classic {

namespace {

constexpr int lastSceneChannel = 17;
constexpr flight::StartOverlayLayout startOverlayLayout{.tipTop = 225, .videoCentreY = 280};

}  // namespace

// Members are made in the order they are declared, so `state_` and `results_` exist before `run_`,
// whose callbacks use them. The callbacks capture `this`, so the scene must stay at one address.
ClassicScene::ClassicScene(game_core::Game& game)
    : state_(game),
      run_(state_, state_.run,
           {.flight = flightSetUp,
            .startOverlay = startOverlayLayout,
            .onStart =
                [this] {
                  // Sets the starting point for the first pass; without it, the time spent waiting
                  // for the touch would count as frame time and the course would jump.
                  state_.course.lastFrameTime = state_.engine.clock().timeMs();
                  startTimeCounter(state_);
                },
            .coursePass =
                [this](const engine::FrameEvent& frame) { scrollClassic(state_, state_.course, state_.run, frame); },
            .onRelease = {},
            .dispatch = [this](const engine::ObjectPtr& other, int die) { dispatchContact(state_, other, die); },
            .showResults = [this](bool won) { results_.showResults(won); }}) {}

void ClassicScene::loadSounds() {
  engine::Audio& audio = state_.engine.audio();
  flight::RunSounds& s = state_.sounds;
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
  const engine::GroupPtr& playfield = state_.playfieldGroup;
  ClassicCourse& course = state_.course;
  playfield->insert(course.goalSensor);
  for (const PoolRing& ring : course.ringPool) playfield->insert(ring.back);
  for (const ImagePtr& fruit : course.fruitPool) playfield->insert(fruit);
  // The bird is made here rather than with the pools because its place in the drawing order is
  // between the backs and the fronts.
  run_.makeBird(playfield);
  for (const PoolRing& ring : course.ringPool) playfield->insert(ring.front);
  for (const PoolRing& ring : course.ringPool) {
    playfield->insert(ring.topEdge);
    playfield->insert(ring.bottomEdge);
  }
  state_.engine.display().stage()->toFront(*playfield);
}

engine::GroupPtr ClassicScene::newScene() {
  run_.makeLayers();
  state_.playfieldGroup = state_.engine.display().newGroup();
  run_.holdPhysics();

  // The sky goes into backGroup before the time counter, which would otherwise be hidden behind
  // it.
  makeSkyPair(state_.engine.display(), state_.course, state_.layers.backGroup);
  run_.makeHud(hudLayout);
  makeTimeCounter(state_);
  loadSounds();
  makeRingPool(state_.engine, state_.course, state_.looseObjects);
  makeFruitPool(state_.engine, state_.course);
  run_.makeGroundAndSky();
  // Needs both pools filled, as it inserts their images without checking for null.
  fillPlayfield();
  run_.waitForStart();
  return state_.layers.sceneGroup;
}

// Empties the groups first, then removes the loose objects, and removes the groups themselves
// last. `sceneGroup` is not touched here.
void ClassicScene::removeObjects() {
  const flight::RunLayers& layers = state_.layers;
  for (const engine::GroupPtr& group : {layers.backGroup, state_.playfieldGroup, layers.overlayGroup})
    group->removeChildren();
  run_.removeLooseObjects();
  for (const engine::GroupPtr& group : {layers.backGroup, layers.overlayGroup, state_.playfieldGroup})
    group->removeSelf();
}

void ClassicScene::unloadMe() {
  // removeObjects is passed as a callback, so the shared run decides when in its own unloading the
  // course goes.
  run_.unloadMe([this] { removeObjects(); }, lastSceneChannel);
}

}  // namespace classic
