/*
 * Turns the command line into a run of numbered frames. The option callbacks fill one struct, a
 * script adds its screenshots to the same map, and the engine is then built, started and stepped
 * until a quit or the frame limit. Refused options and scripts end the run before the engine
 * exists, while an unknown scene can only be found once the game is registered. Each frame takes
 * its scripted input, runs, gives up its sound and pictures, and is then checked for failed
 * writes.
 */
#include "engine/headless_runner.h"

#include "engine/command_line.h"
#include "engine/engine.h"
#include "engine/offscreen_target.h"
#include "engine/quoted_text.h"
#include "engine/renderer.h"
#include "engine/script.h"
#include "engine/wav_writer.h"

#include <SDL.h>

#include <iostream>
#include <map>
#include <optional>

namespace engine {

namespace {

// An empty optional means the option was not given; the run tests that before it opens a file or
// limits the frames.
struct HeadlessOptions {
  explicit HeadlessOptions(const AppIdentity& identity) : app(identity) {}

  AppOptions app;
  std::optional<std::string> scene;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> script, trace, audioOut;
  std::optional<long> frames;
  // Sorted by frame, so the last entry is the latest one due. One frame may be saved to several
  // files.
  std::multimap<long, std::string> screenshots;
  std::vector<std::string> switches;
};

// The callbacks hold `options` by reference and fill it later, so it must outlive the returned
// CommandLine.
CommandLine headlessCommandLine(HeadlessOptions& options, const GameHooks& hooks) {
  CommandLine line(options.app.identity.headlessProgram, "Plays the game with no display or sound device, frame by frame.");
  options.app.addTo(line);
  line.addOption("--scene", "NAME", "scene to enter in place of the first one",
                 [&](const std::string& v) { options.scene = nonEmpty(v, "--scene"); });
  line.addOption("--seed", "N", "seed of the random source (default 1)",
                 [&](const std::string& v) { options.seed = std::uint64_t(wholeNumber(v, "--seed")); });
  line.addOption("--script", "FILE", "touches, keys and commands by frame",
                 [&](const std::string& v) { options.script = nonEmpty(v, "--script"); });
  line.addOption("--trace", "FILE", "write the trace, JSON Lines, to FILE",
                 [&](const std::string& v) { options.trace = nonEmpty(v, "--trace"); });
  line.addOption("--audio-out", "FILE", "write the run's sound, a 22,050 Hz 16-bit WAV, to FILE",
                 [&](const std::string& v) { options.audioOut = nonEmpty(v, "--audio-out"); });
  line.addOption("--frames", "N", "stop after frame N", [&](const std::string& v) { options.frames = wholeNumber(v, "--frames"); });
  line.addRepeatableOption("--screenshot", "FRAME:FILE", "save the picture of frame FRAME to FILE (repeatable)", [&](const std::string& v) {
    // The split is at the first colon, so the file name may hold more of them: "12:a:b.png" is
    // frame 12 and file "a:b.png".
    const auto colon = v.find(':');
    if (colon == std::string::npos || colon + 1 == v.size()) throw UsageError("--screenshot needs FRAME:FILE, not " + quotedText(v));
    options.screenshots.emplace(wholeNumber(v.substr(0, colon), "--screenshot"), v.substr(colon + 1));
  });
  // The name is copied into its callback, which must not depend on this loop. Only names are
  // gathered here, as there is no engine yet to install a switch on.
  for (const auto& [name, headlessSwitch] : hooks.headlessSwitches)
    line.addSwitch(name, headlessSwitch.help, [&options, name] { options.switches.push_back(name); });
  return line;
}

void checkTrace(const Trace& trace, const std::filesystem::path& file) {
  if (trace.failed()) throw std::runtime_error("cannot write trace " + quotedText(file.string()) + ": " + trace.failure());
}

// A screenshot due after the last frame would never be taken.
void requireScreenshotsWithinRun(const HeadlessOptions& options) {
  if (!options.frames || options.screenshots.empty()) return;
  // The last entry alone decides. With --frames 100 a screenshot at frame 100 passes and one at
  // 101 is refused.
  const auto& [frame, file] = *options.screenshots.rbegin();
  if (frame > *options.frames)
    throw UsageError("screenshot " + quotedText(file) + " is due at frame " + std::to_string(frame) +
                     ", after the last frame, " + std::to_string(*options.frames) + " (--frames)");
}

void checkSound(const WavWriter& sound, const std::filesystem::path& file) {
  if (!sound.good()) throw std::runtime_error("cannot write sound " + quotedText(file.string()));
}

}  // namespace

int runHeadless(int argc, char** argv, const GameHooks& hooks) {
  prepareProcess();
  const std::string& program = hooks.identity.headlessProgram;
  HeadlessOptions options(hooks.identity);
  if (const auto status = exitBeforeRun(headlessCommandLine(options, hooks), argc, argv)) return *status;

  std::vector<ScriptCommand> script;
  EngineOptions engineOptions;
  try {
    if (options.script) script = loadScript(*options.script);
    // Merged before the check against --frames, so a late screenshot is refused wherever it came
    // from.
    for (const ScriptCommand& command : script)
      if (command.kind == ScriptCommand::Kind::screenshot) options.screenshots.emplace(command.frame, command.file);
    requireScreenshotsWithinRun(options);
    engineOptions = options.app.engineOptions();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 2;
  }

  // The seed and the sound output are set after engineOptions() has filled the whole struct, which
  // would overwrite them, and before the engine is built from it.
  engineOptions.seed = options.seed;
  if (options.audioOut) engineOptions.soundOutput = SoundOutput::mix;
  Engine engine(engineOptions);
  // Opened before the game is registered, so that the file is ready for events from registration
  // and start-up.
  if (options.trace && !engine.trace().open(*options.trace)) {
    std::cerr << program << ": cannot write trace " << quotedText(options.trace->string()) << ": "
              << engine.trace().failure() << '\n';
    return 1;
  }
  std::optional<WavWriter> sound;
  if (options.audioOut && !sound.emplace(*options.audioOut, Audio::sampleRate).good()) {
    std::cerr << program << ": cannot write sound " << quotedText(options.audioOut->string()) << '\n';
    return 2;
  }
  // Locals are destroyed in reverse order, so the renderer goes before the target it draws
  // through.
  OffscreenTarget target;
  Renderer renderer(target.renderer());

  try {
    hooks.registerGame(engine);
    for (const std::string& name : options.switches) hooks.headlessSwitches.at(name).install(engine);
    requireStartup(engine, options.app.startup);
    if (options.scene && !engine.scenes().hasScene(*options.scene))
      throw UsageError("--scene: no scene named " + quotedText(*options.scene));
  } catch (const UsageError& error) {
    // An unknown scene is a refused option and gives status 2; other exceptions from this block go
    // to the handler below and give 1.
    std::cerr << program << ": " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    // A missing or malformed configuration file ends the run here, named,
    // and the trace tells it too.
    engine.log().under(program).report(LogLevel::error, error.what());
    return 1;
  }

  // The map points into `script`, which must not change from here on. Commands of the same frame
  // keep the script's order, as a multimap inserts equal keys one after another.
  std::multimap<long, const ScriptCommand*> byFrame;
  for (const ScriptCommand& command : script) byFrame.emplace(command.frame, &command);

  try {
    if (options.scene) engine.scenes().redirectFirstChange(*options.scene);
    engine.runStartup(options.app.startup);
    for (long frame = 0;; ++frame) {
      bool quitHere = false;
      auto [first, last] = byFrame.equal_range(frame);
      for (auto it = first; it != last; ++it) {
        queueInput(engine, *it->second);
        // A quit is only remembered here, so the frame it is scripted for still runs, with its
        // sound and screenshots.
        quitHere = quitHere || it->second->kind == ScriptCommand::Kind::quit;
      }
      const auto shots = options.screenshots.equal_range(frame);
      // Chosen anew each frame: without a screenshot due the renderer is set back to null.
      engine.setRenderer(shots.first != shots.second ? &renderer : nullptr);
      engine.runFrame();
      // Taken once a frame, drawn or not, so the sound file keeps step with the frames run.
      if (sound) sound->append(engine.audio().mixFrame());
      for (auto it = shots.first; it != shots.second; ++it)
        if (!target.savePng(it->second))
          throw std::runtime_error("cannot write screenshot " + quotedText(it->second) + ": " + SDL_GetError());
      // A scripted quit goes through the device, so the one test that ends the loop covers it and
      // the game's own.
      if (quitHere) engine.device().quit();
      if (options.trace) checkTrace(engine.trace(), *options.trace);
      if (sound) checkSound(*sound, *options.audioOut);
      // The limit is tested after the frame has run: --frames 2 runs frames 0, 1 and 2.
      if (engine.device().quitRequested() || (options.frames && frame >= *options.frames)) break;
    }
    // The run ends with its last frame; shutting the scene down is not part of it.
    engine.trace().finish();
    if (options.trace) checkTrace(engine.trace(), *options.trace);
    if (sound) {
      sound->finish();
      checkSound(*sound, *options.audioOut);
    }
  } catch (const std::exception& error) {
    // A trace, sound or screenshot that cannot be written, or a configuration value
    // missing at start-up, ends the run, named.
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace engine
