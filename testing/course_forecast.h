#pragma once

#include "testing/bird_model.h"
#include "flight/player_view.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace wendrill_testing {

// One thing the bird can meet on one frame ahead, as the band of heights of
// the bird's centre (strictly between `low` and `high`) that meets it.
struct Encounter {
  enum class Kind : std::uint8_t {
    crash,  // a ring edge: `index` is its hazard number
    // A solid thing: the physics engine finds a contact with it anywhere on
    // the bird's way through the frame.
    solid,
    gate,   // a ring's gate: `index` is its ring number, `middle` the ring's middle
    judge,  // a ring's last frame at the bird: `low` and `high` are its gate's top and bottom
    fruit,
    boost,  // `index` is what flying into it adds to the number of the outlook
  };
  Kind kind;
  bool fullyAhead;  // judge: the ring's whole pass lies within the look-ahead
  std::uint16_t index;
  double low, high;
  double middle;
};

// A ring that reaches the bird only after the look-ahead: the frame its
// gate is at the bird, and the band of heights that passes it clear of its
// edges then.
struct RingBeyond {
  int frame;
  double low, high;
  double weight;  // of its miss: 1 for a ring in sight, less for the one a player expects next
};

// The nearest boosts ahead that the bird has not flown into yet, nearest first.
struct BoostAhead {
  Box picture;
  BoostFeel feel;
};

// A ring ahead as seen this frame, and how it moves: -1 up, 1 down, 0 not at all.
struct RingAhead {
  RingSighting sighting;
  int direction;
};

// A change of the scroll speed already under way, on a frame ahead: a boost
// flown into adds its extra speed, or a strong boost's time runs out.
struct SpeedChange {
  int frame;
  double extra;  // 0: back to the start speed
};

// The course ahead, frame by frame, for every outlook: the nearest boost not
// flown into on any of the frames it is at the bird or not at all, and the
// next one flown into or not. For each it holds how far the course scrolls
// and what the bird meets at each height. Rings are numbered from 0 and are
// hazards by the same numbers; the other solid things are hazards after
// them. Built once a frame and shared by every plan.
class CourseForecast {
 public:
  static constexpr std::size_t maxBoosts = 2;
  static constexpr std::size_t maxNumbered = 64;  // rings, hazards, fruit: bits of a mask
  // A boost's extra speed counts from the frame after it is flown into.
  static constexpr int boostDelay = 1;
  // Rings are foreseen this many frames past the look-ahead, at most this many.
  static constexpr int beyondFrames = 120;
  static constexpr std::size_t maxBeyond = 3;
  // Past the last ring in sight a player expects another, this far on,
  // somewhere in the middle of the screen, and keeps the bird able to reach it.
  static constexpr double nextRingDistance = 120;
  static constexpr double nextRingWeight = 0.3;

  // Frames are counted from 1, the frame about to be played.
  struct Inputs {
    const PlayerView& view;
    const FlightFeel& feel;
    const BirdModel& bird;
    double safeMargin;  // pixels kept clear of ring edges and solid things, beyond the bird's radius
    int horizon;
    double speed;  // pixels a frame, as last seen
    const std::vector<SpeedChange>& speedChanges;
    const std::vector<BoostAhead>& boosts;
    const std::vector<RingAhead>& rings;

    double safeRadius() const { return bird.radius + safeMargin; }
  };
  void build(const Inputs& in);

  int horizon() const { return horizon_; }
  // The outlook with no boost flown into is number 0.
  int outlookCount() const { return int(outlooks_.size()); }
  // The boosts a plan can still fly into.
  int boostsAhead() const { return boostsAhead_; }
  std::span<const Encounter> at(int outlook, int frame) const {
    const Outlook& o = outlooks_[std::size_t(outlook)];
    const std::uint32_t* row = firstEncounter_.data() + o.firstRow + std::size_t(frame);
    return {encounters_.data() + row[0], encounters_.data() + row[1]};
  }
  // The rings that pass the bird wholly within the look-ahead.
  std::uint64_t fullyAheadRings(int outlook) const { return outlooks_[std::size_t(outlook)].fullyAhead; }
  std::span<const RingBeyond> beyond(int outlook) const {
    const Outlook& o = outlooks_[std::size_t(outlook)];
    return {o.beyond.data(), o.beyondCount};
  }
  // The last frame of the look-ahead on which a ring or a solid thing is at the bird, 0 for none.
  int lastFrameAtBird(int outlook) const { return outlooks_[std::size_t(outlook)].lastFrameAtBird; }
  // With no ring at the bird anywhere in the look-ahead, plans drift toward this height.
  bool drifts(int outlook) const { return outlooks_[std::size_t(outlook)].drifts; }
  double cruiseY() const { return cruiseY_; }
  std::uint64_t fruitAhead() const { return fruitAhead_; }

 private:
  struct Outlook {
    int firstBoostAt = 0;  // the frame the nearest boost is flown into, 0 for never
    bool secondBoost = false;
    std::size_t firstRow = 0;
    std::uint64_t fullyAhead = 0;
    bool drifts = false;
    int lastFrameAtBird = 0;
    std::array<RingBeyond, maxBeyond + 1> beyond{};  // nearest first, then the one a player expects
    std::size_t beyondCount = 0;
  };
  void scrollAhead(const Inputs& in, const Outlook& o);
  int firstFrameAt(double distance, int from) const;
  void meetRings(const Inputs& in, Outlook& o, int from);
  void meetSolids(const Inputs& in, Outlook& o, int from);
  void meetBall(Outlook& o, int frame, int hazard, double radius, double x, double y);
  void meetFruit(const Inputs& in, int from);
  void meetBoosts(const Inputs& in, const Outlook& o, int from);
  void addBeyond(Outlook& o, const RingBeyond& ring);
  // Adds `kind` at `frame` when a circle of `radius` at the bird meets `box`.
  void meetBox(int frame, Encounter::Kind kind, int index, double radius, const Box& box, double middle = 0);
  void flatten(Outlook& o);

  int horizon_ = 0;
  int farthest_ = 0;  // the last frame foreseen: the look-ahead and the frames beyond it
  double x_ = 0;      // the bird's
  double cruiseY_ = 0;
  std::uint64_t fruitAhead_ = 0;
  int boostsAhead_ = 0;
  // The frames the nearest boost is at the bird with no boost flown into,
  // and the outlooks that do not fly into the next one.
  int firstBoostFrom_ = 0, firstBoostTo_ = 0;
  int firstBoostOutlooks_ = 1;
  std::vector<Outlook> outlooks_;
  std::vector<Encounter> encounters_;
  std::vector<std::uint32_t> firstEncounter_;
  // Scratch of one build, kept to reuse its memory.
  std::vector<std::vector<Encounter>> byFrame_;
  std::vector<double> scrolled_;
  std::vector<SpeedChange> changes_;
  std::vector<std::vector<double>> ringRise_;  // by ring sighting, frame: how far it has moved down
  int solidsFrom_ = 0;  // the hazard number of the first solid thing
};

}  // namespace wendrill_testing
