/*
 * Drains the queue in order of arrival and offers each touch to a chain of takers: an open alert,
 * a web popup, the focused object, the objects hit, then the global listeners. The hook is asked
 * after handlers have run, and its false stops the whole batch. Handlers may remove objects, move
 * the focus or queue more events, so the loops run over containers of their own and not over the
 * live ones.
 */
#include "engine/input.h"

namespace engine {

namespace {

bool shownOnScreen(const DisplayObject& object) {
  if (object.isRemoved() || !object.isVisible) return false;
  // A hidden ancestor hides the object even though its own flag is still true.
  for (const Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
    if (!ancestor->isVisible) return false;
  return true;
}

// Objects with touch listeners under the point, the top-most first.
void collectHits(const Group& group, double x, double y, std::vector<ObjectPtr>& hits) {
  if (!group.isVisible) return;
  const auto& children = group.shownChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    DisplayObject* child = *it;
    // Inner hits go in before the group itself, so a button is asked before the group around it.
    if (auto* inner = dynamic_cast<const Group*>(child)) collectHits(*inner, x, y, hits);
    if (child->hasTouchListeners() && child->isHitTestable && child->stageBounds().contains(x, y))
      hits.push_back(child->shared_from_this());
  }
}

}  // namespace

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::began: return "began";
    case TouchPhase::moved: return "moved";
    case TouchPhase::ended: return "ended";
    case TouchPhase::cancelled: return "cancelled";
  }
  return "";
}

bool Input::deliverQueued() {
  // Events queued by a handler wait for the next frame.
  std::vector<InputEvent> events = std::move(queued_);
  // A moved-from vector has no specified content, so it is emptied before handlers add to it.
  queued_.clear();
  for (InputEvent& event : events) {
    bool frameGoesOn = true;
    if (auto* touch = std::get_if<TouchEvent>(&event)) {
      frameGoesOn = deliverTouch(*touch);
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
      frameGoesOn = deliverKey(*key);
    } else {
      alerts_.choose(std::get<AlertChoice>(event).index);
      frameGoesOn = hook_();
    }
    if (!frameGoesOn) return false;
  }
  return true;
}

bool Input::deliverKey(const KeyEvent& event) {
  KeyEvent copy = event;
  return listeners_.key.call(copy, [](bool consumed) { return !consumed; }, hook_);
}

void Input::deliverToAlert(const TouchEvent& event) {
  const auto button = alerts_.buttonAt(display_.fonts(), event.x, event.y);
  if (event.phase == TouchPhase::began) alertPress_ = button;
  // The touch must begin and end on the same button: pressing 1, sliding to 2 and lifting chooses
  // nothing. Testing `button` keeps a press and a release that both missed from matching.
  if (event.phase == TouchPhase::ended && button && alertPress_ == button) alerts_.choose(*button);
  if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) alertPress_.reset();
}

bool Input::deliverTouch(TouchEvent event) {
  if (!multitouch_) {
    // While one finger is down, every other finger is ignored.
    if (activeTouch_ && *activeTouch_ != event.touchId) return true;
    // Tracked before any taker sees the event, so lifting frees the finger even when an alert or
    // popup takes the touch.
    if (event.phase == TouchPhase::began) activeTouch_ = event.touchId;
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) activeTouch_.reset();
  }
  if (alerts_.isOpen()) {
    deliverToAlert(event);
    return hook_();
  }
  if (popups_.takeTouch(event)) return hook_();

  if (auto focused = focus_.find(event.touchId); focused != focus_.end()) {
    // If the focused object is gone or removed, the touch goes on to the hit test.
    ObjectPtr object = focused->second.lock();
    // Erased before the dispatch, so a focus the handler sets for this finger survives.
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) focus_.erase(focused);
    if (object && !object->isRemoved()) {
      event.target = object.get();
      object->dispatchTouch(event);
      return hook_();
    }
  }

  std::vector<ObjectPtr> hits;
  collectHits(*display_.stage(), event.x, event.y, hits);
  for (const ObjectPtr& object : hits) {
    // An earlier handler may have hidden or removed this object; `hits` keeps it alive, so it can
    // be asked again.
    if (!shownOnScreen(*object) || !object->isHitTestable) continue;
    event.target = object.get();
    const bool handled = object->dispatchTouch(event);
    // Asked before `handled`, so a quit stops the batch even when the touch was handled.
    if (!hook_()) return false;
    if (handled) return true;
  }
  event.target = nullptr;
  return listeners_.touch.call(event, [](bool handled) { return !handled; }, hook_);
}

}  // namespace engine
