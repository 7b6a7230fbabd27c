#include "flight/autopilot.h"

#include "flight/player_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace flight {

namespace {

constexpr double frameSeconds = 1.0 / engine::Clock::framesPerSecond;
constexpr double safeMargin = 3;
constexpr engine::Point startTouch{240, 160};

// Plans look a stretch of course ahead, at most this many frames; a plan
// changes the force at most twice. The stretch is long enough that, even
// boosted, the bird sees the ring after the next one in time to reach both.
constexpr int longestHorizon = 80;
constexpr double lookAheadDistance = 400;
constexpr double changeCost = 3;
constexpr double crashCost = 1000;
constexpr double missCost = 300;
// A ring whose pass runs beyond the look-ahead costs by how far the bird is from its gate.
constexpr double partialMissCost = 1;
// With no ring in reach the bird drifts toward the middle of the next one.
constexpr double driftCost = 0.02;

// The bird's flight as the autopilot models it, in content pixels and seconds.
struct BirdModel {
  BirdModel() = default;
  explicit BirdModel(const FlightFeel& feel)
      : x(feel.birdX),
        radius(feel.birdRadius),
        safeRadius(feel.birdRadius + safeMargin),
        gravity(feel.gravity * engine::Physics::pixelsPerMetre),
        flapLift(feel.flapForce / massKg(feel) * engine::Physics::pixelsPerMetre),
        damping(feel.glideDamping),
        lowestY(feel.groundTop - feel.birdRadius),
        highestY(feel.skyBottom + feel.birdRadius) {}
  static double massKg(const FlightFeel& feel) {
    const double radiusM = feel.birdRadius / engine::Physics::pixelsPerMetre;
    return feel.birdDensity * std::numbers::pi * radiusM * radiusM;
  }
  double x = 0, radius = 0, safeRadius = 0, gravity = 0, flapLift = 0, damping = 0, lowestY = 0, highestY = 0;
};

bool circleMeetsBox(double cx, double cy, double radius, double left, double top, double right, double bottom) {
  const double dx = cx - std::clamp(cx, left, right);
  const double dy = cy - std::clamp(cy, top, bottom);
  return dx * dx + dy * dy < radius * radius;
}

Box shifted(const Box& box, double dx, double dy) {
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

bool circleMeetsBox(double cx, double cy, double radius, const Box& box) {
  return circleMeetsBox(cx, cy, radius, box.left, box.top, box.right, box.bottom);
}

// Where a ring will be, a number of frames from now, while it is at the bird.
struct RingPass {
  int ring;  // counted within this look-ahead
  int frame;
  Box topEdge, bottomEdge, gate;
};
struct Target {
  double x, y;  // fruit
};

// A boost's extra speed counts from the frame after it is flown into.
constexpr long boostDelay = 1;
constexpr std::size_t maxBoostsAhead = 3;
struct Boost {
  Box box;
  BoostFeel rule;
};

using Heights = std::array<double, longestHorizon + 1>;

// The course ahead for one choice of boosts taken.
struct Outlook {
  std::vector<double> scrolled;        // by each frame ahead
  std::vector<int> boostFirst, boostLast;  // the frames each boost is at the bird
  std::vector<RingPass> passes;
  int ringCount = 0;
};

class Autopilot {
 public:
  Autopilot(engine::Engine& engine, AutopilotHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

  void onFrame(long frame) {
    const auto* scene = dynamic_cast<const PlayerViewSource*>(engine_.scenes().current());
    if (scene != scene_) forget(scene);
    if (!scene) return;
    const PlayerView view = scene->playerView();
    if (view.waitingForStart) return tapToStart();
    if (!view.playing) {
      if (holding_) touch(engine::TouchPhase::ended);
      return;
    }
    liftStartTouch();
    fly(view, frame);
    if (hooks_.fingerDown) hooks_.fingerDown(frame, holding_);
  }

 private:
  void forget(const PlayerViewSource* scene) {
    scene_ = scene;
    if (!scene) return;
    feel_ = scene->flightFeel();
    bird_ = BirdModel(feel_);
    speed_ = feel_.startScrollSpeed;
    startPressed_ = holding_ = damped_ = false;
    lastBirdY_.reset();
    lastRingLeft_.clear();
    lastRingTop_.clear();
    touchedBoosts_.clear();
    speedEnds_.clear();
  }

  void touch(engine::TouchPhase phase) {
    engine_.input().queue(engine::TouchEvent{phase, startTouch.x, startTouch.y, 1});
    holding_ = phase == engine::TouchPhase::began;
  }

  void tapToStart() {
    touch(startPressed_ ? engine::TouchPhase::ended : engine::TouchPhase::began);
    startPressed_ = !startPressed_;
  }

  // The touch that started the level only starts it: lifting it neither
  // flaps nor glides, so the bird has not flapped yet.
  void liftStartTouch() {
    if (!startPressed_) return;
    startPressed_ = false;
    if (holding_) touch(engine::TouchPhase::ended);
  }

  void press(bool down) {
    if (down == holding_) return;
    touch(down ? engine::TouchPhase::began : engine::TouchPhase::ended);
    if (!down) damped_ = true;
  }

  void fly(const PlayerView& view, long frame) {
    const double y = view.birdY;
    const double velocity = lastBirdY_ ? (y - *lastBirdY_) / frameSeconds : 0;
    lastBirdY_ = y;
    watchBoosts(view, frame);
    foresee(view, frame);
    if (hooks_.steer)
      if (const std::optional<bool> down = hooks_.steer(frame)) return press(*down);
    const std::vector<Target> fruit = fruitAhead(view);

    // Change the force now only when that beats every plan that waits.
    const int noChange = horizon_ + 1;
    double bestNow = std::numeric_limits<double>::max(), bestLater = bestNow;
    for (int back = 3; back <= noChange; ++back)
      bestNow = std::min(bestNow, planCost(y, velocity, 2, back, fruit));
    for (int first = 3; first <= noChange; ++first)
      for (int back = first + 2; back <= noChange + 1; back += 2)
        bestLater = std::min(bestLater, planCost(y, velocity, first, std::min(back, noChange), fruit));
    if (bestNow + 0.5 < bestLater) press(!holding_);
  }

  // One physics step: gravity, the flap force while held, then damping; the
  // ground and the sky stop the bird.
  void step(double& y, double& velocity, bool lift, bool damped) const {
    velocity += frameSeconds * (bird_.gravity - (lift ? bird_.flapLift : 0));
    if (damped) velocity /= 1 + frameSeconds * bird_.damping;
    y += frameSeconds * velocity;
    if (y > bird_.lowestY || y < bird_.highestY) {
      y = std::clamp(y, bird_.highestY, bird_.lowestY);
      velocity = 0;
    }
  }

  // The bird's height on each frame ahead when the force flips from frame
  // `first` on and back from frame `back` on. This frame's step keeps the
  // current force, since a touch queued now arrives with the next frame.
  Heights heightsOf(double y, double velocity, int first, int back) const {
    Heights heights{};
    heights[0] = y;
    bool lift = holding_, damped = damped_;
    for (int frame = 1; frame <= horizon_; ++frame) {
      if (frame == first || frame == back) {
        damped = damped || lift;
        lift = !lift;
      }
      step(y, velocity, lift, damped);
      heights[frame] = y;
    }
    return heights;
  }

  // Which boosts ahead the flight takes, nearest first: each one's contact
  // depends only on the boosts before it.
  const Outlook& outlookOf(const Heights& heights) const {
    unsigned taken = 0;
    for (std::size_t k = 0; k < boosts_.size(); ++k) {
      const Outlook& o = outlooks_[taken];
      const Boost& b = boosts_[k];
      for (int frame = o.boostFirst[k]; frame <= o.boostLast[k]; ++frame) {
        const double shift = o.scrolled[frame];
        if (circleMeetsBox(bird_.x, heights[frame], bird_.radius, shifted(b.box, -shift, 0))) {
          taken |= 1u << k;
          break;
        }
      }
    }
    return outlooks_[taken];
  }

  double planCost(double y, double velocity, int first, int back, const std::vector<Target>& fruit) const {
    const Heights heights = heightsOf(y, velocity, first, back);
    const Outlook& o = outlookOf(heights);
    double cost = (first <= horizon_ ? changeCost : 0) + (back <= horizon_ ? changeCost : 0);
    std::vector<char> crashed(o.ringCount, 0), passed(o.ringCount, 0);
    std::vector<char> eaten(fruit.size(), 0);
    std::size_t nextPass = 0;
    for (int frame = 1; frame <= horizon_; ++frame) {
      const double h = heights[frame];
      for (; nextPass < o.passes.size() && o.passes[nextPass].frame == frame; ++nextPass) {
        const RingPass& p = o.passes[nextPass];
        if (circleMeetsBox(bird_.x, h, bird_.safeRadius, p.topEdge) ||
            circleMeetsBox(bird_.x, h, bird_.safeRadius, p.bottomEdge))
          crashed[p.ring] = 1;
        if (circleMeetsBox(bird_.x, h, bird_.radius, p.gate)) {
          passed[p.ring] = 1;
          cost += 0.02 * std::abs(h - (p.topEdge.top + p.bottomEdge.bottom) / 2);
        }
      }
      for (std::size_t i = 0; i < fruit.size(); ++i)
        if (!eaten[i] && std::abs(fruit[i].x - o.scrolled[frame] - bird_.x) < feel_.fruitReachX &&
            std::abs(fruit[i].y - h) < feel_.fruitReachY) {
          eaten[i] = 1;
          cost -= 20;
        }
      if (h > engine::Display::contentHeight - bird_.radius) cost += 5;
      if (h < bird_.radius) cost += 5;
      if (o.passes.empty()) cost += driftCost * std::abs(h - cruiseY_);
    }
    for (int ring = 0; ring < o.ringCount; ++ring) {
      const bool seen = std::any_of(o.passes.begin(), o.passes.end(), [&](const RingPass& p) { return p.ring == ring; });
      if (crashed[ring]) cost += crashCost;
      else if (!passed[ring] && seen && ringFullyAhead(o.passes, ring)) cost += missCost;
      else if (!passed[ring] && seen) cost += partialMissCost * offGate(o.passes, heights, ring);
    }
    return cost;
  }

  // How far the bird is from a ring's gate on the last frame the look-ahead
  // sees of it, for a ring that passes the bird beyond the look-ahead.
  static double offGate(const std::vector<RingPass>& passes, const Heights& heights, int ring) {
    const auto last = std::find_if(passes.rbegin(), passes.rend(), [ring](const RingPass& p) { return p.ring == ring; });
    const double h = heights[std::size_t(last->frame)];
    return std::max({0.0, last->gate.top - h, h - last->gate.bottom});
  }

  // Whether the look-ahead covers the ring's whole pass, so that a plan can be judged on missing it.
  bool ringFullyAhead(const std::vector<RingPass>& passes, int ring) const {
    int last = 0;
    for (const RingPass& p : passes)
      if (p.ring == ring) last = std::max(last, p.frame);
    return last < horizon_;
  }

  // The scroll speed as seen from how far the rings moved since the last frame.
  void measureSpeed(const PlayerView& view) {
    std::map<int, double> ringLeft;
    std::optional<double> seenSpeed;
    for (const RingSighting& ring : view.rings) {
      ringLeft[ring.index] = ring.topEdge.left;
      if (auto before = lastRingLeft_.find(ring.index); before != lastRingLeft_.end() && !seenSpeed)
        seenSpeed = before->second - ring.topEdge.left;
    }
    if (seenSpeed && *seenSpeed > 0) speed_ = *seenSpeed;
    lastRingLeft_ = std::move(ringLeft);
  }

  // Notes when the bird flies into a boost, to know when its extra speed ends.
  void watchBoosts(const PlayerView& view, long frame) {
    for (const BoostSighting& b : view.boosts) {
      if (touchedBoosts_.contains(b.index) ||
          !circleMeetsBox(bird_.x, view.birdY, bird_.radius, b.picture))
        continue;
      touchedBoosts_.insert(b.index);
      const BoostFeel& rule = feel_.boosts[std::size_t(b.strength - 1)];
      if (rule.lastsFrames > 0) speedEnds_.push_back(frame + boostDelay + rule.lastsFrames);
    }
    std::erase_if(speedEnds_, [frame](long end) { return end <= frame; });
  }

  // What lies ahead: the nearest boosts not yet taken and, for each choice of
  // them taken, how the course scrolls and where the rings pass the bird.
  void foresee(const PlayerView& view, long frame) {
    measureSpeed(view);
    horizon_ = std::min(longestHorizon, int(lookAheadDistance / speed_));
    boosts_.clear();
    for (const BoostSighting& b : view.boosts)
      if (b.picture.right > bird_.x - bird_.radius && !touchedBoosts_.contains(b.index) && boosts_.size() < maxBoostsAhead)
        boosts_.push_back({b.picture, feel_.boosts[std::size_t(b.strength - 1)]});
    std::sort(boosts_.begin(), boosts_.end(), [](const Boost& a, const Boost& b) { return a.box.left < b.box.left; });
    cruiseY_ = cruiseHeight(view);
    outlooks_.assign(std::size_t(1) << boosts_.size(), {});
    for (unsigned taken = 0; taken < outlooks_.size(); ++taken) {
      Outlook& o = outlooks_[taken];
      scrollAhead(o, taken, frame);
      ringPasses(view, o);
    }
    lastRingTop_.clear();
    for (const RingSighting& ring : view.rings) lastRingTop_[ring.index] = ring.topEdge.top;
  }

  double cruiseHeight(const PlayerView& view) const {
    double cruise = engine::Display::contentHeight / 2;
    double nearest = std::numeric_limits<double>::max();
    for (const RingSighting& ring : view.rings)
      if (ring.topEdge.right > bird_.x - bird_.safeRadius && ring.topEdge.left < nearest) {
        nearest = ring.topEdge.left;
        cruise = (ring.topEdge.top + ring.bottomEdge.bottom) / 2;
      }
    return cruise;
  }

  // How far the course scrolls by each frame ahead when the boosts in
  // `taken` are flown into, and when each boost is at the bird.
  void scrollAhead(Outlook& o, unsigned taken, long now) const {
    o.scrolled.assign(std::size_t(horizon_) + 1, 0);
    o.boostFirst.assign(boosts_.size(), 1);
    o.boostLast.assign(boosts_.size(), 0);
    std::vector<long> ends = speedEnds_;
    std::vector<std::pair<long, double>> gains;
    double speed = speed_;
    for (int frame = 1; frame <= horizon_; ++frame) {
      const long at = now + frame;
      if (std::erase_if(ends, [at](long end) { return end == at; }) > 0) speed = feel_.startScrollSpeed;
      for (const auto& [when, extra] : gains)
        if (when == at) speed += extra;
      o.scrolled[std::size_t(frame)] = o.scrolled[std::size_t(frame) - 1] + speed;
      for (std::size_t k = 0; k < boosts_.size(); ++k) {
        const Boost& b = boosts_[k];
        const double shift = o.scrolled[std::size_t(frame)];
        if (b.box.left - shift >= bird_.x + bird_.radius || b.box.right - shift <= bird_.x - bird_.radius) continue;
        if (o.boostFirst[k] > o.boostLast[k]) {
          o.boostFirst[k] = frame;
          if (taken & (1u << k)) {
            gains.emplace_back(at + boostDelay, b.rule.extra);
            if (b.rule.lastsFrames > 0) ends.push_back(at + boostDelay + b.rule.lastsFrames);
          }
        }
        o.boostLast[k] = frame;
      }
    }
  }

  // The frames at which each ring ahead will be at the bird, and where it
  // will be then, following moving rings as they swing.
  void ringPasses(const PlayerView& view, Outlook& o) const {
    o.ringCount = 0;
    o.passes.clear();
    for (const RingSighting& ring : view.rings) {
      const double top = ring.topEdge.top;
      const double start = (top + ring.bottomEdge.bottom) / 2;
      double middle = start;
      const auto before = lastRingTop_.find(ring.index);
      const bool moving = before != lastRingTop_.end() && before->second != top;
      bool up = moving && top < before->second;
      bool any = false;
      for (int frame = 1; frame <= horizon_; ++frame) {
        if (moving) {
          middle += up ? -feel_.movingRingStep : feel_.movingRingStep;
          up = up ? middle > feel_.movingRingTop : middle > feel_.movingRingTurnUp;
        }
        const double dx = -o.scrolled[std::size_t(frame)], dy = middle - start;
        const double left = ring.topEdge.left + dx;
        if (left + (ring.topEdge.right - ring.topEdge.left) > bird_.x - bird_.safeRadius && left < bird_.x + bird_.safeRadius) {
          o.passes.push_back({o.ringCount, frame, shifted(ring.topEdge, dx, dy), shifted(ring.bottomEdge, dx, dy),
                              shifted(ring.gate, dx, dy)});
          any = true;
        }
      }
      if (any) ++o.ringCount;
    }
    std::sort(o.passes.begin(), o.passes.end(), [](const RingPass& a, const RingPass& b) { return a.frame < b.frame; });
  }

  std::vector<Target> fruitAhead(const PlayerView& view) const {
    std::vector<Target> ahead;
    for (const FruitSighting& f : view.fruit)
      if (f.x > bird_.x - bird_.radius) ahead.push_back({f.x, f.y});
    return ahead;
  }

  engine::Engine& engine_;
  AutopilotHooks hooks_;
  const PlayerViewSource* scene_ = nullptr;
  FlightFeel feel_{};
  BirdModel bird_;
  bool startPressed_ = false;
  bool holding_ = false;
  bool damped_ = false;
  double speed_ = 0;
  int horizon_ = longestHorizon;
  double cruiseY_ = engine::Display::contentHeight / 2;
  std::optional<double> lastBirdY_;
  std::map<int, double> lastRingLeft_, lastRingTop_;
  std::set<int> touchedBoosts_;
  std::vector<long> speedEnds_;  // frames on which a strong boost's extra speed ends
  std::vector<Boost> boosts_;
  std::vector<Outlook> outlooks_;  // by the set of boosts in `boosts_` taken
};

}  // namespace

void installAutopilot(engine::Engine& engine, AutopilotHooks hooks) {
  auto pilot = std::make_shared<Autopilot>(engine, std::move(hooks));
  engine.runtime().addFrameListener([pilot](const engine::FrameEvent& event) { pilot->onFrame(event.frame); });
}

}  // namespace flight
