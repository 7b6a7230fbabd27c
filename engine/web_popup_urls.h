#pragma once

#include "engine/file_reading.h"
#include "engine/log.h"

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
  PageFiles(const std::filesystem::path& resourceDir, Log log);

  // Where a page's files that cannot be shown are told of.
  const Log& log() const { return log_; }

  // The file URL of a path below the resource directory.
  std::string urlOf(const std::string& relativePath) const;
  // Whether the URL is a file URL at all, inside the resource directory or not.
  static bool isFileUrl(const std::string& url);
  // The regular file that a file URL names, every link followed, when it lies
  // inside the resource directory.
  std::optional<std::filesystem::path> localFile(const std::string& url) const;
  // The same for a path: the existing regular file it resolves to, when that
  // lies inside the resource directory.
  std::optional<std::filesystem::path> inside(const std::filesystem::path& file) const;
  // The bytes of the file a URL names, read through its resolved path within
  // `limit`, or why not.
  FileContents read(const std::string& url, std::size_t limit) const;

 private:
  std::filesystem::path root_;
  Log log_;
};

}  // namespace engine
