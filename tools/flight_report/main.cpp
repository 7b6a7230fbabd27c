// wendrill_flight_report: flies every course level with the autopilot in
// points and taps mode and prints, per run, the rings passed and missed, the
// score and the taps, and where each missed ring stood. Test tooling for
// judging whether the courses can be flown.
//
//   wendrill_flight_report [first level] [last level]

#include "flight_report/autopilot_flight.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

struct Miss {
  int segment = 0;
  int objectIndex = 0;
  double gateTop = 0, gateBottom = 0;
  double birdY = 0;
};

struct Flight {
  bool won = false;
  int passed = 0;
  std::vector<Miss> misses;
  long long score = 0;
  int taps = 0;
};

// The segment of an object index, counting the rows of each segment.
int segmentOf(const courses::Course& course, int objectIndex) {
  int first = 1;
  for (std::size_t s = 0; s < course.segments.size(); ++s) {
    first += int(course.segments[s].size());
    if (objectIndex < first) return int(s) + 1;
  }
  return int(course.segments.size());
}

Flight fly(const courses::Course& course, int gameMode) {
  Flight flight;
  AutopilotFlight pilot(course, gameMode);
  std::size_t eventsSeen = 0;
  for (long frame = 0; frame < 40000; ++frame) {
    pilot.engine().runFrame();
    const auto& state = pilot.state();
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
    for (const auto& judged : pilot.judgeNewGates(booed)) {
      if (judged.passed) continue;
      const auto bounds = state.stream.gateSensors[std::size_t(judged.ring)]->stageBounds();
      flight.misses.push_back({segmentOf(course, judged.ring), judged.ring, bounds.top, bounds.bottom, state.playerBird->y});
    }
    if (results) break;
  }
  return flight;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int first = argc > 1 ? std::atoi(argv[1]) : 1, last = argc > 2 ? std::atoi(argv[2]) : 8;
  std::printf("| level | mode | result | rings passed | rings missed | score | taps |\n|---|---|---|---|---|---|---|\n");
  std::vector<std::string> missLines;
  for (int level = first; level <= last; ++level) {
    const courses::Course* course = courses::courseOfLevel(level);
    if (!course) continue;
    for (const int mode : {1, 0}) {
      const Flight flight = fly(*course, mode);
      const char* modeName = mode == 1 ? "points" : "taps";
      std::printf("| %d | %s | %s | %d | %zu | %lld | %d |\n", level, modeName, flight.won ? "won" : "lost", flight.passed,
                  flight.misses.size(), flight.score, flight.taps);
      for (const Miss& miss : flight.misses) {
        char line[256];
        std::snprintf(line, sizeof line, "level %d %s: ring %d of segment %d, gate y %.0f to %.0f, bird at y %.0f", level,
                      modeName, miss.objectIndex, miss.segment, miss.gateTop, miss.gateBottom, miss.birdY);
        missLines.push_back(line);
      }
    }
  }
  for (const std::string& line : missLines) std::printf("%s\n", line.c_str());
  return 0;
}
