#include "level_scene/bird_collisions.h"

#include "courses/course_geometry.h"
#include "flight/flight_hud.h"
#include "flight/score_effects.h"
#include "flight/sound_channels.h"
#include "game_core/object_fields.h"
#include "level_scene/course_stream.h"
#include "level_scene/level_hud.h"

namespace level_scene {

using game_core::fieldsOf;

namespace {

constexpr double rowDelayMs = 1;
constexpr double gateDelayMs = 2;
constexpr flight::CrashEffect crashEffect{.poofChannel = 6, .fadeDelayMs = 400, .fadeMs = 1000};
// Levels 9 to 12 play the poof on a channel of its own, clear of the cannon booms.
constexpr flight::CrashEffect cannonLevelCrashEffect{.poofChannel = 3, .fadeDelayMs = 400, .fadeMs = 1000};

struct Fruit {
  int channel;
  int points;
};

Fruit fruitOf(int id) {
  switch (id) {
    case ids::strawberry: return {8, 15};
    case ids::banana: return {9, 10};
    case ids::cherries: return {10, 25};
    default: return {11, 20};
  }
}

void floatScoreText(LevelState& state, int points, double left, double top, int size, engine::Point drift) {
  state.looseObjects.push_back(flight::floatScoreText(state.engine, points, left, top, size, drift));
}

void crash(LevelState& state) {
  state.looseObjects.push_back(flight::showCrash(state.engine, state.timers, *state.playerBird, state.sounds.poof,
                                                 state.cannonLevel() ? cannonLevelCrashEffect : crashEffect));
  state.gameOver(false);
}

void payGate(LevelState& state, int index, int die) {
  engine::Rect& gate = *state.stream.gateSensors[index];
  fieldsOf(gate).isHit = true;
  if (const int payout = courses::ringPayout(int(fieldsOf(gate).size))) {
    floatScoreText(state, payout, state.playerBird->x, state.playerBird->y - 50, 18, {250, 130});
    state.run.ringBonus += payout;
    updateBonusText(state);
    state.engine.audio().play(state.sounds.whoosh, {.channel = flight::channels::whoosh});
    state.run.ringStreak += 1;
  }
  if (die == 6) state.engine.audio().play(state.sounds.applause, {.channel = flight::channels::applause});
}

void eatFruit(LevelState& state, const engine::DisplayObject& fruitBody) {
  const Fruit fruit = fruitOf(fieldsOf(fruitBody).id);
  state.engine.audio().play(state.sounds.chomp, {.channel = fruit.channel});
  state.playerBird->prepare("eating");
  state.playerBird->play();
  const engine::ObjectPtr& eaten = state.stream.courseObjects[fieldsOf(fruitBody).blockId];
  if (eaten) {
    eaten->isVisible = false;
    floatScoreText(state, fruit.points, eaten->x, eaten->y, 16, {60, 60});
  }
  state.run.fruitScore += fruit.points;
}

void speedUp(LevelState& state, const SpeedBoost& boost) {
  state.timers.start(rowDelayMs, [&state, extra = boost.extra](const engine::TimerEvent&) {
    state.engine.audio().play(state.sounds.speedBoost, {.channel = flight::channels::boos});
    state.stream.scrollSpeed += extra;
  });
  if (boost.lastsMs > 0)
    state.timers.start(boost.lastsMs, [&state](const engine::TimerEvent&) { state.stream.scrollSpeed = startScrollSpeed; });
}

void cheerAndEat(LevelState& state) {
  state.engine.audio().play(state.sounds.crowdCheer, {.channel = flight::channels::levelUp});
  state.playerBird->prepare("eating");
  state.playerBird->play();
}

void later(LevelState& state, double delayMs, std::function<void()> row) {
  state.timers.start(delayMs, [row = std::move(row)](const engine::TimerEvent&) { row(); });
}

void dispatch(LevelState& state, const engine::ObjectPtr& other, int die) {
  const game_core::ObjectFields& fields = fieldsOf(*other);
  const int id = fields.id;
  if (id == ids::ringEdge) {
    crash(state);
  } else if (id >= ids::firstGate && id <= ids::lastGate) {
    later(state, gateDelayMs, [&state, index = id - ids::gateOffset, die] { payGate(state, index, die); });
  } else if (id >= ids::banana && id <= ids::cherries) {
    later(state, rowDelayMs, [&state, other] { eatFruit(state, *other); });
  } else if (id >= ids::speedUp1 && id <= ids::speedUp3) {
    speedUp(state, speedBoosts[std::size_t(id - ids::speedUp1)]);
  } else if (id == ids::cannonBall || id == ids::cannon) {
    later(state, rowDelayMs, [&state] { crash(state); });
  } else if (id == ids::stageMarker) {
    later(state, rowDelayMs, [&state, marker = fields.blockId] {
      state.engine.trace().event("stage", {{"segment", courses::segmentOfObject(state.course, marker)}});
      cheerAndEat(state);
      state.stream.scrollSpeed = startScrollSpeed;
    });
  } else if (id == ids::finishLine) {
    later(state, rowDelayMs, [&state] {
      cheerAndEat(state);
      state.gameOver(true);
    });
  } else if (fields.myName == "ground") {
    later(state, rowDelayMs, [&state] { flight::showFlyUpHint(state.engine, state.flyUpHint); });
  }
}

}  // namespace

void onBirdCollision(LevelState& state, const engine::CollisionEvent& event) {
  if (event.phase != engine::CollisionPhase::began) return;
  const int die = state.engine.device().random(1, 6);
  dispatch(state, event.other, die);
  state.crowd().raiseRatingAfterStreak();
}

}  // namespace level_scene
