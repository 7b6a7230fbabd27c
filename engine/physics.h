#pragma once

#include "engine/display_object.h"
#include "engine/touch_event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace engine {

enum class BodyType { staticBody, kinematicBody, dynamicBody };

// Shape and material of a body. Lengths are content pixels; the default shape
// is the object's bounds. Polygon points are relative to the object's centre.
struct BodyOptions {
  double density = 1.0;
  double friction = 0.3;
  double bounce = 0.2;
  bool isSensor = false;
  std::optional<double> radius;
  std::vector<std::vector<Point>> polygons;
};

// One convex part of a body with a material and a collision filter of its
// own. Points are content pixels relative to the object's centre.
struct PolygonFixture {
  std::vector<Point> points;
  double density = 1.0;
  double friction = 0;
  double bounce = 0;
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xFFFF;
};

class Physics;

// The body of one display object.
class Body {
 public:
  Body(Physics& physics, b2Body* body, BodyType type, DisplayObject& owner);
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  BodyType type() const { return type_; }
  // Force in newtons and impulse in newton-seconds at a point in content pixels.
  void applyForce(double fx, double fy, double atX, double atY);
  void applyLinearImpulse(double ix, double iy, double atX, double atY);
  void setLinearVelocity(double vx, double vy);  // content pixels a second
  Point linearVelocity() const;
  void setLinearDamping(double damping);
  double linearDamping() const;
  void setFixedRotation(bool fixed);
  // Adds a part to the body's shape; its mass grows with the part's.
  void addPolygon(const PolygonFixture& part);
  // An inactive body rests: it meets nothing and does not follow its object
  // until it is active again, when it first moves to where its object is.
  void setActive(bool active);
  bool isActive() const;

  b2Body* raw() const { return body_; }
  DisplayObject& owner() const { return owner_; }

 private:
  friend class Physics;
  Physics* physics_;  // null once the world is gone
  b2Body* body_;
  BodyType type_;
  DisplayObject& owner_;
  std::uint64_t order_ = 0;  // creation order, kept by the world's lists
  Point lastSynced_{};
};

enum class DrawMode { normal, hybrid, debug };

// The physics world over Box2D, 30 content pixels to the metre. It steps once
// a frame while running; contacts are recorded during the step and delivered
// after it, so that listeners may remove bodies.
class Physics {
 public:
  static constexpr double pixelsPerMetre = 30.0;

  Physics();
  ~Physics();

  void start() { running_ = true; }
  void pause() { running_ = false; }
  void stop() { running_ = false; }
  bool isRunning() const { return running_; }
  void setGravity(double gx, double gy);
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }
  DrawMode drawMode() const { return drawMode_; }

  // Gives the object a body; the object's position moves the body from then on.
  Body& addBody(const ObjectPtr& object, BodyType type, const BodyOptions& options = {});

  // One step of 1/30 s when running; returns the contacts of that step.
  std::vector<CollisionEvent> step();

  // Objects with bodies, for debug drawing; resting bodies are moved to
  // their objects first, so that they are drawn where their objects are.
  std::vector<ObjectPtr> bodiesForDrawing();

  b2World& world() { return *world_; }

 private:
  friend class Body;
  class ContactRecorder;
  void forget(Body& body);
  void wake(Body& body);
  void rest(Body& body);
  void syncBodiesFromDisplay();
  void syncDisplayFromBodies();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  // Every body and the active ones, both in creation order: the order in
  // which bodies move decides the order of contacts within a step.
  std::vector<Body*> bodies_;
  std::vector<Body*> active_;
  std::uint64_t nextOrder_ = 0;
  bool running_ = false;
  DrawMode drawMode_ = DrawMode::normal;
};

}  // namespace engine
