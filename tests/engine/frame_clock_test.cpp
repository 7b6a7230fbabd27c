#include "engine_fixture.h"

#include "engine/timers.h"
#include "engine/tweens.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Frames from a start to the first frame whose time reaches start + ms:
// frame k begins at k * 100 / 3 ms, so that is ceil(3 ms / 100).
long framesToReach(int ms) { return (3L * ms + 99) / 100; }

const int delays[] = {1, 5, 40, 210, 300, 800, 900, 1000, 2700};

// Half an hour of frames from start-up, where about one start frame in a
// thousand used to fire a 300 to 2700 ms timer a frame late, and a stretch
// after about a year of frames.
const std::pair<long, long> ranges[] = {{0, 54'000}, {1'000'000'000, 10'000}};

class FrameClockTest : public EngineTest {};

TEST_F(FrameClockTest, TimersFireOnTheFrameTheirDelayReachesFromEveryStartFrame) {
  for (const auto& [first, count] : ranges) {
    engine::Clock clock(first);
    engine::Timers timers(clock);
    long checked = 0;
    std::vector<std::string> wrong;
    for (long frame = first; frame < first + count; ++frame) {
      for (int ms : delays) {
        const long due = frame + framesToReach(ms);
        timers.performWithDelay(ms, [&, frame, ms, due](const engine::TimerEvent&) {
          ++checked;
          if (clock.frame() != due && wrong.size() < 5)
            wrong.push_back(std::to_string(ms) + " ms from frame " + std::to_string(frame) + " fired on " +
                            std::to_string(clock.frame()) + ", due " + std::to_string(due));
        });
      }
      timers.fireDue();
      clock.advance();
    }
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    EXPECT_GT(checked, (count - 100) * long(std::size(delays)));
  }
}

TEST_F(FrameClockTest, TweensEndOnTheFrameTheirTimeReachesFromEveryStartFrame) {
  auto target = box(0, 0, 10, 10);
  for (const auto& [first, count] : ranges) {
    engine::Clock clock(first);
    engine::Tweens tweens(clock);
    long wrong = 0, checked = 0;
    for (long frame = first; frame < first + count; ++frame) {
      for (int ms : {300, 1000}) {
        const long due = frame + framesToReach(ms);
        tweens.to(target, {.alpha = 1.0}, ms, [&, due] {
          ++checked;
          if (clock.frame() != due) ++wrong;
        });
      }
      tweens.step();
      clock.advance();
    }
    EXPECT_EQ(wrong, 0) << "from frame " << first;
    EXPECT_GT(checked, count - 200);
  }
}

// A scene that only says it was entered.
class MarkerScene : public engine::Scene {
 public:
  explicit MarkerScene(engine::Engine& engine) : engine_(engine) {}
  engine::GroupPtr newScene() override {
    engine_.trace().event("entered");
    return engine_.display().newGroup();
  }

 private:
  engine::Engine& engine_;
};

struct QuitFrame {
  std::vector<std::string> ran;
  bool sceneEntered = false;
  bool physicsStepped = false;
};

// Sets up two handlers of every kind for frame 1 and quits in `quitIn`, which
// also asks for a scene change.
QuitFrame runQuitFrame(const std::string& quitIn) {
  engine::EngineOptions options;
  options.resourceDir = WENDRILL_TEST_RESOURCE_DIR;
  options.documentsDir = std::filesystem::temp_directory_path();
  engine::Engine e(options);
  e.trace().keepInMemory(true);
  e.scenes().registerScene("elsewhere", [](engine::Engine& en) { return std::make_unique<MarkerScene>(en); });

  QuitFrame result;
  const auto handler = [&](const std::string& name) {
    result.ran.push_back(name);
    if (name != quitIn) return;
    e.scenes().gotoScene("elsewhere");
    e.device().quit();
  };
  auto& runtime = e.runtime();
  for (const char* name : {"key 1", "key 2"})
    runtime.addKeyListener([&, name = std::string(name)](const engine::KeyEvent&) { handler(name); return false; });
  for (const char* name : {"timer 1", "timer 2"})
    e.timers().performWithDelay(1, [&, name = std::string(name)](const engine::TimerEvent&) { handler(name); });
  auto faded = e.display().newRect(0, 0, 10, 10);
  for (const char* name : {"tween 1", "tween 2"})
    e.tweens().to(faded, {.alpha = 0.0}, 1, [&, name = std::string(name)] { handler(name); });
  for (const char* name : {"frame 1", "frame 2"})
    runtime.addFrameListener([&, name = std::string(name)](const engine::FrameEvent& event) {
      if (event.frame == 1) handler(name);
    });
  e.runFrame();  // frame 0: nothing is due yet

  // A falling ball that starts inside a sensor on frame 1's step.
  auto ball = e.display().newCircle(100, 100, 10);
  auto sensor = e.display().newRect(80, 80, 40, 40);
  e.physics().setGravity(0, 9.8);
  e.physics().addBody(ball, engine::BodyType::dynamicBody, {.radius = 10.0});
  e.physics().addBody(sensor, engine::BodyType::staticBody, {.isSensor = true});
  e.physics().start();
  int contacts = 0;
  for (const engine::ObjectPtr& object : std::initializer_list<engine::ObjectPtr>{ball, sensor})
    object->setCollisionListener([&](engine::CollisionEvent&) { handler("collision " + std::to_string(++contacts)); });
  const double ballY = ball->y;
  e.input().queue(engine::KeyEvent{engine::KeyPhase::up, "back"});
  e.runFrame();

  result.physicsStepped = ball->y != ballY;
  for (const auto& event : e.trace().events()) result.sceneEntered = result.sceneEntered || event["ev"] == "entered";
  return result;
}

TEST(QuitTest, EndsTheFrameInTheHandlerThatAsksForIt) {
  const std::vector<std::string> frameOrder = {"key 1",   "key 2",   "timer 1", "timer 2",    "tween 1",
                                               "tween 2", "frame 1", "frame 2", "collision 1", "collision 2"};
  const std::size_t physicsStage = 8;  // the step runs between the frame listeners and the collisions
  for (std::size_t quitAt = 0; quitAt < frameOrder.size(); ++quitAt) {
    const QuitFrame frame = runQuitFrame(frameOrder[quitAt]);
    const std::vector<std::string> expected(frameOrder.begin(), frameOrder.begin() + quitAt + 1);
    EXPECT_EQ(frame.ran, expected) << "quit in " << frameOrder[quitAt];
    EXPECT_FALSE(frame.sceneEntered) << "quit in " << frameOrder[quitAt];
    EXPECT_EQ(frame.physicsStepped, quitAt >= physicsStage) << "quit in " << frameOrder[quitAt];
  }
  // With no quit the whole frame runs.
  EXPECT_EQ(runQuitFrame("").ran, frameOrder);
}

}  // namespace
