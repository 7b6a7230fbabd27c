#include "engine/scene_manager.h"

#include "engine/engine.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine), view_(std::make_shared<Group>()) {}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name) {
  std::string target = name;
  if (redirect_) target = *std::exchange(redirect_, std::nullopt);
  if (!hasScene(target)) {
    engine_.log().write("no scene named \"" + target + "\"; staying in \"" + currentName_ + "\"");
    return;
  }
  pending_ = target;
  // Outside any handler (at the end of start-up, in a test) the change is made at once.
  if (!engine_.insideHandler()) applyPending();
}

void SceneManager::applyPending() {
  // A change asked for while a scene is being entered or left waits for it.
  while (pending_ && !changing_) change(*std::exchange(pending_, std::nullopt));
}

void SceneManager::change(const std::string& name) {
  changing_ = true;
  releaseCurrent();

  currentOwner_ = nextOwner_++;
  engine_.setOwner(currentOwner_);
  current_ = factories_.at(name)(engine_);
  currentName_ = name;
  current_->enter();
  currentRoot_ = current_->newScene();
  if (currentRoot_) view_->insert(currentRoot_);
  engine_.trace().event("scene", {{"name", name}});
  changing_ = false;
}

void SceneManager::releaseCurrent() {
  if (!current_) return;
  current_->unloadMe();
  if (currentRoot_) currentRoot_->removeSelf();
  currentRoot_.reset();
  engine_.releaseOwner(currentOwner_);
  current_.reset();
  currentName_.clear();
  currentOwner_ = startupOwner;
  engine_.setOwner(startupOwner);
}

}  // namespace engine
