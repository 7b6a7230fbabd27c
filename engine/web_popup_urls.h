#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A reference resolved against a base URL (RFC 3986); nothing when either
// does not parse.
std::optional<std::string> resolveUrl(const std::string& base, const std::string& reference);

// The local pages of web popups: file URLs of the files below the resource
// directory. Nothing outside it is ever read, whatever a page links to.
class PageFiles {
 public:
  explicit PageFiles(const std::filesystem::path& resourceDir);

  // The file URL of a path below the resource directory.
  std::string urlOf(const std::string& relativePath) const;
  // Whether the URL is a file URL at all, inside the resource directory or not.
  static bool isFileUrl(const std::string& url);
  // The file that a file URL names, when it lies inside the resource directory.
  std::optional<std::filesystem::path> localFile(const std::string& url) const;
  // The file itself, links followed, when it lies inside the resource directory.
  std::optional<std::filesystem::path> inside(const std::filesystem::path& file) const;
  // A file's text, when it lies inside the resource directory and can be read.
  std::optional<std::string> read(const std::string& url) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
