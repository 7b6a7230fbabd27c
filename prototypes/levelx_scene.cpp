#include "prototypes/levelx_scene.h"

#include "engine/engine.h"

#include <string>

namespace prototypes {

namespace {

// "ad", any one character, then "html", anywhere in the URL.
bool namesTheAdPage(const std::string& url) {
  for (std::size_t at = 0; at + 7 <= url.size(); ++at)
    if (url.compare(at, 2, "ad") == 0 && url.compare(at + 3, 4, "html") == 0) return true;
  return false;
}

// Takes out every occurrence of the platform's own link prefix: its name and a colon.
std::string withoutPlatformPrefix(std::string url, const std::string& platformName) {
  if (platformName.empty()) return url;
  const std::string prefix = platformName + ":";
  for (auto at = url.find(prefix); at != std::string::npos; at = url.find(prefix, at)) url.erase(at, prefix.size());
  return url;
}

}  // namespace

engine::GroupPtr LevelxScene::newScene() {
  // The scene adds no bodies.
  engine_.physics().start();
  engine_.physics().pause();
  engine_.physics().setGravity(0, 12);
  engine_.popups().show({.left = 0,
                         .top = 280,
                         .width = 320,
                         .height = 48,
                         .page = "ad.html",
                         .hasBackground = false,
                         .urlRequest = [this](const engine::UrlRequestEvent& event) { return showAd(event); }});
  return engine_.display().newGroup();
}

bool LevelxScene::showAd(const engine::UrlRequestEvent& event) {
  engine::Device& device = engine_.device();
  device.console("url" + event.url);
  if (namesTheAdPage(event.url)) {
    device.console("loading an ad");
    return true;
  }
  device.openURL(withoutPlatformPrefix(event.url, device.platformName()));
  return false;
}

// The popup asks this scene about its links; it closes with the visit that showed it.
void LevelxScene::unloadMe() { engine_.physics().stop(); }

}  // namespace prototypes
