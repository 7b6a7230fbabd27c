#include "testing/course_forecast.h"

#include <algorithm>
#include <cmath>

namespace wendrill_testing {

namespace {

Box shifted(const Box& box, double dx, double dy) { return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}; }

}  // namespace

void CourseForecast::build(const Inputs& in) {
  horizon_ = in.horizon;
  farthest_ = horizon_ + beyondFrames;
  x_ = in.bird.x;
  encounters_.clear();
  firstEncounter_.clear();
  byFrame_.resize(std::size_t(horizon_) + 2);

  // The vertical track of every ring, the same in every outlook.
  const FlightFeel& feel = in.feel;
  ringRise_.resize(in.rings.size());
  solidsFrom_ = int(std::min(in.rings.size(), maxNumbered));
  cruiseY_ = engine::Display::contentHeight / 2;
  double nearest = 1e9;
  for (std::size_t r = 0; r < in.rings.size(); ++r) {
    const RingSighting& ring = in.rings[r].sighting;
    const double start = (ring.topEdge.top + ring.bottomEdge.bottom) / 2;
    if (ring.topEdge.right > x_ - in.safeRadius() && ring.topEdge.left < nearest) {
      nearest = ring.topEdge.left;
      cruiseY_ = start;
    }
    std::vector<double>& rise = ringRise_[r];
    rise.assign(std::size_t(farthest_) + 1, 0);
    double middle = start;
    // A ring turns on the step that takes it past its turning height, so one
    // seen past it has turned already.
    bool up = in.rings[r].direction < 0;
    up = up ? middle > feel.movingRingTop : middle > feel.movingRingTurnUp;
    for (int frame = 1; frame <= farthest_ && in.rings[r].direction != 0; ++frame) {
      middle += up ? -feel.movingRingStep : feel.movingRingStep;
      up = up ? middle > feel.movingRingTop : middle > feel.movingRingTurnUp;
      rise[std::size_t(frame)] = middle - start;
    }
  }

  // The frames the nearest boost is at the bird, with none flown into,
  // number the outlooks that fly into it.
  boostsAhead_ = int(std::min(in.boosts.size(), maxBoosts));
  outlooks_.assign(1, Outlook{});
  scrollAhead(in, outlooks_[0]);
  firstBoostFrom_ = firstBoostTo_ = 0;
  if (boostsAhead_ > 0) {
    const Box& b = in.boosts[0].picture;
    firstBoostFrom_ = firstFrameAt(b.left - x_ - in.bird.radius, 1);
    firstBoostTo_ = std::min(horizon_, firstFrameAt(b.right - x_ + in.bird.radius, firstBoostFrom_) - 1);
    if (firstBoostFrom_ > horizon_) firstBoostFrom_ = firstBoostTo_ = 0;
  }
  for (int at = firstBoostFrom_; at > 0 && at <= firstBoostTo_; ++at) outlooks_.push_back({.firstBoostAt = at});
  firstBoostOutlooks_ = int(outlooks_.size());
  if (boostsAhead_ > 1) {
    const std::size_t count = outlooks_.size();
    for (std::size_t k = 0; k < count; ++k) outlooks_.push_back({.firstBoostAt = outlooks_[k].firstBoostAt, .secondBoost = true});
  }

  fruitAhead_ = 0;
  for (Outlook& o : outlooks_) {
    scrollAhead(in, o);
    // An outlook that flies into the nearest boost is entered on that frame.
    const int from = std::max(o.firstBoostAt, 1);
    meetRings(in, o, from);
    meetSolids(in, o, from);
    meetFruit(in, from);
    meetBoosts(in, o, from);
    flatten(o);
  }
}

// How far the course scrolls by each frame ahead in outlook `o`.
void CourseForecast::scrollAhead(const Inputs& in, const Outlook& o) {
  changes_ = in.speedChanges;
  if (o.firstBoostAt > 0) {
    const BoostFeel& boost = in.boosts[0].feel;
    changes_.push_back({o.firstBoostAt + boostDelay, boost.extra});
    if (boost.lastsFrames > 0) changes_.push_back({o.firstBoostAt + boost.lastsFrames, 0});
  }
  scrolled_.assign(std::size_t(farthest_) + 1, 0);
  bool secondTaken = false;
  double speed = in.speed;
  for (int frame = 1; frame <= farthest_; ++frame) {
    for (const SpeedChange& change : changes_)
      if (change.frame == frame) speed = change.extra == 0 ? in.feel.startScrollSpeed : speed + change.extra;
    const double shift = scrolled_[std::size_t(frame)] = scrolled_[std::size_t(frame) - 1] + speed;
    // The next boost, when flown into, is taken on the first frame it is at the bird.
    if (o.secondBoost && !secondTaken && in.boosts[1].picture.left - shift < x_ + in.bird.radius) {
      secondTaken = true;
      const BoostFeel& boost = in.boosts[1].feel;
      changes_.push_back({frame + boostDelay, boost.extra});
      if (boost.lastsFrames > 0) changes_.push_back({frame + boost.lastsFrames, 0});
    }
  }
}

// The first frame from `from` on by which the course has scrolled further than `distance`.
int CourseForecast::firstFrameAt(double distance, int from) const {
  const auto begin = scrolled_.begin() + from;
  return int(std::upper_bound(begin, scrolled_.end(), distance) - scrolled_.begin());
}

void CourseForecast::meetBox(int frame, Encounter::Kind kind, int index, double radius, const Box& box, double middle) {
  const double dx = x_ - std::clamp(x_, box.left, box.right);
  if (std::abs(dx) >= radius) return;
  const double reach = std::sqrt(radius * radius - dx * dx);
  byFrame_[std::size_t(frame)].push_back({kind, false, std::uint16_t(index), box.top - reach, box.bottom + reach, middle});
}

// The frames at which each ring ahead is at the bird, its edges and gate then,
// and the judging of it on the last of them; the rings past the look-ahead.
void CourseForecast::meetRings(const Inputs& in, Outlook& o, int from) {
  const double safe = in.safeRadius();
  bool anyRing = false;
  int lastGateFrame = 0;
  for (std::size_t r = 0; r < in.rings.size(); ++r) {
    const RingSighting& ring = in.rings[r].sighting;
    const double left = std::min({ring.topEdge.left, ring.bottomEdge.left, ring.gate.left});
    const double right = std::max({ring.topEdge.right, ring.bottomEdge.right, ring.gate.right});
    const int first = firstFrameAt(left - x_ - safe, 1);
    const int last = std::min(firstFrameAt(right - x_ + safe - 1e-9, first) - 1, farthest_);
    if (last < 1) continue;
    const int gateFrame = firstFrameAt(ring.gate.left - x_ - in.bird.radius, 1);
    if (gateFrame <= farthest_) lastGateFrame = std::max(lastGateFrame, gateFrame);
    if (gateFrame > horizon_ && gateFrame <= farthest_) {
      const double dy = ringRise_[r][std::size_t(gateFrame)];
      addBeyond(o, {gateFrame, ring.topEdge.bottom + dy + safe, ring.bottomEdge.top + dy - safe, 1});
    }
    if (first > horizon_ || int(r) >= solidsFrom_) continue;
    anyRing = true;
    const int number = int(r);
    const bool whole = last < horizon_;
    if (whole) o.fullyAhead |= std::uint64_t(1) << number;
    const int end = std::min(last, horizon_);
    o.lastFrameAtBird = std::max(o.lastFrameAtBird, end);
    for (int frame = std::max(first, from); frame <= end; ++frame) {
      const double dx = -scrolled_[std::size_t(frame)], dy = ringRise_[r][std::size_t(frame)];
      meetBox(frame, Encounter::Kind::crash, number, safe, shifted(ring.topEdge, dx, dy));
      meetBox(frame, Encounter::Kind::crash, number, safe, shifted(ring.bottomEdge, dx, dy));
      const double middle = (ring.topEdge.top + ring.bottomEdge.bottom) / 2 + dy;
      meetBox(frame, Encounter::Kind::gate, number, in.bird.radius, shifted(ring.gate, dx, dy), middle);
    }
    if (end < from) continue;
    const double dy = ringRise_[r][std::size_t(end)];
    byFrame_[std::size_t(end)].push_back(
        {Encounter::Kind::judge, whole, std::uint16_t(number), ring.gate.top + dy, ring.gate.bottom + dy, 0});
  }
  o.drifts = !anyRing;

  // The ring a player expects after the last one in sight.
  const int next = std::min(firstFrameAt(scrolled_[std::size_t(std::max(lastGateFrame, 1))] + nextRingDistance, 1), farthest_);
  if (next > horizon_) {
    const double screen = engine::Display::contentHeight;
    o.beyond[o.beyondCount++] = {next, screen / 4, screen * 3 / 4, nextRingWeight};
  }
}

// Cannons, and the balls they hold or have fired, on the frames they are at the bird.
void CourseForecast::meetSolids(const Inputs& in, Outlook& o, int from) {
  const double safe = in.safeRadius(), ballReach = safe + in.feel.ballRadius;
  int hazard = solidsFrom_;
  const auto framesAt = [&](double left, double right, int& first, int& last) {
    first = std::max(firstFrameAt(left - x_, 1), from);
    last = std::min(firstFrameAt(right - x_ - 1e-9, first) - 1, horizon_);
  };
  int first = 0, last = 0;
  for (const CannonSighting& cannon : in.view.cannons) {
    if (hazard >= int(maxNumbered)) return;
    const Box& p = cannon.picture;
    framesAt(p.left - safe, p.right + safe, first, last);
    for (int frame = first; frame <= last; ++frame) {
      meetBox(frame, Encounter::Kind::solid, hazard, safe, shifted(p, -scrolled_[std::size_t(frame)], 0));
      o.lastFrameAtBird = std::max(o.lastFrameAtBird, frame);
    }
    ++hazard;
    if (!cannon.loaded || hazard >= int(maxNumbered)) continue;
    // It fires on the first frame its ball is scrolled past the firing line, and flies from the next.
    const int fires = firstFrameAt(cannon.ballX - in.feel.firingLine, 1);
    const double step = cannon.hanging ? in.feel.ballSpeed : -in.feel.ballSpeed;
    framesAt(cannon.ballX - ballReach, cannon.ballX + ballReach, first, last);
    for (int frame = first; frame <= last; ++frame)
      meetBall(o, frame, hazard, ballReach, cannon.ballX, cannon.ballY + step * std::max(0, frame - fires));
    ++hazard;
  }
  for (const BallSighting& ball : in.view.balls) {
    if (hazard >= int(maxNumbered)) return;
    const double step = ball.rising ? -in.feel.ballSpeed : in.feel.ballSpeed;
    framesAt(ball.x - ballReach, ball.x + ballReach, first, last);
    for (int frame = first; frame <= last; ++frame) meetBall(o, frame, hazard, ballReach, ball.x, ball.y + step * frame);
    ++hazard;
  }
}

// A crash when the bird's centre comes within `radius` of a ball's, at (x, y) before the scroll.
void CourseForecast::meetBall(Outlook& o, int frame, int hazard, double radius, double x, double y) {
  const double dx = x_ - (x - scrolled_[std::size_t(frame)]);
  if (std::abs(dx) >= radius) return;
  const double reach = std::sqrt(radius * radius - dx * dx);
  byFrame_[std::size_t(frame)].push_back({Encounter::Kind::solid, false, std::uint16_t(hazard), y - reach, y + reach, 0});
  o.lastFrameAtBird = std::max(o.lastFrameAtBird, frame);
}

void CourseForecast::addBeyond(Outlook& o, const RingBeyond& ring) {
  std::size_t at = o.beyondCount;
  while (at > 0 && o.beyond[at - 1].frame > ring.frame) --at;
  if (at >= maxBeyond) return;
  for (std::size_t k = std::min(o.beyondCount, maxBeyond - 1); k > at; --k) o.beyond[k] = o.beyond[k - 1];
  o.beyond[at] = ring;
  o.beyondCount = std::min(o.beyondCount + 1, maxBeyond);
}

void CourseForecast::meetFruit(const Inputs& in, int from) {
  std::size_t number = 0;
  for (const FruitSighting& fruit : in.view.fruit) {
    if (fruit.x <= x_ - in.bird.radius) continue;
    if (number >= maxNumbered) break;
    const int first = std::max(firstFrameAt(fruit.x - x_ - in.feel.fruitReachX, 1), from);
    const int last = std::min(firstFrameAt(fruit.x - x_ + in.feel.fruitReachX - 1e-9, first) - 1, horizon_);
    for (int frame = first; frame <= last; ++frame) {
      byFrame_[std::size_t(frame)].push_back({Encounter::Kind::fruit, false, std::uint16_t(number),
                                              fruit.y - in.feel.fruitReachY, fruit.y + in.feel.fruitReachY, 0});
      fruitAhead_ |= std::uint64_t(1) << number;
    }
    ++number;
  }
}

// The boosts not flown into in outlook `o`, on the frames they are at the
// bird, each leading to the outlook that flies into it then.
void CourseForecast::meetBoosts(const Inputs& in, const Outlook& o, int from) {
  if (o.firstBoostAt == 0 && firstBoostFrom_ > 0)
    for (int frame = std::max(firstBoostFrom_, from); frame <= firstBoostTo_; ++frame)
      meetBox(frame, Encounter::Kind::boost, frame - firstBoostFrom_ + 1, in.bird.radius,
              shifted(in.boosts[0].picture, -scrolled_[std::size_t(frame)], 0));
  if (boostsAhead_ > 1 && !o.secondBoost)
    for (int frame = from; frame <= horizon_; ++frame)
      meetBox(frame, Encounter::Kind::boost, firstBoostOutlooks_, in.bird.radius,
              shifted(in.boosts[1].picture, -scrolled_[std::size_t(frame)], 0));
}

// Lays the encounters of outlook `o` out by frame, crashes and gates before the judging.
void CourseForecast::flatten(Outlook& o) {
  o.firstRow = firstEncounter_.size();
  for (int frame = 0; frame <= horizon_ + 1; ++frame) {
    firstEncounter_.push_back(std::uint32_t(encounters_.size()));
    std::vector<Encounter>& here = byFrame_[std::size_t(frame)];
    std::sort(here.begin(), here.end(), [](const Encounter& a, const Encounter& b) { return a.kind < b.kind; });
    encounters_.insert(encounters_.end(), here.begin(), here.end());
    here.clear();
  }
}

}  // namespace wendrill_testing
