#pragma once

#include "classic/classic_scene.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Plays the classic scene as the game reaches it: the menu's Play in
// classic mode, through the classic loader.
class ClassicTest : public ::testing::Test {
 protected:
  void enterClassic() {
    h.writeSetting("gameType.txt", "3");
    h.start("main");
    ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "mainmenu"; }, 100));
    h.tap(155, 172);  // Play
    ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "levelclassic"; }, 40));
  }

  classic::ClassicScene& scene() { return dynamic_cast<classic::ClassicScene&>(*h.engine().scenes().current()); }
  classic::ClassicState& state() { return scene().state(); }
  classic::PoolRing& ring(int number) { return state().course.ringPool[std::size_t(number - 1)]; }

  // The start touch, anywhere on the overlay.
  void startPlay() { h.tap(240, 160); }

  // Steers the bird toward the height `target()` gives, with presses and
  // releases, until `done` holds; false when it did not within `maxFrames`.
  bool steerUntil(const std::function<double()>& target, const std::function<bool()>& done, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      const engine::Sprite& bird = *state().playerBird;
      // Where the bird is heading a quarter of a second from now.
      const double ahead = bird.y + bird.body()->linearVelocity().y * 0.25;
      const bool wantDown = ahead > target();
      if (wantDown != fingerDown_) {
        if (wantDown) h.down(240, 160);
        else h.up(240, 160);
        fingerDown_ = wantDown;
      }
      h.runFrames(1);
    }
    return done();
  }
  bool hoverUntil(double y, const std::function<bool()>& done, long maxFrames) {
    return steerUntil([y] { return y; }, done, maxFrames);
  }
  // The middle of the gate of the nearest ring on the screen that the bird
  // has not flown past yet, as a player sees it.
  double nextGateMiddle() {
    double nearest = 1e9, middle = 160;
    for (const flight::RingSighting& r : scene().playerView().rings) {
      if (r.gate.right < state().playerBird->x - 19 || r.gate.left > nearest) continue;
      nearest = r.gate.left;
      middle = (r.gate.top + r.gate.bottom) / 2;
    }
    return middle;
  }

  std::vector<long> soundFrames(const std::string& file) {
    std::vector<long> frames;
    for (const auto& sound : h.events("sound", {{"file", file}})) frames.push_back(sound["f"]);
    return frames;
  }

  GameHarness h{7};

 private:
  bool fingerDown_ = false;
};
