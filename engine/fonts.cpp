/*
 * Turns a font name and size into an open font and measures text with it. A name becomes a
 * fontconfig pattern, then a file path, then an SDL_ttf font. Paths and fonts are remembered,
 * failures included, so a failed search is not repeated. The opened fonts belong to this object,
 * and callers must not close them.
 */
#include "engine/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace engine {

namespace {

// The fontconfig pattern that stands for a font name of the game.
std::string patternFor(const std::string& name) {
  if (name.find("Rounded") != std::string::npos) return "Comfortaa:bold";
  if (name == "Arial" || name.empty()) return "Liberation Sans";
  return name;
}

}  // namespace

Fonts::Fonts() { ready_ = TTF_WasInit() || TTF_Init() == 0; }

Fonts::~Fonts() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

std::string Fonts::pathFor(const std::string& name) {
  if (auto found = paths_.find(name); found != paths_.end()) return found->second;
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternFor(name).c_str()));
  if (pattern) {
    // Both substitutions must come before the match, which expects a completed pattern. The match
    // picks the nearest font, so an unknown name usually still yields a file.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      // The string belongs to the match, so it is copied into path before the match is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (path.empty()) std::fprintf(stderr, "wendrill: no font found for \"%s\"\n", name.c_str());
  paths_[name] = path;
  return path;
}

TTF_Font* Fonts::font(const std::string& name, int size) { return outlinedFont(name, size, 0); }

TTF_Font* Fonts::outlinedFont(const std::string& name, int size, int outlinePixels) {
  const auto key = std::make_tuple(name, size, outlinePixels);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* opened = nullptr;
  if (ready_) {
    const std::string path = pathFor(name);
    if (!path.empty()) opened = TTF_OpenFont(path.c_str(), size);
    if (!path.empty() && !opened) std::fprintf(stderr, "wendrill: cannot open font %s\n", path.c_str());
    if (opened && outlinePixels > 0) TTF_SetFontOutline(opened, outlinePixels);
  }
  // A null is stored too, which is why the destructor tests each entry.
  fonts_[key] = opened;
  return opened;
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
