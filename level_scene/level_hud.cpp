#include "level_scene/level_hud.h"

#include "engine/button.h"

#include <array>
#include <string>
#include <utility>

namespace level_scene {

namespace {

constexpr double screenW = engine::Display::contentWidth;
constexpr double screenH = engine::Display::contentHeight;
constexpr engine::Color white{255, 255, 255, 255};

std::string modeLabel(int gameMode) {
  switch (gameMode) {
    case 1: return "Points";
    case 3: return "Classic";
    default: return "Taps";
  }
}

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
    state.stream.bubbles[i] = bubble;
  }
}

void makeHud(LevelState& state) {
  engine::Display& display = state.engine.display();
  const engine::GroupPtr& back = state.layers.backGroup;

  state.flyUpHint = display.newText("Tap and HOLD the screen to fly UP!", 10, 250, "Arial", 18);
  state.flyUpHint->isVisible = false;
  back->insert(state.flyUpHint);

  auto topBar = display.newRect(0, 0, screenW, 22);
  topBar->fill = {0, 0, 0, 50};
  back->insert(topBar);
  state.bonusText = display.newText("Bonus:0", 230, 2, "Arial", 15);
  state.bonusText->color = white;
  back->insert(state.bonusText);
  back->insert(display.newText("Crowd Rating:", 2, 2, "Arial", 15));

  auto bottomBox = display.newRect(375, 298, 110, 22);
  bottomBox->fill = {0, 0, 0, 50};
  back->insert(bottomBox);
  back->insert(display.newText("Mode: " + modeLabel(state.game.state.gameMode), 377, 300, "Arial", 15));

  for (int rating = 0; rating <= maxCrowdRating; ++rating) {
    auto stars = display.newImage(std::to_string(rating) + "stars.png", 0, 0);
    stars->x = 158;
    stars->y = 11;
    stars->isVisible = rating == state.run.crowdRating;
    back->insert(stars);
    state.starImages[rating] = stars;
  }

  back->insert(display.newText("L:" + std::to_string(state.level), 435, 2, "Arial", 15));
  state.tapsText = display.newText("Taps:0", 350, 2, "Arial", 15);
  back->insert(state.tapsText);
}

void showCrowdRating(LevelState& state, int rating) {
  if (rating == state.run.crowdRating) return;
  state.starImages[state.run.crowdRating]->isVisible = false;
  state.starImages[rating]->isVisible = true;
  state.run.crowdRating = rating;
  state.engine.trace().event("rating", {{"value", rating}});
}

void updateBonusText(LevelState& state) { state.bonusText->setText("Bonus:" + std::to_string(state.run.ringBonus)); }

StartOverlay makeStartOverlay(LevelState& state, std::function<void(engine::TouchEvent&)> onStart) {
  engine::Display& display = state.engine.display();
  StartOverlay overlay;
  overlay.dim = display.newRect(0, 0, screenW, screenH);
  overlay.dim->fill = {0, 0, 0, 90};
  overlay.parts.push_back(overlay.dim);
  overlay.parts.push_back(display.newText("Tap to START...", screenW / 3, 140, "Arial", 20));
  overlay.parts.push_back(display.newText("Tip: If you're having trouble flying check out the", 5, 205, "Arial", 18));
  overlay.parts.push_back(display.newText("instructional video on how to fly", 40, 226, "Arial", 18));

  front_end::Game& game = state.game;
  engine::SoundHandle click = state.sounds.click;
  auto video = engine::Button::make(state.engine, {.defaultImage = "seeVideo.png",
                                                   .overImage = "seeVideoB.png",
                                                   .id = "seeVideo",
                                                   .onRelease = [&game, click] {
                                                     game.engine.audio().play(click);
                                                     game.engine.device().openURL(game.config.get("instructional_video_url"));
                                                   }});
  video->x = 400;
  video->y = 245;
  overlay.parts.push_back(video);
  for (const engine::ObjectPtr& part : overlay.parts) state.layers.backGroup->insert(part);

  overlay.startListener = overlay.dim->addTouchListener([onStart = std::move(onStart)](engine::TouchEvent& event) {
    onStart(event);
    return true;
  });
  return overlay;
}

}  // namespace level_scene
