/*
 * Opens regular files under a size limit and reads them by position, turning each refusal into a
 * status that carries its reason. The three path-based readers go through one checked routine,
 * which asks a callback for the destination, so the same checks serve an owned string and a
 * caller's buffer. Type and size are taken from the open descriptor, not from the path, so they
 * describe the very file that is then read.
 */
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

FileContents refused(FileRefusal reason, std::string why) { return {.refusal = std::move(why), .reason = reason}; }

std::string tooLargeThan(std::size_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

FileContents failed(FileRefusal reason, int error) {
  return {.refusal = std::strerror(error), .reason = reason, .error = error};
}

// Reads `count` bytes of `path` from `offset` (all there are, when it ends
// before) into the memory `place(size)` hands out, when it is a regular file
// of at most `limit` bytes; with `whole`, a file that grew past its size since
// it was opened is refused as too large.
FileContents readChecked(const std::filesystem::path& path, std::size_t limit, std::size_t offset, std::size_t count,
                         bool whole, const std::function<char*(std::size_t)>& place) {
  OpenedFile opened = openRegularFile(path, limit);
  if (!opened) return std::move(opened.status);
  const OpenFile& file = opened.file;
  const std::size_t size = opened.status.fileSize;
  // Clamps the request to the file: with 100 bytes, offset 90 and count 50 this is 10; from offset
  // 100 on it is 0, and the subtraction cannot wrap.
  const std::size_t wanted = offset < size ? std::min(size - offset, count) : 0;
  // Called once, and only after the file has passed its checks, so a refused file costs no buffer.
  // The memory must hold at least `wanted` bytes.
  char* const into = place(wanted);
  const auto filled = file.readAt(offset, {into, wanted});
  if (!filled) return failed(FileRefusal::cannotRead, errno);
  // A whole read reads one byte past the size it had, in case it grew since fstat.
  char spare = 0;
  // A short read means that the file shrank, so there is nothing to look for past its old end.
  if (whole && *filled == wanted) {
    const auto past = file.readAt(offset + wanted, {&spare, 1});
    if (!past) return failed(FileRefusal::cannotRead, errno);
    if (*past > 0) return refused(FileRefusal::tooLarge, tooLargeThan(limit));
  }
  opened.status.filled = *filled;
  return std::move(opened.status);
}

FileContents readIntoBytes(const std::filesystem::path& path, std::size_t limit, std::size_t count, bool whole) {
  std::string bytes;
  FileContents contents = readChecked(path, limit, 0, count, whole, [&bytes](std::size_t size) {
    bytes.resize(size);
    return bytes.data();
  });
  if (contents) {
    // Drops the unread tail when the file shrank after its size was taken; otherwise the string
    // would end in zero bytes.
    bytes.resize(contents.filled);
    contents.bytes = std::move(bytes);
  }
  return contents;
}

}  // namespace

OpenFile::~OpenFile() {
  if (fd_ >= 0) ::close(fd_);
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this test a self-move would close the descriptor that the object is meant to keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    // Leaving -1 behind keeps one owner for each descriptor, so it is closed once.
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::optional<std::size_t> OpenFile::readAt(std::size_t offset, std::span<char> into) const {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const ssize_t n = ::pread(fd_, into.data() + filled, into.size() - filled, off_t(offset + filled));
    // An interrupted read is repeated from the same place, as `filled` has not moved.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    filled += std::size_t(n);
  }
  return filled;
}

OpenedFile openRegularFile(const std::filesystem::path& path, std::size_t limit) {
  OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return {.status = failed(FileRefusal::cannotOpen, errno)};
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return {.status = failed(FileRefusal::cannotRead, errno)};
  // Tested before the size, since st_size is a byte length to rely on only for a regular file.
  if (!S_ISREG(info.st_mode)) return {.status = refused(FileRefusal::notRegular, "is not a regular file")};
  if (std::size_t(info.st_size) > limit) return {.status = refused(FileRefusal::tooLarge, tooLargeThan(limit))};
  return {.file = std::move(file), .status = {.fileSize = std::size_t(info.st_size)}};
}

FileContents readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  // The limit doubles as the count: an accepted file is never larger, so the request covers all of
  // it.
  return readIntoBytes(path, limit, limit, true);
}

FileContents readRegularFileStart(const std::filesystem::path& path, std::size_t limit, std::size_t count) {
  return readIntoBytes(path, limit, count, false);
}

FileContents readRegularFilePart(const std::filesystem::path& path, std::size_t limit, std::size_t offset,
                                 std::span<char> into) {
  // The size can be ignored because it never exceeds `into.size()`. `bytes` stays empty here;
  // `filled` tells how much of the buffer is valid.
  return readChecked(path, limit, offset, into.size(), false, [&into](std::size_t) { return into.data(); });
}

}  // namespace engine
