/*
 * Shows the classic mode's own counters; the time counter's timer copies its tick count into
 * `run.timeCount`, which the final score reads, and into the text, so makeTimeCounter must run
 * before startTimeCounter.
 */
#include "classic/classic_hud.h"

#include <string>

namespace classic {

namespace {
constexpr double timePeriodMs = 2000;
}  // namespace

void makeTimeCounter(ClassicState& state) {
  state.timeCounter = state.engine.display().newText("0", engine::Display::contentWidth * 0.92, 2, "Arial", 14);
  state.timeCounter->color = {0, 0, 0, 255};
  state.layers.backGroup->insert(state.timeCounter);
}

void updateBonusText(flight::RunState& state, const ClassicCounters& run) {
  state.bonusText->setText("Bonus: " + std::to_string(run.bonusPoints));
}

void startTimeCounter(ClassicState& state) {
  // The callback holds `state` by reference, so the timer must not outlive it; 10 seconds of play
  // give a count of 5.
  state.Ttimer = state.timers.start(
      timePeriodMs,
      [&state](const engine::TimerEvent& event) {
        state.run.timeCount = event.count;
        state.timeCounter->setText(std::to_string(event.count));
      },
      0);
}

}  // namespace classic
