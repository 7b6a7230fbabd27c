#pragma once

#include "classic/classic_results.h"
#include "classic/classic_state.h"
#include "engine/scene.h"
#include "flight/player_view.h"
#include "flight/start_overlay.h"

namespace classic {

// "levelclassic": the endless classic mode, one run from the start touch to
// a crash or the eighth missed ring, then its results.
class ClassicScene : public engine::Scene, public flight::PlayerViewSource {
 public:
  explicit ClassicScene(game_core::Game& game) : state_(game) {}

  engine::GroupPtr newScene() override;
  void unloadMe() override;

  ClassicState& state() { return state_; }
  flight::PlayerView playerView() const override;
  const flight::FlightFeel& flightFeel() const override;

 private:
  void makeLayers();
  void loadSounds();
  void fillPlayfield();
  void startLevel(const engine::TouchEvent& event);
  bool onScreenTouch(const engine::TouchEvent& event);
  void gameOver(bool won);

  ClassicState state_;
  flight::StartOverlay startOverlay_;
  bool started_ = false;
  ClassicResults results_{state_};
};

}  // namespace classic
