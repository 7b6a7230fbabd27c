// One level flown by the autopilot on an engine of its own, in a fresh
// documents folder, the judging of its rings, and a stopwatch on the
// autopilot's own work; shared by the flight tools and the benchmarks.
#pragma once

#include "courses/courses.h"
#include "engine/engine.h"
#include "game_core/game.h"
#include "game_core/object_fields.h"
#include "testing/autopilot.h"
#include "level_scene/course_stream.h"
#include "level_scene/level_scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

class AutopilotFlight {
 public:
  AutopilotFlight(const courses::Course& course, int gameMode, wendrill_testing::AutopilotHooks hooks = {},
                  const wendrill_testing::AutopilotSettings& settings = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendrill-flight-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::exit(1);
    folder_ = pattern;
    engine::EngineOptions options;
    options.documentsDir = folder_;
    options.seed = 11;
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->trace().keepInMemory(true);
    game_ = std::make_unique<game_core::Game>(*engine_);
    game_->state.gameMode = game_core::gameModeNumbered(gameMode).value();
    engine_->scenes().registerScene(
        "flight", [this, &course](engine::Engine&) { return std::make_unique<level_scene::LevelScene>(*game_, course); });
    // Two listeners around the autopilot's own time its work in each frame.
    engine::RuntimeListeners& runtime = engine_->runtime();
    runtime.addFrameListener([this](const engine::FrameEvent&) { pilotStart_ = Stopwatch::now(); });
    wendrill_testing::installAutopilot(*engine_, std::move(hooks), settings);
    runtime.addFrameListener([this](const engine::FrameEvent&) { pilotTime_ += Stopwatch::now() - pilotStart_; });
    engine_->scenes().gotoScene("flight");
    scene_ = dynamic_cast<level_scene::LevelScene*>(engine_->scenes().current());
  }
  ~AutopilotFlight() {
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }
  AutopilotFlight(const AutopilotFlight&) = delete;
  AutopilotFlight& operator=(const AutopilotFlight&) = delete;

  engine::Engine& engine() { return *engine_; }
  const level_scene::LevelState& state() const { return scene_->state(); }

  // The wall-clock time the autopilot has spent deciding, over all frames so far.
  using Stopwatch = std::chrono::steady_clock;
  Stopwatch::duration pilotTime() const { return pilotTime_; }

  struct Judgement {
    int ring;  // object index of the ring's front half
    bool passed;
  };
  // The rings whose gates were judged since the last call: missed when a boo
  // came this frame and the gate is behind the miss line, passed otherwise.
  std::vector<Judgement> judgeNewGates(bool booed) {
    std::vector<Judgement> judged;
    const auto& stream = state().stream;
    for (int n = 1; n <= stream.objectTotal; ++n) {
      const auto& gate = stream.gateSensors[std::size_t(n)];
      if (!gate || !game_core::fieldsOf(*gate).isHit || !judged_.insert(n).second) continue;
      judged.push_back({n, !(booed && gate->x < stream.missLine)});
    }
    return judged;
  }

  // The unjudged ring nearest the bird: after a crash, the one whose edge it met.
  int ringAtBird() const {
    const auto& stream = state().stream;
    int best = 0;
    double bestDistance = 1e9;
    for (int n = stream.firstLiveObject; n <= stream.objectTotal; ++n) {
      const auto& gate = stream.gateSensors[std::size_t(n)];
      if (!gate || game_core::fieldsOf(*gate).isHit) continue;
      const double distance = std::abs(gate->x - level_scene::birdX);
      if (distance < bestDistance) bestDistance = distance, best = n;
    }
    return best;
  }

  // The solid thing nearest the bird's edge: after a crash, the one it met.
  struct Solid {
    int objectIndex = 0;
    const char* kind = "nothing";
  };
  Solid solidAtBird() const {
    const auto& stream = state().stream;
    const auto& bird = *state().playerBird;
    Solid nearest;
    double nearestGap = 1e9;
    const auto consider = [&](const engine::DisplayObject& object, int n, const char* kind) {
      const auto b = object.stageBounds();
      const double dx = bird.x - std::clamp(bird.x, b.left, b.right), dy = bird.y - std::clamp(bird.y, b.top, b.bottom);
      if (const double gap = std::hypot(dx, dy); gap < nearestGap) nearestGap = gap, nearest = {n, kind};
    };
    for (int n = stream.firstLiveObject; n <= stream.objectTotal; ++n) {
      for (const auto& edge : {stream.topEdgeSensors[std::size_t(n)], stream.bottomEdgeSensors[std::size_t(n)]})
        if (edge) consider(*edge, n, "ring edge of ring");
      if (const auto& object = stream.courseObjects[std::size_t(n)]; object && game_core::fieldsOf(*object).id == level_scene::ids::cannon)
        consider(*object, n, "cannon");
      else if (object && game_core::fieldsOf(*object).id == level_scene::ids::cannonBall)
        consider(*object, n, "cannon ball");
    }
    return nearest;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<game_core::Game> game_;
  level_scene::LevelScene* scene_ = nullptr;
  std::set<int> judged_;
  Stopwatch::time_point pilotStart_;
  Stopwatch::duration pilotTime_{};
};

// Sets one of the autopilot's settings from "name=value"; false for an
// unknown name or a value that is not a number.
inline bool setAutopilotSetting(wendrill_testing::AutopilotSettings& settings, std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string name(assignment.substr(0, equals)), text(assignment.substr(equals + 1));
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') return false;
  wendrill_testing::PlanCosts& c = settings.costs;
  const std::map<std::string, double*> numbers{
      {"lookahead", &settings.lookAheadDistance}, {"margin", &settings.safeMargin}, {"change", &c.change},
      {"crash", &c.crash}, {"miss", &c.miss}, {"partialMiss", &c.partialMiss}, {"offCentre", &c.offCentre},
      {"drift", &c.drift}, {"nearEdge", &c.nearEdge}, {"fruit", &c.fruit}, {"boost", &c.boost}, {"waitBias", &c.waitBias}, {"reachSlack", &c.reachSlack}};
  if (name == "horizon") settings.longestHorizon = int(value);
  else if (name == "reactionDelay" || name == "noiseSeed") {
    // Whole numbers from 0 up.
    if (value < 0 || value != std::floor(value) || value > 1e9) return false;
    if (name == "reactionDelay") settings.reactionDelay = int(value);
    else settings.noiseSeed = std::uint64_t(value);
  }
  else if (name == "changes") settings.maxChanges = int(value);
  else if (const auto it = numbers.find(name); it != numbers.end()) *it->second = value;
  else return false;
  return true;
}

// Takes each "--set name=value" out of the command line into `settings`,
// leaving the other words in `words` in order, the program's name first;
// false, with a message, for an unknown setting or a value that is not a
// number.
inline bool takeAutopilotSettings(int argc, char** argv, wendrill_testing::AutopilotSettings& settings,
                                  std::vector<char*>& words) {
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
      if (!setAutopilotSetting(settings, argv[++i])) {
        std::fprintf(stderr, "unknown setting or value: %s\n", argv[i]);
        return false;
      }
    } else {
      words.push_back(argv[i]);
    }
  }
  return true;
}
