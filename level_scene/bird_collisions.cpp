#include "level_scene/bird_collisions.h"

#include "level_scene/course_stream.h"
#include "level_scene/level_hud.h"

#include <algorithm>
#include <string>

namespace level_scene {

namespace {

constexpr int poofChannel = 6;
constexpr int cannonLevelPoofChannel = 3;
constexpr int boostChannel = 12;
constexpr int whooshChannel = 11;
constexpr int applauseChannel = 13;
constexpr int cheerChannel = 16;
constexpr int levelUpChannel = 16;
constexpr double rowDelayMs = 1;
constexpr double gateDelayMs = 2;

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

int payoutOfGateHeight(double height) {
  if (height == 190) return 25;
  if (height == 146) return 50;
  if (height == 102) return 100;
  return 0;
}

// A score text that drifts off while it fades; it stays, at alpha 0, until the release.
void floatScoreText(LevelState& state, int points, double left, double top, int size, double driftX, double driftY) {
  auto text = state.engine.display().newText("+" + std::to_string(points), left, top, "Arial", size);
  state.looseObjects.push_back(text);
  state.engine.tweens().to(text, {.alpha = 0, .x = text->x - driftX, .y = text->y - driftY}, 2300);
}

void crashEffect(LevelState& state) {
  engine::Sprite& bird = *state.playerBird;
  bird.isVisible = false;
  auto poof = state.engine.display().newImage("poofblue.png", 0, 0);
  poof->x = bird.x + 5;
  poof->y = bird.y - 3;
  state.looseObjects.push_back(poof);
  state.engine.audio().play(state.sounds.poof,
                            {.channel = state.cannonLevel() ? cannonLevelPoofChannel : poofChannel});
  state.timers.start(400, [&state, poof](const engine::TimerEvent&) { state.engine.tweens().to(poof, {.alpha = 0}, 1000); });
  state.gameOver(false);
}

void payGate(LevelState& state, int index, int die) {
  engine::Rect& gate = *state.stream.gateSensors[index];
  gate.isHit = true;
  if (const int payout = payoutOfGateHeight(gate.height())) {
    floatScoreText(state, payout, state.playerBird->x, state.playerBird->y - 50, 18, 250, 130);
    state.run.ringBonus += payout;
    updateBonusText(state);
    state.engine.audio().play(state.sounds.whoosh, {.channel = whooshChannel});
    state.run.ringStreak += 1;
  }
  if (die == 6) state.engine.audio().play(state.sounds.applause, {.channel = applauseChannel});
}

void eatFruit(LevelState& state, const engine::DisplayObject& fruitBody) {
  const Fruit fruit = fruitOf(fruitBody.id);
  state.engine.audio().play(state.sounds.chomp, {.channel = fruit.channel});
  state.playerBird->prepare("eating");
  state.playerBird->play();
  const engine::ObjectPtr& eaten = state.stream.courseObjects[fruitBody.blockId];
  if (eaten) {
    eaten->isVisible = false;
    floatScoreText(state, fruit.points, eaten->x, eaten->y, 16, 60, 60);
  }
  state.run.fruitScore += fruit.points;
}

void speedUp(LevelState& state, double extra, double lastsMs) {
  state.timers.start(rowDelayMs, [&state, extra](const engine::TimerEvent&) {
    state.engine.audio().play(state.sounds.speedBoost, {.channel = boostChannel});
    state.stream.scrollSpeed += extra;
  });
  if (lastsMs > 0)
    state.timers.start(lastsMs, [&state](const engine::TimerEvent&) { state.stream.scrollSpeed = startScrollSpeed; });
}

void cheerAndEat(LevelState& state) {
  state.engine.audio().play(state.sounds.crowdCheer, {.channel = cheerChannel});
  state.playerBird->prepare("eating");
  state.playerBird->play();
}

void later(LevelState& state, double delayMs, std::function<void()> row) {
  state.timers.start(delayMs, [row = std::move(row)](const engine::TimerEvent&) { row(); });
}

void dispatch(LevelState& state, const engine::ObjectPtr& other, int die) {
  const int id = other->id;
  if (id == ids::ringEdge) {
    crashEffect(state);
  } else if (id >= ids::firstGate && id <= ids::lastGate) {
    later(state, gateDelayMs, [&state, index = id - ids::gateOffset, die] { payGate(state, index, die); });
  } else if (id >= ids::banana && id <= ids::cherries) {
    later(state, rowDelayMs, [&state, other] { eatFruit(state, *other); });
  } else if (id == ids::speedUp1) {
    speedUp(state, 0.5, 0);
  } else if (id == ids::speedUp2) {
    speedUp(state, 3, 2000);
  } else if (id == ids::speedUp3) {
    speedUp(state, 8, 1050);
  } else if (id == ids::cannonBall || id == ids::cannon) {
    later(state, rowDelayMs, [&state] { crashEffect(state); });
  } else if (id == ids::stageMarker) {
    later(state, rowDelayMs, [&state, marker = other->blockId] {
      state.engine.trace().event("stage", {{"segment", segmentOfObject(state, marker)}});
      cheerAndEat(state);
      state.stream.scrollSpeed = startScrollSpeed;
    });
  } else if (id == ids::finishLine) {
    later(state, rowDelayMs, [&state] {
      cheerAndEat(state);
      state.gameOver(true);
    });
  } else if (other->myName == "ground") {
    later(state, rowDelayMs, [&state] {
      state.flyUpHint->isVisible = true;
      state.flyUpHint->alpha = 1;
      state.engine.tweens().to(state.flyUpHint, {.alpha = 0}, 5000);
    });
  }
}

// Five paying gates in a row raise the rating at the next contact, whatever it is.
void raiseRatingAfterStreak(LevelState& state) {
  if (state.run.ringStreak != streakForRaise) return;
  showCrowdRating(state, std::min(state.run.crowdRating + 1, maxCrowdRating));
  state.engine.audio().play(state.sounds.levelUp, {.channel = levelUpChannel});
  state.run.ringStreak = 0;
}

}  // namespace

void onBirdCollision(LevelState& state, const engine::CollisionEvent& event) {
  if (event.phase != engine::CollisionPhase::began) return;
  const int die = state.engine.device().random(1, 6);
  dispatch(state, event.other, die);
  raiseRatingAfterStreak(state);
}

}  // namespace level_scene
