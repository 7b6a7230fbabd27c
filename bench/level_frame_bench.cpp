#include "testing/safe_path.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "level_in_play.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using bench::LevelInPlay;

void BM_LevelFrame(benchmark::State& bench) {
  LevelInPlay level;
  for (auto _ : bench) level.frame();
}
BENCHMARK(BM_LevelFrame);

void BM_LevelFrameDrawn(benchmark::State& bench) {
  LevelInPlay level;
  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  level.engine().setRenderer(&renderer);
  for (auto _ : bench) level.frame();
  level.engine().setRenderer(nullptr);
}
BENCHMARK(BM_LevelFrameDrawn);

// A real level flown along the safe path that the search finds, played from
// the frame its course has built segment `from` to the frame it builds
// segment `to` (or to the finish line), then entered again.
class LevelOnPath {
 public:
  LevelOnPath(int level, int from, int to)
      : course_(*courses::courseOfLevel(level)), from_(from), to_(to), play_(course_) {
    path_ = wendrill_testing::findSafePath(course_, [this](std::string_view image) { return sizeOf(image); }, {}, true).fingerDown;
    enter();
  }

  // Whether the next frame lies in the stretch measured.
  bool inStretch() {
    const auto& state = scene().state();
    return state.isPlaying && frame_ < path_.size() && state.stream.newestSegment < to_;
  }
  void enter() {
    play_.engine().scenes().gotoScene("benchscene");
    frame_ = 0;
    down_ = false;
    while (frame_ < path_.size() && scene().state().stream.newestSegment < from_) frame();
  }
  void frame() {
    const bool down = frame_ == 0 || (frame_ >= 2 && path_[frame_]);
    const auto phase = down ? engine::TouchPhase::began : engine::TouchPhase::ended;
    if (down != down_) play_.engine().input().queue(engine::TouchEvent{phase, 240, 160, 1});
    down_ = down;
    play_.engine().runFrame();
    ++frame_;
  }

 private:
  const level_scene::LevelScene& scene() {
    return dynamic_cast<const level_scene::LevelScene&>(*play_.engine().scenes().current());
  }
  // The size of an image as the display loads it.
  wendrill_testing::ImageSize sizeOf(std::string_view image) {
    auto picture = play_.engine().display().newImage(std::string(image), 0, 0);
    const wendrill_testing::ImageSize size{int(picture->width()), int(picture->height())};
    picture->removeSelf();
    return size;
  }

  const courses::Course& course_;
  const int from_, to_;
  LevelInPlay play_;  // the engine and the scene; flown here along the path, not by its hovering
  std::vector<bool> path_;
  std::size_t frame_ = 0;
  bool down_ = false;
};

// A frame of play early in level 1 beside one late in level 12, past its
// segment 40, among the cannons and flying balls of level 9's and level 10's
// stretches. The two
// take turns in runs of frames, so that both see the same machine. The work
// of a frame depends only on the few bodies at the bird, so the ratio stays
// near 1.
void BM_EarlyAndLateFrames(benchmark::State& bench) {
  using Clock = std::chrono::steady_clock;
  constexpr long turn = 256;  // frames in a row of one level
  LevelOnPath early(1, 1, 5), late(12, 41, 53);
  Clock::duration earlyTime{}, lateTime{};
  long frames = 0, earlyFrames = 0;
  for (auto _ : bench) {
    const bool isEarly = frames++ / turn % 2 == 0;
    LevelOnPath& level = isEarly ? early : late;
    if (!level.inStretch()) {
      bench.PauseTiming();
      level.enter();
      bench.ResumeTiming();
    }
    const auto start = Clock::now();
    level.frame();
    (isEarly ? earlyTime : lateTime) += Clock::now() - start;
    earlyFrames += isEarly;
  }
  const double earlyUs = std::chrono::duration<double, std::micro>(earlyTime).count() / double(earlyFrames);
  const double lateUs = std::chrono::duration<double, std::micro>(lateTime).count() / double(frames - earlyFrames);
  bench.counters["level1_early_us"] = earlyUs;
  bench.counters["level12_late_us"] = lateUs;
  bench.counters["late_per_early"] = lateUs / earlyUs;
}
BENCHMARK(BM_EarlyAndLateFrames)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

