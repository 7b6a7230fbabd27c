/*
 * Resolves references into absolute URLs and file URLs into real paths, leaving the URL syntax to
 * uriparser. A file URL passes two stages: localFile unescapes its path segment by segment, then
 * inside follows links and compares the result with root_, which has to be canonical for that
 * comparison to hold. read goes through both before it asks for any bytes.
 */
#include "engine/web_popup_urls.h"

#include <uriparser/Uri.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A parsed URI that frees itself.
class ParsedUri {
 public:
  // uriparser's ranges point into the text they were parsed from, so text_ has to live as long as
  // uri_.
  explicit ParsedUri(const std::string& text) : text_(text) {
    ok_ = uriParseSingleUriA(&uri_, text_.c_str(), nullptr) == URI_SUCCESS;
  }
  ParsedUri() = default;
  ~ParsedUri() { uriFreeUriMembersA(&uri_); }
  ParsedUri(const ParsedUri&) = delete;
  ParsedUri& operator=(const ParsedUri&) = delete;

  bool ok() const { return ok_; }
  UriUriA* get() { return &uri_; }
  const UriUriA* get() const { return &uri_; }
  void markOk() { ok_ = true; }

 private:
  std::string text_;
  UriUriA uri_{};
  bool ok_ = false;
};

// An absent component has null ends and reads as empty.
std::string rangeText(const UriTextRangeA& range) {
  if (!range.first || !range.afterLast) return "";
  return std::string(range.first, range.afterLast);
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::optional<std::string> toText(const UriUriA* uri) {
  int length = 0;
  if (uriToStringCharsRequiredA(uri, &length) != URI_SUCCESS) return std::nullopt;
  // The required length leaves out the terminating NUL, which uriToStringA counts in its limit.
  std::vector<char> text(std::size_t(length) + 1);
  if (uriToStringA(text.data(), uri, length + 1, nullptr) != URI_SUCCESS) return std::nullopt;
  return std::string(text.data());
}

// Compares whole path components, not characters: /data/res is no prefix of /data/resources/a.png.
bool startsWith(const std::filesystem::path& file, const std::filesystem::path& root) {
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end();
}

}  // namespace

std::optional<std::string> resolveUrl(const std::string& base, const std::string& reference) {
  ParsedUri baseUri(base), referenceUri(reference);
  if (!baseUri.ok() || !referenceUri.ok()) return std::nullopt;
  // Its ranges can borrow from the two parsed texts, so the result is written out while both still
  // exist.
  ParsedUri resolved;
  if (uriAddBaseUriA(resolved.get(), referenceUri.get(), baseUri.get()) != URI_SUCCESS) return std::nullopt;
  resolved.markOk();
  return toText(resolved.get());
}

PageFiles::PageFiles(const std::filesystem::path& resourceDir, Log log) : log_(std::move(log)) {
  std::error_code error;
  root_ = std::filesystem::canonical(resourceDir, error);
  // canonical fails on a missing directory; the path is then resolved as far as it exists.
  if (error) root_ = std::filesystem::weakly_canonical(std::filesystem::absolute(resourceDir, error), error);
}

std::string PageFiles::urlOf(const std::string& relativePath) const {
  const std::string file = (root_ / relativePath).lexically_normal().string();
  // The longest a file URL of this name can grow, escapes included.
  std::vector<char> url(8 + 3 * file.size() + 1);
  if (uriUnixFilenameToUriStringA(file.c_str(), url.data()) != URI_SUCCESS) return "file://" + file;
  return url.data();
}

bool PageFiles::isFileUrl(const std::string& url) {
  ParsedUri uri(url);
  return uri.ok() && lowered(rangeText(uri.get()->scheme)) == "file";
}

std::optional<std::filesystem::path> PageFiles::localFile(const std::string& url) const {
  ParsedUri uri(url);
  if (!uri.ok() || lowered(rangeText(uri.get()->scheme)) != "file") return std::nullopt;
  const std::string host = lowered(rangeText(uri.get()->hostText));
  if (!host.empty() && host != "localhost") return std::nullopt;

  std::vector<std::string> names;
  for (const UriPathSegmentA* segment = uri.get()->pathHead; segment; segment = segment->next) {
    std::string name = rangeText(segment->text);
    if (name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    // Unescaping shortens the text in place and returns its new end: a%20b goes from 5 characters
    // to 3.
    name.resize(std::size_t(uriUnescapeInPlaceA(name.data()) - name.data()));
    // A dot segment that was escaped shows only now; it is refused, as is an
    // escaped slash or NUL, which would smuggle another path in.
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
      return std::nullopt;
    names.push_back(std::move(name));
  }
  std::filesystem::path file = "/";
  // No name holds a slash, so none is absolute and replaces the path joined so far.
  for (const std::string& name : names) file /= name;
  return inside(file);
}

std::optional<std::filesystem::path> PageFiles::inside(const std::filesystem::path& file) const {
  std::error_code error;
  // Every link on the way is followed before the check, so none leads out;
  // the file must exist and be a regular one.
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  // root_ itself passes the prefix test but is refused as a directory.
  if (error || !startsWith(real, root_) || !std::filesystem::is_regular_file(real, error)) return std::nullopt;
  return real;
}

FileContents PageFiles::read(const std::string& url, std::size_t limit) const {
  const auto file = localFile(url);
  if (!file) return {.refusal = "is not a regular file inside the resource directory"};
  return readRegularFile(*file, limit);
}

}  // namespace engine
