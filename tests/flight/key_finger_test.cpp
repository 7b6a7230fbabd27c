// Space and the Up arrow as a finger on the play area: in the course levels
// and in classic mode they start the run and fly the bird; elsewhere, and
// before and after a run, they do nothing.
#include "classic/classic_fixture.h"
#include "flight/sound_channels.h"
#include "level_scene/level_fixture.h"

namespace {

class KeyFingerLevelTest : public LevelTest {
 protected:
  long flapSounds() { return long(h.events("sound", {{"channel", flight::channels::flapping}}).size()); }
  int taps() { return state().run.tapCount; }
  // The start press only starts: the run plays from the press, and its
  // release is no tap.
  void startWith(const std::string& key) {
    h.key(key, true);
    h.runFrames(1);
    EXPECT_TRUE(state().isPlaying);
    h.key(key, false);
    h.runFrames(1);
    EXPECT_EQ(taps(), 0);
  }
};

TEST_F(KeyFingerLevelTest, SpaceStartsTheRunAndHoldingItFliesTheBirdUp) {
  enterLevel(tapsMode);
  h.runFrames(2);
  ASSERT_FALSE(state().isPlaying);

  startWith("space");
  EXPECT_EQ(flapSounds(), 0);

  const double before = state().playerBird->y;
  h.key("space", true);
  h.runFrames(12);
  EXPECT_EQ(flapSounds(), 1);
  EXPECT_LT(state().playerBird->y, before - 10) << "held, the key lifts the bird";
  h.key("space", false);
  h.runFrames(1);
  EXPECT_EQ(taps(), 1);
  EXPECT_NE(h.findText("Taps:1"), nullptr);
}

TEST_F(KeyFingerLevelTest, TheUpArrowStartsTooAndBothKeysHeldAreOneFinger) {
  enterLevel(tapsMode);
  startWith("up");

  h.key("space", true);
  h.runFrames(1);
  h.key("up", true);
  h.runFrames(1);
  h.key("space", false);
  h.runFrames(1);
  EXPECT_EQ(taps(), 0) << "the Up arrow still holds the finger";
  h.key("up", false);
  h.runFrames(1);
  EXPECT_EQ(taps(), 1);

  // The mouse stays a finger of its own.
  h.tap(240, 160);
  h.runFrames(1);
  EXPECT_EQ(taps(), 2);
}

TEST_F(KeyFingerLevelTest, OtherKeysDoNothingAndAfterTheRunTheFingerKeysDoNothing) {
  enterLevel(tapsMode);
  for (const std::string key : {"a", "down", "return"}) h.pressKey(key);
  EXPECT_FALSE(state().isPlaying);

  h.key("space", true);
  h.runFrames(1);
  h.key("space", false);
  hover(53, 400);  // into the first ring's upper edge
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  const long flaps = flapSounds();
  const int tapsAtTheEnd = taps();
  h.key("space", true);
  h.runFrames(2);
  h.key("space", false);
  h.runFrames(2);
  EXPECT_EQ(flapSounds(), flaps);
  EXPECT_EQ(taps(), tapsAtTheEnd);
}

TEST_F(ClassicTest, SpaceStartsTheClassicRunAndFliesTheBird) {
  enterClassic();
  h.key("space", true);
  h.runFrames(1);
  ASSERT_TRUE(state().isPlaying);
  h.key("space", false);
  h.runFrames(1);
  const double before = state().playerBird->y;
  h.key("space", true);
  h.runFrames(12);
  EXPECT_LT(state().playerBird->y, before - 10);
  EXPECT_EQ(h.events("sound", {{"channel", flight::channels::flapping}}).size(), 1u);
}

TEST(KeyFingerElsewhere, OnTheMenuAndTheLevelSelectTheFingerKeysDoNothing) {
  GameHarness h;
  h.start("main");
  ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "mainmenu"; }, 100));
  const auto pressBoth = [&] {
    const auto sounds = h.events("sound").size();
    for (const std::string key : {"space", "up"}) h.pressKey(key);
    EXPECT_EQ(h.events("sound").size(), sounds);
    EXPECT_EQ(h.currentScene(), "mainmenu");
  };
  pressBoth();
  h.tap(155, 172);  // Play: the level select
  h.runFrames(2);
  ASSERT_NE(h.findImage("levelmenubg2.png"), nullptr);
  pressBoth();
}

}  // namespace
