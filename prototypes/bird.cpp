/*
 * Keeps a bird outline as flat coordinate lists and turns them into polygon fixtures.
 * physicsData() builds and scales the outline, get() copies out the parts under a name, and
 * attachTo() adds one part to a body.
 */
#include "prototypes/bird.h"

namespace prototypes {

void OutlineFixture::attachTo(engine::Body& body) const {
  engine::PolygonFixture part{.density = density, .friction = friction, .bounce = bounce,
                              .categoryBits = categoryBits, .maskBits = maskBits};
  // Reads the list in pairs, so 14 numbers give 7 points; the i + 1 bound leaves out a last number
  // without a partner.
  for (std::size_t i = 0; i + 1 < shape.size(); i += 2) part.points.push_back({shape[i], shape[i + 1]});
  body.addPolygon(part);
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
  // Only the coordinates are scaled. Density stays as it is, so a scale of 2 gives four times the
  // area and four times the mass.
  for (auto& [name, fixtures] : outline.data)
    for (OutlineFixture& fixture : fixtures)
      for (double& value : fixture.shape) value *= scale;
  return outline;
}

}  // namespace prototypes
