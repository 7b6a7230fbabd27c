// The classic scene kept in play with all six rings active, shared by the benchmarks.
#pragma once

#include "classic/classic_scene.h"
#include "scene_in_play.h"

namespace bench {

// The classic scene kept in play, the window at six rings from its first frame.
class ClassicInPlay : public SceneInPlay<classic::ClassicScene> {
 public:
  ClassicInPlay()
      : SceneInPlay(
            game_core::GameMode::classic, [](game_core::Game& game) { return std::make_unique<classic::ClassicScene>(game); },
            [](classic::ClassicScene& scene) { scene.state().course.activeRings = classic::poolRings; }) {}
};

}  // namespace bench
