#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace engine {

// A configuration file that cannot be used: missing, malformed, or lacking a
// value the game asks for. The message names the file and the line or key,
// never a value.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Values supplied with the build, read from a file of "key = value" lines.
// Blank lines and lines starting with '#' are skipped; whitespace around the
// key and the value is dropped.
class Config {
 public:
  // Reads the whole file; throws ConfigError on the first bad line.
  explicit Config(std::filesystem::path file);

  // The value of `key`; throws ConfigError when the file has none.
  const std::string& get(const std::string& key) const;

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
