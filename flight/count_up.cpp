/*
 * Timer callbacks drive the count-up: start stores the total, texts and callback that step later
 * reads, and step itself ends the repeating timer that calls it.
 */
#include "flight/count_up.h"

#include "flight/sound_channels.h"

#include <string>

namespace flight {

namespace {
constexpr double countUpDelayMs = 1000;
constexpr double doneDelayMs = 300;
constexpr double blinkMs = 300;
// Even, so the label ends with the visibility it began with.
constexpr int blinkToggles = 12;
}  // namespace

int countUpStep(long long runScore) { return runScore > 500 ? 34 : 11; }

void CountUp::start(long long total, Texts texts, engine::SoundHandle coinLoop, std::function<void()> onDone) {
  total_ = total;
  texts_ = std::move(texts);
  onDone_ = std::move(onDone);
  timers_.start(countUpDelayMs, [this](const engine::TimerEvent&) {
    totalTimer_ = timers_.start(1, [this](const engine::TimerEvent&) { step(); }, 0);
  });
  timers_.start(countUpDelayMs, [this, coinLoop = std::move(coinLoop)](const engine::TimerEvent&) {
    engine_.audio().play(coinLoop, {.channel = channels::coinLoop, .loops = -1});
  });
}

void CountUp::step() {
  shownTotal_ += countUpStep(total_);
  texts_.counting->setText(std::to_string(shownTotal_));
  if (shownTotal_ < total_) return;
  engine_.audio().stop(channels::coinLoop);
  // Without this the timer would keep firing, and each further step would schedule onDone_ again.
  timers_.cancel(totalTimer_);
  texts_.counting->isVisible = false;
  // The count may overshoot: a total of 600 climbs by 34 to 612 on the 18th step, so this shows
  // the total itself.
  texts_.final->setText(std::to_string(total_));
  texts_.final->isVisible = true;
  timers_.start(doneDelayMs, [this](const engine::TimerEvent&) { onDone_(); });
}

void blinkNewBest(SceneTimers& timers, const std::shared_ptr<engine::Text>& label, long long score) {
  label->setText("Best Score: " + std::to_string(score));
  timers.start(blinkMs, [label](const engine::TimerEvent&) { label->isVisible = !label->isVisible; }, blinkToggles);
}

}  // namespace flight

