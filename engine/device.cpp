#include "engine/device.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

extern char** environ;

namespace engine {

namespace {

// The web's schemes and the app store's own; a fixed list, so that neither a
// page nor the configuration can send other kinds of link to the desktop.
constexpr std::array<std::string_view, 3> linkSchemes{"http", "https", "market"};

}  // namespace

Device::Device(Trace& trace, Log log, Options options)
    : trace_(trace), log_(std::move(log)), options_(std::move(options)), random_(options_.seed) {}

int Device::random(int min, int max) { return random_.between(min, max); }

bool Device::openURL(const std::string& url) {
  const auto colon = url.find(':');
  const std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
  if (std::find(linkSchemes.begin(), linkSchemes.end(), scheme) == linkSchemes.end()) {
    log_.write("refusing to open a link of scheme \"" + scheme + "\"");
    return false;
  }
  trace_.event("link", {{"url", url}});
  if (!options_.openLinks) return true;
  // Started directly, never through a shell, so the URL cannot become a command.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    log_.write("cannot start xdg-open");
    return false;
  }
  // Reap earlier launchers without waiting for this one.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  return true;
}

void Device::console(const std::string& text) {
  std::cout << text << '\n';
  trace_.event("console", {{"text", text}});
}

void Device::quit() {
  if (quit_) return;
  quit_ = true;
  // The app ends here: what the shut-down does afterwards is not part of the run.
  trace_.event("quit");
  trace_.finish();
}

}  // namespace engine
