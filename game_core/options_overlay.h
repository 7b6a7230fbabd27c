#pragma once

#include "engine/audio.h"
#include "engine/display_object.h"
#include "game_core/game.h"

#include <memory>
#include <vector>

namespace game_core {

// Where an options overlay opens and what it hides while open. The main menu
// and every course level's results screen each open it with their own host.
struct OptionsOverlayHost {
  engine::GroupPtr group;                       // the overlay's objects go on top of it
  std::vector<engine::ObjectPtr> hiddenWhileOpen;  // hidden on opening, shown on closing
  // The menu keeps its music state for the visit and shares it with each
  // opening, which may outlive the menu; the results screen reads
  // "musicOn.txt" afresh at every opening (null here).
  std::shared_ptr<int> musicState;
  engine::SoundHandle click;
  engine::SoundHandle music;
};

// Builds and shows the overlay: music button, game-mode button and close button.
void showOptionsOverlay(Game& game, const OptionsOverlayHost& host);

}  // namespace game_core
