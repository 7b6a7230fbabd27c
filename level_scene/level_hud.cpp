/*
 * Builds what the course levels add to the shared HUD, and rewrites its texts as the run's
 * counters change. The two make functions run once while the scene is built and leave the bubbles
 * and the taps text in the shared state. updateBonusText and countTap then only set new text on
 * existing objects, so those objects must have been made first.
 */
#include "level_scene/level_hud.h"

#include <array>
#include <string>
#include <utility>

namespace level_scene {

namespace {

constexpr double screenW = engine::Display::contentWidth;
constexpr double screenH = engine::Display::contentHeight;

}  // namespace

void makeBackdrop(LevelState& state) {
  engine::Display& display = state.engine.display();
  auto sky = display.newImage("sky2.png", 0, 0);
  sky->x = screenW / 2;
  sky->y = screenH / 2;
  state.layers.backGroup->insert(sky);

  const int x1 = state.engine.device().random(20, 460);
  const int x2 = state.engine.device().random(20, 460);
  const int x3 = state.engine.device().random(20, 460);
  const std::array<std::pair<const char*, engine::Point>, 3> bubbles{{
      {"bubble.png", {double(x1), 340}},
      {"bubble.png", {double(x2), 360}},
      {"bubblesmall.png", {double(x3), 377}},
  }};
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    auto bubble = display.newImage(bubbles[i].first, 0, 0);
    bubble->x = bubbles[i].second.x;
    bubble->y = bubbles[i].second.y;
    state.layers.backGroup->insert(bubble);
    // Kept by slot as well as in the group, so that the stream state can still reach each bubble
    // after this function returns.
    state.stream.bubbles[i] = bubble;
  }
}

void makeLevelTexts(LevelState& state) {
  engine::Display& display = state.engine.display();
  const engine::GroupPtr& back = state.layers.backGroup;
  back->insert(display.newText("L:" + std::to_string(state.level), 435, 2, "Arial", 15));
  state.tapsText = display.newText("Taps:0", 350, 2, "Arial", 15);
  back->insert(state.tapsText);
}

void updateBonusText(flight::RunState& state, const RunCounters& run) {
  state.bonusText->setText("Bonus:" + std::to_string(run.ringBonus));
}

// The counter goes up before the text is set, so the first release turns "Taps:0" into "Taps:1".
void countTap(LevelState& state) {
  state.run.tapCount += 1;
  state.tapsText->setText("Taps:" + std::to_string(state.run.tapCount));
}

}  // namespace level_scene
