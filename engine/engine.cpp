#include "engine/engine.h"

#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

Device::Options deviceOptions(const EngineOptions& options) {
  Device::Options device;
  device.documentsDir = options.documentsDir;
  device.resourceDir = options.resourceDir;
  device.environment = options.environment;
  device.platformName = options.platformName;
  device.seed = options.seed;
  device.openLinks = options.openLinks;
  return device;
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      log_(options_.platformName, &trace_),
      images_(options_.resourceDir, log_),
      fonts_(log_),
      display_(images_, fonts_, clock_),
      timers_(clock_),
      tweens_(clock_),
      audio_(trace_, log_, clock_, options_.resourceDir, options_.soundOutput),
      alerts_(trace_),
      device_(trace_, log_, deviceOptions(options_)),
      popups_(trace_, log_, device_, options_.resourceDir),
      input_(display_, runtime_, alerts_, popups_),
      scenes_(*this) {
  timers_.setHandlerHook(handlerHook_);
  tweens_.setHandlerHook(handlerHook_);
  alerts_.setHandlerHook(handlerHook_);
  input_.setHandlerHook(handlerHook_);
  display_.stage()->insert(scenes_.view());
}

Engine::~Engine() {
  scenes_.releaseCurrent();
  display_.stage()->removeChildren();
}

bool Engine::afterHandler(void* self) {
  Engine& engine = *static_cast<Engine*>(self);
  // After a quit the app ends where it is: no scene is entered any more.
  if (engine.device_.quitRequested()) return false;
  engine.scenes_.applyPending();
  return !engine.device_.quitRequested();
}

void Engine::runStartup(const std::string& name) {
  auto found = startups_.find(name);
  if (found == startups_.end()) {
    log_.write("no start-up script named \"" + name + "\"");
    return;
  }
  // The script is a handler like any other: a scene change that it asks for
  // is made when it returns, so what it sets up after asking stays its own.
  inHandler_ = true;
  try {
    found->second(*this);
  } catch (...) {
    inHandler_ = false;
    throw;
  }
  inHandler_ = false;
  scenes_.applyPending();
}

void Engine::setOwner(Owner owner) {
  owner_ = owner;
  timers_.setOwner(owner);
  tweens_.setOwner(owner);
  runtime_.setOwner(owner);
  alerts_.setOwner(owner);
  popups_.setOwner(owner);
}

void Engine::releaseOwner(Owner owner) {
  timers_.cancelOwnedBy(owner);
  tweens_.cancelOwnedBy(owner);
  runtime_.removeOwnedBy(owner);
  alerts_.closeOwnedBy(owner);
  popups_.closeOwnedBy(owner);
}

bool Engine::deliverCollisions(std::vector<CollisionEvent> events) {
  const Owner ownerAtStep = owner_;
  for (CollisionEvent& event : events) {
    // Events of a scene that has just been left are dropped with it.
    if (owner_ != ownerAtStep) return true;
    for (int side = 0; side < 2; ++side) {
      CollisionEvent delivered = event;
      if (side == 1) std::swap(delivered.self, delivered.other);
      if (delivered.self->isRemoved() || delivered.other->isRemoved()) continue;
      const CollisionListener listener = delivered.self->collisionListener();
      if (!listener) continue;
      listener(delivered);
      if (!afterHandler(this)) return false;
      if (owner_ != ownerAtStep) return true;
    }
  }
  return true;
}

void Engine::runFrame() {
  trace_.setFrame(clock_.frame());
  inHandler_ = true;
  // A quit ends the frame where it is: each stage runs only while the frame goes on.
  FrameEvent frameEvent{clock_.timeMs(), clock_.frame()};
  (void)(input_.deliverQueued() && timers_.fireDue() && tweens_.step() &&
         runtime_.frame.call(frameEvent, [] {}, handlerHook_) && deliverCollisions(physics_.step()));
  inHandler_ = false;
  if (renderer_) renderer_->draw(*this);
  clock_.advance();
}

}  // namespace engine
