#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine {

// The largest file the game reads of each kind. A real file of the kind is
// far smaller; the limits keep a wrong or hostile file from eating memory.
inline constexpr std::size_t configFileLimit = 64 * 1024;
inline constexpr std::size_t scriptFileLimit = 16 * 1024 * 1024;
inline constexpr std::size_t pageFileLimit = 1024 * 1024;
inline constexpr std::size_t pictureFileLimit = 32 * 1024 * 1024;
inline constexpr std::size_t soundFileLimit = 64 * 1024 * 1024;
inline constexpr std::size_t fontFileLimit = 32 * 1024 * 1024;

// Why a file was not read.
enum class FileRefusal { none, cannotOpen, notRegular, tooLarge, cannotRead };

// A whole file's bytes, or why it was not read.
struct FileContents {
  std::string bytes;
  std::string refusal;  // empty when the bytes were read
  FileRefusal reason = FileRefusal::none;
  int error = 0;  // the system's error number, for cannotOpen and cannotRead
  std::size_t fileSize = 0;  // the file's size when it was opened, when it was read
  std::size_t filled = 0;    // how many bytes were read

  explicit operator bool() const { return refusal.empty(); }
};

// Reads `path` whole when it is a regular file of at most `limit` bytes. It
// is opened without waiting, so a pipe in its place cannot hang the game; a
// pipe, device or folder, a larger file or a failed read is refused, with the
// reason in words ("is not a regular file", "is larger than 1048576 bytes",
// or the system's message).
FileContents readRegularFile(const std::filesystem::path& path, std::size_t limit);

// The first `count` bytes of `path` (all of it when it is shorter), refused
// as `readRegularFile` refuses; for the headers of files too large to read
// only for them.
FileContents readRegularFileStart(const std::filesystem::path& path, std::size_t limit, std::size_t count);

// Reads the bytes of `path` from `offset` straight into `into` (as many as
// there are, in `filled`), refused as `readRegularFile` refuses; for data
// kept as it is in the file, with no copy in between.
FileContents readRegularFilePart(const std::filesystem::path& path, std::size_t limit, std::size_t offset,
                                 std::span<char> into);

// A file opened for reading, closed with the object.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile();
  OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  OpenFile& operator=(OpenFile&& other) noexcept;
  int get() const { return fd_; }

  // Reads up to `into.size()` bytes from `offset` without moving the file's
  // position, so that readers of several places in it never disturb each
  // other; how many it read (fewer where the file ends), or none when a read
  // failed (errno tells why).
  std::optional<std::size_t> readAt(std::size_t offset, std::span<char> into) const;

 private:
  int fd_ = -1;
};

// A file opened as `readRegularFile` opens it, for reads as they are needed.
struct OpenedFile {
  OpenFile file;        // not open when refused
  FileContents status;  // why it was refused, else its size when it was opened

  explicit operator bool() const { return bool(status); }
};

// Opens `path` when it is a regular file of at most `limit` bytes, refused as
// `readRegularFile` refuses.
OpenedFile openRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace engine
