/*
 * Holds a bird-shaped collision outline and turns it into Box2D fixtures. physicsData() stores the
 * parts under a name and scales them, get() returns copies of them, and attachTo() creates one
 * fixture per part on a given body.
 */
#include "prototypes/bird.h"

#include "engine/physics.h"

#include <box2d/box2d.h>

namespace prototypes {

b2Fixture* OutlineFixture::attachTo(b2Body& body) const {
  constexpr double ppm = engine::Physics::pixelsPerMetre;
  std::vector<b2Vec2> points;
  // Pairs up the flat x, y list and converts pixels to metres; an odd last value would be dropped.
  for (std::size_t i = 0; i + 1 < shape.size(); i += 2) points.emplace_back(float(shape[i] / ppm), float(shape[i + 1] / ppm));
  b2PolygonShape polygon;
  // Box2D polygons take 3 to 8 vertices by default; the bird's first part has 7.
  polygon.Set(points.data(), int(points.size()));
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.density = float(density);
  fixture.friction = float(friction);
  fixture.restitution = float(bounce);
  fixture.filter.categoryBits = categoryBits;
  fixture.filter.maskBits = maskBits;
  // CreateFixture clones the shape, so the local polygon can go out of scope. The body owns the
  // returned fixture.
  return body.CreateFixture(&fixture);
}

std::vector<OutlineFixture> PhysicsOutline::get(const std::string& name) const {
  const auto found = data.find(name);
  return found == data.end() ? std::vector<OutlineFixture>{} : found->second;
}

PhysicsOutline physicsData(double scale) {
  PhysicsOutline outline;
  outline.data["twitterbird"] = {
      {.density = 0.2,
       .friction = 0,
       .bounce = 0,
       .categoryBits = 1,
       .maskBits = 65535,
       .shape = {36.1820602416992, -10.0197906494141, 33.4881286621094, 7.46042251586914, -1.5897102355957,
                 17.0765171051025, -14.2242736816406, 8.7638521194458, -20.4393138885498, 0.817941665649414,
                 16.1820602416992, -19.8588409423828, 26.5976257324219, -19.250659942627}},
      // A thin triangle along the right-hand edge of the first part.
      {.density = 1,
       .friction = 5,
       .bounce = 0,
       .categoryBits = 1,
       .maskBits = 65535,
       .shape = {33.4881286621094, 7.46042251586914, 36.1820602416992, -10.0197906494141, 37.2915573120117,
                 -1.0606861114502}},
  };
  // Only coordinates scale. Density stays, so a scale of 2 gives four times the area and mass.
  for (auto& [name, fixtures] : outline.data)
    for (OutlineFixture& fixture : fixtures)
      for (double& value : fixture.shape) value *= scale;
  return outline;
}

}  // namespace prototypes
