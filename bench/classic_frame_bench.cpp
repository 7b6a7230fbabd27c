#include "classic_in_play.h"
#include "courses/courses.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "level_in_play.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of classic play with all six rings active, without and with
// drawing; beside it a frame of level 8, a course with rings, fruit and
// boosts all along (BM_LevelFrame flies the small fixture course). The
// scene's entry after a run has ended is left out of the time.
template <typename InPlay>
void frames(benchmark::State& bench, InPlay& inPlay, bool drawn) {
  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  if (drawn) inPlay.engine().setRenderer(&renderer);
  for (auto _ : bench) {
    if (!inPlay.isPlaying()) {
      bench.PauseTiming();
      inPlay.enter();
      bench.ResumeTiming();
    }
    inPlay.frame();
  }
  inPlay.engine().setRenderer(nullptr);
}

void BM_ClassicFrame(benchmark::State& bench) {
  bench::ClassicInPlay classic;
  frames(bench, classic, false);
}
BENCHMARK(BM_ClassicFrame);

void BM_ClassicFrameDrawn(benchmark::State& bench) {
  bench::ClassicInPlay classic;
  frames(bench, classic, true);
}
BENCHMARK(BM_ClassicFrameDrawn);

void BM_Level8Frame(benchmark::State& bench) {
  bench::LevelInPlay level(*courses::courseOfLevel(8));
  frames(bench, level, false);
}
BENCHMARK(BM_Level8Frame);

void BM_Level8FrameDrawn(benchmark::State& bench) {
  bench::LevelInPlay level(*courses::courseOfLevel(8));
  frames(bench, level, true);
}
BENCHMARK(BM_Level8FrameDrawn);

}  // namespace
