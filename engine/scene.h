#pragma once

#include "engine/display_object.h"

namespace engine {

// A screen of the game. Every entry makes a fresh Scene: its entry statements
// run, then newScene(), whose root group the scene manager shows; leaving it
// calls unloadMe().
class Scene {
 public:
  virtual ~Scene() = default;
  // Statements that run on every entry, before newScene().
  virtual void enter() {}
  virtual GroupPtr newScene() = 0;
  virtual void unloadMe() {}
};

}  // namespace engine
