#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Engine;

// One line of a headless run's script: what happens on which frame.
struct ScriptCommand {
  enum class Kind { down, move, up, cancel, key, alert, screenshot, quit };
  long frame = 0;
  Kind kind = Kind::down;
  double x = 0, y = 0;  // touches, in content pixels
  int finger = 1;       // touches: the finger's id
  std::string keyName;  // key
  bool keyDown = false; // key
  int alertButton = 0;  // alert, from 1
  std::string file;     // screenshot
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses the script format: one command a line, '#' starts a comment.
//   F down|move|up|cancel|tap X Y [FINGER]    F key NAME down|up    F alert N
//   F screenshot FILE                         F quit
// "tap" becomes a down on F and an up on F + 1; FINGER is a whole number, 1
// when left out. A malformed line throws a ScriptError naming its line number.
std::vector<ScriptCommand> parseScript(const std::string& text);
// Reads and parses a script file. One that is not a regular file (a folder, a
// pipe, a device), is larger than scriptFileLimit or cannot be read throws a
// ScriptError naming it and why.
std::vector<ScriptCommand> loadScript(const std::filesystem::path& file);

// Queues a command's touch, key or alert choice as input of the next frame;
// screenshots and quitting are the runner's.
void queueInput(Engine& engine, const ScriptCommand& command);

}  // namespace engine
