/*
 * Loads a file of keys and values into a map once, in the constructor, and answers lookups from
 * that map; a file that is refused leaves no Config object behind.
 */
#include "engine/config.h"

#include "engine/file_reading.h"

#include <sstream>
#include <string_view>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  // Text of blanks alone has no first character to keep, and substr from npos would throw.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

Config::Config(std::filesystem::path file) : file_(std::move(file)) {
  const FileContents contents = readRegularFile(file_, configFileLimit);
  if (!contents) throw ConfigError(file_.string() + ": cannot be read: " + contents.refusal);
  std::istringstream in(contents.bytes);

  // Messages carry the file, the line number and at most the key: a value
  // may be a secret.
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = file_.string() + ":" + std::to_string(number) + ": ";
    // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c"; "a =" is accepted
    // with an empty value.
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) throw ConfigError(where + "expected 'key = value'");
    const std::string key(trimmed(content.substr(0, equals)));
    if (key.empty()) throw ConfigError(where + "empty key");
    // emplace keeps the value already stored and returns false, which is how a repeated key is
    // noticed.
    const auto [_, inserted] = values_.emplace(key, trimmed(content.substr(equals + 1)));
    if (!inserted) throw ConfigError(where + "duplicate key '" + key + "'");
  }
}

const std::string& Config::get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw ConfigError(file_.string() + ": no value for '" + key + "'");
  return found->second;
}

}  // namespace engine
