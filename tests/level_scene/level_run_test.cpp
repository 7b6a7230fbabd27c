#include "level_fixture.h"

#include "game_core/settings_keys.h"
#include "testing/autopilot.h"
#include "level_scene/run_score.h"

namespace {

// An empty scene to leave to, so that what stays after the level is the level's.
class EmptyScene : public engine::Scene {
 public:
  explicit EmptyScene(engine::Engine& e) : engine_(e) {}
  engine::GroupPtr newScene() override { return engine_.display().newGroup(); }

 private:
  engine::Engine& engine_;
};

class LevelRunTest : public LevelTest {
 protected:
  nlohmann::ordered_json flyToResults(game_core::GameMode mode) {
    wendrill_testing::installAutopilot(h.engine());
    enterLevel(mode);
    EXPECT_TRUE(h.runUntilEvent("results", 3000));
    return h.events("results").at(0);
  }
  std::vector<long> soundFrames(const std::string& file) {
    std::vector<long> frames;
    for (const auto& sound : h.events("sound", {{"file", file}})) frames.push_back(sound["f"]);
    return frames;
  }
  void replaceScene(const std::string& name) {
    h.engine().scenes().registerScene(name, [](engine::Engine& e) { return std::make_unique<EmptyScene>(e); });
  }
};

TEST_F(LevelRunTest, WonPointsRunIsScoredStoredSubmittedAndUnlocksTheNextLevel) {
  const auto results = flyToResults(pointsMode);
  EXPECT_EQ(results["won"], true);
  EXPECT_EQ(results["mode"], "points");
  EXPECT_EQ(results["booCount"], 4);
  EXPECT_GT(results["fruitScore"], 0);
  const long long score = results["runScore"];
  EXPECT_EQ(score, level_scene::pointsRunScore(results["ringBonus"], results["fruitScore"], results["crowdRating"],
                                                results["tapCount"], 30));
  EXPECT_EQ(h.readSetting(game_core::pointsBestKey(1)), std::to_string(score));
  EXPECT_EQ(h.readSetting(game_core::unlockedLevelKey), "2");
  ASSERT_EQ(h.events("leaderboardSubmit").size(), 1u);
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["board"], "878967");
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["score"], score);
  EXPECT_TRUE(h.findText("Best Score: ---"));  // the old best, until the count-up ends

  // The count-up ends on the exact score and the new best blinks, ending shown.
  ASSERT_TRUE(h.runUntil([&] { return h.findText(std::to_string(score)) != nullptr; }, 30 + score / 11 + 5));
  EXPECT_FALSE(h.findText("---"));
  h.runFrames(10 + 12 * 9 + 5);
  EXPECT_TRUE(h.findText("Best Score: " + std::to_string(score)));
  EXPECT_FALSE(h.engine().audio().isPlaying(17));

  ASSERT_TRUE(h.findImage("btnNext2.png"));
  replaceScene("loadlevel2");
  h.tap(129, 93);
  EXPECT_EQ(h.currentScene(), "loadlevel2");
}

TEST_F(LevelRunTest, WonTapsRunScoresItsTapsAndFlashesTheNewBestAtOnce) {
  h.writeSetting(game_core::unlockedLevelKey, "5");
  const auto results = flyToResults(tapsMode);
  EXPECT_EQ(results["won"], true);
  EXPECT_EQ(results["mode"], "taps");
  EXPECT_EQ(results["fruitScore"], 0);  // no fruit to eat in taps mode
  const int taps = results["tapCount"];
  EXPECT_EQ(results["runScore"], taps);
  EXPECT_EQ(h.readSetting(game_core::tapsBestKey(1)), std::to_string(taps));
  EXPECT_EQ(h.readSetting(game_core::unlockedLevelKey), "5");
  ASSERT_EQ(h.events("leaderboardSubmit").size(), 1u);
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["board"], "879077");
  EXPECT_TRUE(h.findText("Taps: " + std::to_string(taps)));
  EXPECT_TRUE(h.findText("(lower is better)"));
  EXPECT_FALSE(h.findText("Total: "));
  EXPECT_TRUE(h.findText("Best Score: " + std::to_string(taps)));
  h.runFrames(9);
  EXPECT_FALSE(h.findText("Best Score: " + std::to_string(taps)));  // blinking

  // The mode tab opens the options over the results, hiding their buttons.
  h.tap(320, 243);
  EXPECT_TRUE(h.findImage("optionMenu.png"));
  EXPECT_FALSE(h.findImage("btnReplay.png"));
  EXPECT_TRUE(h.findText("Taps: " + std::to_string(taps)));
}

TEST_F(LevelRunTest, RingEdgeCrashEndsTheRunInsideTheContactEvent) {
  enterLevel(tapsMode);
  startPlay();
  hover(53, 400);  // the first ring's upper edge is at y 50 to 56
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  const long crashFrame = h.events("gameOver")[0]["f"];
  EXPECT_EQ(h.events("gameOver")[0]["won"], false);
  EXPECT_EQ(soundFrames("poofSound.wav"), std::vector<long>{crashFrame});
  EXPECT_FALSE(state().playerBird->isVisible);
  EXPECT_TRUE(h.findImage("poofblue.png"));
  ASSERT_TRUE(h.runUntilEvent("results", 40));
  EXPECT_EQ(long(h.events("results")[0]["f"]), crashFrame + 27);  // 900 ms later
  EXPECT_TRUE(h.findText("You Lost: No Score"));
  EXPECT_EQ(h.readSetting(game_core::tapsBestKey(1)), "1");  // read, never written
  EXPECT_TRUE(h.findImage("btnNextC.png"));  // level 1 is the highest unlocked
}

// A finish row 1 ms after a crash: the first end decides, and from it on no
// touch flaps the bird.
TEST_F(LevelRunTest, ARunEndsOnceAndTheFirstEndDecides) {
  enterLevel(pointsMode);
  startPlay();
  h.runFrames(2);
  state().gameOver(false);
  state().gameOver(true);
  h.down(240, 160);
  h.runFrames(2);
  EXPECT_TRUE(soundFrames("flappingwings1high4_wav.wav").empty());
  ASSERT_TRUE(h.runUntilEvent("results", 30));
  h.runFrames(30);
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  EXPECT_EQ(h.events("gameOver")[0]["won"], false);
  ASSERT_EQ(h.events("results").size(), 1u);
  EXPECT_EQ(h.events("results")[0]["won"], false);
  EXPECT_TRUE(h.findImage("gameOver.png"));
  EXPECT_FALSE(h.findImage("gameWon.png"));
}

TEST_F(LevelRunTest, RatingRisesAtTheContactAfterFivePayingGates) {
  // Taps mode has no fruit, so the contact after the fifth gate is the sixth gate.
  enterLevel(tapsMode);
  startPlay();
  hover(160, 900);
  const std::vector<long> whooshes = soundFrames("whoosh1.wav");
  ASSERT_EQ(whooshes.size(), 6u);
  const auto ratings = h.events("rating");
  ASSERT_EQ(ratings.size(), 1u);
  EXPECT_EQ(ratings[0]["value"], 2);
  // Each gate pays on the frame after its contact; the raise comes inside the sixth contact.
  EXPECT_EQ(long(ratings[0]["f"]), whooshes[5] - 1);
  EXPECT_EQ(soundFrames("levelup4x_wav.wav"), std::vector<long>{whooshes[5] - 1});
  EXPECT_EQ(state().run.ringStreak, 1);
  EXPECT_TRUE(h.findText("Bonus:" + std::to_string(25 + 50 + 100 + 50 + 50 + 25)));
}

TEST_F(LevelRunTest, SpeedBoostsAddToTheSpeedAndTheStrongOnesReset) {
  enterLevel(tapsMode);
  startPlay();
  const auto& stream = state().stream;
  ASSERT_TRUE(hoverUntil(160, [&] { return stream.scrollSpeed != 3.25; }, 900));
  EXPECT_DOUBLE_EQ(stream.scrollSpeed, 3.75);  // speedUp1, with no reset of its own
  const std::vector<long> boostSounds{h.engine().frame() - 1};
  EXPECT_EQ(soundFrames("speedsound1.wav"), boostSounds);

  ASSERT_TRUE(hoverUntil(160, [&] { return stream.scrollSpeed > 3.75; }, 300));
  EXPECT_DOUBLE_EQ(stream.scrollSpeed, 6.75);  // speedUp2 adds 3 for 2000 ms from its contact
  const long contact = h.engine().frame() - 2;
  ASSERT_TRUE(hoverUntil(160, [&] { return stream.scrollSpeed > 6.75; }, 300));
  EXPECT_DOUBLE_EQ(stream.scrollSpeed, 14.75);  // speedUp3 adds 8 and resets after 1050 ms
  const long contact3 = h.engine().frame() - 2;
  ASSERT_TRUE(hoverUntil(160, [&] { return stream.scrollSpeed == 3.25; }, 300));
  // Whichever reset comes first sets 3.25, dropping every boost.
  EXPECT_EQ(h.engine().frame() - 1, std::min(contact + 60, contact3 + 32));
}

TEST_F(LevelRunTest, MenuDuringTheCountUpLeavesNothingBehind) {
  const auto results = flyToResults(pointsMode);
  ASSERT_GT(long(results["runScore"]), 11 * 10);
  h.runFrames(35);  // the count-up and the coin loop have started
  ASSERT_TRUE(h.engine().audio().isPlaying(17));
  replaceScene("loadmainmenu");
  h.tap(129, 198);
  ASSERT_EQ(h.currentScene(), "loadmainmenu");
  const long left = h.engine().frame();

  EXPECT_FALSE(h.engine().audio().isPlaying(17));
  EXPECT_EQ(h.engine().timers().pendingCount(), 0u);
  EXPECT_EQ(h.engine().tweens().activeCount(), 0u);
  EXPECT_TRUE(h.engine().physics().bodiesForDrawing().empty());
  EXPECT_EQ(h.engine().display().stage()->numChildren(), 1u);  // the scene manager's view
  h.runFrames(200);
  for (const auto& sound : h.events("sound")) EXPECT_LT(long(sound["f"]), left) << sound.dump();
}

}  // namespace
