#include "engine/fonts.h"

#include "engine/file_reading.h"
#include "engine/font_files.h"

#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <tuple>

namespace engine {

namespace {

// The fontconfig pattern that stands for a font name of the game.
std::string patternFor(const std::string& name) {
  if (name.find("Rounded") != std::string::npos) return "Comfortaa:bold";
  if (name == "Arial" || name.empty()) return "Liberation Sans";
  return name;
}

// The fonts of the process. Engines made on other threads (tools, tests)
// find and open fonts through it safely: its tables are locked. It is never
// destroyed, so no engine outlives a font it holds.
class FontStore {
 public:
  static FontStore& instance() {
    static FontStore* const store = new FontStore;
    return *store;
  }

  TTF_Font* font(const std::string& name, int size, int outlinePixels, const Log& log) {
    const std::lock_guard lock(mutex_);
    const auto key = std::make_tuple(name, size, outlinePixels);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = nullptr;
    if (ready_) {
      const std::string path = pathFor(name, log);
      if (const std::string* bytes = path.empty() ? nullptr : fileBytes(path, log))
        opened = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, size);
      if (!path.empty() && !opened) log.report(LogLevel::warning, "cannot open font " + path);
      if (opened && outlinePixels > 0) TTF_SetFontOutline(opened, outlinePixels);
    }
    fonts_[key] = opened;
    return opened;
  }

 private:
  FontStore() : ready_(TTF_WasInit() || TTF_Init() == 0) {}

  // A font file's bytes, read once: every size and outline of a font then
  // opens from memory, where FreeType's many small reads cost nothing.
  const std::string* fileBytes(const std::string& path, const Log& log) {
    if (auto found = files_.find(path); found != files_.end()) return &found->second;
    FileContents contents = readRegularFile(path, fontFileLimit);
    if (!contents) {
      log.report(LogLevel::warning, "cannot read font " + path + " (" + contents.refusal + ")");
      return nullptr;
    }
    return &files_.emplace(path, std::move(contents.bytes)).first->second;
  }

  std::string pathFor(const std::string& name, const Log& log) {
    if (auto found = paths_.find(name); found != paths_.end()) return found->second;
    const std::string path = fontFileFor(patternFor(name));
    if (path.empty()) log.report(LogLevel::warning, "no font found for \"" + name + "\"");
    paths_[name] = path;
    return path;
  }

  std::mutex mutex_;
  const bool ready_;
  std::map<std::string, std::string> paths_;
  std::map<std::string, std::string> files_;  // by path
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // by name, size and outline
};

}  // namespace

TTF_Font* Fonts::font(const std::string& name, int size) { return outlinedFont(name, size, 0); }

TTF_Font* Fonts::outlinedFont(const std::string& name, int size, int outlinePixels) {
  return FontStore::instance().font(name, size, outlinePixels, log_);
}

Point Fonts::measure(const std::string& name, int size, const std::string& text) {
  TTF_Font* f = font(name, size);
  // The estimate counts bytes, not letters: 5 bytes at size 20 give 55 by 23.
  if (!f) return {0.55 * size * double(text.size()), 1.15 * size};
  int w = 0, h = 0;
  TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {double(w), double(h)};
}

}  // namespace engine
