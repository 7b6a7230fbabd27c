// wendrill_pass_search: can a player pass the ring where the autopilot fails?
// Flies a level with the autopilot once, recording the finger, and finds the
// ring it fails at (the first one missed or, after a crash, the one whose edge
// it met), unless a ring is named. Then it replays the recorded finger up to
// a window before that ring and tries every hold/release schedule over the
// window, the finger changing only on a grid of frames; after the window the
// autopilot flies on. It prints the best schedule: whether it passes the ring
// and how many of the following rings pass after it.
//
// `--set name=value` changes one of the autopilot's settings, as for the
// flight report.
//
//   wendrill_pass_search level points|taps [ring] [window frames] [grid frames] [rings after] [--set name=value]...

#include "flight_report/autopilot_flight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>


namespace {

constexpr long frameLimit = 40000;

struct Flight {
  std::map<long, bool> finger;  // by frame of play
  int target = 0;               // the ring judged: named, or the first failed
  long targetFrame = -1;        // when it was passed, missed or crashed into
  bool targetPassed = false;
  double birdYAtTarget = 0;
  int ringsAfter = 0;  // passed in a row after the target
  bool crashed = false;
};

// One flight. `target` 0 means the first ring failed; the flight stops once
// `ringsAfter` rings after the target are judged or one of them fails.
Flight fly(const courses::Course& course, int gameMode, const wendrill_testing::AutopilotSettings& settings, int target,
           int ringsAfter, std::function<std::optional<bool>(long)> steer) {
  Flight flight;
  flight.target = target;
  AutopilotFlight pilot(course, gameMode,
                        {.steer = std::move(steer), .fingerDown = [&](long frame, bool down) { flight.finger[frame] = down; }},
                        settings);
  engine::Engine& engine = pilot.engine();
  const auto& state = pilot.state();
  int boos = 0, after = -1;
  for (long frame = 0; frame < frameLimit; ++frame) {
    const long now = engine.clock().frame();
    engine.runFrame();
    const bool booed = state.run.booCount > boos;
    boos = state.run.booCount;
    bool failed = false;
    for (const auto& [n, passed] : pilot.judgeNewGates(booed)) {
      if (flight.target == 0 && !passed) flight.target = n;
      if (n == flight.target) {
        flight.targetFrame = now, flight.targetPassed = passed, flight.birdYAtTarget = state.playerBird->y;
        after = passed ? 0 : -1;
        if (!passed) failed = true;
      } else if (flight.targetFrame >= 0 && n > flight.target && after >= 0) {
        if (passed) ++after;
        else failed = true;
      }
    }
    const bool over = !flight.finger.empty() && !state.isPlaying;
    if (over) {
      flight.crashed = !state.playerBird->isVisible;
      if (flight.targetFrame < 0 && flight.crashed) {
        if (flight.target == 0) flight.target = pilot.ringAtBird();
        if (flight.target == pilot.ringAtBird()) flight.targetFrame = now, flight.birdYAtTarget = state.playerBird->y;
      }
    }
    flight.ringsAfter = std::max(after, 0);
    if (failed || over || (after >= ringsAfter)) break;
  }
  return flight;
}

std::string pattern(const std::map<long, bool>& finger, long from, long to) {
  std::string text;
  for (long frame = from; frame < to; ++frame) {
    const auto it = finger.find(frame);
    text += it == finger.end() ? '?' : it->second ? '#' : '.';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  wendrill_testing::AutopilotSettings settings;
  std::vector<char*> args;
  if (!takeAutopilotSettings(argc, argv, settings, args)) return 2;
  argc = int(args.size());
  argv = args.data();
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s level points|taps [ring] [window frames] [grid frames] [rings after]\n", argv[0]);
    return 2;
  }
  const courses::Course* course = courses::courseOfLevel(std::atoi(argv[1]));
  if (!course) return 2;
  const int mode = std::strcmp(argv[2], "points") == 0 ? 1 : 0;
  const int named = argc > 3 ? std::atoi(argv[3]) : 0;
  const long window = argc > 4 ? std::atol(argv[4]) : 50;
  const long grid = argc > 5 ? std::atol(argv[5]) : 5;
  const int ringsAfter = argc > 6 ? std::atoi(argv[6]) : 3;

  const Flight base = fly(*course, mode, settings, named, ringsAfter, {});
  if (base.target == 0 || base.targetFrame < 0) {
    std::printf("the autopilot fails no ring\n");
    return 0;
  }
  std::printf("autopilot: ring %d %s at frame %ld, bird at y %.0f, %d rings after\n", base.target,
              base.targetPassed ? "passed" : base.crashed ? "crashed into" : "missed", base.targetFrame, base.birdYAtTarget,
              base.ringsAfter);
  // The replay must fly the same flight before any schedule can be judged by it.
  const Flight replay = fly(*course, mode, settings, base.target, ringsAfter, [&](long frame) -> std::optional<bool> {
    const auto it = base.finger.find(frame);
    return it == base.finger.end() ? std::nullopt : std::optional<bool>(it->second);
  });
  if (replay.targetFrame != base.targetFrame || replay.targetPassed != base.targetPassed) {
    std::printf("the replay differs from the flight (frame %ld)\n", replay.targetFrame);
    return 2;
  }
  const long from = base.targetFrame - window, to = base.targetFrame + 2;
  std::printf("autopilot finger from frame %ld: %s\n", from, pattern(base.finger, from, to).c_str());

  const int blocks = int((to - from + grid - 1) / grid);
  std::optional<Flight> best;
  int tried = 0;
  for (unsigned schedule = 0; schedule < (1u << blocks); ++schedule) {
    ++tried;
    const Flight flight = fly(*course, mode, settings, base.target, ringsAfter, [&](long frame) -> std::optional<bool> {
      if (frame < from) return base.finger.at(frame);
      if (frame >= to) return std::nullopt;
      return (schedule >> ((frame - from) / grid)) & 1u;
    });
    const auto score = [](const Flight& f) { return (f.targetPassed ? 1000 : 0) + f.ringsAfter; };
    if (!best || score(flight) > score(*best)) best = flight;
    if (flight.targetPassed && flight.ringsAfter >= ringsAfter) break;
  }
  std::printf("tried %d schedules of %d blocks of %ld frames\n", tried, blocks, grid);
  if (!best->targetPassed) {
    std::printf("no schedule passes ring %d\n", base.target);
    // The other mode differs only in its fruit, which never moves the bird: its finger flies the same path.
    const Flight other = fly(*course, 1 - mode, settings, 0, 0, {});
    const Flight borrowed = fly(*course, mode, settings, base.target, ringsAfter, [&](long frame) -> std::optional<bool> {
      const auto it = other.finger.find(frame);
      return it == other.finger.end() ? std::nullopt : std::optional<bool>(it->second);
    });
    std::printf("the autopilot's finger from the other mode: ring %d %s at frame %ld, bird at y %.0f, then %d rings passed\n",
                base.target, borrowed.targetPassed ? "passed" : "failed", borrowed.targetFrame, borrowed.birdYAtTarget,
                borrowed.ringsAfter);
    return borrowed.targetPassed ? 0 : 1;
  }
  std::printf("ring %d passed at frame %ld, bird at y %.0f, then %d rings passed (of %d asked)\n", best->target,
              best->targetFrame, best->birdYAtTarget, best->ringsAfter, ringsAfter);
  std::printf("finger from frame %ld:     %s\n", from, pattern(best->finger, from, to).c_str());
  return 0;
}
