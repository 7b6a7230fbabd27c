#include "testing/safe_path.h"

#include "courses/course_geometry.h"
#include "flight/moving_ring.h"
#include "level_scene/level_feel.h"
#include "testing/bird_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace wendrill_testing {

using namespace level_scene;
namespace {

using courses::Course;
using courses::CourseRow;

// The bird and the course as the level scene moves them, in content pixels
// and frames of play.
constexpr BirdModel levelBird{levelFeel};
// How near a box the bird's centre comes when they touch.
constexpr double touchRadius = levelBird.radius + BirdModel::boxSkin;
constexpr long startTouchFrames = 2;  // the start touch and its release do not flap
constexpr long longestRun = 20000;

// Heights on a 2 px grid from the sky to the ground; at each height of each
// world the search keeps the bird rising fastest, the one falling fastest
// and the one nearest to still.
constexpr double yStep = 2;
constexpr int heightBins = int((levelBird.lowestY - levelBird.highestY) / yStep) + 1;
constexpr int birdsPerHeight = 3;
constexpr std::size_t maxWorlds = 8;

enum class Shape { solid, ball, ring, boost, stageMarker, finish };

std::optional<SpeedBoost> boostOfKind(int kind) {
  if (kind < courses::speedUp1 || kind > courses::speedUp3) return std::nullopt;
  return speedBoosts[std::size_t(kind - courses::speedUp1)];
}

struct Thing {
  Shape shape;
  int index;          // object index
  int segment;        // from 1
  double x, y, w, h;  // top-left as built, and size
  int ball = -1;      // numbered among the course's balls
  SpeedBoost boost{};
  std::vector<double> topByAge;  // moving rings: the top y after each frame since the build
};

bool circleMeetsBox(double cy, double radius, double left, double top, double right, double bottom) {
  const double dx = levelBird.x - std::clamp(levelBird.x, left, right);
  const double dy = cy - std::clamp(cy, top, bottom);
  return dx * dx + dy * dy < radius * radius;
}

// The top y of a moving ring half on each frame after its build.
std::vector<double> movingRingTops(double top, double height, bool dirUp) {
  std::vector<double> tops{top};
  double centre = top + height / 2;
  for (long age = 1; age < longestRun; ++age) {
    centre += flight::swingMovingRing(centre, dirUp);
    tops.push_back(centre - height / 2);
  }
  return tops;
}

// Everything of a run that does not depend on the bird's height: how far the
// course has scrolled, the speed and its pending changes, the live segments
// and when each ball fired.
struct World {
  double scrolled = 0, sinceBuild = 0, speed = startScrollSpeed;
  int newest = 2;
  double oldestBuiltAt = 0, newestBuiltAt = 0;
  long oldestBuiltFrame = 0, newestBuiltFrame = 0;
  std::vector<int> fired;  // by ball: the firing frame; -1 waiting, -2 removed
  std::vector<std::pair<long, double>> gains;
  std::vector<long> resets;

  bool operator==(const World&) const = default;
  double builtAt(int segment) const { return segment == newest ? newestBuiltAt : oldestBuiltAt; }
  long builtFrame(int segment) const { return segment == newest ? newestBuiltFrame : oldestBuiltFrame; }
};

struct WorldHash {
  std::size_t operator()(const World& w) const {
    std::size_t h =
        std::hash<double>{}(w.scrolled) ^ (std::hash<double>{}(w.speed) << 1) ^ (std::size_t(w.newest) << 7);
    for (int f : w.fired) h = h * 31 + std::size_t(f + 3);
    for (const auto& gain : w.gains) h = h * 17 + std::size_t(gain.first);
    for (long r : w.resets) h = h * 13 + std::size_t(r);
    return h;
  }
};

struct Bird {
  double y = flightSetUp.bird.startY, v = 0;
  bool lift = false, damped = false;
  std::uint64_t inside = 0;  // the boosts it touched last frame, by object index mod 64
  std::uint32_t link = 0;    // its bird of the frame before, and the finger
};

constexpr std::uint32_t downBit = 0x80000000u;
constexpr int groundOrSky = 1 << 30;  // an end that is no course object

struct BoostBox {
  std::uint64_t bit;
  SpeedBoost rule;
  double left, top, right, bottom;
};

// What the bird meets in one frame of one world: at each height the object it
// crashes into, or the ring it misses (negative); and the boosts near it,
// whose contacts decide the speed and are judged from the bird's exact height.
struct Sight {
  std::array<int, heightBins> end{};
  std::vector<BoostBox> boosts;
  bool stageMarker = false;  // first met now
  bool finish = false;

  // Ends the heights strictly between two, unless something ended them first.
  void endBetween(double above, double below, int end) {
    const int first = std::max(0, int(std::floor((above - levelBird.highestY) / yStep)) + 1);
    const int last = std::min(heightBins - 1, int(std::ceil((below - levelBird.highestY) / yStep)) - 1);
    for (int bin = first; bin <= last; ++bin)
      if (!this->end[std::size_t(bin)]) this->end[std::size_t(bin)] = end;
  }
  // Ends the heights at which the bird comes within `reach` of a box.
  void endAround(double reach, double left, double top, double right, double bottom, int end) {
    const double dx = levelBird.x - std::clamp(levelBird.x, left, right);
    if (std::abs(dx) >= reach) return;
    const double dy = std::sqrt(reach * reach - dx * dx);
    endBetween(top - dy, bottom + dy, end);
  }

  std::uint64_t boostsTouched(double y) const {
    std::uint64_t touched = 0;
    for (const BoostBox& b : boosts)
      if (circleMeetsBox(y, touchRadius, b.left, b.top, b.right, b.bottom)) touched |= b.bit;
    return touched;
  }
};

std::uint64_t bit(int index) { return std::uint64_t(1) << (index % 64); }

// The birds of one world in one frame, kept by height.
struct Flock {
  World world;
  std::array<std::array<std::optional<Bird>, birdsPerHeight>, heightBins> slots{};
  int birds = 0;

  void offer(int bin, const Bird& bird) {
    auto& at = slots[std::size_t(bin)];
    if (!at[0] && !at[1] && !at[2]) ++birds;
    if (!at[0] || bird.v < at[0]->v) at[0] = bird;
    if (!at[1] || bird.v > at[1]->v) at[1] = bird;
    if (!at[2] || std::abs(bird.v) < std::abs(at[2]->v)) at[2] = bird;
  }
};

class Search {
 public:
  Search(const Course& course, const ImageSizes& sizes, const SafePathOptions& options)
      : course_(course),
        options_(options),
        lowestY_(levelBird.lowestY - options.boundMargin),
        highestY_(levelBird.highestY + options.boundMargin) {
    int index = 0;
    things_.resize(course.segments.size() + 1);
    for (std::size_t s = 0; s < course.segments.size(); ++s) {
      for (const CourseRow& row : course.segments[s]) {
        ++index;
        const ImageSize size = sizes(row.image);
        Thing t{Shape::solid, index, int(s) + 1, double(row.x), double(row.y), double(size.width), double(size.height)};
        if (row.kind == courses::cannon) {
          t.shape = Shape::solid;
        } else if (row.kind == courses::cannonBall) {
          t.shape = Shape::ball;
          t.ball = ballCount_++;
        } else if (row.kind == courses::ringFront || row.kind == courses::movingRingFrontUp ||
                   row.kind == courses::movingRingFrontDown) {
          t.shape = Shape::ring;
          if (row.kind != courses::ringFront) t.topByAge = movingRingTops(t.y, t.h, row.kind == courses::movingRingFrontUp);
        } else if (std::optional<SpeedBoost> boost = boostOfKind(row.kind)) {
          t.shape = Shape::boost;
          t.boost = *boost;
        } else if (row.kind == courses::finishLine && course.constants.joinedCourse) {
          t.shape = Shape::stageMarker;
        } else if (row.kind == courses::finishLine || row.kind == courses::finalFinishLine) {
          t.shape = Shape::finish;
        } else {
          continue;
        }
        things_[s + 1].push_back(t);
      }
    }
  }

  SafePathReport run(bool keepPath) {
    SafePathReport report;
    World start;
    start.fired.assign(std::size_t(ballCount_), -1);
    std::vector<World> worlds{start};
    std::vector<std::vector<Bird>> birds{{Bird{}}};
    std::vector<std::vector<std::uint32_t>> links;
    std::vector<std::vector<double>> scrolled;  // by frame and bird, when the path is kept

    for (long frame = 1; frame <= longestRun; ++frame) {
      std::vector<Flock> flocks;
      std::unordered_map<World, std::size_t, WorldHash> flockOf;
      auto flockFor = [&](const World& world) {
        auto [at, added] = flockOf.try_emplace(world, flocks.size());
        if (added) flocks.push_back(Flock{world});
        return at->second;
      };
      std::unordered_map<int, int> ended;
      std::optional<std::uint32_t> finished;

      std::size_t number = 0;  // of the bird among all birds of the frame before
      for (std::size_t w = 0; w < worlds.size() && !finished; ++w) {
        World advanced = advance(worlds[w], frame);
        const Sight sight = look(advanced, frame);
        // A stage marker reaches from the sky to the ground: every bird meets it at once.
        if (sight.stageMarker) advanced.resets.push_back(frame + 1);
        std::optional<std::size_t> plain;  // the flock of this world's birds that touch no new boost
        for (const Bird& bird : birds[w]) {
          for (bool down : {false, true}) {
            if (down && frame <= startTouchFrames) continue;
            Bird next = bird;
            if (!step(next, down)) {
              ++ended[groundOrSky];
              continue;
            }
            next.link = std::uint32_t(number) | (down ? downBit : 0);
            // The physics step finds contacts before it moves the bird: it
            // meets this frame's course where it was. Where it is now counts too,
            // as it meets the course there next.
            const int before = binOf(bird.y);
            const int bin = binOf(next.y);
            if (const int end =
                    sight.end[std::size_t(before)] ? sight.end[std::size_t(before)] : sight.end[std::size_t(bin)]) {
              ++ended[end];
              continue;
            }
            if (sight.finish) {
              finished = next.link;
              break;
            }
            const std::uint64_t touching = sight.boostsTouched(bird.y);
            const std::uint64_t contacts = touching & ~next.inside;
            next.inside = touching;
            if (!contacts) {
              if (!plain) plain = flockFor(advanced);
              flocks[*plain].offer(bin, next);
              continue;
            }
            World boosted = advanced;
            for (const BoostBox& b : sight.boosts) {
              if (!(contacts & b.bit)) continue;
              boosted.gains.emplace_back(frame + 1, b.rule.extra);
              if (b.rule.lastsMs > 0) boosted.resets.push_back(timerFrame(frame, b.rule.lastsMs));
            }
            flocks[flockFor(boosted)].offer(bin, next);
          }
          ++number;
          if (finished) break;
        }
        report.segment = advanced.newest;
      }
      report.frames = frame;
      if (finished) {
        report.found = true;
        if (keepPath) pathTo(links, scrolled, *finished, report);
        return report;
      }
      keepLargestFlocks(flocks);
      worlds.clear();
      birds.clear();
      std::vector<std::uint32_t> frameLinks;
      std::vector<double> frameScrolled;
      for (Flock& flock : flocks) {
        worlds.push_back(flock.world);
        birds.emplace_back();
        for (auto& slots : flock.slots) {
          for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            // A bird kept in several slots of its height counts once.
            if (std::any_of(slots.begin(), slots.begin() + long(i),
                            [&](const auto& s) { return s && s->link == slots[i]->link; }))
              continue;
            if (keepPath) {
              frameLinks.push_back(slots[i]->link);
              frameScrolled.push_back(flock.world.scrolled);
            }
            birds.back().push_back(*slots[i]);
          }
        }
      }
      if (keepPath) {
        links.push_back(std::move(frameLinks));
        scrolled.push_back(std::move(frameScrolled));
      }
      if (worlds.empty()) {
        for (const auto& [end, count] : ended)
          report.endedBy.push_back(describe(end) + " (" + std::to_string(count) + ")");
        return report;
      }
    }
    report.endedBy.push_back("no finish line within " + std::to_string(longestRun) + " frames");
    return report;
  }

 private:
  // The frame of play on which a timer started on `frame` fires: the first
  // whose time reaches its end.
  static long timerFrame(long frame, double delayMs) {
    return frame + std::max(1L, long(std::ceil(delayMs * engine::Clock::framesPerSecond / 1000 - 1e-9)));
  }

  static int binOf(double y) { return std::clamp(int(std::lround((y - levelBird.highestY) / yStep)), 0, heightBins - 1); }

  // One physics step; false when the bird comes nearer the ground or the sky
  // than the margin kept from them.
  bool step(Bird& bird, bool down) const {
    bird.damped = BirdModel::dampedAfter(bird.damped, bird.lift, down);
    bird.lift = down;
    levelBird.step(bird.y, bird.v, down, bird.damped);
    return bird.y <= lowestY_ && bird.y >= highestY_;
  }

  // One frame of the course: timers, the scroll, the firing step, the turnover.
  World advance(const World& before, long frame) const {
    World w = before;
    for (const auto& [at, extra] : before.gains)
      if (at == frame) w.speed += extra;
    std::erase_if(w.gains, [frame](const auto& g) { return g.first == frame; });
    if (std::erase(w.resets, frame) > 0) w.speed = startScrollSpeed;
    w.scrolled += w.speed;
    w.sinceBuild += w.speed;
    if (course_.constants.cannonLevel) {
      for (int segment : {w.newest - 1, w.newest}) {
        for (const Thing& t : things_[std::size_t(segment)]) {
          if (t.shape != Shape::ball || w.fired[std::size_t(t.ball)] != -1) continue;
          if (t.x + t.w / 2 - (w.scrolled - w.builtAt(segment)) < firingLine) w.fired[std::size_t(t.ball)] = int(frame);
        }
      }
    }
    if (w.sinceBuild >= segmentWidth && w.newest < int(course_.segments.size())) {
      for (const Thing& t : things_[std::size_t(w.newest - 1)])
        if (t.shape == Shape::ball) w.fired[std::size_t(t.ball)] = -2;
      w.newest += 1;
      w.oldestBuiltAt = w.newestBuiltAt;
      w.newestBuiltAt = w.scrolled;
      w.oldestBuiltFrame = w.newestBuiltFrame;
      w.newestBuiltFrame = frame;
      w.sinceBuild = 0;
    }
    return w;
  }

  // What each height of the bird meets in this frame.
  Sight look(const World& w, long frame) const {
    Sight sight;
    const double reach = levelBird.radius + options_.margin;
    for (int segment : {w.newest - 1, w.newest}) {
      const double shift = w.scrolled - w.builtAt(segment);
      const long age = frame - w.builtFrame(segment);
      for (const Thing& t : things_[std::size_t(segment)]) {
        const double left = t.x - shift;
        if (left > levelBird.x + 60 || left + t.w < levelBird.x - 60) continue;
        auto atBird = [&](double l) { return l < levelBird.x + touchRadius && l + t.w > levelBird.x - touchRadius; };
        if (t.shape == Shape::finish) {
          sight.finish = sight.finish || atBird(left);
          continue;
        }
        if (t.shape == Shape::stageMarker) {
          sight.stageMarker = sight.stageMarker || (atBird(left) && !atBird(left + w.speed));
          continue;
        }
        if (t.shape == Shape::boost) {
          sight.boosts.push_back({bit(t.index), t.boost, left, t.y, left + t.w, t.y + t.h});
          continue;
        }
        const double top = t.topByAge.empty() ? t.y : t.topByAge[std::size_t(std::min(age, longestRun - 1))];
        switch (t.shape) {
          case Shape::solid: sight.endAround(reach, left, top, left + t.w, top + t.h, t.index); break;
          case Shape::ball: {
            const int fired = w.fired[std::size_t(t.ball)];
            const double centreY = t.y + t.h / 2;
            const double dir = centreY > engine::Display::contentHeight / 2 ? -cannonBallStep : cannonBallStep;
            const double cy = fired >= 0 ? centreY + dir * double(frame - fired) : centreY;
            const double centreX = left + t.w / 2;
            sight.endAround(reach + cannonBallRadius, centreX, cy, centreX, cy, t.index);
            break;
          }
          case Shape::ring: {
            sight.endAround(reach, left, top, left + courses::ringEdgeSize, top + courses::ringEdgeSize, t.index);
            sight.endAround(reach, left, top + t.h - courses::ringEdgeSize, left + courses::ringEdgeSize, top + t.h,
                            t.index);
            // The gate is met for sure when the bird is level with it as it passes the bird's centre.
            if (left <= levelBird.x && left + w.speed > levelBird.x) {
              sight.endBetween(levelBird.highestY - 1, top + courses::gateTopInset, -t.index);
              sight.endBetween(top + t.h - courses::gateBottomInset, levelBird.lowestY + 1, -t.index);
            }
            break;
          }
          case Shape::boost:
          case Shape::stageMarker:
          case Shape::finish: break;
        }
      }
    }
    return sight;
  }

  std::string describe(int end) const {
    if (end == groundOrSky) return "ground or sky";
    const int index = std::abs(end);
    for (const auto& segment : things_) {
      for (const Thing& t : segment) {
        if (t.index != index) continue;
        const char* what = end < 0                  ? "missed ring"
                           : t.shape == Shape::ball ? "ball"
                           : t.shape == Shape::ring ? "ring edge"
                                                    : "cannon";
        return std::string(what) + " " + std::to_string(index) + " in segment " + std::to_string(t.segment);
      }
    }
    return "object " + std::to_string(index);
  }

  // Too many speed histories at once: keep those with the most birds.
  static void keepLargestFlocks(std::vector<Flock>& flocks) {
    if (flocks.size() <= maxWorlds) return;
    std::stable_sort(flocks.begin(), flocks.end(), [](const Flock& a, const Flock& b) { return a.birds > b.birds; });
    flocks.resize(maxWorlds);
  }

  // The finger and the scroll on each frame of play, back from the link that reached the finish.
  static void pathTo(const std::vector<std::vector<std::uint32_t>>& links,
                     const std::vector<std::vector<double>>& scrolled, std::uint32_t last, SafePathReport& report) {
    report.fingerDown.assign(links.size() + 1, false);
    report.scrolled.assign(links.size(), 0);
    report.fingerDown.back() = (last & downBit) != 0;
    std::uint32_t parent = last & ~downBit;
    for (std::size_t frame = links.size(); frame >= 1; --frame) {
      const std::uint32_t link = links[frame - 1][parent];
      report.scrolled[frame - 1] = scrolled[frame - 1][parent];
      report.fingerDown[frame - 1] = (link & downBit) != 0;
      parent = link & ~downBit;
    }
  }

  const Course& course_;
  SafePathOptions options_;
  double lowestY_, highestY_;  // the heights the bird keeps between
  std::vector<std::vector<Thing>> things_;  // by segment
  int ballCount_ = 0;
};

}  // namespace

SafePathReport findSafePath(const Course& course, const ImageSizes& sizes, const SafePathOptions& options,
                            bool keepPath) {
  return Search(course, sizes, options).run(keepPath);
}

}  // namespace wendrill_testing
