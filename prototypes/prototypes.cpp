/*
 * Adds the prototypes to the engine's scenes; levelx goes in as a factory, so registering builds
 * no scene.
 */
#include "prototypes/prototypes.h"

#include "engine/engine.h"
#include "prototypes/balloon_startups.h"
#include "prototypes/levelx_scene.h"

namespace prototypes {

void registerPrototypes(engine::Engine& engine) {
  registerBalloonStartups(engine);
  engine.scenes().registerScene("levelx", [](engine::Engine& e) { return std::make_unique<LevelxScene>(e); });
}

}  // namespace prototypes
