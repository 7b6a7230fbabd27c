#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "level_in_play.h"

#include <benchmark/benchmark.h>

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

}  // namespace

