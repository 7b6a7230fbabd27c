#include "classic_fixture.h"

#include <malloc.h>
#include <sys/resource.h>


#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its allocator is not glibc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

long maxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Display objects made since the one with this serial.
std::uint64_t objectsMadeSince(std::uint64_t serial) {
  const engine::Rect probe(1, 1);
  return probe.serial() - serial - 1;
}
std::uint64_t serialNow() { return engine::Rect(1, 1).serial(); }

constexpr int runs = 100;
constexpr long hourOfPlay = 108'000;  // frames
// Each run passes this many rings, then stays low below the rings until the
// eighth one missed ends it: about 40 seconds of play.
constexpr int ringsToPass = 8;

// A hundred runs in a row through Replay, an hour of classic play in all:
// the heap holds no more after the last run than after the first, and play
// makes no display object but the score texts and the crash's poof.
TEST_F(ClassicTest, AHundredRunsThroughReplayAndAnHourOfPlayKeepMemoryFlat) {
  enterClassic();
  h.engine().trace().keepInMemory(false);
  long playFrames = 0;
  std::size_t heapAfterFirst = 0, heapAfterTenth = 0;
  for (int run = 1; run <= runs; ++run) {
    SCOPED_TRACE(run);
    startPlay();
    classic::ClassicState& s = state();
    const long started = h.engine().frame();
    const std::uint64_t serial = serialNow();
    const std::size_t keptBefore = s.looseObjects.size();
    ASSERT_TRUE(steerUntil([&] { return s.run.ringCount < ringsToPass ? nextGateMiddle() : 440.0; },
                           [&] { return !s.isPlaying; }, 30'000));
    playFrames += h.engine().frame() - started;
    EXPECT_EQ(objectsMadeSince(serial), s.looseObjects.size() - keptBefore);
    EXPECT_LE(h.engine().timers().pendingCount(), 4u);

    ASSERT_TRUE(h.runUntil([&] { return h.findImage("btnReplay.png") != nullptr; }, 28));
    h.tap(129, 110);
    ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "levelclassic"; }, 40));
    // The leaderboard's thread stores a new best in its own time; the heap is
    // measured once it has, so its database's memory counts in every figure.
    state().game.leaderboard.waitUntilIdle();
    if (run == 1) heapAfterFirst = liveHeapBytes();
    if (run == 10) {
      heapAfterTenth = liveHeapBytes();
      RecordProperty("maxResidentKbAfter10Runs", std::to_string(maxResidentKb()));
    }
  }
  const std::size_t heapAfterLast = liveHeapBytes();
  RecordProperty("maxResidentKbAfter100Runs", std::to_string(maxResidentKb()));
  RecordProperty("liveHeapBytes", std::to_string(heapAfterLast));
  RecordProperty("playFrames", std::to_string(playFrames));
  EXPECT_GE(playFrames, hourOfPlay);
  // Pools that keep their peak, such as the physics engine's, which grows by
  // 16 KiB blocks, may take a block more once; a scene or an object a frame
  // left behind would take far more.
  constexpr std::size_t slack = 64 * 1024;
  EXPECT_LE(heapAfterLast, heapAfterFirst + slack);
  EXPECT_LE(heapAfterLast, heapAfterTenth + slack);
}

}  // namespace
