/*
 * Joins the shared flying run to one course level. The constructor hands the run its callbacks,
 * newScene builds layers, HUD, sounds, course and bird in that order, and unloadMe takes them down
 * again. During play the run calls back to scroll the course, count taps, handle contacts and show
 * the results, and all of these work on the one LevelState held by the scene.
 */
#include "level_scene/level_scene.h"

#include "level_scene/bird_collisions.h"
#include "level_scene/course_stream.h"
#include "level_scene/level_hud.h"

namespace level_scene {

namespace {

// The boo count a run starts with, by mode. The boo message on the results screen depends on the
// count reaching boosToLose, so a taps run starts three boos nearer to it than a points run.
constexpr int pointsModeBoos = 4;
constexpr int tapsModeBoos = 7;
constexpr flight::StartOverlayLayout startOverlayLayout{.tipTop = 205, .videoCentreY = 245};

}  // namespace

// The callbacks capture this, so the scene must stay at the same address for as long as the run
// may call them.
LevelScene::LevelScene(game_core::Game& game, const courses::Course& course)
    : state_(game, course),
      run_(state_, state_.run,
           {.flight = flightSetUp,
            .startOverlay = startOverlayLayout,
            .onStart = {},
            .coursePass = [this](const engine::FrameEvent&) { scrollCourse(state_); },
            .onRelease = [this] { countTap(state_); },
            .dispatch = [this](const engine::ObjectPtr& other, int die) { dispatchContact(state_, other, die); },
            .showResults = [this](bool won) { results_.showResults(won); }}) {}

void LevelScene::enter() { state_.game.state.currLevel = state_.level; }

void LevelScene::makeCourseLayers() {
  engine::Display& display = state_.engine.display();
  CourseLayers& layers = state_.courseLayers;
  // Creation order is stacking order: the bird's group comes after the back halves of the rings
  // and before the front halves, which makes the bird appear to fly through them.
  for (engine::GroupPtr* group : {&layers.ringBackGroup, &layers.itemGroup, &layers.birdGroup, &layers.ringFrontGroup})
    *group = display.newGroup();
}

void LevelScene::loadSounds() {
  engine::Audio& audio = state_.engine.audio();
  flight::RunSounds& s = state_.sounds;
  CourseSounds& c = state_.courseSounds;
  s.crowd.boo02 = audio.loadSound("boo02.wav");
  s.applause = audio.loadSound("applause1.wav");
  c.tada = audio.loadSound("tada.wav");
  s.youLose = audio.loadSound("youlose.wav");
  s.crowd.boo001 = audio.loadSound("boo001.wav");
  s.whoosh = audio.loadSound("whoosh1.wav");
  s.coinLoop = audio.loadSound("coinding4_wav.wav");
  s.crowd.levelUp = audio.loadSound("levelup4x_wav.wav");
  s.chomp = audio.loadSound("birdchompx_wav.wav");
  s.flapping = audio.loadSound("flappingwings1high4_wav.wav");
  s.click = audio.loadSound("click2.wav");
  c.crowdCheer = audio.loadSound("crowdcheer.wav");
  s.poof = audio.loadSound("poofSound.wav");
  c.speedBoost = audio.loadSound("speedsound1.wav");
  s.music = audio.loadSound("sand_and_sun_loop3.wav");
  // On levels without cannons the handle keeps its default value, so a boom may only be played on
  // a cannon level.
  if (state_.cannonLevel()) c.cannonBoom = audio.loadSound("cannonBoom.wav");
}

engine::GroupPtr LevelScene::newScene() {
  run_.makeLayers();
  makeCourseLayers();
  run_.holdPhysics();

  makeBackdrop(state_);
  state_.run.booCount = state_.pointsMode() ? pointsModeBoos : tapsModeBoos;
  run_.makeHud(hudLayout);
  makeLevelTexts(state_);
  loadSounds();
  run_.makeGroundAndSky();

  // These two calls match the starting values in StreamState, oldestSegment 1 and newestSegment 2.
  // Change one and the other must follow.
  buildSegment(state_, 1);
  buildSegment(state_, 2);

  run_.makeBird(state_.courseLayers.birdGroup);
  run_.waitForStart();
  return state_.layers.sceneGroup;
}

// Empties the groups first, then removes what the stream and the run hold outside them, and
// removes the groups themselves last.
void LevelScene::removeObjects() {
  const flight::RunLayers& run = state_.layers;
  const CourseLayers& course = state_.courseLayers;
  for (const engine::GroupPtr& group : {run.backGroup, course.itemGroup, course.ringFrontGroup, course.ringBackGroup})
    group->removeChildren();
  removeRingSensors(state_.stream);
  // Index 0 is unused and holds null, so the check is needed on every run.
  for (const engine::ObjectPtr& object : state_.stream.courseObjects)
    if (object) object->removeSelf();
  run_.removeLooseObjects();
  for (const engine::GroupPtr& group : {course.birdGroup, run.overlayGroup}) group->removeChildren();
  for (const engine::GroupPtr& group : {run.backGroup, run.overlayGroup, course.ringBackGroup, course.itemGroup,
                                        course.birdGroup, course.ringFrontGroup})
    group->removeSelf();
}

// removeObjects goes in as a callback, so the run decides at which point of its own unloading the
// course objects are removed.
void LevelScene::unloadMe() {
  run_.unloadMe([this] { removeObjects(); }, engine::Audio::numberedChannels - 1);
}

}  // namespace level_scene
