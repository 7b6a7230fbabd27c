/*
 * Turns a contact between the bird and another object into its effect on the run: a payment, a
 * change of speed, a crash or the finish. dispatchContact picks the row by the id in the object's
 * fields and, but for the ring edge, leaves the work to a timer that fires after the contact. Ids
 * lead back to the course stream: a gate's id carries its index, and a fruit's blockId is its slot
 * in courseObjects.
 */
#include "level_scene/bird_collisions.h"

#include "courses/course_geometry.h"
#include "flight/flight_hud.h"
#include "flight/flying_run.h"
#include "flight/score_effects.h"
#include "flight/sound_channels.h"
#include "game_core/object_fields.h"
#include "level_scene/course_stream.h"
#include "level_scene/level_hud.h"

#include <nlohmann/json.hpp>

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

// Each fruit has a chomp channel of its own, so two kinds eaten close together can both be heard.
// The default row serves the apple, the one fruit not named here.
Fruit fruitOf(int id) {
  switch (id) {
    case ids::strawberry: return {8, 15};
    case ids::banana: return {9, 10};
    case ids::cherries: return {10, 25};
    default: return {11, 20};
  }
}

void floatScoreText(flight::RunState& state, int points, double left, double top, int size, engine::Point drift) {
  state.looseObjects.push_back(flight::floatScoreText(state.engine, points, left, top, size, drift));
}

void crash(LevelState& state) { flight::crash(state, state.cannonLevel() ? cannonLevelCrashEffect : crashEffect); }

// The gate is marked hit first, even when it pays nothing, because scrollCourse counts a gate
// beyond the miss line as a missed ring while isHit is false.
void payGate(flight::RunState& state, RunCounters& run, engine::Rect& gate, int die) {
  fieldsOf(gate).isHit = true;
  if (const int payout = courses::ringPayout(int(fieldsOf(gate).size))) {
    floatScoreText(state, payout, state.playerBird->x, state.playerBird->y - 50, 18, {250, 130});
    run.ringBonus += payout;
    updateBonusText(state, run);
    state.engine.audio().play(state.sounds.whoosh, {.channel = flight::channels::whoosh});
    run.ringStreak += 1;
  }
  if (die == 6) state.engine.audio().play(state.sounds.applause, {.channel = flight::channels::applause});
}

void eatFruit(flight::RunState& state, RunCounters& run, const StreamState& stream,
              const engine::DisplayObject& fruitBody) {
  const Fruit fruit = fruitOf(fieldsOf(fruitBody).id);
  state.engine.audio().play(state.sounds.chomp, {.channel = fruit.channel});
  state.playerBird->prepare("eating");
  state.playerBird->play();
  // The slot is null if the fruit's segment was removed during the delay; the points then count
  // without a floating text. Otherwise the fruit is only hidden, since scrollCourse needs the slot
  // filled.
  const engine::ObjectPtr& eaten = stream.courseObjects[fieldsOf(fruitBody).blockId];
  if (eaten) {
    eaten->isVisible = false;
    floatScoreText(state, fruit.points, eaten->x, eaten->y, 16, {60, 60});
  }
  run.fruitScore += fruit.points;
}

// The later reset restores startScrollSpeed instead of subtracting the extra, so it also ends any
// other boost still running. `sound` is held by reference and must outlive the timer.
void speedUp(flight::RunState& state, StreamState& stream, const engine::SoundHandle& sound, const SpeedBoost& boost) {
  state.timers.start(rowDelayMs, [&state, &stream, &sound, extra = boost.extra](const engine::TimerEvent&) {
    state.engine.audio().play(sound, {.channel = flight::channels::boos});
    stream.scrollSpeed += extra;
  });
  if (boost.lastsMs > 0)
    state.timers.start(boost.lastsMs, [&stream](const engine::TimerEvent&) { stream.scrollSpeed = startScrollSpeed; });
}

void cheerAndEat(flight::RunState& state, const engine::SoundHandle& crowdCheer) {
  state.engine.audio().play(crowdCheer, {.channel = flight::channels::levelUp});
  state.playerBird->prepare("eating");
  state.playerBird->play();
}

}  // namespace

void dispatchContact(LevelState& state, const engine::ObjectPtr& other, int die) {
  using flight::later;
  const game_core::ObjectFields& fields = fieldsOf(*other);
  const int id = fields.id;
  if (id == ids::ringEdge) {
    crash(state);
  } else if (id >= ids::firstGate && id <= ids::lastGate) {
    // The gate of slot 7 has the id gateOffset + 7, so the subtraction gives 7 back.
    later(state, gateDelayMs, [&state, index = id - ids::gateOffset, die] {
      payGate(state, state.run, *state.stream.gateSensors[index], die);
    });
  } else if (id >= ids::banana && id <= ids::cherries) {
    // `other` is captured by value so that the fruit still exists when the timer fires.
    later(state, rowDelayMs, [&state, other] { eatFruit(state, state.run, state.stream, *other); });
  } else if (id >= ids::speedUp1 && id <= ids::speedUp3) {
    // Boost ids follow one another, so speedUp3 picks speedBoosts[2].
    speedUp(state, state.stream, state.courseSounds.speedBoost, speedBoosts[std::size_t(id - ids::speedUp1)]);
  } else if (id == ids::cannonBall || id == ids::cannon) {
    later(state, rowDelayMs, [&state] { crash(state); });
  } else if (id == ids::stageMarker) {
    // The block id is copied because `fields` refers into an object that may be gone when the
    // timer fires.
    later(state, rowDelayMs, [&state, marker = fields.blockId] {
      state.engine.trace().event("stage", {{"segment", courses::segmentOfObject(state.course, marker)}});
      cheerAndEat(state, state.courseSounds.crowdCheer);
      state.stream.scrollSpeed = startScrollSpeed;
    });
  } else if (id == ids::finishLine) {
    later(state, rowDelayMs, [&state] {
      cheerAndEat(state, state.courseSounds.crowdCheer);
      state.gameOver(true);
    });
  } else if (fields.myName == "ground") {
    later(state, rowDelayMs, [&state] { flight::showFlyUpHint(state.engine, state.flyUpHint); });
  }
}

}  // namespace level_scene
