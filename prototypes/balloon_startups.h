#pragma once

namespace engine {
class Engine;
}

namespace prototypes {

// The balloon-flight prototypes, start-up scripts of their own:
//   "main2"  the scene flow from the menu loader, with the world above it;
//   "main3"  the world alone, between two counters that count to 50.
void registerBalloonStartups(engine::Engine& engine);

}  // namespace prototypes
