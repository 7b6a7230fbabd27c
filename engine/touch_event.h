#pragma once

#include "engine/display_object.h"

#include <string>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

const char* phaseName(TouchPhase phase);

// A finger or the left mouse button, in content pixels.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  double x = 0, y = 0;
  int touchId = 0;
  // The object whose listener receives the event; empty for screen listeners.
  DisplayObject* target = nullptr;
};

enum class KeyPhase { down, up };

struct KeyEvent {
  KeyPhase phase = KeyPhase::down;
  std::string keyName;  // "back" for Escape and the Android back key
};

struct FrameEvent {
  double time = 0;  // ms since start-up
  long frame = 0;
};

struct TimerEvent {
  int count = 0;  // how many times the timer has fired, this firing included
  double time = 0;
};

enum class CollisionPhase { began, ended };

struct CollisionEvent {
  CollisionPhase phase = CollisionPhase::began;
  ObjectPtr self;
  ObjectPtr other;
};

}  // namespace engine
