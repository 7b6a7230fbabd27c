#pragma once

#include <string>

namespace engine {

// The file of the font a fontconfig pattern ("Liberation Sans",
// "Comfortaa:bold") names. The game names the families it draws with, so
// they are looked for in the font folders alone, without the system's rule
// files, whose parse costs more than all the rest of entering a level; a
// family that is not installed is left to the system's rules, which pick its
// substitute. Empty when no font is found at all.
std::string fontFileFor(const std::string& pattern);

// The two ways of finding it: in the folders, empty unless the family itself
// is there; and through the system's whole configuration.
std::string fontFileInFolders(const std::string& pattern);
std::string fontFileBySystemRules(const std::string& pattern);

}  // namespace engine
