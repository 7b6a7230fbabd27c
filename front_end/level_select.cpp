/*
 * Runs the level menu that opens over another screen. showLevelSelect puts a dim layer, a panel
 * and a close button into root_ and the level buttons into their own group, hiding the buttons
 * beneath. From there a release either goes to a level's loading scene or closes the menu, which
 * undoes the opening so that it can be opened again. release is for the end of the owner's life,
 * as it removes the group made in the constructor.
 */
#include "front_end/level_select.h"

#include "courses/courses.h"
#include "engine/engine.h"
#include "game_core/scene_names.h"

namespace front_end {

namespace {

constexpr double panelDelayMs = 5;

// Slots count from 1, four to a row: slot 6 has column 1 and row 1, so its centre is (203, 172).
engine::Point slotCentre(int slot) {
  const int column = (slot - 1) % 4;
  const int row = (slot - 1) / 4;
  return {128.0 + 75.0 * column, 100.0 + 72.0 * row};
}

}  // namespace

LevelSelect::LevelSelect(engine::Engine& engine, engine::GroupPtr root, engine::SoundHandle click, int unlockedLevel,
                         std::vector<engine::ObjectPtr> hiddenWhileOpen)
    : engine_(engine),
      root_(std::move(root)),
      levelButtonGroup(engine.display().newGroup()),
      click_(std::move(click)),
      unlockedLevel_(unlockedLevel),
      hiddenWhileOpen_(std::move(hiddenWhileOpen)) {}

void LevelSelect::showAfterPanelDelay(const engine::ObjectPtr& object) {
  object->isVisible = false;
  // The timer hands the object to the handler, which therefore captures nothing.
  engine_.timers().performWithDelay(panelDelayMs, object, [](engine::DisplayObject& shown, const engine::TimerEvent&) {
    shown.isVisible = true;
  });
}

// Call only while the menu is closed: levelButtons must start empty, because slot - 1 is used as
// its index below.
void LevelSelect::showLevelSelect() {
  engine::Display& display = engine_.display();
  auto dim = display.newRect(0, 0, engine::Display::contentWidth, engine::Display::contentHeight);
  dim->fill = {0, 0, 0, 230};
  root_->insert(dim);
  engine_.tweens().to(dim, {.alpha = 0.85}, 100);
  dim_ = dim;

  panel_ = display.newImage("levelmenubg2.png", 0, 0);
  panel_->x = 240;
  panel_->y = 162;
  root_->insert(panel_);

  for (const engine::ObjectPtr& button : hiddenWhileOpen_) button->isVisible = false;
  showAfterPanelDelay(panel_);

  for (int slot = 1; slot <= courses::levelCount; ++slot) {
    const std::string number = std::to_string(slot);
    engine::ButtonPtr button = engine::Button::make(
        engine_, {.defaultImage = "level" + number + "btn.png",
                  .overImage = "level" + number + "btn-over.png",
                  .id = "L" + number,
                  .onEvent = [this, slot](const engine::ButtonEvent& e) { onLevelEvent(e, slot); }});
    const engine::Point centre = slotCentre(slot);
    button->x = centre.x;
    button->y = centre.y;
    // Slots past unlockedLevel_ are hidden here and replaced in the next loop.
    button->isVisible = slot <= unlockedLevel_;
    levelButtons.push_back(button);
  }
  // With unlockedLevel_ at 3 this starts at slot 4, index 3. A level at or above levelCount skips
  // the loop; a negative one would index before the start.
  for (int slot = unlockedLevel_ + 1; slot <= courses::levelCount; ++slot) {
    engine::ObjectPtr& button = levelButtons[slot - 1];
    button->removeSelf();
    // Assigns through the reference, so the locked button takes the slot's place in the list. It
    // has no handler and leads nowhere.
    button = engine::Button::make(engine_, {.defaultImage = "locked.png", .overImage = "locked-over.png"});
    const engine::Point centre = slotCentre(slot);
    button->x = centre.x;
    button->y = centre.y;
  }
  // Done after the swap, so the group receives the final buttons.
  for (const engine::ObjectPtr& button : levelButtons) levelButtonGroup->insert(button);

  close_ = engine::Button::make(engine_, {.defaultImage = "closebtn.png",
                                          .overImage = "closebtn-over.png",
                                          .id = "CloseButton",
                                          .onEvent = [this](const engine::ButtonEvent& e) { closeLevelSelect(e); }});
  close_->x = 406;
  close_->y = 45;
  root_->insert(close_);
  showAfterPanelDelay(close_);
}

void LevelSelect::onLevelEvent(const engine::ButtonEvent& event, int level) {
  // onEvent reports other phases too; acting on the release alone gives one click and one scene
  // change per press.
  if (event.phase != "release") return;
  engine_.audio().play(click_);
  engine_.scenes().gotoScene(game_core::scenes::loadLevel(level));
}

void LevelSelect::closeLevelSelect(const engine::ButtonEvent& event) {
  if (event.phase != "release") return;
  engine_.audio().play(click_);
  panel_->removeSelf();
  for (const engine::ObjectPtr& button : levelButtons) button->removeSelf();
  // Leaves the list empty for the next opening; levelButtonGroup itself is kept for reuse.
  levelButtons.clear();
  dim_->removeSelf();
  close_->removeSelf();
  panel_.reset();
  dim_.reset();
  close_.reset();
  for (const engine::ObjectPtr& button : hiddenWhileOpen_) button->isVisible = true;
}

// Works whether the menu is open or closed, since the list is then just empty. The dim layer,
// panel and close button lie in root_ and are not removed here.
void LevelSelect::release() {
  for (const engine::ObjectPtr& button : levelButtons) button->removeSelf();
  levelButtons.clear();
  levelButtonGroup->removeSelf();
}

}  // namespace front_end
