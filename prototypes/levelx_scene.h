#pragma once

#include "engine/scene.h"
#include "engine/web_popup.h"

namespace engine {
class Engine;
}

namespace prototypes {

// "levelx", the ad test scene: the local page "ad.html" in a web popup along
// the bottom of the screen. The ad page loads in the popup; every other link
// opens outside the app.
class LevelxScene : public engine::Scene {
 public:
  explicit LevelxScene(engine::Engine& engine) : engine_(engine) {}

  engine::GroupPtr newScene() override;
  void unloadMe() override;

  bool showAd(const engine::UrlRequestEvent& event);

 private:
  engine::Engine& engine_;
};

}  // namespace prototypes
