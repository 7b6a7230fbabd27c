#pragma once

#include "engine/alerts.h"
#include "engine/display.h"
#include "engine/ownership.h"
#include "engine/runtime_listeners.h"
#include "engine/touch_event.h"
#include "engine/web_popup.h"

#include <map>
#include <variant>
#include <vector>

namespace engine {

// The player's choice of button `index` (from 1) of the open alert.
struct AlertChoice {
  int index = 0;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, AlertChoice>;

// Queues touches and keys as they arrive and delivers them at the start of a
// frame. A touch goes to the focused object of its finger, else to the
// top-most visible object under it whose listener handles it, else to the
// screen's listeners. An open alert takes every touch; an open web popup
// takes those that begin on it.
class Input {
 public:
  Input(Display& display, RuntimeListeners& listeners, Alerts& alerts, WebPopups& popups)
      : display_(display), listeners_(listeners), alerts_(alerts), popups_(popups) {}

  void queue(InputEvent event) { queued_.push_back(std::move(event)); }
  // False when a handler ended the frame (a quit); the events after it are dropped.
  bool deliverQueued();

  // Later phases of this finger's touch go to the object alone.
  void setFocus(const ObjectPtr& object, int touchId) { focus_[touchId] = object; }
  void clearFocus(int touchId) { focus_.erase(touchId); }

  // With multitouch off, touches of a second finger are dropped.
  void setMultitouch(bool enabled) { multitouch_ = enabled; }
  void setHandlerHook(HandlerHook hook) { hook_ = hook; }

 private:
  // Each answers whether the frame goes on.
  bool deliverTouch(TouchEvent event);
  bool deliverKey(const KeyEvent& event);
  void deliverToAlert(const TouchEvent& event);

  Display& display_;
  RuntimeListeners& listeners_;
  Alerts& alerts_;
  WebPopups& popups_;
  HandlerHook hook_;
  std::vector<InputEvent> queued_;
  std::map<int, WeakObject> focus_;
  bool multitouch_ = false;
  std::optional<int> activeTouch_;
  std::optional<int> alertPress_;
};

}  // namespace engine
