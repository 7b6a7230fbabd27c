// The command line shared by the generators:
//   <tool> <manifest> <output dir> [--stamp <file>] [name ...]
// With names, only those files are made (for quick iteration).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace wendrill_tools {

struct GeneratorArgs {
  std::string manifest;
  std::filesystem::path outDir;
  std::string stamp;
  std::set<std::string> only;

  bool wants(const std::string& name) const { return only.empty() || only.count(name) != 0; }
};

inline std::optional<GeneratorArgs> parseGeneratorArgs(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <manifest> <output dir> [--stamp file] [name ...]\n", argv[0]);
    return std::nullopt;
  }
  GeneratorArgs args{argv[1], argv[2], {}, {}};
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--stamp" && i + 1 < argc)
      args.stamp = argv[++i];
    else
      args.only.insert(a);
  }
  return args;
}

}  // namespace wendrill_tools
