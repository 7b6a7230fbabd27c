#pragma once

#include "engine/engine.h"

#include <memory>

namespace flight {

// An invisible rectangle placed by its top-left corner, with a static sensor
// body that reports `id` to what it touches: ring edges and gates.
std::shared_ptr<engine::Rect> makeSensor(engine::Engine& engine, double left, double top, double w, double h, int id);

}  // namespace flight
