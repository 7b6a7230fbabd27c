/*
 * Implements the display tree: groups own their children through shared pointers, and each child
 * points back to its parent with a raw pointer that insert, detach and removal keep in step. Stage
 * positions and scales are worked out on demand by walking those parent pointers up to the root.
 * Changes to a group's children or their visibility only mark its shown list stale, and the next
 * shownChildren call rebuilds it. Removal is final: it takes the object out of its parent, then
 * drops its listeners and body, and a group passes it on to its whole subtree.
 */
#include "engine/display_object.h"

#include "engine/physics.h"
#include "engine/touch_event.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}
}  // namespace

Visibility& Visibility::operator=(bool shown) {
  if (shown == shown_) return *this;
  shown_ = shown;
  // An object without a parent has no list to mark; insert marks the group's list when the object
  // joins one.
  if (Group* group = owner_.parent_) group->shownStale_ = true;
  return *this;
}

DisplayObject::DisplayObject() : serial_(nextSerial()) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setReferencePoint(ReferencePoint point) {
  if (point == reference_) return;
  // Keep the object where it is on screen: only the point that x and y name moves.
  const double halfHeight = height() * yScale / 2;
  // An object 40 high with its centre at y 100 gets y 120 for bottomCenter, and 100 again on the
  // way back.
  y += point == ReferencePoint::bottomCenter ? halfHeight : -halfHeight;
  reference_ = point;
}

void DisplayObject::translate(double offsetX, double offsetY) {
  x += offsetX;
  y += offsetY;
}

void DisplayObject::placeTopLeft(double left, double top) {
  // x names the horizontal centre under both reference points. A 40 x 30 object placed at (10, 20)
  // gets x 30, and y 35 by its centre or 50 by its bottom.
  x = left + width() * xScale / 2;
  y = reference_ == ReferencePoint::bottomCenter ? top + height() * yScale : top + height() * yScale / 2;
}

void DisplayObject::removeSelf() {
  if (removed_) return;
  // The parent may hold the last shared pointer, and detach drops it; without this one the object
  // could be destroyed before markRemoved runs.
  auto keepAlive = shared_from_this();
  if (parent_) parent_->detach(*this);
  markRemoved();
}

void DisplayObject::markRemoved() {
  removed_ = true;
  parent_ = nullptr;
  touchListeners_.clear();
  collisionListener_ = nullptr;
  destroyBody();
  onRemoved();
}

Point DisplayObject::stagePosition() const {
  Point position{x, y};
  // Goes from the innermost group outwards, scaling before shifting: x 10 in a group at x 100 with
  // xScale 2 becomes 120.
  for (const Group* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    position.x = ancestor->x + position.x * ancestor->xScale;
    position.y = ancestor->y + position.y * ancestor->yScale;
  }
  return position;
}

Point DisplayObject::stageScale() const {
  Point scale{xScale, yScale};
  for (const Group* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    scale.x *= ancestor->xScale;
    scale.y *= ancestor->yScale;
  }
  return scale;
}

Point DisplayObject::stageCenter() const {
  Point position = stagePosition();
  if (reference_ == ReferencePoint::bottomCenter) position.y -= height() * stageScale().y / 2;
  return position;
}

Bounds DisplayObject::stageBounds() const {
  const Point center = stageCenter();
  const Point scale = stageScale();
  const double halfW = width() * scale.x / 2, halfH = height() * scale.y / 2;
  return {center.x - halfW, center.y - halfH, center.x + halfW, center.y + halfH};
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) {
  // Ids are counted per object, so one is only meaningful to the object that gave it.
  const ListenerId listenerId = nextListenerId_++;
  touchListeners_.emplace_back(listenerId, std::move(listener));
  return listenerId;
}

void DisplayObject::removeTouchListener(ListenerId listener) {
  std::erase_if(touchListeners_, [listener](const auto& entry) { return entry.first == listener; });
}

bool DisplayObject::dispatchTouch(TouchEvent& event) {
  auto keepAlive = shared_from_this();
  // Listeners may add or remove listeners while they run: walk a copy.
  const auto listeners = touchListeners_;
  for (const auto& [listenerId, listener] : listeners) {
    // A listener removed the object, which counts as handled, so the remaining listeners are not
    // called.
    if (removed_) return true;
    // The copy may still hold a listener that an earlier one has removed; it is skipped. One added
    // during this dispatch waits for the next touch.
    const bool stillRegistered = std::any_of(touchListeners_.begin(), touchListeners_.end(),
                                             [&](const auto& entry) { return entry.first == listenerId; });
    if (stillRegistered && listener(event)) return true;
  }
  return false;
}

void DisplayObject::attachBody(std::unique_ptr<Body> body) {
  destroyBody();
  body_ = std::move(body);
}

void DisplayObject::destroyBody() { body_.reset(); }

void Group::insert(const ObjectPtr& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, const ObjectPtr& child) {
  if (!child || child.get() == this || child->removed_) return;
  // The reference may name an element of the old parent's own child list, which detach erases, so
  // a separate owner is needed.
  auto keepAlive = child;
  if (child->parent_) child->parent_->detach(*child);
  // Clamped after the detach, because a move within the same group shortens the list: with three
  // children, moving the first to index 3 leaves two, and the index becomes 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->parent_ = this;
  shownStale_ = true;
}

void Group::toFront(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // Holds the child while it is out of the list, so that erasing it cannot destroy it.
  ObjectPtr moved = *it;
  children_.erase(it);
  children_.push_back(std::move(moved));
  shownStale_ = true;
}

void Group::removeChildren() {
  while (!children_.empty()) children_.back()->removeSelf();
}

// Only unlinks the child; its body and listeners stay, so insert can use this to move an object
// between groups.
void Group::detach(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
  shownStale_ = true;
}

// The list holds plain pointers that own nothing, and a later rebuild changes the same vector that
// callers have a reference to.
const std::vector<DisplayObject*>& Group::shownChildren() const {
  if (shownStale_) {
    shown_.clear();
    for (const ObjectPtr& child : children_)
      if (child->isVisible) shown_.push_back(child.get());
    shownStale_ = false;
  }
  return shown_;
}

// The list is emptied before any child is torn down, and the local copy keeps the children alive
// until the loop ends. They are marked directly, as there is no list left to detach them from.
void Group::onRemoved() {
  // A removed group takes its children with it.
  auto children = std::move(children_);
  children_.clear();
  shown_.clear();
  shownStale_ = false;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->parent_ = nullptr;
    (*it)->markRemoved();
  }
}

// Spans the children's scaled extents, hidden ones included: two children 20 wide at x 0 and 100
// reach from -10 to 110, giving 120.
double Group::width() const {
  if (children_.empty()) return 0;
  double left = 1e18, right = -1e18;
  for (const auto& c : children_) {
    left = std::min(left, c->x - c->width() * c->xScale / 2);
    right = std::max(right, c->x + c->width() * c->xScale / 2);
  }
  return right - left;
}

double Group::height() const {
  if (children_.empty()) return 0;
  double top = 1e18, bottom = -1e18;
  for (const auto& c : children_) {
    top = std::min(top, c->y - c->height() * c->yScale / 2);
    bottom = std::max(bottom, c->y + c->height() * c->yScale / 2);
  }
  return bottom - top;
}

Text::Text(std::string text, std::string font, int size, Measure measure)
    : text_(std::move(text)), font_(std::move(font)), size_(size), measure_(std::move(measure)) {
  const Point measured = measure_ ? measure_(font_, size_, text_) : Point{};
  w_ = measured.x;
  h_ = measured.y;
}

void Text::setText(std::string text) {
  if (text == text_) return;
  const double oldWidth = w_ * xScale;
  text_ = std::move(text);
  const Point measured = measure_ ? measure_(font_, size_, text_) : Point{};
  w_ = measured.x;
  h_ = measured.y;
  // Since x is the centre, it moves by half the change in width. Growing from 40 to 60 at x 100
  // gives x 110 for left alignment (left edge still 80) and 90 for right (right edge still 120).
  const double grow = (w_ * xScale - oldWidth) / 2;
  x += align == TextAlign::right ? -grow : grow;
}

}  // namespace engine
