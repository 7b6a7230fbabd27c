#include "engine/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace engine {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileContents refused(FileRefusal reason, std::string why) { return {.refusal = std::move(why), .reason = reason}; }

FileContents failed(FileRefusal reason, int error) {
  return {.refusal = std::strerror(error), .reason = reason, .error = error};
}

// Reads up to `count` bytes of `file` from where it stands into `into`; how
// many it read, or none when a read failed (errno tells why).
std::optional<std::size_t> readUpTo(int file, char* into, std::size_t count) {
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t n = ::read(file, into + filled, count - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    filled += std::size_t(n);
  }
  return filled;
}

// Reads `count` bytes of `path` from `offset` (all there are, when it ends
// before) into the memory `place(size)` hands out, when it is a regular file
// of at most `limit` bytes; with `whole`, a file that grew past its size since
// it was opened is refused as too large.
FileContents readChecked(const std::filesystem::path& path, std::size_t limit, std::size_t offset, std::size_t count,
                         bool whole, const std::function<char*(std::size_t)>& place) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return failed(FileRefusal::cannotOpen, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return failed(FileRefusal::cannotRead, errno);
  if (!S_ISREG(info.st_mode)) return refused(FileRefusal::notRegular, "is not a regular file");
  const std::string tooLarge = "is larger than " + std::to_string(limit) + " bytes";
  if (std::size_t(info.st_size) > limit) return refused(FileRefusal::tooLarge, tooLarge);
  const std::size_t size = std::size_t(info.st_size);
  if (offset > 0 && ::lseek(file.get(), off_t(offset), SEEK_SET) < 0) return failed(FileRefusal::cannotRead, errno);

  const std::size_t wanted = offset < size ? std::min(size - offset, count) : 0;
  char* const into = place(wanted);
  const auto filled = readUpTo(file.get(), into, wanted);
  if (!filled) return failed(FileRefusal::cannotRead, errno);
  // A whole read reads one byte past the size it had, in case it grew since fstat.
  char spare = 0;
  if (whole && *filled == wanted) {
    const auto past = readUpTo(file.get(), &spare, 1);
    if (!past) return failed(FileRefusal::cannotRead, errno);
    if (*past > 0) return refused(FileRefusal::tooLarge, tooLarge);
  }
  FileContents contents;
  contents.fileSize = size;
  contents.filled = *filled;
  return contents;
}

FileContents readIntoBytes(const std::filesystem::path& path, std::size_t limit, std::size_t count, bool whole) {
  std::string bytes;
  FileContents contents = readChecked(path, limit, 0, count, whole, [&bytes](std::size_t size) {
    bytes.resize(size);
    return bytes.data();
  });
  if (contents) {
    bytes.resize(contents.filled);
    contents.bytes = std::move(bytes);
  }
  return contents;
}

}  // namespace

FileContents readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  return readIntoBytes(path, limit, limit, true);
}

FileContents readRegularFileStart(const std::filesystem::path& path, std::size_t limit, std::size_t count) {
  return readIntoBytes(path, limit, count, false);
}

FileContents readRegularFilePart(const std::filesystem::path& path, std::size_t limit, std::size_t offset,
                                 std::span<char> into) {
  return readChecked(path, limit, offset, into.size(), false, [&into](std::size_t) { return into.data(); });
}

}  // namespace engine
