/*
 * Turns script text into a flat list of commands and, when a command is due, into engine input.
 * loadScript reads the file and hands its bytes to parseScript, which takes each line word by word
 * through small helpers. These throw at the first bad word, so a caller gets either the whole list
 * or an error, not a partial one. queueInput later maps one command to one queued event.
 */
#include "engine/script.h"

#include "engine/engine.h"
#include "engine/file_reading.h"
#include "engine/quoted_text.h"
#include "engine/whole_number.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

[[noreturn]] void fail(int line, const std::string& why) {
  throw ScriptError("script line " + std::to_string(line) + ": " + why);
}

// Reads the next word of a line as a number.
template <typename T>
T number(std::istringstream& in, int line, const char* what) {
  // Reading stops at the first character that cannot belong to the number. For "alert 2x" this
  // returns 2 and leaves "x" in the stream, which expectEnd then refuses.
  T value{};
  if (!(in >> value)) fail(line, std::string("expected ") + what);
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) fail(line, std::string("expected ") + what);
  }
  return value;
}

template <typename T>
T wholeNumber(const std::string& word, int line, const std::string& what) {
  if (const auto value = wholeNumberIn<T>(word)) return *value;
  fail(line, "expected " + what + ", found " + quotedText(word));
}

// Call this once all of a command's words are taken, since any word still in the stream counts as
// an error.
void expectEnd(std::istringstream& in, int line) {
  std::string extra;
  if (in >> extra) fail(line, "unexpected " + quotedText(extra));
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    ++lineNumber;
    // The cut is made before the line is split into words, so a '#' inside a file name or key name
    // ends it there.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string first;
    if (!(in >> first)) continue;

    ScriptCommand command;
    command.frame = wholeNumber<long>(first, lineNumber, "a frame number");
    std::string verb;
    if (!(in >> verb)) fail(lineNumber, "missing command");

    using Kind = ScriptCommand::Kind;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel" || verb == "tap") {
      command.x = number<double>(in, lineNumber, "X");
      command.y = number<double>(in, lineNumber, "Y");
      // With no finger given, this read fails and leaves the stream in a failed state, in which
      // expectEnd reads nothing and passes.
      if (std::string finger; in >> finger) command.finger = wholeNumber<int>(finger, lineNumber, "a finger id");
      expectEnd(in, lineNumber);
      if (verb == "tap") {
        // The up goes on the next frame, and adding 1 to the largest long would overflow.
        if (command.frame == std::numeric_limits<long>::max()) fail(lineNumber, "a tap needs the frame after it");
        command.kind = Kind::down;
        // The down is stored here and the same command, changed to an up, by the push that ends
        // the loop body. "5 tap 10 20" gives a down on 5 and an up on 6, so a later line for frame
        // 5 comes after a 6 in the list.
        commands.push_back(command);
        command.kind = Kind::up;
        command.frame += 1;
      } else {
        command.kind = verb == "down" ? Kind::down : verb == "move" ? Kind::move : verb == "up" ? Kind::up : Kind::cancel;
      }
    } else if (verb == "key") {
      std::string phase;
      if (!(in >> command.keyName >> phase)) fail(lineNumber, "expected a key name and down or up");
      if (phase != "down" && phase != "up") fail(lineNumber, "expected down or up, found " + quotedText(phase));
      expectEnd(in, lineNumber);
      command.kind = Kind::key;
      command.keyDown = phase == "down";
    } else if (verb == "alert") {
      command.kind = Kind::alert;
      command.alertButton = number<int>(in, lineNumber, "a button number");
      if (command.alertButton < 1) fail(lineNumber, "button numbers count from 1");
      expectEnd(in, lineNumber);
    } else if (verb == "screenshot") {
      command.kind = Kind::screenshot;
      if (!(in >> command.file)) fail(lineNumber, "expected a file name");
      expectEnd(in, lineNumber);
    } else if (verb == "quit") {
      command.kind = Kind::quit;
      expectEnd(in, lineNumber);
    } else {
      fail(lineNumber, "unknown command " + quotedText(verb));
    }
    commands.push_back(command);
  }
  return commands;
}

std::vector<ScriptCommand> loadScript(const std::filesystem::path& file) {
  const FileContents script = readRegularFile(file, scriptFileLimit);
  if (!script) throw ScriptError("--script " + quotedText(file.string()) + ": " + script.refusal);
  return parseScript(script.bytes);
}

void queueInput(Engine& engine, const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  const auto touch = [&](TouchPhase phase) {
    engine.input().queue(TouchEvent{phase, command.x, command.y, command.finger});
  };
  switch (command.kind) {
    case Kind::down: touch(TouchPhase::began); break;
    case Kind::move: touch(TouchPhase::moved); break;
    case Kind::up: touch(TouchPhase::ended); break;
    case Kind::cancel: touch(TouchPhase::cancelled); break;
    case Kind::key:
      engine.input().queue(KeyEvent{command.keyDown ? KeyPhase::down : KeyPhase::up, command.keyName});
      break;
    case Kind::alert: engine.input().queue(AlertChoice{command.alertButton}); break;
    case Kind::screenshot:
    case Kind::quit: break;
  }
}

}  // namespace engine
