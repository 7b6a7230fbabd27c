#include "testing/autopilot.h"

#include "testing/bird_model.h"
#include "testing/course_forecast.h"
#include "testing/flight_planner.h"
#include "flight/player_view.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace wendrill_testing {

namespace {

constexpr engine::Point startTouch{240, 160};
// Plans change the finger at least this many frames apart.
constexpr int minChangeGap = 2;

bool circleMeetsBox(double cx, double cy, double radius, const Box& box) {
  const double dx = cx - std::clamp(cx, box.left, box.right);
  const double dy = cy - std::clamp(cy, box.top, box.bottom);
  return dx * dx + dy * dy < radius * radius;
}

class Autopilot {
 public:
  Autopilot(engine::Engine& engine, AutopilotHooks hooks, const AutopilotSettings& settings)
      : engine_(engine),
        hooks_(std::move(hooks)),
        settings_(settings),
        planner_(settings.costs, settings.maxChanges, minChangeGap, settings.longestHorizon, settings.reactionDelay) {}

  void onFrame(long frame) {
    // Scenes are told apart by their visits: a new one may stand at the
    // address of the one just left.
    const engine::Owner visit = engine_.scenes().visit();
    const auto* scene = dynamic_cast<const PlayerViewSource*>(engine_.scenes().current());
    if (visit != visit_) forget(scene, visit);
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
  void forget(const PlayerViewSource* scene, engine::Owner visit) {
    visit_ = visit;
    if (!scene) return;
    feel_ = scene->flightFeel();
    bird_ = BirdModel(feel_);
    speed_ = feel_.startScrollSpeed;
    startPressed_ = holding_ = damped_ = false;
    lastBirdY_.reset();
    lastSeenLeft_.clear();
    lastRingTop_.clear();
    touchedBoosts_.clear();
    speedChanges_.clear();
    planner_.reset();
    lateness_ = engine::SeededRandom(settings_.noiseSeed);
    lateChangeAt_.reset();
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
    damped_ = BirdModel::dampedAfter(damped_, holding_, down);
    touch(down ? engine::TouchPhase::began : engine::TouchPhase::ended);
  }

  void fly(const PlayerView& view, long frame) {
    const double y = view.birdY;
    const double velocity = lastBirdY_ ? (y - *lastBirdY_) / BirdModel::frameSeconds : 0;
    lastBirdY_ = y;
    watchBoosts(view, frame);
    foresee(view, frame);
    if (hooks_.steer)
      if (const std::optional<bool> down = hooks_.steer(frame)) return press(*down);
    // The planner runs every frame, so its plan stays in step with the
    // frames, but a change it decides while the last one is still on its
    // way is one already coming.
    const bool change = planner_.changeNow(bird_, {y, velocity, holding_, damped_}, forecast_);
    if (lateChangeAt_) {
      if (frame < *lateChangeAt_) return;
      lateChangeAt_.reset();
      return press(!holding_);
    }
    if (!change) return;
    const int lateness = settings_.reactionDelay > 0 ? lateness_.between(0, settings_.reactionDelay) : 0;
    if (lateness == 0) return press(!holding_);
    lateChangeAt_ = frame + lateness;
  }

  // The scroll speed as seen from how far the things of the course moved
  // since the last frame.
  void measureSpeed(const PlayerView& view) {
    std::map<int, double> seen;
    for (const RingSighting& ring : view.rings) seen[ring.index] = ring.topEdge.left;
    for (const BoostSighting& boost : view.boosts) seen[boost.index] = boost.picture.left;
    for (const CannonSighting& cannon : view.cannons) seen[cannon.index] = cannon.picture.left;
    for (const auto& [index, left] : seen)
      if (const auto before = lastSeenLeft_.find(index); before != lastSeenLeft_.end()) {
        if (before->second > left) speed_ = before->second - left;
        break;
      }
    lastSeenLeft_ = std::move(seen);
  }

  // Notes when the bird flies into a boost, to know when its extra speed
  // comes and when it ends. This frame's contacts are found with the bird
  // where it is now and the course scrolled on.
  void watchBoosts(const PlayerView& view, long frame) {
    // The speed seen last frame holds the changes made by then.
    std::erase_if(speedChanges_, [frame](const std::pair<long, double>& change) { return change.first < frame; });
    for (const BoostSighting& b : view.boosts) {
      const Box scrolled{b.picture.left - speed_, b.picture.top, b.picture.right - speed_, b.picture.bottom};
      if (touchedBoosts_.contains(b.index) || !circleMeetsBox(bird_.x, view.birdY, bird_.radius, scrolled)) continue;
      touchedBoosts_.insert(b.index);
      const BoostFeel& rule = feel_.boosts[std::size_t(b.strength - 1)];
      speedChanges_.emplace_back(frame + CourseForecast::boostDelay, rule.extra);
      if (rule.lastsFrames > 0) speedChanges_.emplace_back(frame + rule.lastsFrames, 0);
    }
  }

  // What lies ahead: how the rings move, the nearest boosts not yet taken,
  // and for each choice of them taken what the bird meets frame by frame.
  void foresee(const PlayerView& view, long frame) {
    measureSpeed(view);
    const int horizon = std::min(settings_.longestHorizon, int(settings_.lookAheadDistance / speed_));
    boosts_.clear();
    for (const BoostSighting& b : view.boosts)
      if (b.picture.right > bird_.x - bird_.radius && !touchedBoosts_.contains(b.index))
        boosts_.push_back({b.picture, feel_.boosts[std::size_t(b.strength - 1)]});
    std::sort(boosts_.begin(), boosts_.end(),
              [](const BoostAhead& a, const BoostAhead& b) { return a.picture.left < b.picture.left; });
    if (boosts_.size() > CourseForecast::maxBoosts) boosts_.resize(CourseForecast::maxBoosts);
    rings_.clear();
    for (const RingSighting& ring : view.rings) {
      const auto before = lastRingTop_.find(ring.index);
      const int direction = before == lastRingTop_.end() || before->second == ring.topEdge.top ? 0
                            : ring.topEdge.top < before->second                                ? -1
                                                                                               : 1;
      rings_.push_back({ring, direction});
    }
    // The forecast counts frames from 1, this one.
    changesAhead_.clear();
    for (const auto& [when, extra] : speedChanges_) changesAhead_.push_back({int(when - frame) + 1, extra});
    forecast_.build({view, feel_, bird_, settings_.safeMargin, horizon, speed_, changesAhead_, boosts_, rings_});
    lastRingTop_.clear();
    for (const RingSighting& ring : view.rings) lastRingTop_[ring.index] = ring.topEdge.top;
  }

  engine::Engine& engine_;
  AutopilotHooks hooks_;
  const AutopilotSettings settings_;
  FlightPlanner planner_;
  engine::SeededRandom lateness_{settings_.noiseSeed};
  std::optional<long> lateChangeAt_;  // the frame a change decided earlier reaches the finger
  CourseForecast forecast_;
  engine::Owner visit_ = engine::startupOwner;  // the scene visit flown
  FlightFeel feel_{};
  BirdModel bird_;
  bool startPressed_ = false;
  bool holding_ = false;
  bool damped_ = false;
  double speed_ = 0;
  std::optional<double> lastBirdY_;
  std::map<int, double> lastSeenLeft_, lastRingTop_;  // by object index
  std::set<int> touchedBoosts_;
  std::vector<std::pair<long, double>> speedChanges_;  // by frame: a boost's extra speed, or 0 for its end
  std::vector<SpeedChange> changesAhead_;
  std::vector<BoostAhead> boosts_;
  std::vector<RingAhead> rings_;
};

}  // namespace

void installAutopilot(engine::Engine& engine, AutopilotHooks hooks, const AutopilotSettings& settings) {
  auto pilot = std::make_shared<Autopilot>(engine, std::move(hooks), settings);
  engine.runtime().addFrameListener([pilot](const engine::FrameEvent& event) { pilot->onFrame(event.frame); });
}

}  // namespace wendrill_testing
