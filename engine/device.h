#pragma once

#include "engine/log.h"
#include "engine/seeded_random.h"
#include "engine/trace.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Where the app keeps its files, what it runs on, its one random source,
// links opened outside the app, console lines and quitting.
class Device {
 public:
  struct Options {
    std::filesystem::path documentsDir;
    std::filesystem::path resourceDir;
    std::string environment = "device";  // "simulator" under --simulator
    std::string platformName;             // the app's own name, which links meant for it carry
    std::uint64_t seed = 1;
    bool openLinks = false;               // false: links are recorded, not opened
  };

  Device(Trace& trace, Log log, Options options);

  const std::filesystem::path& documentsDirectory() const { return options_.documentsDir; }
  const std::filesystem::path& resourceDirectory() const { return options_.resourceDir; }
  std::filesystem::path pathForFile(const std::string& name) const { return options_.documentsDir / name; }
  const std::string& environment() const { return options_.environment; }
  // The name of the platform the game runs on: the app's, as its identity gives it.
  const std::string& platformName() const { return options_.platformName; }

  // A whole number from min to max, both included, from the seedable source.
  int random(int min, int max);

  // Opens a web or store link outside the app with xdg-open, given the URL as
  // its one argument. Only the schemes "http", "https" and the app store's
  // "market" go out, whatever else a page or the configuration names; other
  // schemes are refused. Returns whether it went out.
  bool openURL(const std::string& url);

  void console(const std::string& text);
  void hideStatusBar() {}

  void quit();
  bool quitRequested() const { return quit_; }

 private:
  Trace& trace_;
  Log log_;
  Options options_;
  SeededRandom random_;
  bool quit_ = false;
};

}  // namespace engine
