#pragma once

#include "engine/display_object.h"
#include "engine/ownership.h"
#include "engine/scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&)>;

// Shows one scene at a time and changes between scenes by name. A change
// asked for inside a handler takes effect as soon as that handler returns,
// before any other event, timer or listener runs.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);

  void registerScene(const std::string& name, SceneFactory factory);
  bool hasScene(const std::string& name) const { return factories_.count(name) != 0; }

  // A name with no scene is reported on standard error and changes nothing.
  void gotoScene(const std::string& name);
  // The first change asked for goes to this scene instead.
  void redirectFirstChange(std::string name) { redirect_ = std::move(name); }

  const GroupPtr& view() const { return view_; }
  const std::string& currentName() const { return currentName_; }
  Scene* current() const { return current_.get(); }
  // The visit on the screen: 1 for the first scene entered and one more for
  // every entry after it, 0 while none is shown. A scene entered again is a
  // new visit, though its object may stand where the last one stood.
  Owner visit() const { return currentOwner_; }

  // Carries out a pending change; the engine calls it after every handler.
  void applyPending();
  // Leaves the current scene for good, at shut-down.
  void releaseCurrent();

 private:
  void change(const std::string& name);

  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  GroupPtr view_;
  std::unique_ptr<Scene> current_;
  GroupPtr currentRoot_;
  std::string currentName_;
  std::optional<std::string> pending_;
  std::optional<std::string> redirect_;
  Owner nextOwner_ = startupOwner + 1;
  Owner currentOwner_ = startupOwner;
  bool changing_ = false;
};

}  // namespace engine
