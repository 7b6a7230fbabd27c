#pragma once

#include "level_scene/level_state.h"

#include <functional>
#include <vector>

namespace level_scene {

// The sky backdrop and the three bubbles waiting below the screen.
void makeBackdrop(LevelState& state);
// The top bar with the crowd rating, bonus, taps and level; the mode box; the fly-up hint.
void makeHud(LevelState& state);
// Shows the star image of `rating` in place of the current one.
void showCrowdRating(LevelState& state, int rating);
void updateBonusText(LevelState& state);

// The dimmed layer over the backdrop and the HUD that waits for the first
// touch; `onStart` runs at that touch, once.
struct StartOverlay {
  std::shared_ptr<engine::Rect> dim;
  std::vector<engine::ObjectPtr> parts;  // the dim rectangle, texts and video button
  engine::ListenerId startListener = 0;
};
StartOverlay makeStartOverlay(LevelState& state, std::function<void(engine::TouchEvent&)> onStart);

}  // namespace level_scene
