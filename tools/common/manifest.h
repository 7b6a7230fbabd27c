// Reader of assets/manifest.txt, shared by the two generators (header only).
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wendrill_tools {

// Turns a text list of assets into entries, one per line that holds any words, in file order. The
// first word is the kind, which decides the fields read next; the words left over become the tags
// that hasTag searches. Fields belonging to another kind keep their zero or empty defaults, so
// check kind before using them.
struct ManifestEntry {
  std::string kind;  // "image", "sound" or "page"
  std::string name;  // file name below the resource directory
  int width = 0, height = 0;          // image
  int rate = 0;                       // sound
  double minSeconds = 0, maxSeconds = 0;  // sound
  std::string source;                 // page
  std::vector<std::string> tags;

  bool hasTag(const std::string& t) const {
    for (auto& x : tags)
      if (x == t) return true;
    return false;
  }
};

inline std::vector<ManifestEntry> readManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open manifest " + path);
  std::vector<ManifestEntry> out;
  std::string line;
  while (std::getline(in, line)) {
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    ManifestEntry e;
    // Cutting at '#' can leave a line without words; it is skipped here, before the kind check
    // below could throw.
    if (!(ls >> e.kind)) continue;
    ls >> e.name;
    if (e.kind == "image") {
      ls >> e.width >> e.height;
    } else if (e.kind == "sound") {
      ls >> e.rate >> e.minSeconds >> e.maxSeconds;
    } else if (e.kind == "page") {
      ls >> e.source;
    } else {
      throw std::runtime_error("unknown manifest kind: " + e.kind);
    }
    std::string t;
    while (ls >> t) e.tags.push_back(t);
    out.push_back(e);
  }
  return out;
}

}  // namespace wendrill_tools
