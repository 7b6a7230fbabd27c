#pragma once

#include <string>

#include "engine/display_object.h"

namespace game_core {

// What the game's frame and collision handlers keep on a display object: its
// name, its id and the course block it came from, whether it was hit, how it
// moves, and a size or speed of its kind.
struct ObjectFields {
  std::string myName;
  int id = 0;
  int blockId = 0;
  bool isHit = false;
  bool isMoving = false;
  bool dirUp = false;
  double dx = 0;
  double size = 0;
};

// The object's fields, made on first use.
inline ObjectFields& fieldsOf(engine::DisplayObject& object) { return object.tag<ObjectFields>(); }

// The object's fields, or the defaults for an object the game never tagged
// (the walls, the backdrop).
inline const ObjectFields& fieldsOf(const engine::DisplayObject& object) {
  static const ObjectFields untagged;
  const ObjectFields* fields = object.findTag<ObjectFields>();
  return fields ? *fields : untagged;
}

}  // namespace game_core
