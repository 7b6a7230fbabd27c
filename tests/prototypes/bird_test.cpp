/*
 * Checks the bird's collision outline as plain numbers, then as fixtures on a physics body. A
 * shape is a flat list of x, y pairs in pixels, so 14 numbers make 7 vertices. The second test
 * hangs the doubled outline on an engine body and compares what Box2D holds, in metres, with the
 * pixel values divided by pixelsPerMetre.
 */
#include "engine/engine.h"
#include "prototypes/bird.h"
#include "support/game_harness.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

TEST(BirdOutline, HoldsTwoFixturesAndScalesAFreshCopyEachCall) {
  const prototypes::PhysicsOutline plain = prototypes::physicsData();
  const auto fixtures = plain.get("twitterbird");
  ASSERT_EQ(fixtures.size(), 2u);
  EXPECT_EQ(fixtures[0].shape.size(), 14u);
  EXPECT_EQ(fixtures[1].shape.size(), 6u);
  EXPECT_DOUBLE_EQ(fixtures[0].shape[0], 36.1820602416992);
  EXPECT_DOUBLE_EQ(fixtures[1].shape[4], 37.2915573120117);

  const auto doubled = prototypes::physicsData(2).get("twitterbird");
  ASSERT_EQ(doubled.size(), 2u);
  EXPECT_DOUBLE_EQ(doubled[1].shape[4], 74.5831146240234);
  EXPECT_DOUBLE_EQ(doubled[1].shape[5], -2.1213722229004);
  for (std::size_t f = 0; f < 2; ++f)
    for (std::size_t i = 0; i < fixtures[f].shape.size(); ++i)
      EXPECT_DOUBLE_EQ(doubled[f].shape[i], 2 * fixtures[f].shape[i]);

  // Scalings never add up across calls.
  prototypes::physicsData(3);
  EXPECT_EQ(prototypes::physicsData(1).get("twitterbird")[1].shape, fixtures[1].shape);
  // An unknown name gives an empty list rather than an error.
  EXPECT_TRUE(plain.get("eagle").empty());
}

TEST(BirdOutline, FixturesAttachToAnEngineBodyWithTheirMaterialAndDoubledShape) {
  GameHarness h;
  auto bird = h.engine().display().newCircle(160, 160, 10);
  engine::Body& engineBody = h.engine().physics().addBody(bird, engine::BodyType::dynamicBody, {.radius = 10.0});
  b2Body* body = engineBody.raw();
  const float massBefore = body->GetMass();
  const auto fixtures = prototypes::physicsData(2).get("twitterbird");
  for (const prototypes::OutlineFixture& fixture : fixtures) fixture.attachTo(engineBody);

  // Box2D lists a body's fixtures newest first; the oldest is the body's own circle.
  std::vector<const b2Fixture*> attached;
  // The loop ends at the fixture that has no next one, which leaves out the body's own circle.
  // Inserting at the front turns newest first into the order of attaching, so attached[i] belongs
  // to fixtures[i].
  for (const b2Fixture* f = body->GetFixtureList(); f->GetNext(); f = f->GetNext()) attached.insert(attached.begin(), f);
  ASSERT_EQ(attached.size(), 2u);
  // One row per fixture: density, friction, restitution.
  const double expected[2][3] = {{0.2, 0, 0}, {1, 5, 0}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(attached[i]->GetDensity(), float(expected[i][0]));
    EXPECT_FLOAT_EQ(attached[i]->GetFriction(), float(expected[i][1]));
    EXPECT_FLOAT_EQ(attached[i]->GetRestitution(), float(expected[i][2]));
    EXPECT_EQ(attached[i]->GetFilterData().categoryBits, 1);
    EXPECT_EQ(attached[i]->GetFilterData().maskBits, 65535);
    const auto* polygon = dynamic_cast<const b2PolygonShape*>(attached[i]->GetShape());
    ASSERT_NE(polygon, nullptr);
    // Box2D builds a convex hull from the points it is given and may drop some, so an equal count
    // shows that the whole outline survived.
    ASSERT_EQ(std::size_t(polygon->m_count) * 2, fixtures[i].shape.size());
    // Every vertex of the outline, in metres, is a vertex of the polygon.
    for (std::size_t v = 0; v < fixtures[i].shape.size(); v += 2) {
      const b2Vec2 want(float(fixtures[i].shape[v] / engine::Physics::pixelsPerMetre),
                        float(fixtures[i].shape[v + 1] / engine::Physics::pixelsPerMetre));
      bool found = false;
      // Searches all the polygon's vertices instead of comparing index by index, because building
      // the hull can change their order.
      for (int k = 0; k < polygon->m_count; ++k) found = found || (polygon->m_vertices[k] - want).Length() < 1e-5f;
      EXPECT_TRUE(found) << "vertex " << v / 2;
    }
  }
  EXPECT_GT(body->GetMass(), massBefore);
}

}  // namespace
