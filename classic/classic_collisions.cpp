/*
 * Sorts each contact by the other object's identifier first and by its stored name after that,
 * then pays points, crashes the bird or kicks it upwards. All but the crash is queued through
 * flight::later, so those effects run after dispatchContact has returned. Payouts write to the
 * run's counters and to the ring pool, which scrollClassic reads each frame to find missed rings
 * and to widen the window.
 */
#include "classic/classic_collisions.h"

#include "classic/classic_course.h"
#include "classic/classic_hud.h"
#include "flight/flight_hud.h"
#include "flight/flying_run.h"
#include "flight/score_effects.h"
#include "flight/sound_channels.h"
#include "game_core/object_fields.h"

#include <string_view>

namespace classic {

using game_core::fieldsOf;

namespace {

constexpr double gateDelayMs = 10;
constexpr double rowDelayMs = 1;
constexpr flight::CrashEffect crashEffect{.poofChannel = 6, .fadeDelayMs = 300, .fadeMs = 1200};
constexpr double groundKick = -2;

struct Fruit {
  std::string_view name;
  int channel;
  int points;
};
// Rows are found by name, so their order need not match the pool's, but each name must equal the
// myName that makeFruitPool stores.
constexpr std::array<Fruit, poolFruit> fruitRows{{
    {"strawberry", 8, 10},
    {"banana", 9, 15},
    {"cherries", 10, 25},
    {"apple", 10, 20},
}};

// The gate's payout by the hundreds of its identifier.
int payoutOfGate(int id) {
  // Integer division picks the case: 203 / 100 is 2 and pays 50, while 305 falls to the default
  // and pays 100.
  switch (id / 100) {
    case 1: return 25;
    case 2: return 50;
    default: return 100;
  }
}

void payGate(flight::RunState& state, ClassicCounters& run, ClassicCourse& course, int id, int die) {
  const int ring = id % 100;
  // The last two digits number the ring from 1, so gate 203 marks ringPool[2]. Without the mark,
  // scrollClassic would count the ring as missed once its gate passes the miss line.
  if (ring >= 1 && ring <= poolRings) fieldsOf(*course.ringPool[std::size_t(ring - 1)].gate).isHit = true;
  const int payout = payoutOfGate(id);
  const engine::Sprite& bird = *state.playerBird;
  state.looseObjects.push_back(flight::floatScoreText(state.engine, payout, bird.x, bird.y - 50, 18, {250, 130}));
  run.bonusPoints += payout;
  updateBonusText(state, run);
  state.engine.audio().play(state.sounds.whoosh, {.channel = flight::channels::whoosh});
  run.ringStreak += 1;
  // countMissedRing raises this same count, so rings passed and rings missed both move the course
  // towards its wider windows and new ring heights.
  run.ringCount += 1;
  if (die == 6) state.engine.audio().play(state.sounds.applause, {.channel = flight::channels::applause});
}

void eatFruit(flight::RunState& state, ClassicCounters& run, engine::DisplayObject& fruit, const Fruit& row) {
  state.engine.audio().play(state.sounds.chomp, {.channel = row.channel});
  state.playerBird->prepare("eating");
  state.playerBird->play();
  fruit.body()->setActive(false);
  // Being hidden also keeps scrollFruit from waking the body while the eaten fruit is still near
  // the bird.
  fruit.isVisible = false;
  state.looseObjects.push_back(flight::floatScoreText(state.engine, row.points, fruit.x, fruit.y, 16, {60, 60}));
  run.bonusPoints += row.points;
  updateBonusText(state, run);
}

void kickOffTheGround(flight::RunState& state) {
  flight::showFlyUpHint(state.engine, state.flyUpHint);
  engine::Sprite& bird = *state.playerBird;
  // Heights grow downwards, so the negative impulse pushes the bird up.
  bird.body()->applyLinearImpulse(0, groundKick, bird.x, bird.y);
}

const Fruit* fruitNamed(const std::string& name) {
  for (const Fruit& row : fruitRows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

void dispatchContact(ClassicState& state, const engine::ObjectPtr& other, int die) {
  using flight::later;
  const game_core::ObjectFields& fields = fieldsOf(*other);
  const int id = fields.id;
  if (id == ids::ringEdge) {
    flight::crash(state, crashEffect);
  } else if (id >= ids::firstGate && id <= ids::lastGate) {
    later(state, gateDelayMs, [&state, id, die] { payGate(state, state.run, state.course, id, die); });
  } else if (const Fruit* row = fruitNamed(fields.myName)) {
    // The lambda copies the pointer held in other, as the reference parameter may be gone when it
    // runs; row points into the constant table and stays valid.
    later(state, rowDelayMs, [&state, other, row] { eatFruit(state, state.run, *other, *row); });
  } else if (fields.myName == "ground") {
    later(state, rowDelayMs, [&state] { kickOffTheGround(state); });
  }
}

}  // namespace classic
