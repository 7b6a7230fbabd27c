/*
 * Builds the main menu and steers the player from it to the levels, the classic game, the
 * instructions, the options or the store. Building the scene reads the stored settings into
 * members first, then makes the buttons and the level grid, which are handed those values. Button
 * callbacks look at the shared game state and the members when pressed, not when built. Unloading
 * takes down the level grid, the menu's objects and the sound.
 */
#include "front_end/main_menu.h"

#include "engine/engine.h"
#include "game_core/options_overlay.h"
#include "game_core/settings_keys.h"
#include "front_end/store_links.h"
#include "game_core/scene_names.h"
#include "game_core/stored_values.h"

namespace front_end {

namespace {

// Has to stay within 0 to lastMenuChannel, the range that unloadMe() stops, or the music would
// play on after the menu is left.
constexpr int menuMusicChannel = 2;
constexpr int lastMenuChannel = 5;

// Visits that bring the rating prompt, and the count that ends it for good.
constexpr int visitsBeforePrompt = 6;
constexpr int promptAnswered = 7;

constexpr double centreX = engine::Display::contentWidth / 2;
constexpr double centreY = engine::Display::contentHeight / 2;

}  // namespace

void MainMenu::enter() {
  // A starting value only: newScene() replaces the mode with the stored one, while currLevel stays
  // 0 here.
  game_.state.gameMode = game_core::GameMode::taps;
  game_.state.currLevel = 0;
}

engine::GroupPtr MainMenu::newScene() {
  engine::Engine& engine = game_.engine;
  game_core::SettingsStore& settings = game_.settings;
  root_ = engine.display().newGroup();
  click_ = engine.audio().loadSound("click2.wav");

  unlockedLevel_ = game_core::readUnlockedLevel(settings);
  timesPlayed_ = game_core::readTimesPlayed(settings);
  countVisitTowardRating();

  menuMusic_ = engine.audio().loadSound("sand_and_sun_loop3.wav");
  musicOn_ = std::make_shared<int>(game_core::readMusicOn(settings));
  game_.state.gameMode = game_core::readGameMode(settings);
  // A loop count of -1 repeats the music without end; any setting other than 1 leaves the menu
  // silent.
  if (*musicOn_ == 1) engine.audio().play(menuMusic_, {.channel = menuMusicChannel, .loops = -1});

  // Comes after the loads and reads above, since the level grid is given click_ and unlockedLevel_
  // as it is made.
  buildMenu();
  return root_;
}

// Counts up to the prompt and then stops. From a count of 1, five visits save 2, 3, 4, 5 and 6,
// and the sixth finds 6 and asks. Nothing is saved on the asking visit itself, so the count stays
// at 6 until an answer changes it. A count of 7 matches neither branch, which ends both counting
// and asking.
void MainMenu::countVisitTowardRating() {
  if (timesPlayed_ == visitsBeforePrompt) {
    game_.engine.alerts().show("Pellivar Studios",
                               "Thanks for playing Wendrill! If you like it, please rate it. Thanks for your support!",
                               {"Rate It", "Remind Me Later", "No Thanks"},
                               [this](const engine::AlertEvent& event) { onRateChoice(event); });
  } else if (timesPlayed_ < visitsBeforePrompt) {
    game_.settings.saveValue(game_core::timesPlayedKey, timesPlayed_ + 1);
  }
}

void MainMenu::onRateChoice(const engine::AlertEvent& event) {
  // Any other way of ending the alert leaves the count at 6, so the next visit asks again.
  if (event.action != "clicked") return;
  // The index counts from 1 in the order of the labels passed to show(): 1 rates, 2 postpones, 3
  // declines.
  switch (event.index) {
    case 1:
      game_.settings.saveValue(game_core::timesPlayedKey, promptAnswered);
      game_.engine.device().openURL(appDetailsLink(game_.config));
      break;
    case 2:
      // Starting again from 0 takes six counted visits to reach 6, so the prompt returns on the
      // seventh.
      game_.settings.saveValue(game_core::timesPlayedKey, 0);
      break;
    case 3:
      game_.settings.saveValue(game_core::timesPlayedKey, promptAnswered);
      break;
    default:
      break;
  }
}

void MainMenu::playClick() { game_.engine.audio().play(click_); }

engine::ButtonPtr MainMenu::menuButton(const std::string& image, const std::string& pressedImage, double x, double y,
                                       std::function<void()> action) {
  // Wraps the action so that each menu button clicks before it acts; the action may itself change
  // the scene.
  engine::ButtonPtr button = engine::Button::make(game_.engine, {.defaultImage = image,
                                                                 .overImage = pressedImage,
                                                                 .onRelease = [this, action = std::move(action)] {
                                                                   playClick();
                                                                   action();
                                                                 }});
  button->x = x;
  button->y = y;
  return button;
}

void MainMenu::buildMenu() {
  engine::Engine& engine = game_.engine;
  auto background = engine.display().newImageRect("mainmenu_jpg.png", engine::Display::contentWidth,
                                                  engine::Display::contentHeight);
  background->x = centreX;
  background->y = centreY;
  // Inserted before the buttons so that they are drawn over it.
  root_->insert(background);

  // The free-games button rests on its "B" picture, unlike the others.
  btnFreeGames = menuButton("menuFreeGamesB.png", "menuFreeGames.png", 50, 22,
                            [this] { game_.engine.device().openURL(developerPageLink(game_.config)); });
  btnFreeGames->xScale = btnFreeGames->yScale = 0.7;
  btnPlay = menuButton("menuPlay.png", "menuPlayB.png", centreX - 85, centreY + 12, [this] {
    // The mode is read on release, so the button follows whatever mode is set by then. Classic has
    // no level grid and goes straight to its loader.
    if (game_.state.gameMode == game_core::GameMode::classic) {
      game_.engine.scenes().gotoScene(game_core::scenes::loadLevelClassic);
    } else {
      // levelSelect_ is still empty when this callback is made; it is filled at the end of
      // buildMenu(), before a press can arrive.
      levelSelect_->showLevelSelect();
    }
  });
  btnExit = menuButton("menuExit.png", "menuExitB.png", centreX + 85, centreY + 72, [this] { game_.engine.device().quit(); });
  btnOptions = menuButton("menuOptions.png", "menuOptionsB.png", centreX + 85, centreY + 12, [this] { showOptionsOverlay(); });
  btnInstructions = menuButton("menuInstructions.png", "menuInstructionsB.png", centreX - 85, centreY + 72,
                               [this] { game_.engine.scenes().gotoScene(game_core::scenes::instructions); });
  for (const engine::ButtonPtr& button : {btnFreeGames, btnPlay, btnExit, btnOptions, btnInstructions}) root_->insert(button);

  // The free-games button is not in the list of objects to hide, here or for the options overlay.
  levelSelect_ = std::make_unique<LevelSelect>(engine, root_, click_, unlockedLevel_,
                                               std::vector<engine::ObjectPtr>{btnPlay, btnOptions, btnInstructions, btnExit});
}

void MainMenu::showOptionsOverlay() {
  // The namespace is required: the bare name would find this member function instead of the
  // overlay's free function.
  game_core::showOptionsOverlay(game_, {.group = root_,
                                        .hiddenWhileOpen = {btnPlay, btnOptions, btnInstructions, btnExit},
                                        .musicState = musicOn_,
                                        .click = click_,
                                        .music = menuMusic_});
}

void MainMenu::unloadMe() {
  // The level buttons sit in a group of their own outside root_, so clearing root_ alone would
  // leave them on the screen.
  levelSelect_->release();
  root_->removeChildren();
  for (int channel = 0; channel <= lastMenuChannel; ++channel) game_.engine.audio().stop(channel);
}

}  // namespace front_end
