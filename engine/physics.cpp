/*
 * Couples display objects to Box2D bodies, with pixels on the display side and metres in the
 * world. A step moves active bodies to objects that were moved elsewhere, advances the world,
 * writes dynamic bodies' positions back to their objects and hands out the contacts recorded
 * meanwhile. Both directions share lastSynced_: a body follows its object only when the object's
 * centre differs from the value stored there. The world's lists hold raw pointers while each Body
 * is handed to its object, so destroying a Body or switching it on or off must keep those lists
 * current.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr double scale = Physics::pixelsPerMetre;

b2Vec2 toMetres(double px, double py) { return b2Vec2(float(px / scale), float(py / scale)); }

// Relies on the pointer that addBody stores in the Box2D body's user data; a body without one
// gives null, and its contacts are dropped.
DisplayObject* ownerOf(b2Fixture* fixture) {
  auto* body = reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
  return body ? &body->owner() : nullptr;
}

}  // namespace

// Records contacts during the step; Box2D forbids changing the world inside
// its callbacks, so nothing is delivered from here.
class Physics::ContactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { record(contact, CollisionPhase::began); }
  void EndContact(b2Contact* contact) override { record(contact, CollisionPhase::ended); }

  bool stepping = false;
  std::vector<CollisionEvent> events;

 private:
  void record(b2Contact* contact, CollisionPhase phase) {
    // Contacts that end because a body is destroyed between steps are not news.
    if (!stepping) return;
    DisplayObject* a = ownerOf(contact->GetFixtureA());
    DisplayObject* b = ownerOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Shared pointers keep both objects alive until the event is handled, even if a listener for
    // an earlier event removes one.
    events.push_back({phase, a->shared_from_this(), b->shared_from_this()});
  }
};

Body::Body(Physics& physics, b2Body* body, BodyType type, DisplayObject& owner)
    : physics_(&physics), body_(body), type_(type), owner_(owner) {}

// With the world gone, its b2Body is gone too and there is nothing to undo. Otherwise the lists
// drop their pointers before the Box2D body is destroyed.
Body::~Body() {
  if (!physics_) return;
  physics_->forget(*this);
  physics_->world().DestroyBody(body_);
}

void Body::applyForce(double fx, double fy, double atX, double atY) {
  body_->ApplyForce(b2Vec2(float(fx), float(fy)), toMetres(atX, atY), true);
}

void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
  body_->ApplyLinearImpulse(b2Vec2(float(ix), float(iy)), toMetres(atX, atY), true);
}

// Velocities scale like lengths: 60 pixels a second becomes 2 metres a second.
void Body::setLinearVelocity(double vx, double vy) { body_->SetLinearVelocity(toMetres(vx, vy)); }

Point Body::linearVelocity() const {
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x * scale, v.y * scale};
}

void Body::setLinearDamping(double damping) { body_->SetLinearDamping(float(damping)); }
double Body::linearDamping() const { return body_->GetLinearDamping(); }
void Body::setFixedRotation(bool fixed) { body_->SetFixedRotation(fixed); }

void Body::addPolygon(const PolygonFixture& part) {
  std::vector<b2Vec2> points;
  for (const Point& p : part.points) points.push_back(toMetres(p.x, p.y));
  b2PolygonShape polygon;
  // Box2D makes the convex hull of the points and by default takes three to eight of them.
  polygon.Set(points.data(), int(points.size()));
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.density = float(part.density);
  fixture.friction = float(part.friction);
  fixture.restitution = float(part.bounce);
  fixture.filter.categoryBits = part.categoryBits;
  fixture.filter.maskBits = part.maskBits;
  body_->CreateFixture(&fixture);
}

void Body::setActive(bool active) {
  // Without this return, a repeated activation would enter the body in active_ twice.
  if (active == body_->IsEnabled()) return;
  // The body moves while still disabled, so it joins the collision world at its object's present
  // place and meets nothing at the old one.
  if (active && physics_) physics_->wake(*this);
  body_->SetEnabled(active);
  if (!active && physics_) physics_->rest(*this);
}
bool Body::isActive() const { return body_->IsEnabled(); }

Physics::Physics() : world_(std::make_unique<b2World>(b2Vec2(0, 9.8f))), recorder_(std::make_unique<ContactRecorder>()) {
  // A sleeping body skips its contacts: a bird resting on the ground must still
  // meet a ring that is moved onto it.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(recorder_.get());
}

Physics::~Physics() {
  // Bodies may outlive the world; the null pointer keeps their destructors away from it.
  for (Body* body : bodies_) body->physics_ = nullptr;
}

void Physics::setGravity(double gx, double gy) { world_->SetGravity(b2Vec2(float(gx), float(gy))); }

Body& Physics::addBody(const ObjectPtr& object, BodyType type, const BodyOptions& options) {
  const Point center = object->stageCenter();
  const Point objectScale = object->stageScale();

  b2BodyDef def;
  def.type = type == BodyType::staticBody ? b2_staticBody : type == BodyType::kinematicBody ? b2_kinematicBody : b2_dynamicBody;
  def.position = toMetres(center.x, center.y);
  def.allowSleep = false;
  b2Body* raw = world_->CreateBody(&def);

  b2FixtureDef fixture;
  fixture.density = float(options.density);
  fixture.friction = float(options.friction);
  fixture.restitution = float(options.bounce);
  fixture.isSensor = options.isSensor;

  // A radius wins over polygons, and the box is the fallback. Only the box takes the object's
  // stage scale; radius and outlines are used as given.
  if (options.radius) {
    b2CircleShape circle;
    circle.m_radius = float(*options.radius / scale);
    fixture.shape = &circle;
    // CreateFixture copies the shape, so a local one is enough.
    raw->CreateFixture(&fixture);
  } else if (!options.polygons.empty()) {
    for (const auto& outline : options.polygons) {
      std::vector<b2Vec2> points;
      for (const Point& p : outline) points.push_back(toMetres(p.x, p.y));
      b2PolygonShape polygon;
      polygon.Set(points.data(), int(points.size()));
      fixture.shape = &polygon;
      raw->CreateFixture(&fixture);
    }
  } else {
    b2PolygonShape box;
    // The floor of half a pixel keeps an object without width or height from making a degenerate
    // box. A width of 60 at scale 0.5 gives a half-width of 15 pixels, or 0.5 m.
    const double halfW = std::max(object->width() * objectScale.x / 2, 0.5);
    const double halfH = std::max(object->height() * objectScale.y / 2, 0.5);
    box.SetAsBox(float(halfW / scale), float(halfH / scale));
    fixture.shape = &box;
    raw->CreateFixture(&fixture);
  }

  auto body = std::make_unique<Body>(*this, raw, type, *object);
  raw->GetUserData().pointer = reinterpret_cast<uintptr_t>(body.get());
  // Starting from the present centre, the first sync sees no move.
  body->lastSynced_ = center;
  body->order_ = nextOrder_++;
  Body& result = *body;
  bodies_.push_back(body.get());
  active_.push_back(body.get());
  object->attachBody(std::move(body));
  return result;
}

void Physics::forget(Body& body) {
  std::erase(bodies_, &body);
  std::erase(active_, &body);
}

namespace {

// Moves the body to where its object is now, if the object has moved.
void follow(Body& body, Point& lastSynced) {
  const Point center = body.owner().stageCenter();
  // Exact comparison works because lastSynced is always a copy of an earlier stageCenter() result.
  // An unmoved object leaves the body's simulated position alone.
  const bool moved = center.x != lastSynced.x || center.y != lastSynced.y;
  if (moved) body.raw()->SetTransform(toMetres(center.x, center.y), body.raw()->GetAngle());
  lastSynced = center;
}

}  // namespace

void Physics::wake(Body& body) {
  follow(body, body.lastSynced_);
  // Inserts by creation order: with orders 0, 2 and 5 active, waking 3 puts it before 5.
  const auto at = std::upper_bound(active_.begin(), active_.end(), &body,
                                   [](const Body* a, const Body* b) { return a->order_ < b->order_; });
  active_.insert(at, &body);
}

void Physics::rest(Body& body) { std::erase(active_, &body); }

// Resting bodies meet nothing, so only the active ones follow their objects.
void Physics::syncBodiesFromDisplay() {
  for (Body* body : active_) follow(*body, body->lastSynced_);
}

void Physics::syncDisplayFromBodies() {
  for (Body* body : active_) {
    if (body->type() != BodyType::dynamicBody) continue;
    DisplayObject* owner = &body->owner();
    const b2Vec2 p = body->raw()->GetPosition();
    const Point stage{p.x * scale, p.y * scale};
    const Point before = owner->stageCenter();
    const Point parentScale = owner->parent() ? owner->parent()->stageScale() : Point{1, 1};
    // The stage offset is divided by the parent's scale to become local: 10 pixels on stage under
    // a parent scaled by 2 add 5 to x.
    owner->x += (stage.x - before.x) / parentScale.x;
    owner->y += (stage.y - before.y) / parentScale.y;
    // Read back rather than copied from stage, as rounding could make the two differ and the next
    // sync would take that for a move.
    body->lastSynced_ = owner->stageCenter();
  }
}

std::vector<CollisionEvent> Physics::step() {
  if (!running_) return {};
  syncBodiesFromDisplay();
  // Set only around Step, so contacts that end through changes between steps are not recorded.
  recorder_->stepping = true;
  world_->Step(1.0f / 30.0f, 8, 3);
  recorder_->stepping = false;
  syncDisplayFromBodies();
  // Leaves the recorder empty, so no contact is returned twice.
  return std::exchange(recorder_->events, {});
}

std::vector<ObjectPtr> Physics::bodiesForDrawing() {
  std::vector<ObjectPtr> objects;
  for (Body* body : bodies_) {
    // Steps skip resting bodies, so they catch up with their objects here.
    if (!body->isActive()) follow(*body, body->lastSynced_);
    objects.push_back(body->owner().shared_from_this());
  }
  return objects;
}

}  // namespace engine
