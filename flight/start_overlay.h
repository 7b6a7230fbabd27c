#pragma once

#include "engine/config.h"
#include "engine/engine.h"

#include <functional>
#include <memory>
#include <vector>

namespace flight {

// Where the scenes put the tips and the video button of their overlays.
struct StartOverlayLayout {
  double tipTop;       // the first tip line; the second is 21 below it
  double videoCentreY;
};

// The dimmed layer over the backdrop and the HUD that waits for the first
// touch: "Tap to START...", two tip lines and the button that opens the
// instructional video.
struct StartOverlay {
  std::shared_ptr<engine::Rect> dim;
  std::vector<engine::ObjectPtr> parts;  // the dim rectangle, texts and video button
  engine::ListenerId startListener = 0;

  // At the start touch: the overlay stops listening, keeps the rest of that
  // touch to itself (its release is no flap) and hides, taking no more touches.
  void dismiss(engine::Input& input, const engine::TouchEvent& startTouch);
};

// Made into `group`; `onStart` runs at the first touch of any phase on the
// dim rectangle, which the overlay handles.
StartOverlay makeStartOverlay(engine::Engine& engine, const engine::GroupPtr& group, const StartOverlayLayout& layout,
                              engine::SoundHandle click, const engine::Config& config,
                              std::function<void(engine::TouchEvent&)> onStart);

}  // namespace flight
