/*
 * Holds what the results screens have in common: openResults quiets the run and fades in two
 * images, which the caller receives, and the button helpers supply matching buttons for the same
 * screens.
 */
#include "flight/results_backdrop.h"

#include "flight/sound_channels.h"

namespace flight {

namespace {
constexpr double bannerFadeMs = 1000;
}  // namespace

ResultsBackdrop openResults(engine::Engine& engine, engine::Sprite& bird, const ResultsOpening& opening) {
  engine::Display& display = engine.display();
  engine.audio().play(opening.jingle, {.channel = channels::jingle});
  auto banner = display.newImage(opening.bannerFile, 0, 0);
  banner->alpha = opening.bannerOpaque ? 1 : 0;

  bird.pause();
  // The two stops name channels 1 and 5, so the jingle just started on 15 plays on.
  engine.audio().stop(channels::flapping);
  engine.audio().stop(channels::levelMusic);

  auto backdrop = display.newImage("sky2.png", 0, 0);
  backdrop->alpha = 0;
  for (const auto& centred : {backdrop, banner}) {
    centred->x = engine::Display::contentWidth / 2;
    centred->y = engine::Display::contentHeight / 2;
  }
  // For a banner that starts opaque this tween runs from 1 to 1 and shows no change.
  engine.tweens().to(banner, {.alpha = 1}, bannerFadeMs);
  engine.tweens().to(backdrop, {.alpha = 1}, opening.backdropFadeMs);
  return {backdrop, banner};
}

engine::ButtonPtr makeButton(engine::Engine& engine, const std::string& image, const std::string& pressed, double x,
                             double y, std::function<void()> onRelease) {
  // The default image's file name doubles as the button's id.
  engine::ButtonPtr button = engine::Button::make(
      engine, {.defaultImage = image, .overImage = pressed, .id = image, .onRelease = std::move(onRelease)});
  button->x = x;
  button->y = y;
  return button;
}

engine::ButtonPtr makeLeaderboardButton(game_core::Game& game, const engine::SoundHandle& click) {
  // The handler holds game by reference, so game must outlive the button; click is copied.
  return makeButton(game.engine, "leaderboardBtn.png", "leaderboardBtnB.png", 320, 44, [&game, click] {
    game.engine.audio().play(click);
    game.leaderboard.showLeaderboards("leaderboards");
  });
}

}  // namespace flight
