#include "classic_fixture.h"

#include "testing/autopilot.h"
#include "game_core/settings_keys.h"

#include <algorithm>
#include <optional>

namespace {

// Its runs last minutes; this one lets go of the screen after 30 seconds,
// so that the bird falls and the run ends soon after.
constexpr long framesFlown = 900;

// The test autopilot flies classic mode by what a player sees, only through
// touches: it scores, and its new best is submitted and stored at once.
TEST_F(ClassicTest, AutopilotScoresAndItsNewBestIsSubmittedAndStoredAtOnce) {
  std::optional<long> firstFrame;
  wendrill_testing::installAutopilot(h.engine(), {.steer = [&](long frame) -> std::optional<bool> {
                                          if (!firstFrame) firstFrame = frame;
                                          if (frame - *firstFrame < framesFlown) return std::nullopt;
                                          return false;
                                        }});
  enterClassic();
  ASSERT_TRUE(h.runUntilEvent("results", 3000));
  EXPECT_EQ(h.events("sound", {{"channel", 12}}).size() < 8, !h.events("sound", {{"file", "poofSound.wav"}}).empty())
      << "a crash or the eighth missed ring";
  const auto results = h.events("results")[0];
  const long long score = results["runScore"];
  EXPECT_GT(results["bonusPoints"], 300);
  int bestRating = 1;
  for (const auto& rating : h.events("rating")) bestRating = std::max(bestRating, int(rating["value"]));
  EXPECT_GE(bestRating, 3) << "the crowd rated the flight";
  EXPECT_GE(results["timeCount"], 15);
  ASSERT_EQ(h.events("leaderboardSubmit").size(), 1u);
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["board"], "814436");
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["score"], score);
  EXPECT_EQ(h.readSetting(game_core::classicBestKey), std::to_string(score));
  EXPECT_EQ(h.events("write", {{"key", game_core::classicBestKey}}).at(0)["f"], results["f"]);
}

}  // namespace
