// wendrill_flight_report: flies every course level with the autopilot in
// points and taps mode and prints, per run, the rings passed and missed, the
// score, the taps and the autopilot's time a frame of play, and where each
// missed ring stood and what a crash met. Test tooling for judging whether the courses can be
// flown; `--set name=value` changes one of the autopilot's settings (see
// AutopilotSettings and PlanCosts).
//
//   wendrill_flight_report [first level] [last level] [--set name=value]...

#include "flight_report/autopilot_flight.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

// One failed ring, with the gate's top and bottom and the bird's height in stage coordinates as
// they stood in the frame the ring was judged.
struct Miss {
  int segment = 0;
  int objectIndex = 0;
  double gateTop = 0, gateBottom = 0;
  double birdY = 0;
};

struct Crash {
  int segment = 0;
  AutopilotFlight::Solid solid;
  double birdY = 0;
};

// The defaults describe a lost flight, so one that never reports results prints as lost with score
// 0 and 0 taps.
struct Flight {
  bool won = false;
  int passed = 0;
  std::vector<Miss> misses;
  std::optional<Crash> crash;
  long long score = 0;
  int taps = 0;
  double pilotMicroseconds = 0;  // a frame of play
};

// `ring` must have a gate sensor, since it is dereferenced unchecked; judgeNewGates returns only
// rings that have one. Call it in the frame of the judgement, before the next runFrame changes the
// positions.
Miss missAt(const courses::Course& course, const level_scene::LevelState& state, int ring) {
  const auto bounds = state.stream.gateSensors[std::size_t(ring)]->stageBounds();
  return {courses::segmentOfObject(course, ring), ring, bounds.top, bounds.bottom, state.playerBird->y};
}

// Runs frames until a results event comes or 40000 frames have passed. Passed rings are counted
// from the whoosh sound, missed ones from the gate judgements, so the two numbers come from
// separate sources.
Flight fly(const courses::Course& course, int gameMode, const wendrill_testing::AutopilotSettings& settings) {
  Flight flight;
  AutopilotFlight pilot(course, gameMode, {}, settings);
  // Index of the first unread trace event. It lives outside the frame loop because the trace keeps
  // earlier events, which would otherwise be counted again every frame.
  std::size_t eventsSeen = 0;
  long playFrames = 0;
  for (long frame = 0; frame < 40000; ++frame) {
    pilot.engine().runFrame();
    const auto& state = pilot.state();
    if (state.isPlaying) ++playFrames;
    const auto& events = pilot.engine().trace().events();
    bool booed = false, results = false;
    for (; eventsSeen < events.size(); ++eventsSeen) {
      const auto& event = events[eventsSeen];
      if (event["ev"] == "sound" && (event["file"] == "boo001.wav" || event["file"] == "boo02.wav")) booed = true;
      if (event["ev"] == "sound" && event["file"] == "whoosh1.wav") ++flight.passed;
      if (event["ev"] == "results") {
        results = true;
        flight.won = event["won"];
        flight.score = event["runScore"];
        flight.taps = event["tapCount"];
      }
    }
    // Must follow the event loop: `booed` covers this frame's sounds only, and a gate is judged
    // just once, so a late boo could not turn a pass into a miss.
    for (const auto& judged : pilot.judgeNewGates(booed)) {
      if (judged.passed) continue;
      flight.misses.push_back(missAt(course, state, judged.ring));
    }
    // Only the first such frame is recorded; later ones would overwrite what the bird met.
    if (!state.isPlaying && !state.playerBird->isVisible && !flight.crash) {
      const AutopilotFlight::Solid solid = pilot.solidAtBird();
      flight.crash = Crash{courses::segmentOfObject(course, solid.objectIndex), solid, state.playerBird->y};
    }
    // Leaves only now, so that a miss or crash in the final frame is still recorded.
    if (results) break;
  }
  // The time covers all frames but is divided by frames of play: 30000 µs over 3000 such frames
  // gives 10. The 1 avoids dividing by zero.
  flight.pilotMicroseconds = std::chrono::duration<double, std::micro>(pilot.pilotTime()).count() / double(std::max(playFrames, 1L));
  return flight;
}

}  // namespace

int main(int argc, char** argv) {
  // The final 0 keeps a value already set in the environment, so a caller can still choose a real
  // driver.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  wendrill_testing::AutopilotSettings settings;
  std::vector<char*> words;
  if (!takeAutopilotSettings(argc, argv, settings, words)) return 2;
  std::vector<int> levels;
  for (std::size_t i = 1; i < words.size(); ++i) levels.push_back(std::atoi(words[i]));
  // With "5" alone, levels 5 to the last are flown; "5 5" flies only level 5.
  const int first = levels.size() > 0 ? levels[0] : 1, last = levels.size() > 1 ? levels[1] : courses::levelCount;
  std::printf("| level | mode | result | rings passed | rings missed | score | taps | autopilot µs a frame |\n"
              "|---|---|---|---|---|---|---|---|\n");
  // Held back until all flights are done, so that these lines don't break up the table.
  std::vector<std::string> missLines;
  for (int level = first; level <= last; ++level) {
    const courses::Course* course = courses::courseOfLevel(level);
    if (!course) continue;
    for (const int mode : {1, 0}) {
      const Flight flight = fly(*course, mode, settings);
      const char* modeName = mode == 1 ? "points" : "taps";
      std::printf("| %d | %s | %s | %d | %zu | %lld | %d | %.0f |\n", level, modeName, flight.won ? "won" : "lost",
                  flight.passed, flight.misses.size(), flight.score, flight.taps, flight.pilotMicroseconds);
      char line[256];
      for (const Miss& miss : flight.misses) {
        std::snprintf(line, sizeof line, "level %d %s: missed ring %d of segment %d, gate y %.0f to %.0f, bird at y %.0f",
                      level, modeName, miss.objectIndex, miss.segment, miss.gateTop, miss.gateBottom, miss.birdY);
        missLines.push_back(line);
      }
      if (const auto& crash = flight.crash) {
        std::snprintf(line, sizeof line, "level %d %s: crashed into the %s %d of segment %d, bird at y %.0f", level,
                      modeName, crash->solid.kind, crash->solid.objectIndex, crash->segment, crash->birdY);
        missLines.push_back(line);
      }
    }
  }
  for (const std::string& line : missLines) std::printf("%s\n", line.c_str());
  return 0;
}
