#pragma once

#include "classic/classic_results.h"
#include "classic/classic_state.h"
#include "engine/scene.h"
#include "flight/flying_run.h"
#include "flight/player_view.h"

namespace classic {

// "levelclassic": the endless classic mode, one run from the start touch to
// a crash or the eighth missed ring, then its results.
class ClassicScene : public engine::Scene, public flight::PlayerViewSource {
 public:
  explicit ClassicScene(game_core::Game& game);

  engine::GroupPtr newScene() override;
  void unloadMe() override;

  ClassicState& state() { return state_; }
  flight::PlayerView playerView() const override;
  const flight::FlightFeel& flightFeel() const override;

 private:
  void loadSounds();
  void fillPlayfield();
  void removeObjects();

  ClassicState state_;
  ClassicResults results_{state_};
  flight::FlyingRun run_;
};

}  // namespace classic
