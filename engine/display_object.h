#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Body;
class Group;
struct TouchEvent;
struct CollisionEvent;

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Point {
  double x = 0, y = 0;
};

struct Bounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
  bool operator==(const Bounds&) const = default;
};

enum class ReferencePoint { center, bottomCenter };

// Returns true when the touch is handled and must not travel further.
using TouchListener = std::function<bool(TouchEvent&)>;
using CollisionListener = std::function<void(CollisionEvent&)>;
using ListenerId = std::uint64_t;

class DisplayObject;

// Whether an object is shown; it reads and assigns as a bool. An assignment
// that changes it tells the object's group, which keeps its shown children
// apart, so that the walks of every frame pass hidden objects by unvisited.
class Visibility {
 public:
  explicit Visibility(DisplayObject& owner) : owner_(owner) {}
  Visibility(const Visibility&) = delete;
  Visibility& operator=(const Visibility& other) { return *this = bool(other); }
  Visibility& operator=(bool shown);
  operator bool() const { return shown_; }

 private:
  DisplayObject& owner_;
  bool shown_ = true;
};

// A node of the display list. Positions are in the parent's coordinates, in
// content pixels; x and y name the reference point (the centre unless set
// otherwise). Removal is safe at any time: a removed object leaves its parent,
// loses its body and its listeners, and every timer, tween or listener that
// refers to it ends without touching it again.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0, y = 0;
  double alpha = 1;  // 0 to 1
  double xScale = 1, yScale = 1;
  Visibility isVisible{*this};
  // Hidden or inactive objects take no touches.
  bool isHitTestable = true;

  // One slot for what a game keeps on the object for its own handlers; the
  // engine holds it and never reads it. `tag` makes it on first use; asking
  // for another type than the one made throws std::bad_any_cast.
  template <class Tag>
  Tag& tag() {
    if (!tag_.has_value()) tag_.emplace<Tag>();
    return std::any_cast<Tag&>(tag_);
  }
  template <class Tag>
  const Tag* findTag() const {
    return std::any_cast<Tag>(&tag_);
  }

  // Unscaled content size.
  virtual double width() const { return 0; }
  virtual double height() const { return 0; }
  double contentWidth() const { return width(); }
  double contentHeight() const { return height(); }

  void setReferencePoint(ReferencePoint point);
  ReferencePoint referencePoint() const { return reference_; }
  void translate(double offsetX, double offsetY);
  // Places the object by its top-left corner (in parent coordinates).
  void placeTopLeft(double left, double top);

  Group* parent() const { return parent_; }
  void removeSelf();
  bool isRemoved() const { return removed_; }

  // Where the object lies on the stage, scale of its ancestors included.
  Point stagePosition() const;
  Point stageScale() const;
  Bounds stageBounds() const;
  // The centre of the object on the stage, whatever its reference point.
  Point stageCenter() const;

  ListenerId addTouchListener(TouchListener listener);
  void removeTouchListener(ListenerId listener);
  bool hasTouchListeners() const { return !touchListeners_.empty(); }
  // Calls the listeners in the order they were added; true when one handled it.
  bool dispatchTouch(TouchEvent& event);

  void setCollisionListener(CollisionListener listener) { collisionListener_ = std::move(listener); }
  const CollisionListener& collisionListener() const { return collisionListener_; }

  Body* body() const { return body_.get(); }
  void attachBody(std::unique_ptr<Body> body);
  void destroyBody();

  // Monotonic identity for stable ordering and debugging.
  std::uint64_t serial() const { return serial_; }

 protected:
  friend class Group;
  friend class Visibility;
  virtual void onRemoved() {}

 private:
  void markRemoved();

  Group* parent_ = nullptr;
  bool removed_ = false;
  ReferencePoint reference_ = ReferencePoint::center;
  std::uint64_t serial_;
  ListenerId nextListenerId_ = 1;
  std::vector<std::pair<ListenerId, TouchListener>> touchListeners_;
  CollisionListener collisionListener_;
  std::unique_ptr<Body> body_;
  std::any tag_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;
using WeakObject = std::weak_ptr<DisplayObject>;

// A display group: children drawn in order, the last on top.
class Group : public DisplayObject {
 public:
  // Moves the object into this group, on top of its children.
  void insert(const ObjectPtr& child);
  void insert(std::size_t index, const ObjectPtr& child);
  void toFront(const DisplayObject& child);
  std::size_t numChildren() const { return children_.size(); }
  const ObjectPtr& child(std::size_t index) const { return children_.at(index); }
  const std::vector<ObjectPtr>& children() const { return children_; }
  // The children that are shown, in drawing order: what the walks of every
  // frame (drawing, hit-testing) visit, however many hidden ones are kept.
  const std::vector<DisplayObject*>& shownChildren() const;
  // Removes every child, the last one first.
  void removeChildren();

  double width() const override;
  double height() const override;

 protected:
  void onRemoved() override;

 private:
  friend class DisplayObject;
  friend class Visibility;
  void detach(const DisplayObject& child);
  std::vector<ObjectPtr> children_;
  mutable std::vector<DisplayObject*> shown_;
  mutable bool shownStale_ = false;
};

using GroupPtr = std::shared_ptr<Group>;

// A picture from a file, at its natural size or a given one.
class Image : public DisplayObject {
 public:
  Image(std::string file, double w, double h) : file_(std::move(file)), w_(w), h_(h) {}
  const std::string& file() const { return file_; }
  double width() const override { return w_; }
  double height() const override { return h_; }

 private:
  std::string file_;
  double w_, h_;
};

class Rect : public DisplayObject {
 public:
  Rect(double w, double h) : w_(w), h_(h) {}
  Color fill{255, 255, 255, 255};
  double width() const override { return w_; }
  double height() const override { return h_; }

 private:
  double w_, h_;
};

class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : radius_(radius) {}
  Color fill{255, 255, 255, 255};
  double radius() const { return radius_; }
  double width() const override { return 2 * radius_; }
  double height() const override { return 2 * radius_; }

 private:
  double radius_;
};

enum class TextAlign { left, right };

// A line of text. Its size follows its content; a change of content keeps the
// left edge in place (the right edge for right-aligned text).
class Text : public DisplayObject {
 public:
  using Measure = std::function<Point(const std::string& font, int size, const std::string& text)>;
  Text(std::string text, std::string font, int size, Measure measure);

  // The display list's default text colour: a warm light yellow, drawn with
  // a dark rim, that reads over the bright skies and on the dark panels.
  static constexpr Color defaultColor{255, 236, 160, 255};
  Color color = defaultColor;
  TextAlign align = TextAlign::left;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& font() const { return font_; }
  int fontSize() const { return size_; }
  double width() const override { return w_; }
  double height() const override { return h_; }

 private:
  std::string text_, font_;
  int size_;
  Measure measure_;
  double w_ = 0, h_ = 0;
};

}  // namespace engine
