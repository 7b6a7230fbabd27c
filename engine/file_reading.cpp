#include "engine/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// Reads at most `count` bytes of `path` when it is a regular file of at most
// `limit` bytes; with `whole`, a file that grew past its size since it was
// opened is refused as too large.
FileContents readChecked(const std::filesystem::path& path, std::size_t limit, std::size_t count, bool whole) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return failed(FileRefusal::cannotOpen, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return failed(FileRefusal::cannotRead, errno);
  if (!S_ISREG(info.st_mode)) return refused(FileRefusal::notRegular, "is not a regular file");
  const std::string tooLarge = "is larger than " + std::to_string(limit) + " bytes";
  if (std::size_t(info.st_size) > limit) return refused(FileRefusal::tooLarge, tooLarge);

  FileContents contents;
  contents.fileSize = std::size_t(info.st_size);
  contents.bytes.resize(std::min(contents.fileSize, count));
  std::size_t filled = 0;
  // A whole read reads one byte past the size it had, in case it grew since fstat.
  char spare = 0;
  for (;;) {
    if (!whole && filled == contents.bytes.size()) break;
    char* const into = filled < contents.bytes.size() ? contents.bytes.data() + filled : &spare;
    const std::size_t room = filled < contents.bytes.size() ? contents.bytes.size() - filled : 1;
    const ssize_t n = ::read(file.get(), into, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(FileRefusal::cannotRead, errno);
    if (n == 0) break;
    if (into == &spare) return refused(FileRefusal::tooLarge, tooLarge);
    filled += std::size_t(n);
  }
  contents.bytes.resize(filled);
  return contents;
}

}  // namespace

FileContents readRegularFile(const std::filesystem::path& path, std::size_t limit) {
  return readChecked(path, limit, limit, true);
}

FileContents readRegularFileStart(const std::filesystem::path& path, std::size_t limit, std::size_t count) {
  return readChecked(path, limit, count, false);
}

}  // namespace engine
