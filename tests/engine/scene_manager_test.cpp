/*
 * Drives scene changes through the engine's scene manager and checks what each does to the visit
 * being left and the one being entered. A recording scene, registered under two names, numbers its
 * entries from a counter in a shared journal and writes a line on enter, build and unload, so the
 * tests compare whole sequences as text. Building a scene also starts a timer and a frame
 * listener, whose later effects show whether a left visit still has something running.
 */
#include "engine_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Records what the scene manager does with each visit.
struct Journal {
  std::vector<std::string> lines;
  // Counted across both scenes, so going a, b, a gives visits 1, 2 and 3.
  int visits = 0;
};

class RecordingScene : public engine::Scene {
 public:
  RecordingScene(engine::Engine& engine, Journal& journal, std::string name)
      : engine_(engine), journal_(journal), name_(std::move(name)) {}

  void enter() override {
    visit_ = ++journal_.visits;
    journal_.lines.push_back("enter " + name_ + " " + std::to_string(visit_));
  }
  engine::GroupPtr newScene() override {
    journal_.lines.push_back("new " + name_ + " " + std::to_string(visit_));
    auto root = std::make_shared<engine::Group>();
    root->insert(engine_.display().newRect(0, 0, 10, 10));
    // A timer and a frame listener that must not outlive the visit.
    engine_.timers().performWithDelay(1000, [this](const engine::TimerEvent&) { journal_.lines.push_back("late timer"); });
    engine_.runtime().addFrameListener([this](const engine::FrameEvent&) { ++frames; });
    return root;
  }
  void unloadMe() override { journal_.lines.push_back("unload " + name_ + " " + std::to_string(visit_)); }

  int frames = 0;

 private:
  engine::Engine& engine_;
  Journal& journal_;
  std::string name_;
  int visit_ = 0;
};

class SceneManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    // The factory copies the pointer, which stays valid after the loop because it points at a
    // string literal.
    for (const char* name : {"a", "b"})
      engine().scenes().registerScene(name, [this, name](engine::Engine& e) {
        return std::make_unique<RecordingScene>(e, journal, name);
      });
  }
  // The journal goes before the engine does: leave the scene while it exists.
  void TearDown() override { engine().scenes().releaseCurrent(); }
  Journal journal;
};

TEST_F(SceneManagerTest, EveryEntryIsFreshAndTheLeftVisitIsUnloadedWithItsTimersAndListeners) {
  auto& scenes = engine().scenes();
  scenes.gotoScene("a");
  runFrames(2);
  scenes.gotoScene("b");
  scenes.gotoScene("a");
  // Long enough for the 1000 ms timer of visit 3 to fire. Timers left over from visits 1 and 2
  // would add further "late timer" lines.
  runFrames(40);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter a 1", "new a 1", "unload a 1", "enter b 2", "new b 2",
                                                     "unload b 2", "enter a 3", "new a 3", "late timer"}));
  // Only the latest visit's root group is in the view.
  EXPECT_EQ(scenes.view()->numChildren(), 1u);
  EXPECT_EQ(scenes.currentName(), "a");
  // Three visits added a listener each; the one left is that of visit 3.
  EXPECT_EQ(engine().runtime().frame.size(), 1u);
}

TEST_F(SceneManagerTest, AChangeAskedForInAHandlerHappensBeforeAnythingElseRuns) {
  auto& scenes = engine().scenes();
  scenes.gotoScene("a");
  bool secondTimerRan = false;
  engine().timers().performWithDelay(1, [&](const engine::TimerEvent&) { scenes.gotoScene("b"); });
  engine().timers().performWithDelay(1, [&](const engine::TimerEvent&) { secondTimerRan = true; });
  runFrames(1);
  // Drops the enter and new lines of visit 1, so what follows is the work of the frame in which
  // the timers fall due.
  journal.lines.clear();
  runFrames(1);
  // The second timer belonged to visit a and was cancelled by the change.
  EXPECT_FALSE(secondTimerRan);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"unload a 1", "enter b 2", "new b 2"}));
}

TEST_F(SceneManagerTest, AnUnknownNameLeavesTheCurrentScene) {
  auto& scenes = engine().scenes();
  scenes.gotoScene("a");
  testing::internal::CaptureStderr();
  scenes.gotoScene("nowhere");
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("nowhere"), std::string::npos);
  EXPECT_EQ(scenes.currentName(), "a");
  // The two lines are the enter and new of visit 1; an unload would add a third.
  EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(SceneManagerTest, EnteredScenesAreTraced) {
  engine().scenes().gotoScene("b");
  const auto& events = engine().trace().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["ev"], "scene");
  EXPECT_EQ(events.back()["name"], "b");
}

}  // namespace
