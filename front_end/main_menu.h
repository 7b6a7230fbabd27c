#pragma once

#include "engine/audio.h"
#include "engine/alerts.h"
#include "engine/button.h"
#include "engine/scene.h"
#include "game_core/game.h"
#include "front_end/level_select.h"

#include <memory>

namespace front_end {

// The hub of the front end: the menu picture with its five buttons, the menu
// music, the rating prompt, and the options and level-select overlays.
class MainMenu : public engine::Scene {
 public:
  explicit MainMenu(game_core::Game& game) : game_(game) {}

  void enter() override;
  engine::GroupPtr newScene() override;
  void unloadMe() override;

 private:
  void countVisitTowardRating();
  void onRateChoice(const engine::AlertEvent& event);
  void buildMenu();
  engine::ButtonPtr menuButton(const std::string& image, const std::string& pressedImage, double x, double y,
                               std::function<void()> action);
  void showOptionsOverlay();
  void playClick();

  game_core::Game& game_;
  engine::GroupPtr root_;
  engine::SoundHandle click_, menuMusic_;
  int unlockedLevel_ = 1;
  int timesPlayed_ = 1;
  std::shared_ptr<int> musicOn_;  // shared with each opening of the options overlay
  engine::ButtonPtr btnFreeGames, btnPlay, btnOptions, btnInstructions, btnExit;
  std::unique_ptr<LevelSelect> levelSelect_;
};

}  // namespace front_end
