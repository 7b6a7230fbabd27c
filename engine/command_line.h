#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// An argument that cannot be used; the message names the option and the value.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options of an executable, each with one line of help. `--help` is
// always there and prints the usage.
class CommandLine {
 public:
  CommandLine(std::string program, std::string purpose);

  // A switch takes no value; given twice it means the same as once.
  void addSwitch(std::string name, std::string help, std::function<void()> apply);
  // An option takes the next argument as its value, named `valueName` in the
  // usage. It may be given once.
  void addOption(std::string name, std::string valueName, std::string help,
                 std::function<void(const std::string&)> apply);
  // The same, given any number of times, each value applied in turn.
  void addRepeatableOption(std::string name, std::string valueName, std::string help,
                           std::function<void(const std::string&)> apply);
  // Adds `--version`, which prints the program's name and `version` on one
  // line and stops, as `--help` does.
  void addVersion(std::string version);

  // Applies the arguments in order; throws UsageError on an unknown option, a
  // missing or refused value or an option given twice. With `--help`
  // anywhere, only prints the usage on `out` and returns false; else likewise
  // with `--version` and the version.
  bool parse(int argc, char** argv, std::ostream& out) const;
  std::string usage() const;
  const std::string& program() const { return program_; }

 private:
  struct Option {
    std::string name, valueName, help;
    std::function<void(const std::string&)> apply;
    bool repeatable = false;
  };
  std::string program_, purpose_, version_;
  std::vector<Option> options_;
};

// Checks shared by the executables' options; each throws UsageError naming `option`.
// A whole number from 0 up.
long wholeNumber(const std::string& text, const std::string& option);
// A value that is not empty.
std::string nonEmpty(const std::string& text, const std::string& option);

// Parses the arguments; when the program must stop at once, the exit status:
// 0 after --help or --version, 2 after a usage error, which is told on standard error.
std::optional<int> exitBeforeRun(const CommandLine& commandLine, int argc, char** argv);

}  // namespace engine
