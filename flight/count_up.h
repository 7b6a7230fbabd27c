#pragma once

#include "engine/engine.h"
#include "flight/scene_timers.h"

#include <functional>
#include <memory>

namespace flight {

// The count-up step toward a run's score.
int countUpStep(long long runScore);

// The results' count-up: 1000 ms after it starts, the coin loop plays on
// channel 17 and the counting text counts from 0 toward the total, one step
// a timer firing; once it reaches the total the coin loop stops, the counting
// text gives way to the final one showing the total, and 300 ms later
// `onDone` runs.
class CountUp {
 public:
  struct Texts {
    std::shared_ptr<engine::Text> counting, final;
  };

  CountUp(engine::Engine& engine, SceneTimers& timers) : engine_(engine), timers_(timers) {}
  CountUp(const CountUp&) = delete;
  CountUp& operator=(const CountUp&) = delete;

  void start(long long total, Texts texts, engine::SoundHandle coinLoop, std::function<void()> onDone);

 private:
  void step();

  engine::Engine& engine_;
  SceneTimers& timers_;
  long long total_ = 0;
  long long shownTotal_ = 0;
  Texts texts_;
  std::function<void()> onDone_;
  engine::TimerHandle totalTimer_;
};

// A new best on its label: "Best Score: " and the score, blinking six times
// at 300 ms and ending shown.
void blinkNewBest(SceneTimers& timers, const std::shared_ptr<engine::Text>& label, long long score);

}  // namespace flight
