#pragma once

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "game_core/game.h"

#include <functional>
#include <string>

namespace flight {

// How a results screen opens: the jingle on channel 15, the bird's sprite
// paused, the flapping loop (channel 1) and the level music (channel 5)
// stopped, and the banner over a sky backdrop, both centred on the screen,
// fading in: the banner over 1000 ms, the backdrop over `backdropFadeMs`.
struct ResultsOpening {
  engine::SoundHandle jingle;
  std::string bannerFile;
  bool bannerOpaque;
  double backdropFadeMs;
};
struct ResultsBackdrop {
  engine::ObjectPtr backdrop, banner;
};
ResultsBackdrop openResults(engine::Engine& engine, engine::Sprite& bird, const ResultsOpening& opening);

// A results button centred on (x, y), showing `pressed` while pressed.
engine::ButtonPtr makeButton(engine::Engine& engine, const std::string& image, const std::string& pressed, double x,
                             double y, std::function<void()> onRelease);

// The results' leaderboard button at (320, 44): a click, then the leaderboards.
engine::ButtonPtr makeLeaderboardButton(game_core::Game& game, const engine::SoundHandle& click);

}  // namespace flight
