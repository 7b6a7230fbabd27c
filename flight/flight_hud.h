#pragma once

#include "engine/engine.h"
#include "flight/crowd_rating.h"
#include "game_core/game_mode.h"

#include <memory>
#include <string>

namespace flight {

// Where a scene puts the parts of the HUD that differ.
struct HudLayout {
  double bonusLeft;
  const char* bonusText;  // the text before the first payout
  double ratingLabelLeft;
  double starsCentreX;
};

// The HUD both scenes share, made into `group` in this order: the fly-up hint
// (hidden), the top bar, the bonus text, "Crowd Rating:", the bottom box with
// "Mode: " and the mode's label, and the star images showing `rating`.
struct Hud {
  std::shared_ptr<engine::Text> flyUpHint, bonusText;
  StarImages starImages;
};
Hud makeHud(engine::Display& display, const engine::GroupPtr& group, const HudLayout& layout,
            game_core::GameMode gameMode, int rating);

// The bird touched the ground: the hint shows and fades out over 5000 ms.
void showFlyUpHint(engine::Engine& engine, const std::shared_ptr<engine::Text>& hint);

}  // namespace flight
