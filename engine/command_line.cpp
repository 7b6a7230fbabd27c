/*
 * Turns an argument vector into calls of the actions registered for the options, and builds the
 * help text from the same list. Options are added first; parse then looks each argument up in that
 * list and runs its action at once, so arguments before a bad one have already taken effect when
 * the UsageError is thrown. exitBeforeRun wraps parse for an executable's start and turns its
 * outcome into an exit status, or into nothing when the program may go on.
 */
#include "engine/command_line.h"

#include "engine/quoted_text.h"
#include "engine/whole_number.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace engine {

namespace {
constexpr const char* helpOption = "--help";
constexpr const char* versionOption = "--version";

// Starts at 1 because argv[0] is the program's name. Whole arguments are compared wherever they
// stand: in "--startup --help" the second one counts as the help option, not as a value.
bool given(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] == option) return true;
  return false;
}
}

CommandLine::CommandLine(std::string program, std::string purpose)
    : program_(std::move(program)), purpose_(std::move(purpose)) {}

void CommandLine::addSwitch(std::string name, std::string help, std::function<void()> apply) {
  // The empty value name is what marks a switch for parse and usage.
  options_.push_back({std::move(name), "", std::move(help), [apply = std::move(apply)](const std::string&) { apply(); }});
}

void CommandLine::addOption(std::string name, std::string valueName, std::string help,
                            std::function<void(const std::string&)> apply) {
  options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
}

void CommandLine::addVersion(std::string version) { version_ = std::move(version); }

void CommandLine::addRepeatableOption(std::string name, std::string valueName, std::string help,
                                      std::function<void(const std::string&)> apply) {
  options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply), true});
}

bool CommandLine::parse(int argc, char** argv, std::ostream& out) const {
  if (given(argc, argv, helpOption)) {
    out << usage();
    return false;
  }
  // With no version set, --version gets no special treatment and is looked up like other
  // arguments.
  if (!version_.empty() && given(argc, argv, versionOption)) {
    out << program_ << ' ' << version_ << '\n';
    return false;
  }
  std::set<std::string> seen;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto found = std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == arg; });
    if (found == options_.end()) throw UsageError("unknown option " + quotedText(arg));
    const bool again = !seen.insert(arg).second;
    if (found->valueName.empty()) {
      if (!again) found->apply("");
      continue;
    }
    if (again && !found->repeatable) throw UsageError(arg + " is given more than once");
    if (i + 1 >= argc) throw UsageError(arg + " needs a value (" + found->valueName + ")");
    // The increment steps over the value, so the loop does not read it as an option: in
    // "--documents x --simulator" it goes from index 1 to 3.
    found->apply(argv[++i]);
  }
  return true;
}

std::string CommandLine::usage() const {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const Option& option : options_)
    lines.emplace_back(option.valueName.empty() ? option.name : option.name + " " + option.valueName, option.help);
  if (!version_.empty()) lines.emplace_back(versionOption, "show the version and exit");
  lines.emplace_back(helpOption, "show this help and exit");
  std::size_t width = 0;
  for (const auto& line : lines) width = std::max(width, line.first.size());

  std::string text = "usage: " + program_ + " [OPTION]...\n" + purpose_ + "\n\n";
  // Pads to the longest form plus two spaces: with "--version" (9) the longest, "--help" (6) is
  // followed by 5.
  for (const auto& [form, help] : lines) text += "  " + form + std::string(width - form.size() + 2, ' ') + help + "\n";
  return text;
}

long wholeNumber(const std::string& text, const std::string& option) {
  if (const auto value = wholeNumberIn<long>(text)) return *value;
  throw UsageError(option + " needs a whole number, not " + quotedText(text));
}

std::string nonEmpty(const std::string& text, const std::string& option) {
  if (text.empty()) throw UsageError(option + " needs a value, not \"\"");
  return text;
}

std::optional<int> exitBeforeRun(const CommandLine& commandLine, int argc, char** argv) {
  try {
    // The options' actions run inside parse, so a UsageError from one of them is caught here too;
    // other exceptions pass on to the caller.
    if (!commandLine.parse(argc, argv, std::cout)) return 0;
  } catch (const UsageError& error) {
    std::cerr << commandLine.program() << ": " << error.what() << "\nTry '" << commandLine.program() << " --help'.\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace engine
