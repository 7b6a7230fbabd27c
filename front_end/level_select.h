#pragma once

#include "engine/audio.h"
#include "engine/button.h"
#include "engine/display_object.h"

#include <vector>

namespace engine {
class Engine;
}

namespace front_end {

// The main menu's grid of twelve level buttons over the dimmed menu: levels
// up to the highest unlocked one lead to their loaders, the others are locked.
class LevelSelect {
 public:
  // `root` holds the dim layer, the panel and the close button; the level
  // buttons go into a group of their own above the whole menu.
  // `unlockedLevel` is 1 to courses::allLevelsOpen, as readUnlockedLevel gives it.
  LevelSelect(engine::Engine& engine, engine::GroupPtr root, engine::SoundHandle click, int unlockedLevel,
              std::vector<engine::ObjectPtr> hiddenWhileOpen);

  void showLevelSelect();
  // Removes the level buttons and their group, when the menu is left.
  void release();

 private:
  void onLevelEvent(const engine::ButtonEvent& event, int level);
  void closeLevelSelect(const engine::ButtonEvent& event);
  void showAfterPanelDelay(const engine::ObjectPtr& object);

  engine::Engine& engine_;
  engine::GroupPtr root_;
  engine::GroupPtr levelButtonGroup;
  std::vector<engine::ObjectPtr> levelButtons;
  engine::SoundHandle click_;
  int unlockedLevel_;
  std::vector<engine::ObjectPtr> hiddenWhileOpen_;
  engine::ObjectPtr dim_, panel_, close_;
};

}  // namespace front_end
