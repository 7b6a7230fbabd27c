#include "courses/courses.h"
#include "flight_report/autopilot_flight.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Seconds = std::chrono::duration<double>;

// A frame of play of a course level flown by the autopilot in points mode,
// the level entered again whenever a run ends. Beside the whole frame it
// counts the autopilot's share and the game's own (the rest of the frame),
// in microseconds a frame, and their ratio.
void BM_AutopilotFrame(benchmark::State& bench) {
  const courses::Course& course = *courses::courseOfLevel(int(bench.range(0)));
  std::unique_ptr<AutopilotFlight> flight;
  const auto startPlay = [&] {
    flight = std::make_unique<AutopilotFlight>(course, 1);
    while (!flight->state().isPlaying) flight->engine().runFrame();
  };
  startPlay();
  AutopilotFlight::Stopwatch::duration pilot{}, whole{};
  for (auto _ : bench) {
    if (!flight->state().isPlaying) {
      bench.PauseTiming();
      startPlay();
      bench.ResumeTiming();
    }
    const auto pilotBefore = flight->pilotTime();
    const auto start = AutopilotFlight::Stopwatch::now();
    flight->engine().runFrame();
    whole += AutopilotFlight::Stopwatch::now() - start;
    pilot += flight->pilotTime() - pilotBefore;
  }
  const double frames = double(bench.iterations());
  const double pilotUs = Seconds(pilot).count() * 1e6 / frames, wholeUs = Seconds(whole).count() * 1e6 / frames;
  bench.counters["autopilot_us"] = pilotUs;
  bench.counters["game_us"] = wholeUs - pilotUs;
  bench.counters["frame_per_game"] = wholeUs / (wholeUs - pilotUs);
}
BENCHMARK(BM_AutopilotFrame)->Arg(1)->Arg(4)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
