#include "flight/score_effects.h"

namespace flight {

namespace {
constexpr double scoreTextFadeMs = 2300;
// Deep crimson, which the renderer rims in a light colour: at least 3 : 1
// against the sky, its clouds and the hills, where the default light yellow
// is pale.
constexpr engine::Color scoreTextColor{140, 0, 50, 255};
}  // namespace

engine::ObjectPtr floatScoreText(engine::Engine& engine, int points, double left, double top, int size,
                                 engine::Point drift) {
  auto text = engine.display().newText("+" + std::to_string(points), left, top, "Arial", size);
  text->color = scoreTextColor;
  // Faded out, it is hidden as well, so that touches and drawing pass it by
  // however many a long course leaves behind.
  engine.tweens().to(text, {.alpha = 0, .x = text->x - drift.x, .y = text->y - drift.y}, scoreTextFadeMs,
                     [faded = std::weak_ptr(text)] {
                       if (auto t = faded.lock()) t->isVisible = false;
                     });
  return text;
}

engine::ObjectPtr showCrash(engine::Engine& engine, SceneTimers& timers, engine::DisplayObject& bird,
                            const engine::SoundHandle& poofSound, const CrashEffect& effect) {
  bird.isVisible = false;
  auto poof = engine.display().newImage("poofblue.png", 0, 0);
  poof->x = bird.x + 5;
  poof->y = bird.y - 3;
  engine.audio().play(poofSound, {.channel = effect.poofChannel});
  timers.start(effect.fadeDelayMs, [&engine, poof, fadeMs = effect.fadeMs](const engine::TimerEvent&) {
    engine.tweens().to(poof, {.alpha = 0}, fadeMs);
  });
  return poof;
}

}  // namespace flight
