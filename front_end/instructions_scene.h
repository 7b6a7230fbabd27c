#pragma once

#include "engine/audio.h"
#include "engine/scene.h"
#include "game_core/game.h"

namespace front_end {

// The instructions picture with Back (to the menu) and Credits (an alert).
class InstructionsScene : public engine::Scene {
 public:
  explicit InstructionsScene(game_core::Game& game) : game_(game) {}

  void enter() override;
  engine::GroupPtr newScene() override;
  void unloadMe() override;

 private:
  void showCredits();

  game_core::Game& game_;
  engine::GroupPtr content_;
  engine::SoundHandle click_;
};

}  // namespace front_end
