#include "engine/script.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

[[noreturn]] void fail(int line, const std::string& why) {
  throw ScriptError("script line " + std::to_string(line) + ": " + why);
}

// Reads the rest of a line as a number, refusing trailing junk.
template <typename T>
T number(std::istringstream& in, int line, const char* what) {
  T value{};
  if (!(in >> value)) fail(line, std::string("expected ") + what);
  return value;
}

void expectEnd(std::istringstream& in, int line) {
  std::string extra;
  if (in >> extra) fail(line, "unexpected \"" + extra + "\"");
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    ++lineNumber;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string first;
    if (!(in >> first)) continue;

    ScriptCommand command;
    try {
      std::size_t used = 0;
      command.frame = std::stol(first, &used);
      if (used != first.size() || command.frame < 0) throw std::invalid_argument(first);
    } catch (const std::exception&) {
      fail(lineNumber, "expected a frame number, found \"" + first + "\"");
    }
    std::string verb;
    if (!(in >> verb)) fail(lineNumber, "missing command");

    using Kind = ScriptCommand::Kind;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel" || verb == "tap") {
      command.x = number<double>(in, lineNumber, "X");
      command.y = number<double>(in, lineNumber, "Y");
      expectEnd(in, lineNumber);
      if (verb == "tap") {
        command.kind = Kind::down;
        commands.push_back(command);
        command.kind = Kind::up;
        command.frame += 1;
      } else {
        command.kind = verb == "down" ? Kind::down : verb == "move" ? Kind::move : verb == "up" ? Kind::up : Kind::cancel;
      }
    } else if (verb == "key") {
      std::string phase;
      if (!(in >> command.keyName >> phase)) fail(lineNumber, "expected a key name and down or up");
      if (phase != "down" && phase != "up") fail(lineNumber, "expected down or up, found \"" + phase + "\"");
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
      fail(lineNumber, "unknown command \"" + verb + "\"");
    }
    commands.push_back(command);
  }
  return commands;
}

std::vector<ScriptCommand> loadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ScriptError("cannot read script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return parseScript(text.str());
}

}  // namespace engine
