#pragma once

#include "engine/scene.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace front_end_test {

// Menu buttons and overlay controls, by their centres.
struct Spot {
  double x, y;
};
inline constexpr Spot playButton{155, 172}, optionsButton{325, 172}, instructionsButton{155, 232},
    exitButton{325, 232}, freeGamesButton{50, 22};
inline constexpr Spot musicButton{300, 128}, modeButton{305, 180}, optionsClose{367, 85};
inline constexpr Spot levelSelectClose{406, 45}, backButton{70, 160}, creditsButton{410, 160};

inline Spot levelSlot(int slot) { return {128.0 + 75.0 * ((slot - 1) % 4), 100.0 + 72.0 * ((slot - 1) / 4)}; }

inline void tap(GameHarness& h, Spot spot) { h.tap(spot.x, spot.y); }

// A scene that stands in for one not written yet, so that a loader has somewhere to go.
class StandInScene : public engine::Scene {
 public:
  explicit StandInScene(engine::Engine& engine) : engine_(engine) {}
  engine::GroupPtr newScene() override { return engine_.display().newGroup(); }

 private:
  engine::Engine& engine_;
};

inline void addStandIn(GameHarness& h, const std::string& name) {
  h.engine().scenes().registerScene(name, [](engine::Engine& e) { return std::make_unique<StandInScene>(e); });
}

// Starts the game and waits for the main menu after the logo.
inline void startAtMenu(GameHarness& h) {
  h.start("main");
  ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "mainmenu"; }, 100));
}

inline int countImages(const GameHarness& h, const std::string& file) {
  int count = 0;
  for (const auto& object : h.visibleObjects())
    if (auto* image = dynamic_cast<engine::Image*>(object.get()); image && image->file() == file) ++count;
  return count;
}

inline std::vector<std::string> sceneNames(const GameHarness& h) {
  std::vector<std::string> names;
  for (const auto& event : h.events("scene")) names.push_back(event["name"]);
  return names;
}

}  // namespace front_end_test
