/*
 * Builds the waiting layer before a run and takes it down at the start touch. makeStartOverlay
 * fills a group and returns the handles by value; the caller keeps them and later passes the touch
 * that started the run to dismiss, which needs the listener id stored here.
 */
#include "flight/start_overlay.h"

#include "engine/button.h"
#include "flight/key_finger.h"
#include "game_core/config_keys.h"

namespace flight {

namespace {
constexpr double screenW = engine::Display::contentWidth;
constexpr double screenH = engine::Display::contentHeight;
constexpr double tipLineSpacing = 21;
}  // namespace

void StartOverlay::dismiss(engine::Input& input, const engine::TouchEvent& startTouch) {
  // With the listener gone, later phases of the same touch cannot run onStart again.
  dim->removeTouchListener(startListener);
  // The keys' finger keeps the rest of its touch itself.
  if (startTouch.phase == engine::TouchPhase::began && startTouch.touchId != keyFingerTouchId)
    input.setFocus(dim, startTouch.touchId);
  for (const engine::ObjectPtr& part : parts) {
    part->isVisible = false;
    part->isHitTestable = false;
  }
}

StartOverlay makeStartOverlay(engine::Engine& engine, const engine::GroupPtr& group, const StartOverlayLayout& layout,
                              engine::SoundHandle click, const engine::Config& config,
                              std::function<void(engine::TouchEvent&)> onStart) {
  engine::Display& display = engine.display();
  StartOverlay overlay;
  overlay.dim = display.newRect(0, 0, screenW, screenH);
  overlay.dim->fill = {0, 0, 0, 90};
  overlay.parts.push_back(overlay.dim);
  overlay.parts.push_back(display.newText("Tap to START...", screenW / 3, 140, "Arial", 20));
  overlay.parts.push_back(
      display.newText("Tip: If you're having trouble flying check out the", 5, layout.tipTop, "Arial", 18));
  overlay.parts.push_back(
      display.newText("instructional video on how to fly", 40, layout.tipTop + tipLineSpacing, "Arial", 18));

  // The handler keeps references to engine and config, so both must outlive the button. The
  // address is looked up at the release, not here.
  auto video = engine::Button::make(engine, {.defaultImage = "seeVideo.png",
                                             .overImage = "seeVideoB.png",
                                             .id = "seeVideo",
                                             .onRelease = [&engine, &config, click = std::move(click)] {
                                               engine.audio().play(click);
                                               engine.device().openURL(config.get(game_core::instructionalVideoUrlKey));
                                             }});
  video->x = 400;
  video->y = layout.videoCentreY;
  overlay.parts.push_back(video);
  // dim was pushed first, so the texts and the button lie above it.
  for (const engine::ObjectPtr& part : overlay.parts) group->insert(part);

  overlay.startListener = overlay.dim->addTouchListener([onStart = std::move(onStart)](engine::TouchEvent& event) {
    onStart(event);
    return true;
  });
  return overlay;
}

}  // namespace flight
