/*
 * Builds an options panel in a host's group and reacts to its buttons until it is closed.
 * showOptionsOverlay creates one shared state object, makes the option buttons hidden, fills in
 * the weak pointers and then shows the button that fits each setting. A music or mode press
 * changes the running game, the visible button and the settings file together. Closing removes the
 * parts and shows the host's own buttons again.
 */
#include "game_core/options_overlay.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "game_core/settings_keys.h"
#include "game_core/stored_values.h"

#include <memory>

namespace game_core {

namespace {

constexpr int musicChannel = 2;
using game_core::GameMode;

// One opening of the overlay. Its buttons' callbacks keep it alive; it holds
// its objects weakly, so removing them (or the host's group) frees it.
struct OptionsOverlay {
  OptionsOverlay(Game& game, const OptionsOverlayHost& host)
      : game(game), click(host.click), music(host.music), hiddenWhileOpen(host.hiddenWhileOpen.begin(), host.hiddenWhileOpen.end()) {}

  Game& game;
  engine::SoundHandle click, music;
  // Weak because the host's buttons may go before the overlay does; closing skips those that have.
  std::vector<engine::WeakObject> hiddenWhileOpen;
  std::shared_ptr<int> musicState;
  std::weak_ptr<engine::DisplayObject> dim, panel, musicOn, musicOff, points, taps, classic, close;

  void showMusicButton(bool on) {
    if (auto button = musicOn.lock()) button->isVisible = on;
    if (auto button = musicOff.lock()) button->isVisible = !on;
  }

  // The three mode buttons share one spot, so exactly one of them may be visible.
  void showModeButton(GameMode mode) {
    if (auto button = points.lock()) button->isVisible = mode == GameMode::points;
    if (auto button = taps.lock()) button->isVisible = mode == GameMode::taps;
    if (auto button = classic.lock()) button->isVisible = mode == GameMode::classic;
  }

  void chooseMode(GameMode mode) {
    showModeButton(mode);
    game.state.gameMode = mode;
    game.settings.saveValue(gameTypeKey, game_core::storedNumber(mode));
  }

  void onOptionEvent(const engine::ButtonEvent& event) {
    if (event.phase != "release") return;
    engine::Audio& audio = game.engine.audio();
    audio.play(click);
    if (event.id == "music") {
      if (*musicState == 1) {
        audio.stop(musicChannel);
        *musicState = 0;
      } else {
        // Playing on a fixed channel is what lets the stop above find the music again.
        audio.play(music, {.channel = musicChannel, .loops = -1});
        *musicState = 1;
      }
      showMusicButton(*musicState == 1);
      game.settings.saveValue(musicOnKey, *musicState);
    } else if (event.id == "gameModeFruit") {
      // The visible button stands for the current mode and a press moves on to the next: points,
      // whose button has the id "gameModeFruit", goes to taps, taps to classic and classic to
      // points.
      chooseMode(GameMode::taps);
    } else if (event.id == "gameModeTap") {
      chooseMode(GameMode::classic);
    } else if (event.id == "gameModeClassic") {
      chooseMode(GameMode::points);
    }
  }

  void closeOptionsOverlay(const engine::ButtonEvent& event) {
    if (event.phase != "release") return;
    game.engine.audio().play(click);
    // Each part is removed by itself, as the host's group stays; a part that is already gone fails
    // the lock and is skipped.
    for (const auto& part : {panel, musicOn, musicOff, points, taps, classic, dim, close})
      if (auto object = part.lock()) object->removeSelf();
    for (const engine::WeakObject& hidden : hiddenWhileOpen)
      if (auto button = hidden.lock()) button->isVisible = true;
  }
};

}  // namespace

void showOptionsOverlay(Game& game, const OptionsOverlayHost& host) {
  engine::Engine& engine = game.engine;
  engine::Display& display = engine.display();
  auto overlay = std::make_shared<OptionsOverlay>(game, host);
  // A host that shares no music state gets a fresh value from the settings file, seen by this
  // opening alone.
  overlay->musicState = host.musicState ? host.musicState : std::make_shared<int>(readMusicOn(game.settings));

  for (const engine::ObjectPtr& button : host.hiddenWhileOpen) button->isVisible = false;

  // Both music buttons can share an id because a press toggles the music whichever of them is
  // seen.
  const auto optionButton = [&](const std::string& image, const std::string& id, double x, double y) {
    engine::ButtonPtr button = engine::Button::make(
        engine, {.defaultImage = image, .id = id, .onEvent = [overlay](const engine::ButtonEvent& e) { overlay->onOptionEvent(e); }});
    button->x = x;
    button->y = y;
    button->isVisible = false;
    return button;
  };
  engine::ButtonPtr musicOn = optionButton("optionOn.png", "music", 300, 128);
  engine::ButtonPtr musicOff = optionButton("optionOff.png", "music", 300, 128);
  engine::ButtonPtr points = optionButton("fruitCollector.png", "gameModeFruit", 305, 180);
  engine::ButtonPtr taps = optionButton("tapCounter.png", "gameModeTap", 305, 180);
  engine::ButtonPtr classic = optionButton("classicMode.png", "gameModeClassic", 305, 180);

  auto dim = display.newRect(0, 0, engine::Display::contentWidth, engine::Display::contentHeight);
  dim->fill = {0, 0, 0, 230};
  auto panel = display.newImage("optionMenu.png", 0, 0);
  panel->x = 240;
  panel->y = 160;
  engine::ButtonPtr close = engine::Button::make(
      engine, {.defaultImage = "closebtn.png",
               .overImage = "closebtn-over.png",
               .id = "CloseButton",
               .onEvent = [overlay](const engine::ButtonEvent& e) { overlay->closeOptionsOverlay(e); }});
  close->x = 367;
  close->y = 85;

  host.group->insert(dim);
  host.group->insert(panel);
  engine.tweens().to(dim, {.alpha = 0.85}, 100);
  for (const engine::ButtonPtr& button : {musicOn, musicOff, points, taps, classic, close}) host.group->insert(button);

  // Strong pointers here would form a ring with the callbacks' hold on `overlay`, and neither side
  // would be freed. The show calls below skip empty pointers, so these must be set first.
  overlay->dim = dim;
  overlay->panel = panel;
  overlay->musicOn = musicOn;
  overlay->musicOff = musicOff;
  overlay->points = points;
  overlay->taps = taps;
  overlay->classic = classic;
  overlay->close = close;
  overlay->showMusicButton(*overlay->musicState == 1);
  overlay->showModeButton(game.state.gameMode);
}

}  // namespace game_core
