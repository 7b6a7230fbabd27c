#include "engine/headless_runner.h"

#include "engine/engine.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/script.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>

namespace engine {

namespace {

struct HeadlessOptions {
  std::string startup = "main";
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> documents;
  std::filesystem::path resources = WENDRILL_DEFAULT_RESOURCE_DIR;
  bool simulator = false;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> script, trace;
  std::optional<long> frames;
  std::multimap<long, std::string> screenshots;
  std::vector<std::string> switches;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

long wholeNumber(const std::string& text, const std::string& option) {
  try {
    std::size_t used = 0;
    const long value = std::stol(text, &used);
    if (used == text.size() && value >= 0) return value;
  } catch (const std::exception&) {
  }
  throw UsageError(option + " needs a whole number, not \"" + text + "\"");
}

HeadlessOptions parseOptions(int argc, char** argv, const GameHooks& hooks) {
  HeadlessOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--startup") options.startup = value();
    else if (arg == "--scene") options.scene = value();
    else if (arg == "--documents") options.documents = value();
    else if (arg == "--resources") options.resources = value();
    else if (arg == "--simulator") options.simulator = true;
    else if (arg == "--seed") options.seed = std::uint64_t(wholeNumber(value(), arg));
    else if (arg == "--script") options.script = value();
    else if (arg == "--trace") options.trace = value();
    else if (arg == "--frames") options.frames = wholeNumber(value(), arg);
    else if (arg == "--screenshot") {
      const std::string spec = value();
      const auto colon = spec.find(':');
      if (colon == std::string::npos || colon + 1 == spec.size()) throw UsageError("--screenshot needs FRAME:FILE");
      options.screenshots.emplace(wholeNumber(spec.substr(0, colon), arg), spec.substr(colon + 1));
    } else if (hooks.headlessSwitches.count(arg)) options.switches.push_back(arg);
    else throw UsageError("unknown option " + arg);
  }
  return options;
}

void queueCommand(Engine& engine, const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::down: engine.input().queue(TouchEvent{TouchPhase::began, command.x, command.y, 1}); break;
    case Kind::move: engine.input().queue(TouchEvent{TouchPhase::moved, command.x, command.y, 1}); break;
    case Kind::up: engine.input().queue(TouchEvent{TouchPhase::ended, command.x, command.y, 1}); break;
    case Kind::cancel: engine.input().queue(TouchEvent{TouchPhase::cancelled, command.x, command.y, 1}); break;
    case Kind::key:
      engine.input().queue(KeyEvent{command.keyDown ? KeyPhase::down : KeyPhase::up, command.keyName});
      break;
    case Kind::alert: engine.input().queue(AlertChoice{command.alertButton}); break;
    case Kind::screenshot:
    case Kind::quit: break;
  }
}

}  // namespace

int runHeadless(int argc, char** argv, const GameHooks& hooks) {
  HeadlessOptions options;
  std::vector<ScriptCommand> script;
  try {
    options = parseOptions(argc, argv, hooks);
    if (options.script) script = loadScript(*options.script);
  } catch (const std::exception& error) {
    std::cerr << "wendrill-headless: " << error.what() << '\n';
    return 2;
  }
  for (const ScriptCommand& command : script)
    if (command.kind == ScriptCommand::Kind::screenshot) options.screenshots.emplace(command.frame, command.file);

  EngineOptions engineOptions;
  engineOptions.resourceDir = options.resources;
  engineOptions.documentsDir = documentsDirectory(options.documents);
  engineOptions.environment = options.simulator ? "simulator" : "device";
  engineOptions.seed = options.seed;
  Engine engine(engineOptions);
  if (options.trace && !engine.trace().open(*options.trace)) {
    std::cerr << "wendrill-headless: cannot write trace " << *options.trace << '\n';
    return 2;
  }
  OffscreenTarget target;
  Renderer renderer(target.renderer());

  try {
    hooks.registerGame(engine);
    for (const std::string& name : options.switches) hooks.headlessSwitches.at(name)(engine);
    if (!engine.hasStartup(options.startup)) throw std::runtime_error("no start-up script named \"" + options.startup + "\"");
    if (options.scene) engine.scenes().redirectFirstChange(*options.scene);
    engine.runStartup(options.startup);
  } catch (const std::exception& error) {
    // A missing or malformed configuration file ends the run here, named.
    std::cerr << "wendrill-headless: " << error.what() << '\n';
    return 1;
  }

  std::multimap<long, const ScriptCommand*> byFrame;
  for (const ScriptCommand& command : script) byFrame.emplace(command.frame, &command);

  for (long frame = 0; !options.frames || frame <= *options.frames; ++frame) {
    bool quitHere = false;
    auto [first, last] = byFrame.equal_range(frame);
    for (auto it = first; it != last; ++it) {
      queueCommand(engine, *it->second);
      quitHere = quitHere || it->second->kind == ScriptCommand::Kind::quit;
    }
    const auto shots = options.screenshots.equal_range(frame);
    engine.setRenderer(shots.first != shots.second ? &renderer : nullptr);
    engine.runFrame();
    for (auto it = shots.first; it != shots.second; ++it)
      if (!target.savePng(it->second)) std::cerr << "wendrill-headless: cannot write screenshot " << it->second << '\n';
    if (quitHere) engine.device().quit();
    if (engine.device().quitRequested()) break;
  }
  // The run ends with its last frame; shutting the scene down is not part of it.
  engine.trace().finish();
  return 0;
}

}  // namespace engine
