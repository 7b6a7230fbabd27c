#pragma once

#include "engine/scene.h"
#include "engine/timers.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace front_end {

// What a loader shows, for how long, and where it goes next.
struct LoaderEntry {
  std::string scene;
  std::string picture;
  bool fullScreen;  // stretched to the content area, else at its natural size
  double delayMs;
  std::string target;
};

// The logo, the menu loader, the twelve level loaders and the classic loader.
const std::vector<LoaderEntry>& loaderTable();

// Shows one picture centred on the screen, then changes to its target once.
class LoaderScene : public engine::Scene {
 public:
  LoaderScene(engine::Engine& engine, const LoaderEntry& entry) : engine_(engine), entry_(entry) {}

  engine::GroupPtr newScene() override;
  void unloadMe() override;

 private:
  engine::Engine& engine_;
  const LoaderEntry& entry_;
  engine::ObjectPtr picture_;
  engine::TimerHandle timer_;
};

void registerLoaders(engine::Engine& engine);

}  // namespace front_end
