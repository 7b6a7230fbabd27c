/*
 * Shows a still picture with two buttons, kept in content_, and hands the engine a root group.
 * newScene loads the click before either button exists, and both handlers reach it through this,
 * so the scene must outlive its buttons. unloadMe takes content_ down and relies on newScene
 * having run.
 */
#include "front_end/instructions_scene.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "game_core/house_ad.h"
#include "game_core/scene_names.h"

namespace front_end {

void InstructionsScene::enter() {
  // Entering puts currLevel back to 1, whatever level was set before.
  game_.state.currLevel = 1;
  game_core::refreshHouseAd(game_);
}

engine::GroupPtr InstructionsScene::newScene() {
  engine::Engine& engine = game_.engine;
  engine::Display& display = engine.display();
  const double _W = engine::Display::contentWidth;
  const double _H = engine::Display::contentHeight;
  engine::GroupPtr root = display.newGroup();
  // content_ is not inserted into root, so removing root alone would not take the picture and the
  // buttons with it; unloadMe has to.
  content_ = display.newGroup();
  click_ = engine.audio().loadSound("click2.wav");

  auto picture = display.newImage("instructions_jpg.png", 0, 0);
  picture->x = _W / 2;
  picture->y = _H / 2;
  engine::ButtonPtr back = engine::Button::make(engine, {.defaultImage = "btnBack.png",
                                                         .overImage = "btnBackB.png",
                                                         .onRelease = [this] {
                                                           game_.engine.audio().play(click_);
                                                           game_.engine.scenes().gotoScene(game_core::scenes::mainMenu);
                                                         }});
  back->x = 70;
  back->y = _H / 2;
  engine::ButtonPtr credits = engine::Button::make(engine, {.defaultImage = "btnCredits.png",
                                                            .overImage = "btnCreditsB.png",
                                                            .onRelease = [this] {
                                                              game_.engine.audio().play(click_);
                                                              showCredits();
                                                            }});
  // Mirrors Back, which sits 70 from the left edge.
  credits->x = _W - 70;
  credits->y = _H / 2;

  // The picture goes in first so that the buttons lie above it.
  content_->insert(picture);
  content_->insert(back);
  content_->insert(credits);
  return root;
}

void InstructionsScene::showCredits() {
  // Nothing follows the alert's closing, so its listener is empty.
  game_.engine.alerts().show("Credits",
                             "Wendrill was made and produced by Pellivar Software. Sound effects by Halden Vrey, "
                             "used under the Creative Commons Attribution 3.0 licence.",
                             {"Close"}, [](const engine::AlertEvent&) {});
}

void InstructionsScene::unloadMe() {
  content_->removeChildren();
  content_->removeSelf();
}

}  // namespace front_end
