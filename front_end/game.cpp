#include "front_end/game.h"

#include "engine/engine.h"

namespace {

// A small scene that shows the engine at work until the front end lands.
class DemoScene : public engine::Scene {
 public:
  explicit DemoScene(engine::Engine& engine) : engine_(engine) {}
  engine::GroupPtr newScene() override {
    auto root = std::make_shared<engine::Group>();
    auto& display = engine_.display();
    auto sky = display.newRect(0, 0, 480, 320);
    sky->fill = {120, 190, 250, 255};
    root->insert(sky);
    auto label = display.newText("Wendrill", 180, 140, "Arial", 28);
    root->insert(label);
    return root;
  }

 private:
  engine::Engine& engine_;
};

}  // namespace

void registerGame(engine::Engine& engine) {
  engine.scenes().registerScene("demo", [](engine::Engine& e) { return std::make_unique<DemoScene>(e); });
  engine.registerStartup("main", [](engine::Engine& e) {
    e.runtime().addKeyListener([&e](const engine::KeyEvent& event) {
      if (event.phase != engine::KeyPhase::up || event.keyName != "back") return false;
      e.device().quit();
      return true;
    });
    e.scenes().gotoScene("demo");
  });
}

engine::GameHooks gameHooks() { return {registerGame, {}}; }
