/*
 * Builds an engine on a temporary documents folder and lets tests drive it one frame at a time.
 * start() makes the shared game, registers it and runs a start-up script. Input calls only queue
 * events, which take effect when frames are run afterwards. Results are then read back from the
 * trace kept in memory, from the settings files or from the tree of display objects.
 */
#include "support/game_harness.h"

#include "composition_root/game_identity.h"
#include "composition_root/register_game.h"

#include <fstream>
#include <sstream>


namespace {

// Every given field must be present and equal, while further keys of the event are ignored, so an
// empty object matches any event. The event's value is converted to plain json so that both sides
// have the same type.
bool matches(const nlohmann::ordered_json& event, const nlohmann::json& fields) {
  for (const auto& [key, value] : fields.items())
    if (!event.contains(key) || nlohmann::json(event[key]) != value) return false;
  return true;
}

void collectVisible(const engine::Group& group, std::vector<engine::ObjectPtr>& out) {
  for (const engine::ObjectPtr& child : group.children()) {
    // Skipping a hidden group also skips everything inside it, even children that are themselves
    // marked visible.
    if (!child->isVisible) continue;
    out.push_back(child);
    if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) collectVisible(*inner, out);
  }
}

}  // namespace

// documents_ can read the folder's path here because folder_ is declared before it and is
// therefore constructed first.
GameHarness::GameHarness(std::uint64_t seed, std::string environment) : documents_(folder_.path()) {
  engine::EngineOptions options;
  options.resourceDir = WENDRILL_TEST_RESOURCE_DIR;
  options.documentsDir = documents_;
  options.environment = std::move(environment);
  options.platformName = gameIdentity().program;
  options.seed = seed;
  engine_ = std::make_unique<engine::Engine>(options);
  // events(), and with it consoleLines() and runUntilEvent(), reads these kept events.
  engine_->trace().keepInMemory(true);
}

GameHarness::~GameHarness() {
  // The game was built on a reference to the engine, so the harness gives up its share of the game
  // before the engine goes.
  game_.reset();
  engine_.reset();
}

game_core::Game& GameHarness::game() {
  if (!game_) game_ = std::make_shared<game_core::Game>(*engine_);
  return *game_;
}

void GameHarness::start(const std::string& startup, const std::optional<std::string>& scene) {
  // Called for its effect: it fills game_, which would otherwise be null when passed on in the
  // next line.
  game();
  registerGame(*engine_, game_);
  // Has to be set before the script runs, since the script may change the scene straight away.
  if (scene) engine_->scenes().redirectFirstChange(*scene);
  engine_->runStartup(startup);
}

void GameHarness::runFrames(long count) {
  for (long i = 0; i < count && !engine_->device().quitRequested(); ++i) engine_->runFrame();
}

bool GameHarness::runUntil(const std::function<bool()>& done, long maxFrames) {
  for (long i = 0; i < maxFrames; ++i) {
    // The condition is tested before each frame and once more after the last, so a condition that
    // already holds runs no frame at all.
    if (done()) return true;
    if (engine_->device().quitRequested()) return false;
    engine_->runFrame();
  }
  return done();
}

bool GameHarness::runUntilEvent(const std::string& ev, long maxFrames, const nlohmann::json& fields) {
  // An event already in the trace counts too; clear the kept trace first to wait for a fresh one.
  return runUntil([&] { return !events(ev, fields).empty(); }, maxFrames);
}

void GameHarness::down(double x, double y) { engine_->input().queue(engine::TouchEvent{engine::TouchPhase::began, x, y, 1}); }
void GameHarness::move(double x, double y) { engine_->input().queue(engine::TouchEvent{engine::TouchPhase::moved, x, y, 1}); }
void GameHarness::up(double x, double y) { engine_->input().queue(engine::TouchEvent{engine::TouchPhase::ended, x, y, 1}); }

void GameHarness::tap(double x, double y) {
  down(x, y);
  // Running a frame here puts press and release in different frames.
  runFrames(1);
  up(x, y);
  runFrames(1);
}

void GameHarness::key(const std::string& name, bool isDown) {
  engine_->input().queue(engine::KeyEvent{isDown ? engine::KeyPhase::down : engine::KeyPhase::up, name});
}

void GameHarness::pressKey(const std::string& name) {
  key(name, true);
  runFrames(1);
  key(name, false);
  runFrames(1);
}

void GameHarness::chooseAlert(int index) { engine_->input().queue(engine::AlertChoice{index}); }

std::vector<nlohmann::ordered_json> GameHarness::events(const std::string& ev, const nlohmann::json& fields) const {
  std::vector<nlohmann::ordered_json> found;
  for (const auto& event : engine_->trace().events())
    if (event["ev"] == ev && matches(event, fields)) found.push_back(event);
  return found;
}

std::vector<std::string> GameHarness::consoleLines() const {
  std::vector<std::string> lines;
  for (const auto& event : events("console")) lines.push_back(event["text"]);
  return lines;
}

std::optional<std::string> GameHarness::readSetting(const std::string& key) const {
  std::ifstream in(documents_ / key);
  // A missing file gives nullopt, whereas an empty one gives an empty string.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void GameHarness::writeSetting(const std::string& key, const std::string& text) const {
  std::ofstream(documents_ / key) << text;
}

std::vector<engine::ObjectPtr> GameHarness::visibleObjects() const {
  std::vector<engine::ObjectPtr> out;
  collectVisible(*engine_->display().stage(), out);
  return out;
}

engine::ObjectPtr GameHarness::findImage(const std::string& file) const {
  for (const auto& object : visibleObjects())
    if (auto* image = dynamic_cast<engine::Image*>(object.get()); image && image->file() == file) return object;
  return nullptr;
}

std::shared_ptr<engine::Text> GameHarness::findText(const std::string& text) const {
  for (const auto& object : visibleObjects())
    if (auto label = std::dynamic_pointer_cast<engine::Text>(object); label && label->text() == text) return label;
  return nullptr;
}
