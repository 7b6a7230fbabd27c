#pragma once

namespace engine {
class Engine;
}

namespace prototypes {

// The balloon-flight start-up scripts "main2" and "main3" and the ad test
// scene "levelx"; the shipped scene flow reaches none of them.
void registerPrototypes(engine::Engine& engine);

}  // namespace prototypes
