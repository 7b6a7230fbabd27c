/*
 * Builds the classic HUD and keeps its two changing texts current: the bonus text on request, the
 * time counter from a repeating timer. makeClassicHud has to run first, because the others write
 * through the text handles it stores in the shared state.
 */
#include "classic/classic_hud.h"

#include "flight/flight_hud.h"

#include <string>

namespace classic {

namespace {
constexpr flight::HudLayout hudLayout{.bonusLeft = 249.6, .bonusText = "Bonus: 0", .ratingLabelLeft = 5, .starsCentreX = 160};
constexpr double timePeriodMs = 2000;
}  // namespace

void makeClassicHud(ClassicState& state) {
  engine::Display& display = state.engine.display();
  const engine::GroupPtr& back = state.layers.backGroup;
  const flight::Hud hud = flight::makeHud(display, back, hudLayout, state.game.state.gameMode, state.run.crowdRating);
  state.flyUpHint = hud.flyUpHint;
  state.bonusText = hud.bonusText;
  state.starImages = hud.starImages;

  state.timeCounter = display.newText("0", engine::Display::contentWidth * 0.92, 2, "Arial", 14);
  state.timeCounter->color = {0, 0, 0, 255};
  back->insert(state.timeCounter);
}

void updateBonusText(ClassicState& state) {
  state.bonusText->setText("Bonus: " + std::to_string(state.run.bonusPoints));
}

void startTimeCounter(ClassicState& state) {
  // The final 0 sets no limit on the repeats, so the handle is kept for the results to cancel.
  state.Ttimer = state.timers.start(
      timePeriodMs,
      [&state](const engine::TimerEvent& event) {
        // The results multiply this count by the rating squared.
        state.run.timeCount = event.count;
        state.timeCounter->setText(std::to_string(event.count));
      },
      0);
}

}  // namespace classic
