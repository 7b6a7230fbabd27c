/*
 * Plays classic runs and checks what each contact pays or costs, from gates and ring edges to
 * fruit and ground, and how a run ends. The tests steer the bird through the fixture, then read
 * the trace, whose events carry their frame number f, so that effects can be held to the same
 * frame or to a known distance. Heights grow downward, so a negative vertical speed is a climb.
 * The score formula is checked by itself, without a scene.
 */
#include "classic_fixture.h"

#include "classic/classic_results.h"
#include "game_core/object_fields.h"

namespace {

TEST_F(ClassicTest, GatesPayAfterTheirContactAndFivePaymentsRaiseTheRatingAtTheNextContact) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  const auto firstPayout = [&] { return !soundFrames("whoosh1.wav").empty(); };
  ASSERT_TRUE(steerUntil([&] { return nextGateMiddle(); }, firstPayout, 400));
  EXPECT_TRUE(h.findText("Bonus: 25"));
  EXPECT_TRUE(h.findText("+25"));
  EXPECT_EQ(s.run.ringStreak, 1);
  EXPECT_TRUE(game_core::fieldsOf(*ring(1).gate).isHit);
  // The sound belongs to the frame just run; frame() is already one further.
  EXPECT_EQ(soundFrames("whoosh1.wav"), std::vector<long>{h.engine().frame() - 1});

  ASSERT_TRUE(steerUntil([&] { return nextGateMiddle(); }, [&] { return !h.events("rating").empty(); }, 900));
  EXPECT_EQ(h.events("rating")[0]["value"], 2);
  // Not at the fifth payout: at the bird's next contact after it.
  const std::vector<long> payouts = soundFrames("whoosh1.wav");
  // Guards the access to payouts[4], the fifth payout.
  ASSERT_GE(payouts.size(), 5u);
  EXPECT_GT(long(h.events("rating")[0]["f"]), payouts[4]);
  EXPECT_EQ(soundFrames("levelup4x_wav.wav"), std::vector<long>{long(h.events("rating")[0]["f"])});
  EXPECT_EQ(s.run.ringStreak, 0);
  // The star images are indexed by the rating: 2 is shown now, and 1, the rating at the start, is
  // hidden.
  EXPECT_TRUE(s.starImages[2]->isVisible);
  EXPECT_FALSE(s.starImages[1]->isVisible);
  EXPECT_EQ(h.events("sound", {{"channel", 12}}).size(), 0u);  // no ring missed
}

TEST_F(ClassicTest, RingEdgeCrashEndsTheRunInsideTheContact) {
  enterClassic();
  startPlay();
  const classic::PoolRing& first = ring(1);
  // Aiming at the edge instead of the middle of the gate makes the bird hit the ring; steerUntil
  // asks for the height again each frame.
  ASSERT_TRUE(steerUntil([&] { return first.topEdge->y; }, [&] { return !h.events("gameOver").empty(); }, 400));
  const long crashFrame = h.events("gameOver")[0]["f"];
  EXPECT_EQ(h.events("gameOver")[0]["won"], false);
  EXPECT_EQ(soundFrames("poofSound.wav"), std::vector<long>{crashFrame});
  EXPECT_EQ(h.events("sound", {{"file", "poofSound.wav"}})[0]["channel"], 6);
  EXPECT_FALSE(state().playerBird->isVisible);
  EXPECT_TRUE(h.findImage("poofblue.png"));
  // Taken after the crash: a course still scrolling would move the ring during the 27 frames until
  // the results.
  const double ringX = first.front->x;
  ASSERT_TRUE(h.runUntilEvent("results", 30));
  EXPECT_EQ(long(h.events("results")[0]["f"]), crashFrame + 27);  // 900 ms later
  EXPECT_DOUBLE_EQ(first.front->x, ringX);                        // the course stopped
  EXPECT_FALSE(h.findText("The crowd gave you too many boo's! Try Again..."));
  EXPECT_TRUE(h.findImage("gameOver.png"));
  EXPECT_FALSE(h.findImage("btnNext2.png"));
}

struct FruitCase {
  int index;  // in the pool
  int points;
  int channel;
};

TEST_F(ClassicTest, EatenFruitPaysItsPointsAndHidesUntilItComesBack) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  // The bonus grows to 10, 25, 50 and then 70. Cherries and apple share channel 10.
  const FruitCase cases[] = {{1, 10, 8}, {2, 15, 9}, {0, 25, 10}, {3, 20, 10}};  // strawberry, banana, cherries, apple
  int bonus = 0;
  for (const FruitCase& c : cases) {
    engine::Image& fruit = *s.course.fruitPool[std::size_t(c.index)];
    SCOPED_TRACE(game_core::fieldsOf(fruit).myName);
    // The trace keeps the chomps of the fruits eaten before, so only the increase tells about this
    // one.
    const std::size_t chomps = h.events("sound", {{"file", "birdchompx_wav.wav"}}).size();
    // Putting the fruit onto the bird brings the contact within two frames, with no steering.
    fruit.x = s.playerBird->x;
    fruit.y = s.playerBird->y + fruit.height() / 2;
    h.runFrames(2);
    bonus += c.points;
    EXPECT_TRUE(h.findText("Bonus: " + std::to_string(bonus)));
    EXPECT_TRUE(h.findText("+" + std::to_string(c.points)));
    EXPECT_FALSE(fruit.isVisible);
    EXPECT_FALSE(fruit.body()->isActive());
    const auto sounds = h.events("sound", {{"file", "birdchompx_wav.wav"}});
    ASSERT_EQ(sounds.size(), chomps + 1);
    EXPECT_EQ(sounds.back()["channel"], c.channel);
    EXPECT_EQ(s.playerBird->sequence(), "eating");
    fruit.x = 600;  // out of the bird's way again
  }
  // No ring has been passed or missed yet, so the 70 points come from fruit alone.
  EXPECT_EQ(s.run.ringCount, 0);
}

TEST_F(ClassicTest, GroundContactShowsTheHintAndKicksTheBirdUp) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  // Without a touch after the start the bird falls until it meets the ground.
  ASSERT_TRUE(h.runUntil([&]() -> bool { return s.flyUpHint->isVisible; }, 200));
  EXPECT_GT(s.playerBird->y, 320);  // the ground lies below the screen
  EXPECT_DOUBLE_EQ(s.flyUpHint->alpha, 1);
  h.runFrames(3);
  EXPECT_LT(s.playerBird->body()->linearVelocity().y, 0);
  EXPECT_LT(s.flyUpHint->alpha, 1);  // fading out
}

TEST_F(ClassicTest, TheEighthMissedRingEndsTheRun) {
  enterClassic();
  startPlay();
  classic::ClassicState& s = state();
  // Below every ring's lower edge and above the ground.
  ASSERT_TRUE(hoverUntil(440, [&] { return !h.events("results").empty(); }, 1200));
  const auto boos = h.events("sound", {{"channel", 12}});
  EXPECT_EQ(boos.size(), 8u);
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  // The run ends in the very frame of the eighth boo.
  EXPECT_EQ(h.events("gameOver")[0]["f"], boos.back()["f"]);
  EXPECT_EQ(h.events("rating").size(), 1u);  // 1 to 0, then it stays at 0
  EXPECT_TRUE(s.starImages[0]->isVisible);
  EXPECT_EQ(s.run.ringCount, 8);
  EXPECT_EQ(s.course.activeRings, 2);
  const auto results = h.events("results")[0];
  EXPECT_EQ(results["mode"], "classic");
  EXPECT_EQ(results["won"], false);
  EXPECT_EQ(results["booCount"], 8);
  EXPECT_EQ(results["crowdRating"], 0);
  // At one count every 2 seconds, more than 5 means at least 12 seconds of play.
  EXPECT_GT(results["timeCount"], 5);
  EXPECT_EQ(results["runScore"], results["bonusPoints"]);  // no stars, no time score
  EXPECT_TRUE(h.findText("The crowd gave you too many boo's! Try Again..."));  // at once
  EXPECT_TRUE(h.findText("Best Score: 1"));
}

// The time counter fires every 2 seconds from the start touch until the
// results come up, also after the run has ended. Passing one ring and then
// missing eight ends the run 23 frames before a firing and 27 before the
// results.
TEST_F(ClassicTest, TheTimeCounterCountsOnFromTheEndOfTheRunUntilTheResults) {
  constexpr long framesPerFiring = 60;
  enterClassic();
  startPlay();
  const long started = h.engine().frame();
  classic::ClassicState& s = state();
  // Passing a ring first shifts the end of the run against the counter, so that a firing falls
  // between the end and the results.
  ASSERT_TRUE(steerUntil([&] { return nextGateMiddle(); }, [&] { return s.run.ringCount == 1; }, 400));
  ASSERT_TRUE(hoverUntil(440, [&] { return !h.events("gameOver").empty(); }, 1200));
  ASSERT_TRUE(h.runUntilEvent("results", 60));
  const long ended = h.events("gameOver")[0]["f"];
  const auto results = h.events("results")[0];
  const long firings = (long(results["f"]) - started) / framesPerFiring;
  // With no firing in between, a counter that stopped with the run would give the same number, and
  // the check below would prove nothing.
  ASSERT_GT(firings, (ended - started) / framesPerFiring) << "a firing falls between the end and the results";
  EXPECT_EQ(results["timeCount"], firings);
  EXPECT_TRUE(h.findText(std::to_string(firings)));
}

TEST(ClassicScore, IsTheBonusPlusTheTimeCountTimesTheRatingSquared) {
  struct Case {
    int bonus, timeCount, rating;
    long long timeScore, runScore;
  };
  // 12 × 3² = 108 and 150 + 108 = 258; a rating of 0 cancels 30 counts and leaves the bonus of 40;
  // 100 × 5² = 2500 without a bonus.
  const Case cases[] = {{150, 12, 3, 108, 258}, {40, 30, 0, 0, 40}, {0, 0, 5, 0, 0}, {0, 100, 5, 2500, 2500}};
  for (const Case& c : cases) {
    const classic::ClassicScore score = classic::classicScore(c.bonus, c.timeCount, c.rating);
    EXPECT_EQ(score.timeScore, c.timeScore) << c.bonus << " " << c.timeCount << " " << c.rating;
    EXPECT_EQ(score.runScore, c.runScore) << c.bonus << " " << c.timeCount << " " << c.rating;
  }
}

}  // namespace
