#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PresentCase {
  const char* display;
  double refreshMs;  // a present waits for the next refresh; 0: it does not wait
};

// The desktop loop on a simulated wall clock: each frame draws for 3 ms, then
// presents, then waits what the pacer says.
TEST(FramePacer, RunsThirtyFramesASecondWhateverThePresentWaitsFor) {
  const PresentCase cases[] = {{"no vsync", 0}, {"vsync at 60 Hz", 1000.0 / 60}, {"vsync at 144 Hz", 1000.0 / 144}};
  for (const PresentCase& c : cases) {
    double now = 0;
    engine::FramePacer pacer(now);
    long frames = 0;
    while (now < 10'000) {
      ++frames;
      now += 3;
      if (c.refreshMs > 0) now = std::ceil(now / c.refreshMs) * c.refreshMs;
      now += pacer.waitAfterFrame(now);
    }
    EXPECT_NEAR(frames, 300, 1) << c.display;
  }
}

TEST(FramePacer, AfterAStallGoesOnAtItsPaceInsteadOfCatchingUp) {
  engine::FramePacer pacer(0);
  EXPECT_NEAR(pacer.waitAfterFrame(10), 1000.0 / 30 - 10, 1e-9);
  // A second lost: the frames after it are paced from now on.
  EXPECT_EQ(pacer.waitAfterFrame(1000), 0);
  EXPECT_NEAR(pacer.waitAfterFrame(1005), 1000.0 / 30 - 5, 1e-9);
}

}  // namespace
