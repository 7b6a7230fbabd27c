/*
 * Makes the physical things that exist before any course object: the bird, and the two static
 * slabs that keep it between ground and sky. Each gets a myName, the field by which other code can
 * tell what a contact involved. The bird joins the caller's group, but the slabs join none, so
 * whoever receives them must keep and remove them.
 */
#include "flight/player_bird.h"
#include "game_core/object_fields.h"

namespace flight {

namespace {

std::shared_ptr<engine::Rect> makeBound(engine::Engine& engine, double top, engine::Color fill,
                                        engine::BodyOptions options, const char* name) {
  // The top value is the slab's upper edge: a sky at -90 reaches down to -90 + 90 = 0, the top of
  // the screen.
  auto bound = engine.display().newRect(0, top, engine::Display::contentWidth, boundHeight);
  bound->fill = fill;
  game_core::fieldsOf(*bound).myName = name;
  engine.physics().addBody(bound, engine::BodyType::staticBody, options);
  return bound;
}

}  // namespace

std::shared_ptr<engine::Sprite> makePlayerBird(engine::Engine& engine, const engine::GroupPtr& group,
                                               const BirdShape& shape) {
  engine::Display& display = engine.display();
  auto sheet = display.newSpriteSheet("tweetsheet4.png", 72, 44);
  auto set = display.newSpriteSet(sheet, 1, 5);
  set->addSequence("flapping", 1, 4, 210, 0);
  set->addSequence("gliding", 1, 1, 100, 1);
  set->addSequence("wingsout", 1, 1, 100, 1);
  set->addSequence("eating", 2, 1, 500, 1);
  set->addSequence("diving", 4, 1, 100, 1);

  auto bird = display.newSprite(set);
  bird->x = birdX;
  bird->y = shape.startY;
  game_core::fieldsOf(*bird).myName = "ball";
  group->insert(bird);
  engine::Body& body = engine.physics().addBody(bird, engine::BodyType::dynamicBody,
                                                {.density = shape.density, .radius = shape.radius});
  // Without this, off-centre contacts would turn the body and tilt the bird's picture with it.
  body.setFixedRotation(true);
  return bird;
}

std::array<std::shared_ptr<engine::Rect>, 2> makeGroundAndSky(engine::Engine& engine, const FlightBounds& bounds) {
  // Only the ground has friction and a little bounce; the sky has neither, so it stops the bird's
  // climb without dragging on it.
  return {makeBound(engine, bounds.groundTop, {49, 90, 24, 255}, {.density = 0.2, .friction = 5.8, .bounce = 0.1}, "ground"),
          makeBound(engine, bounds.skyTop, {0, 0, 240, 255}, {.density = 1, .friction = 0, .bounce = 0}, "sky")};
}

}  // namespace flight
