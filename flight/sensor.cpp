/*
 * Builds the hidden contact areas of the course as display objects with physics bodies.
 */
#include "flight/sensor.h"
#include "game_core/object_fields.h"

namespace flight {

std::shared_ptr<engine::Rect> makeSensor(engine::Engine& engine, double left, double top, double w, double h, int id) {
  auto sensor = engine.display().newRect(left, top, w, h);
  sensor->isVisible = false;
  // Set before the body exists, so no contact finds the id missing.
  game_core::fieldsOf(*sensor).id = id;
  engine.physics().addBody(sensor, engine::BodyType::staticBody, {.isSensor = true});
  return sensor;
}

}  // namespace flight
