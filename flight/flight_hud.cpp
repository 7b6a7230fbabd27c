/*
 * Builds the display objects of the HUD in one group and hands back those that change during play:
 * the hint, the bonus text and the stars. The other labels and boxes are left to the group alone.
 * The rating passed in must be the crowd counter's current one, because later changes hide the
 * image at that counter's index.
 */
#include "flight/flight_hud.h"

namespace flight {

namespace {
constexpr double screenW = engine::Display::contentWidth;
constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color barFill{0, 0, 0, 50};
constexpr double hintFadeMs = 5000;
// Half of the top bar's height of 22, so the stars sit in its middle.
constexpr double starsCentreY = 11;
}  // namespace

Hud makeHud(engine::Display& display, const engine::GroupPtr& group, const HudLayout& layout,
            game_core::GameMode gameMode, int rating) {
  Hud hud;
  hud.flyUpHint = display.newText("Tap and HOLD the screen to fly UP!", 10, 250, "Arial", 18);
  hud.flyUpHint->isVisible = false;
  group->insert(hud.flyUpHint);

  auto topBar = display.newRect(0, 0, screenW, 22);
  topBar->fill = barFill;
  group->insert(topBar);
  hud.bonusText = display.newText(layout.bonusText, layout.bonusLeft, 2, "Arial", 15);
  hud.bonusText->color = white;
  group->insert(hud.bonusText);
  group->insert(display.newText("Crowd Rating:", layout.ratingLabelLeft, 2, "Arial", 15));

  auto bottomBox = display.newRect(375, 298, 110, 22);
  bottomBox->fill = barFill;
  group->insert(bottomBox);
  group->insert(display.newText("Mode: " + game_core::modeLabel(gameMode), 377, 300, "Arial", 15));

  hud.starImages = makeStarImages(display, group, {layout.starsCentreX, starsCentreY}, rating);
  return hud;
}

void showFlyUpHint(engine::Engine& engine, const std::shared_ptr<engine::Text>& hint) {
  hint->isVisible = true;
  // An earlier fade has left alpha at 0, so without this reset a second touch of the ground would
  // show nothing.
  hint->alpha = 1;
  engine.tweens().to(hint, {.alpha = 0}, hintFadeMs);
}

}  // namespace flight
