/*
 * Resolves a font pattern to a file path through fontconfig, first against a private configuration
 * of plain folders and then, if that yields nothing, against the system's own. Both lookups share
 * one matching routine, whose flags decide whether substitution rules apply and whether another
 * family is acceptable. If the private configuration cannot be built, its lookup comes back empty
 * and the system's answers.
 */
#include "engine/font_files.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

// fontconfig's usual font folders and their caches, and nothing else.
constexpr const char* foldersOnly = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

// Built once and kept for the process, like fontconfig's own configuration.
FcConfig* folderConfig() {
  // A failed build is remembered as null too, so it is not tried again.
  static FcConfig* const config = [] {
    FcConfig* made = FcConfigCreate();
    if (made && FcConfigParseAndLoadFromMemory(made, reinterpret_cast<const FcChar8*>(foldersOnly), FcFalse) &&
        FcConfigBuildFonts(made))
      return made;
    if (made) FcConfigDestroy(made);
    return static_cast<FcConfig*>(nullptr);
  }();
  return config;
}

bool hasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font may carry several family names, so each index is tried until fontconfig has no more.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
  return false;
}

// The best match's file; with `sameFamily`, only when it is of the family asked for.
std::string match(FcConfig* config, const std::string& text, bool withRules, bool sameFamily) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
  if (!pattern) return {};
  FcChar8* named = nullptr;
  // Copied before the substitution rules can add families to the pattern; "Comfortaa:bold" gives
  // "Comfortaa".
  const std::string family = FcPatternGetString(pattern, FC_FAMILY, 0, &named) == FcResultMatch
                                 ? reinterpret_cast<char*>(named)
                                 : "";
  std::string file;
  if (withRules) FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* found = FcFontMatch(config, pattern, &result)) {
    FcChar8* path = nullptr;
    // fontconfig returns its nearest font even when the family is absent, hence the comparison. A
    // pattern without a family, such as ":bold", never passes it.
    const bool wanted = !sameFamily || (!family.empty() && hasFamily(found, family));
    // The path belongs to `found`, so it is copied before that is destroyed.
    if (wanted && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::string fontFileInFolders(const std::string& pattern) {
  FcConfig* config = folderConfig();
  // Null must stop here, because `match` would take it for the system's current configuration.
  return config ? match(config, pattern, false, true) : std::string();
}

std::string fontFileBySystemRules(const std::string& pattern) { return match(nullptr, pattern, true, false); }

std::string fontFileFor(const std::string& pattern) {
  std::string file = fontFileInFolders(pattern);
  return file.empty() ? fontFileBySystemRules(pattern) : file;
}

}  // namespace engine
