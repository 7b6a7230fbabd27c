#include "engine/engine_fixture.h"

#include "flight/player_view.h"
#include "testing/autopilot.h"

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace {

// Where every StartScreen stands: a scene left and entered again takes the
// place of the last one, as freed memory handed straight back would.
alignas(std::max_align_t) unsigned char startScreenPlace[1024];

// A flying scene that waits for its start touch and notes every touch it gets.
// The first visit leaves for a new visit of itself as soon as it is pressed.
class StartScreen : public engine::Scene, public flight::PlayerViewSource {
 public:
  struct Journal {
    std::vector<std::string> touches;  // "<visit> <phase>"
    std::vector<const void*> places;
  };

  static void* operator new(std::size_t size) {
    if (size > sizeof(startScreenPlace)) throw std::bad_alloc();
    return startScreenPlace;
  }
  static void operator delete(void*) {}

  StartScreen(engine::Engine& engine, Journal& journal) : engine_(engine), journal_(journal) {}

  engine::GroupPtr newScene() override {
    const engine::Owner visit = engine_.scenes().visit();
    journal_.places.push_back(this);
    engine_.runtime().addTouchListener([this, visit](engine::TouchEvent& event) {
      journal_.touches.push_back(std::to_string(visit) + " " + engine::phaseName(event.phase));
      if (visit == 1 && event.phase == engine::TouchPhase::began) engine_.scenes().gotoScene("start");
      return true;
    });
    return engine_.display().newGroup();
  }

  flight::PlayerView playerView() const override { return {.waitingForStart = true}; }
  const flight::FlightFeel& flightFeel() const override { return feel; }

 private:
  static constexpr flight::FlightFeel feel{.birdX = 160, .birdRadius = 15, .birdDensity = 0.3, .gravity = 7.9,
                                           .flapForce = 7, .glideDamping = 1, .groundTop = 340, .skyBottom = -20,
                                           .startScrollSpeed = 3.25};
  engine::Engine& engine_;
  Journal& journal_;
};

class AutopilotVisits : public EngineTest {
 protected:
  void TearDown() override { engine().scenes().releaseCurrent(); }
  StartScreen::Journal journal;
};

TEST_F(AutopilotVisits, ASceneEnteredAgainAtTheSameAddressIsTappedAfresh) {
  engine().scenes().registerScene("start", [this](engine::Engine& e) { return std::make_unique<StartScreen>(e, journal); });
  wendrill_testing::installAutopilot(engine());
  engine().scenes().gotoScene("start");
  runFrames(4);

  ASSERT_EQ(journal.places.size(), 2u);
  ASSERT_EQ(journal.places[0], journal.places[1]) << "the fault shows only when the address is reused";
  // The second visit gets a whole tap of its own, press first, rather than
  // the lift of the press the first visit took.
  EXPECT_EQ(journal.touches, (std::vector<std::string>{"1 began", "2 began", "2 ended"}));
}

}  // namespace
