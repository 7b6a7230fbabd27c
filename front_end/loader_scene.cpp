/*
 * Runs the timed picture scenes from one table: registration gives the scene manager a factory for
 * each entry, and the scene a factory makes shows that entry's picture and starts a timer that
 * changes to the entry's target. Unloading has to undo both steps itself, since neither the timer
 * nor the picture is part of the returned root group.
 */
#include "front_end/loader_scene.h"

#include "courses/courses.h"
#include "engine/engine.h"
#include "game_core/scene_names.h"

#include <memory>

namespace front_end {

namespace {

namespace scenes = game_core::scenes;

constexpr double logoDelayMs = 2700;
constexpr double loaderDelayMs = 1000;

std::vector<LoaderEntry> makeLoaderEntrys() {
  std::vector<LoaderEntry> table{
      {scenes::loadLogo, "pellivarstudioslogo.png", false, logoDelayMs, scenes::mainMenu},
      {scenes::loadMainMenu, "loading.png", true, loaderDelayMs, scenes::mainMenu},
  };
  for (int level = 1; level <= courses::levelCount; ++level)
    table.push_back({scenes::loadLevel(level), "loading.png", true, loaderDelayMs, scenes::level(level)});
  table.push_back({scenes::loadLevelClassic, "loading.png", true, loaderDelayMs, scenes::levelClassic});
  return table;
}

}  // namespace

const std::vector<LoaderEntry>& loaderTable() {
  // Built on the first call and not changed afterwards, because the factories and the scenes keep
  // references to its entries.
  static const std::vector<LoaderEntry> table = makeLoaderEntrys();
  return table;
}

engine::GroupPtr LoaderScene::newScene() {
  engine::Display& display = engine_.display();
  engine::GroupPtr root = display.newGroup();
  // Made on the stage after the root group, so the picture lies above the view.
  if (entry_.fullScreen) {
    picture_ = display.newImageRect(entry_.picture, engine::Display::contentWidth, engine::Display::contentHeight);
  } else {
    picture_ = display.newImage(entry_.picture, 0, 0);
  }
  picture_->x = engine::Display::contentWidth / 2;
  picture_->y = engine::Display::contentHeight / 2;
  // The callback holds the engine and its own copy of the target, so it doesn't reach into the
  // scene object when it fires.
  engine::Engine& engine = engine_;
  const std::string target = entry_.target;
  timer_ = engine_.timers().performWithDelay(entry_.delayMs,
                                             [&engine, target](const engine::TimerEvent&) { engine.scenes().gotoScene(target); });
  return root;
}

void LoaderScene::unloadMe() {
  // Cancelled so that a timer still pending can't change scenes after this one has been left.
  engine_.timers().cancel(timer_);
  if (picture_) {
    picture_->removeSelf();
    picture_.reset();
  }
}

void registerLoaders(engine::Engine& engine) {
  for (const LoaderEntry& entry : loaderTable()) {
    engine.scenes().registerScene(entry.scene, [&entry](engine::Engine& e) { return std::make_unique<LoaderScene>(e, entry); });
  }
}

}  // namespace front_end
