#include "level_scene/bird_flight.h"

#include <string>

namespace level_scene {

namespace {

constexpr int flappingChannel = 1;
constexpr double flapForce = -7;  // newtons, upward
constexpr double glideDamping = 1;

void applyFlapForce(LevelState& state) {
  engine::Sprite& bird = *state.playerBird;
  bird.body()->applyForce(0, flapForce, bird.x, bird.y);
}

void startFlapping(LevelState& state) {
  state.engine.audio().play(state.sounds.flapping, {.channel = flappingChannel, .loops = -1});
  state.playerBird->prepare("flapping");
  state.playerBird->play();
  // Several fingers down still lift the bird with one force.
  if (!state.flapListener)
    state.flapListener = state.engine.runtime().addFrameListener([&state](const engine::FrameEvent&) { applyFlapForce(state); });
}

void startGliding(LevelState& state) {
  state.run.tapCount += 1;
  state.tapsText->setText("Taps:" + std::to_string(state.run.tapCount));
  state.engine.audio().stop(flappingChannel);
  stopFlapForce(state);
  state.playerBird->body()->setLinearDamping(glideDamping);
  state.playerBird->prepare("gliding");
  state.playerBird->play();
  state.playerBird->pause();
}

std::shared_ptr<engine::Rect> makeBound(LevelState& state, double top, engine::Color fill, engine::BodyOptions options,
                                        const char* name) {
  auto bound = state.engine.display().newRect(0, top, engine::Display::contentWidth, 90);
  bound->fill = fill;
  bound->myName = name;
  state.engine.physics().addBody(bound, engine::BodyType::staticBody, options);
  state.looseObjects.push_back(bound);
  return bound;
}

}  // namespace

void makeBird(LevelState& state) {
  engine::Display& display = state.engine.display();
  auto sheet = display.newSpriteSheet("tweetsheet4.png", 72, 44);
  auto set = display.newSpriteSet(sheet, 1, 5);
  set->addSequence("flapping", 1, 4, 210, 0);
  set->addSequence("gliding", 1, 1, 100, 1);
  set->addSequence("wingsout", 1, 1, 100, 1);
  set->addSequence("eating", 2, 1, 500, 1);
  set->addSequence("diving", 4, 1, 100, 1);

  state.playerBird = display.newSprite(set);
  state.playerBird->x = birdX;
  state.playerBird->y = 45;
  state.playerBird->myName = "ball";
  state.layers.birdGroup->insert(state.playerBird);
  engine::Body& body =
      state.engine.physics().addBody(state.playerBird, engine::BodyType::dynamicBody, {.density = 0.3, .radius = 15});
  body.setFixedRotation(true);
}

void makeGroundAndSky(LevelState& state) {
  makeBound(state, 340, {49, 90, 24, 255}, {.density = 0.2, .friction = 5.8, .bounce = 0.1}, "ground");
  makeBound(state, -110, {0, 0, 240, 255}, {.density = 1, .friction = 0, .bounce = 0}, "sky");
}

bool onScreenTouch(LevelState& state, const engine::TouchEvent& event) {
  if (!state.isPlaying) return false;
  switch (event.phase) {
    case engine::TouchPhase::began: startFlapping(state); break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled: startGliding(state); break;
    case engine::TouchPhase::moved: break;
  }
  return true;
}

void stopFlapForce(LevelState& state) {
  if (!state.flapListener) return;
  state.engine.runtime().removeFrameListener(*state.flapListener);
  state.flapListener.reset();
}

}  // namespace level_scene
