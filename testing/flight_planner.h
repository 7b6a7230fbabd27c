#pragma once

#include "testing/bird_model.h"
#include "testing/course_forecast.h"

#include <array>
#include <cstdint>
#include <vector>

namespace wendrill_testing {

// What the planner weighs a plan by.
struct PlanCosts {
  double change = 3;        // each change of the finger
  double crash = 1000;      // a ring edge or a solid thing met
  double miss = 300;        // a ring whose whole pass is ahead, missed
  double partialMiss = 1;   // a pixel off the gate of a ring whose pass runs beyond the look-ahead
  double offCentre = 0.02;  // a pixel off a ring's middle, each frame in its gate
  double drift = 0.02;      // a pixel off the next ring's middle, each frame, with no ring in reach
  double nearEdge = 5;      // each frame near the top or the bottom of the screen
  double fruit = 20;        // taken off for each fruit eaten
  double boost = 15;        // taken off for each speed boost taken: a faster flight takes fewer taps
  double waitBias = 0.5;    // a change now must beat waiting by this much, unless waiting changes soon too
  double reachSlack = 30;   // pixels of a ring beyond the look-ahead that the bird should still reach
};

// The start of every plan: the bird now, and the finger now.
struct PlanStart {
  double y, velocity;
  bool lift, damped;
};

// Chooses, once a frame, whether to change the finger now. A plan holds the
// finger as it is for the next frame and then changes it at most
// `maxChanges` times, at least `minGap` frames apart, within the forecast's
// look-ahead; a plan that changes now must beat every plan that waits.
// Plans are searched as a tree: those that change at the same frames share
// their flight up to the next change, and a branch stops once it cannot
// beat the best plan found. The plan chosen last frame, one frame on, is
// the first to beat. When changes come late, one that the best plan makes
// within the lateness of the earliest frame is made now, so that it comes
// no later than planned.
class FlightPlanner {
 public:
  static constexpr int mostChanges = 6;
  // Frames a plan flies at least, with no ring near.
  static constexpr int shortestPlan = 20;
  // A plan that changes the finger this many frames from now or sooner changes it soon.
  static constexpr int soonFrames = 4;

  // `lateness`: the most frames a change decided now may come late, as a
  // player's do (see changeNow).
  FlightPlanner(const PlanCosts& costs, int maxChanges, int minGap, int longestHorizon, int lateness = 0);

  bool changeNow(const BirdModel& bird, const PlanStart& start, const CourseForecast& forecast);
  // Forgets the plan chosen last, as for a new flight.
  void reset() { chosen_.count = 0; }

 private:
  struct Node {
    double y, velocity, cost;
    double floor;  // the cost less the fruit and boosts still ahead: no plan from here costs less
    std::uint64_t crashed, passed, judged, eaten;
    unsigned outlook;
    bool damped;
  };
  // The frames at which a plan changes the finger.
  struct Plan {
    int count = 0;
    std::array<int, mostChanges> at{};
  };
  bool decide(const PlanStart& start);
  void explore(int depth, int fromFrame, bool lift, int earliestChange);
  void advance(Node& node, int frame, bool lift) const;
  Node changed(const Node& node, bool lift) const;
  int leafFrame(unsigned outlook) const;
  double finish(const Node& node, bool lift, int frame) const;
  double costOf(const Plan& plan, const Node& root, bool lift) const;
  bool changeAsPlanned();
  void consider(const Plan& plan, const Node& root, bool lift);

  PlanCosts costs_;
  int maxChanges_, minGap_, lateness_;
  std::vector<std::vector<Node>> paths_;  // by depth of the tree: the flight frame by frame
  std::vector<char> changeFrames_;        // the frames on which a plan may change the finger
  const BirdModel* bird_ = nullptr;  // within changeNow only
  const CourseForecast* forecast_ = nullptr;
  double best_ = 0;
  Plan current_, bestPlan_, chosen_;
};

}  // namespace wendrill_testing
