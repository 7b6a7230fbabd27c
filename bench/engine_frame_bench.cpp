/*
 * Measures the engine's frame by itself, with no game code, on a made-up scene of scrolling
 * pictures and one hovering bird. BusyScene fills the engine's display and physics and registers a
 * frame listener that moves everything, so runFrame is all the benchmarks need to call. They time
 * it without a renderer, with one, and over long runs that include the scene's set-up.
 */
#include "engine/engine.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A scene of the size of a course level at play: about 60 images, 6 texts
// and 25 bodies, one dynamic circle among static sensors moved every frame.
struct BusyScene {
  BusyScene() : engine(options()) {
    auto& display = engine.display();
    auto& physics = engine.physics();
    display.newImage("sky2.png", 0, 0);
    for (int i = 0; i < 59; ++i) {
      auto image = display.newImage(i % 2 ? "ring20L.png" : "apple.png", 480 + 17 * i, 40 + (i * 37) % 200);
      // The first 24 pictures get bodies, which with the bird makes 25.
      if (i < 24) physics.addBody(image, engine::BodyType::staticBody, {.isSensor = true});
      moving.push_back(image);
    }
    for (int i = 0; i < 6; ++i) display.newText("Bonus:" + std::to_string(i * 25), 10 + 70 * i, 2, "Arial", 15);
    bird = display.newCircle(160, 160, 15);
    physics.setGravity(0, 7.9);
    physics.addBody(bird, engine::BodyType::dynamicBody, {.density = 0.3, .radius = 15.0});
    physics.start();
    // The listener holds this scene's address, so a BusyScene must stay where it was built.
    engine.runtime().addFrameListener([this](const engine::FrameEvent&) {
      for (auto& object : moving) {
        object->translate(-3.25, 0);
        // Wraps a picture round a 960 px loop, so the load never runs out: one at -41 goes on from
        // 919.
        if (object->x < -40) object->x += 960;
      }
      // Hover like a player: flap while below the middle of the screen.
      if (bird->y > 160) bird->body()->applyForce(0, -7, bird->x, bird->y);
    });
  }

  static engine::EngineOptions options() {
    engine::EngineOptions result;
    result.resourceDir = WENDRILL_BENCH_RESOURCE_DIR;
    result.documentsDir = std::filesystem::temp_directory_path();
    return result;
  }

  engine::Engine engine;
  std::vector<engine::ObjectPtr> moving;
  std::shared_ptr<engine::Circle> bird;
};

void BM_FrameWithoutDrawing(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.engine.runFrame();
}
BENCHMARK(BM_FrameWithoutDrawing);

void BM_FrameWithDrawing(benchmark::State& state) {
  BusyScene scene;
  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  scene.engine.setRenderer(&renderer);
  for (auto _ : state) scene.engine.runFrame();
}
BENCHMARK(BM_FrameWithDrawing)->Unit(benchmark::kMillisecond);

void BM_TenThousandHeadlessFrames(benchmark::State& state) {
  for (auto _ : state) {
    // A new scene for each iteration, so its building and teardown count in the time beside the
    // 10000 frames.
    BusyScene scene;
    for (int frame = 0; frame < 10000; ++frame) scene.engine.runFrame();
  }
}
BENCHMARK(BM_TenThousandHeadlessFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
