#pragma once

#include "engine/engine.h"
#include "game_core/game.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Runs the real game on the engine with no window: a fresh documents folder,
// the built resources, the trace kept in memory, input fed frame by frame.
class GameHarness {
 public:
  explicit GameHarness(std::uint64_t seed = 1, std::string environment = "device");
  ~GameHarness();

  engine::Engine& engine() { return *engine_; }
  // The game every registered scene shares, made on first use.
  game_core::Game& game();
  const std::filesystem::path& documents() const { return documents_; }

  // Registers the game and runs a start-up script; with `scene`, the first
  // scene change goes there instead.
  void start(const std::string& startup = "main", const std::optional<std::string>& scene = std::nullopt);

  void runFrames(long count);
  // Runs frames until `done` holds; false when it did not within `maxFrames`.
  bool runUntil(const std::function<bool()>& done, long maxFrames);
  // Runs until the trace has an event named `ev` (matching `fields`, when given).
  bool runUntilEvent(const std::string& ev, long maxFrames, const nlohmann::json& fields = nlohmann::json::object());

  // Input for the next frame.
  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  // Down on the next frame, up on the one after; runs both frames.
  void tap(double x, double y);
  void key(const std::string& name, bool down);
  // A key pressed for one frame and released, like a tap.
  void pressKey(const std::string& name);
  void chooseAlert(int index);

  // Trace events named `ev`, oldest first, optionally matching `fields`.
  std::vector<nlohmann::ordered_json> events(const std::string& ev,
                                             const nlohmann::json& fields = nlohmann::json::object()) const;
  // The texts the game printed to its console, oldest first.
  std::vector<std::string> consoleLines() const;
  std::string currentScene() const { return engine_->scenes().currentName(); }

  // Settings files, read and written as raw text.
  std::optional<std::string> readSetting(const std::string& key) const;
  void writeSetting(const std::string& key, const std::string& text) const;

  // Every visible object on the stage, depth first, bottom to top.
  std::vector<engine::ObjectPtr> visibleObjects() const;
  // The first visible image of this file on the stage, or null.
  engine::ObjectPtr findImage(const std::string& file) const;
  // The first visible text with this content, or null.
  std::shared_ptr<engine::Text> findText(const std::string& text) const;

 private:
  TempFolder folder_;
  std::filesystem::path documents_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<game_core::Game> game_;
};
