#pragma once

#include "engine/alerts.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/display.h"
#include "engine/fonts.h"
#include "engine/image_cache.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/runtime_listeners.h"
#include "engine/scene_manager.h"
#include "engine/timers.h"
#include "engine/trace.h"
#include "engine/tweens.h"
#include "engine/web_popup.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

class Renderer;

struct EngineOptions {
  std::filesystem::path resourceDir = WENDRILL_DEFAULT_RESOURCE_DIR;
  std::filesystem::path documentsDir;
  std::string environment = "device";
  // The app's own name: the engine's lines on standard error go under it,
  // and links meant for the app carry it.
  std::string platformName;
  std::uint64_t seed = 1;
  SoundOutput soundOutput = SoundOutput::none;
  bool openLinks = false;
};

using StartupScript = std::function<void(Engine&)>;

// The platform layer as the game sees it. One frame runs, in this order:
//   1. queued input events (touches, keys),
//   2. due timers,
//   3. tweens,
//   4. per-frame listeners,
//   5. one physics step of 1/30 s,
//   6. the collision events of that step,
//   7. drawing, when a renderer is attached.
// A scene change asked for by any handler is made as soon as it returns. A
// quit ends the frame where it is: nothing of 1 to 6 runs after the handler
// that asked for it, and no scene is entered any more.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& clock() { return clock_; }
  Trace& trace() { return trace_; }
  const Log& log() const { return log_; }
  ImageCache& images() { return images_; }
  Fonts& fonts() { return fonts_; }
  Display& display() { return display_; }
  Physics& physics() { return physics_; }
  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  RuntimeListeners& runtime() { return runtime_; }
  Audio& audio() { return audio_; }
  Input& input() { return input_; }
  Alerts& alerts() { return alerts_; }
  SceneManager& scenes() { return scenes_; }
  Device& device() { return device_; }
  WebPopups& popups() { return popups_; }

  // Start-up scripts by name; the app's identity names the one run when none is asked for.
  void registerStartup(const std::string& name, StartupScript script) { startups_[name] = std::move(script); }
  bool hasStartup(const std::string& name) const { return startups_.count(name) != 0; }
  void runStartup(const std::string& name);

  void runFrame();
  long frame() const { return clock_.frame(); }
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }

  // Used by the scene manager.
  bool insideHandler() const { return inHandler_; }
  void setOwner(Owner owner);
  void releaseOwner(Owner owner);

 private:
  static bool afterHandler(void* self);
  bool deliverCollisions(std::vector<CollisionEvent> events);

  EngineOptions options_;
  Clock clock_;
  Trace trace_;
  Log log_;
  ImageCache images_;
  Fonts fonts_;
  Display display_;
  Physics physics_;
  Timers timers_;
  Tweens tweens_;
  RuntimeListeners runtime_;
  Audio audio_;
  Alerts alerts_;
  Device device_;
  WebPopups popups_;
  Input input_;
  SceneManager scenes_;
  std::map<std::string, StartupScript> startups_;
  Renderer* renderer_ = nullptr;
  const HandlerHook handlerHook_{&Engine::afterHandler, this};
  bool inHandler_ = false;
  Owner owner_ = startupOwner;
};

}  // namespace engine
