#include "testing/flight_planner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace wendrill_testing {

namespace {

std::uint64_t bit(int n) { return std::uint64_t(1) << n; }

}  // namespace

FlightPlanner::FlightPlanner(const PlanCosts& costs, int maxChanges, int minGap, int longestHorizon, int lateness)
    : costs_(costs),
      maxChanges_(std::clamp(maxChanges, 0, mostChanges)),
      minGap_(minGap),
      lateness_(std::max(lateness, 0)),
      paths_(std::size_t(maxChanges_) + 1, std::vector<Node>(std::size_t(longestHorizon) + 1)),
      changeFrames_(std::size_t(longestHorizon) + 1) {
  // Changes far ahead matter less, since the plan is made afresh every
  // frame: they lie on a coarser grid.
  for (int frame = 0; frame <= longestHorizon; ++frame)
    changeFrames_[std::size_t(frame)] = frame < 20 || (frame < 40 && frame % 2 == 0) || frame % 4 == 0;
}

bool FlightPlanner::changeNow(const BirdModel& bird, const PlanStart& start, const CourseForecast& forecast) {
  // The bird and the forecast are this frame's: held for this call only.
  bird_ = &bird;
  forecast_ = &forecast;
  const bool change = decide(start);
  bird_ = nullptr;
  forecast_ = nullptr;
  return change;
}

bool FlightPlanner::decide(const PlanStart& start) {
  const int horizon = forecast_->horizon();
  const Node root{.y = start.y,
                  .velocity = start.velocity,
                  .cost = 0,
                  .floor = -costs_.fruit * std::popcount(forecast_->fruitAhead()) - costs_.boost * forecast_->boostsAhead(),
                  .crashed = 0,
                  .passed = 0,
                  .judged = 0,
                  .eaten = 0,
                  .outlook = 0,
                  .damped = start.damped};
  // Last frame's plan, one frame on, within this look-ahead.
  Plan last;
  for (int k = 0; k < chosen_.count; ++k)
    if (chosen_.at[std::size_t(k)] - 1 <= horizon) last.at[std::size_t(last.count++)] = chosen_.at[std::size_t(k)] - 1;

  // A touch queued now arrives with the next frame: every plan keeps the
  // finger for the first frame, so the earliest change is on the second.
  // First the plans that wait, then whether one that changes now beats them.
  best_ = std::numeric_limits<double>::max();
  bestPlan_ = {};
  const bool lastWaits = last.count == 0 || last.at[0] > 2;
  if (lastWaits) consider(last, root, start.lift);
  paths_[0][0] = root;
  current_.count = 0;
  explore(0, 0, start.lift, 3);
  chosen_ = bestPlan_;
  if (maxChanges_ == 0 || horizon < 2) return false;
  // A change the best plan makes within the lateness of the earliest frame
  // is made now: put off, it could come later than planned.
  if (lateness_ > 0 && bestPlan_.count > 0 && bestPlan_.at[0] <= 2 + lateness_) return changeAsPlanned();

  // Waiting is favoured only when the best plan that waits does not change
  // the finger soon anyway: else the change would be put off frame by frame.
  const bool changesSoon = bestPlan_.count > 0 && bestPlan_.at[0] <= soonFrames;
  const double threshold = best_ - (changesSoon ? 0 : costs_.waitBias);
  best_ = threshold;
  if (!lastWaits) consider(last, root, start.lift);
  current_.at[0] = 2;
  current_.count = 1;
  Node first = root;
  advance(first, 1, start.lift);
  paths_[1][1] = changed(first, start.lift);
  explore(1, 1, !start.lift, 2 + minGap_);
  if (best_ >= threshold) return false;
  return changeAsPlanned();
}

// The best plan's first change is made now; what is left of it follows.
bool FlightPlanner::changeAsPlanned() {
  chosen_.count = 0;
  for (int k = 1; k < bestPlan_.count; ++k) chosen_.at[std::size_t(chosen_.count++)] = bestPlan_.at[std::size_t(k)];
  return true;
}

// A plan is judged up to the last frame of the look-ahead on which a ring
// or a solid thing is at the bird, and at least a few frames: after that,
// what the bird can still reach counts, not the finger the plan would hold.
int FlightPlanner::leafFrame(unsigned outlook) const {
  return std::min(forecast_->horizon(), std::max(shortestPlan, forecast_->lastFrameAtBird(int(outlook))));
}

// Flies on from the state after `fromFrame` frames at this depth, with the
// finger held as `lift` to the end of the plan, then tries each later
// change from `earliestChange` on.
void FlightPlanner::explore(int depth, int fromFrame, bool lift, int earliestChange) {
  Node* path = paths_[std::size_t(depth)].data();
  int reached = fromFrame;
  bool pruned = false;
  while (reached < leafFrame(path[reached].outlook)) {
    if (path[reached].floor >= best_) {
      pruned = true;
      break;
    }
    path[reached + 1] = path[reached];
    advance(path[reached + 1], reached + 1, lift);
    ++reached;
  }
  if (!pruned && path[reached].floor < best_) {
    const double cost = finish(path[reached], lift, reached);
    if (cost < best_) {
      best_ = cost;
      bestPlan_ = current_;
    }
  }
  if (depth == maxChanges_) return;
  Node* next = paths_[std::size_t(depth) + 1].data();
  for (int frame = std::max(earliestChange, fromFrame + 1); frame <= reached; ++frame) {
    if (!changeFrames_[std::size_t(frame)]) continue;
    next[frame - 1] = changed(path[frame - 1], lift);
    if (next[frame - 1].floor >= best_) break;
    current_.at[std::size_t(depth)] = frame;
    current_.count = depth + 1;
    explore(depth + 1, frame - 1, !lift, frame + minGap_);
  }
  current_.count = depth;
}

FlightPlanner::Node FlightPlanner::changed(const Node& node, bool lift) const {
  Node c = node;
  c.cost += costs_.change;
  c.floor += costs_.change;
  c.damped = BirdModel::dampedAfter(c.damped, lift, !lift);
  return c;
}

// One frame of a plan: the bird's step and what it meets. The physics
// engine finds this frame's contacts with sensors before it moves the bird,
// so with the bird where the last frame left it and the course scrolled on,
// and those with solid things anywhere on the bird's way.
void FlightPlanner::advance(Node& node, int frame, bool lift) const {
  const double y = node.y;
  bird_->step(node.y, node.velocity, lift, node.damped);
  const double wayTop = std::min(y, node.y), wayBottom = std::max(y, node.y);
  double added = 0;
  unsigned outlook = node.outlook;
  for (const Encounter& e : forecast_->at(int(node.outlook), frame)) {
    // Boost encounters number outlooks, the others bits of a mask.
    const std::uint64_t b = e.kind == Encounter::Kind::boost ? 0 : bit(e.index);
    const bool meets = y > e.low && y < e.high;
    switch (e.kind) {
      case Encounter::Kind::crash:
      case Encounter::Kind::solid:
        if ((e.kind == Encounter::Kind::crash ? meets : wayBottom > e.low && wayTop < e.high) && !(node.crashed & b)) {
          node.crashed |= b;
          added += costs_.crash;
        }
        break;
      case Encounter::Kind::gate:
        if (meets) {
          node.passed |= b;
          added += costs_.offCentre * std::abs(y - e.middle);
        }
        break;
      case Encounter::Kind::judge:
        node.judged |= b;
        if ((node.crashed | node.passed) & b) break;
        added += e.fullyAhead ? costs_.miss : costs_.partialMiss * std::max({0.0, e.low - y, y - e.high});
        break;
      case Encounter::Kind::fruit:
        if (meets && !(node.eaten & b)) {
          node.eaten |= b;
          node.cost -= costs_.fruit;  // the floor counted it already
        }
        break;
      case Encounter::Kind::boost:
        if (meets) {
          outlook += e.index;
          node.cost -= costs_.boost;  // the floor counted it already
        }
        break;
    }
  }
  node.outlook = outlook;
  if (y > engine::Display::contentHeight - bird_->radius || y < bird_->radius) added += costs_.nearEdge;
  if (forecast_->drifts(int(outlook))) added += costs_.drift * std::abs(y - forecast_->cruiseY());
  node.cost += added;
  node.floor += added;
}

// A plan's whole cost, ending after `frame` frames, with the rings it left
// unjudged when a boost moved them past the bird sooner and those beyond.
double FlightPlanner::finish(const Node& node, bool lift, int frame) const {
  const std::uint64_t missed = forecast_->fullyAheadRings(int(node.outlook)) & ~node.judged & ~(node.crashed | node.passed);
  double cost = node.cost + costs_.miss * std::popcount(missed);
  // A ring beyond that the bird can no longer reach is missed; one it can
  // only just reach costs on the way to that.
  for (const RingBeyond& ring : forecast_->beyond(int(node.outlook))) {
    const BirdModel::Reach reach = bird_->reach(node.y, node.velocity, lift, node.damped, ring.frame - frame);
    const double slack = std::min(reach.lowest, ring.high) - std::max(reach.highest, ring.low);
    if (slack < costs_.reachSlack) cost += ring.weight * costs_.miss * std::min(1.0, 1 - slack / costs_.reachSlack);
  }
  return cost;
}

double FlightPlanner::costOf(const Plan& plan, const Node& root, bool lift) const {
  Node node = root;
  int k = 0, frame = 0;
  for (; frame < leafFrame(node.outlook); ++frame) {
    if (k < plan.count && plan.at[std::size_t(k)] == frame + 1) {
      node = changed(node, lift);
      lift = !lift;
      ++k;
    }
    advance(node, frame + 1, lift);
  }
  return finish(node, lift, frame);
}

// Takes `plan` as the best so far when it beats it.
void FlightPlanner::consider(const Plan& plan, const Node& root, bool lift) {
  const double cost = costOf(plan, root, lift);
  if (cost >= best_) return;
  best_ = cost;
  bestPlan_ = plan;
}

}  // namespace wendrill_testing
