/*
 * Feeds touches, keys and script commands to the engine and checks which listeners hear them and
 * in what order. Input is queued first and reaches the listeners while a frame runs, so each check
 * comes after runFrames. Listeners append to the shared list heard, which has to be cleared
 * between steps whose results are compared separately. A listener that returns true ends the
 * event's way to the listeners after it, and many of the expected lists rest on that.
 */
#include "engine_fixture.h"

#include "engine/button.h"
#include "engine/script.h"

#include <string>
#include <vector>

using engine::TouchEvent;
using engine::TouchPhase;

namespace {

class InputTest : public EngineTest {
 protected:
  // Queues one event of finger 1 and runs a frame, so its listeners have been called by the time
  // this returns.
  void touch(TouchPhase phase, double x, double y) {
    engine().input().queue(TouchEvent{phase, x, y, 1});
    runFrames(1);
  }
  std::vector<std::string> heard;
};

TEST_F(InputTest, TouchGoesToTheTopMostVisibleObjectThenDownToTheScreen) {
  auto bottom = box(0, 0, 100, 100);
  auto top = box(0, 0, 100, 100);
  auto hidden = box(0, 0, 100, 100);
  hidden->isVisible = false;
  // Captured by reference below, so changing it later changes the answer of the listener already
  // added.
  bool topHandles = true;
  bottom->addTouchListener([&](TouchEvent&) { heard.push_back("bottom"); return true; });
  top->addTouchListener([&](TouchEvent&) { heard.push_back("top"); return topHandles; });
  hidden->addTouchListener([&](TouchEvent&) { heard.push_back("hidden"); return true; });
  engine().runtime().addTouchListener([&](TouchEvent& e) { heard.push_back(std::string("screen ") + engine::phaseName(e.phase)); return true; });

  touch(TouchPhase::began, 50, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"top"}));

  heard.clear();
  topHandles = false;
  touch(TouchPhase::began, 50, 50);
  // The screen's listener is not heard because bottom returns true.
  EXPECT_EQ(heard, (std::vector<std::string>{"top", "bottom"}));

  heard.clear();
  touch(TouchPhase::ended, 300, 300);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen ended"}));

  heard.clear();
  // With top out of hit testing, bottom removed and hidden still invisible, no box is left to take
  // the touch and it falls through to the screen.
  top->isHitTestable = false;
  bottom->removeSelf();
  touch(TouchPhase::began, 50, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen began"}));
}

// The walk passes hidden objects by; one shown again, brought to the front
// or hidden before it moves to another group is found where it stands.
TEST_F(InputTest, ObjectsHiddenAndShownAgainTakeTouchesInTheirOrder) {
  std::vector<std::shared_ptr<engine::Rect>> boxes;
  for (const char* name : {"bottom", "middle", "top"}) {
    boxes.push_back(box(0, 0, 100, 100));
    // Returning false lets the touch go on, so one touch lists every box that can take it, from
    // front to back.
    boxes.back()->addTouchListener([&heard = heard, name](TouchEvent&) { heard.push_back(name); return false; });
  }
  // Returns the names heard for the began phase only, copied before the ended touch adds its own.
  // That second touch lifts the finger, so the next call starts a new press.
  const auto heardAt = [&](double x, double y) {
    heard.clear();
    touch(TouchPhase::began, x, y);
    const std::vector<std::string> began = heard;
    touch(TouchPhase::ended, x, y);
    return began;
  };
  boxes[1]->isVisible = false;
  EXPECT_EQ(heardAt(50, 50), (std::vector<std::string>{"top", "bottom"}));
  boxes[1]->isVisible = true;
  EXPECT_EQ(heardAt(50, 50), (std::vector<std::string>{"top", "middle", "bottom"}));
  engine().display().stage()->toFront(*boxes[0]);
  EXPECT_EQ(heardAt(50, 50), (std::vector<std::string>{"bottom", "top", "middle"}));

  auto late = box(200, 200, 50, 50);
  late->addTouchListener([&](TouchEvent&) { heard.push_back("late"); return false; });
  late->isVisible = false;
  auto shelf = engine().display().newGroup();
  shelf->insert(late);
  // The point lies outside the three boxes, so only late could have answered, and it is still
  // hidden after its move into the group.
  EXPECT_EQ(heardAt(220, 220), (std::vector<std::string>{}));
  late->isVisible = true;
  EXPECT_EQ(heardAt(220, 220), (std::vector<std::string>{"late"}));
}

TEST_F(InputTest, ButtonShowsItsPressedFaceAndActsOnlyOnReleaseOverIt) {
  std::vector<std::string> events;
  auto button = engine::Button::make(engine(), {"menuPlay.png", "menuPlayB.png", "play", [&] { events.push_back("onRelease"); },
                                                [&](const engine::ButtonEvent& e) { events.push_back(e.phase + " " + e.id); }});
  button->x = 240;
  button->y = 160;
  touch(TouchPhase::began, 240, 160);
  EXPECT_TRUE(button->isPressed());
  touch(TouchPhase::moved, 5, 5);
  EXPECT_FALSE(button->isPressed());
  touch(TouchPhase::ended, 5, 5);
  touch(TouchPhase::began, 240, 160);
  touch(TouchPhase::ended, 241, 161);
  // The first press slid off and was released at 5,5, so it leaves only its "press play". The
  // second is released one pixel from where it began, still over the button, and gives onRelease
  // before the release event.
  EXPECT_EQ(events, (std::vector<std::string>{"press play", "press play", "onRelease", "release play"}));
}

TEST_F(InputTest, AnOpenAlertTakesTouchesAndReportsTheChosenButtonFromOne) {
  auto under = box(0, 0, 480, 320);
  under->addTouchListener([&](TouchEvent&) { heard.push_back("under"); return true; });
  engine::AlertEvent chosen;
  engine().alerts().show("Pellivar Studios", "Rate?", {"Rate It", "Remind Me Later", "No Thanks"},
                         [&](const engine::AlertEvent& e) { chosen = e; });
  const auto buttons = engine().alerts().layout(engine().fonts()).buttons;
  ASSERT_EQ(buttons.size(), 3u);
  // Aims at the middle of the second button as the alert lays it out. It is buttons[1] in the
  // vector but is reported as index 2.
  const double x = (buttons[1].left + buttons[1].right) / 2, y = (buttons[1].top + buttons[1].bottom) / 2;
  touch(TouchPhase::began, x, y);
  touch(TouchPhase::ended, x, y);
  // The box under the alert covers the point touched, yet hears neither the press nor the release.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(chosen.action, "clicked");
  EXPECT_EQ(chosen.index, 2);
  EXPECT_FALSE(engine().alerts().isOpen());
}

TEST_F(InputTest, KeyListenersSeeKeysUntilOneConsumesThem) {
  engine().runtime().addKeyListener([&](const engine::KeyEvent& e) { heard.push_back("first " + e.keyName); return e.keyName == "back"; });
  engine().runtime().addKeyListener([&](const engine::KeyEvent& e) { heard.push_back("second " + e.keyName); return false; });
  engine().input().queue(engine::KeyEvent{engine::KeyPhase::up, "back"});
  engine().input().queue(engine::KeyEvent{engine::KeyPhase::up, "a"});
  runFrames(1);
  // Both keys are handled in the same frame in the order queued. The first listener returns true
  // for "back" only, so the second hears just "a".
  EXPECT_EQ(heard, (std::vector<std::string>{"first back", "first a", "second a"}));
}

// Two fingers from a headless script: with multitouch on both reach the game;
// with it off the second is ignored while the first is down.
TEST_F(InputTest, ScriptFingersReachTheGameAsSeparateTouchesWithMultitouchOn) {
  const auto script = engine::parseScript(
      "0 down 10 10\n"
      "1 down 20 20 2\n"
      "2 move 30 30 2\n"
      "3 up 30 30 2\n"
      "4 up 10 10\n"
      "5 tap 40 40 2\n");
  engine().runtime().addTouchListener([&](TouchEvent& e) {
    heard.push_back(std::to_string(e.touchId) + " " + engine::phaseName(e.phase));
    return true;
  });
  // Replays the whole script from frame 0, queueing each frame's commands before running it. The
  // loop goes to 6 because the tap at frame 5 has its up at frame 6; stopping earlier would leave
  // finger 2 down for the next replay.
  const auto play = [&] {
    heard.clear();
    for (long frame = 0; frame <= 6; ++frame) {
      for (const auto& command : script)
        if (command.frame == frame) engine::queueInput(engine(), command);
      runFrames(1);
    }
    return heard;
  };

  engine().input().setMultitouch(true);
  EXPECT_EQ(play(), (std::vector<std::string>{"1 began", "2 began", "2 moved", "2 ended", "1 ended", "2 began", "2 ended"}));
  engine().input().setMultitouch(false);
  // Finger 2's began, moved and ended at frames 1 to 3 fall while finger 1 is down and are
  // dropped. Finger 1 lifts at frame 4, so the tap at frame 5 is heard, which leaves four of the
  // seven events.
  EXPECT_EQ(play(), (std::vector<std::string>{"1 began", "1 ended", "2 began", "2 ended"}));
}

}  // namespace
