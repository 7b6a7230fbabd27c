/*
 * Writes a new text into a temporary sibling, syncs it, renames it over the target and then syncs
 * the folder; a second routine recognises temporaries left behind by ended writers. Both halves
 * share one name layout, built on one side and taken apart from the right on the other, so the
 * marker and the length of the unique tail must change in both together. A failure before the
 * rename leaves the target untouched, while a failed folder sync is reported apart, because the
 * new text is then already in place.
 */
#include "engine/durable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view tempMarker = ".tmp-";
// mkostemp requires its template to end in exactly six X, which it overwrites in place.
constexpr std::size_t tempUniqueLength = 6;

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so the caller gets EIO to report and not a stale
      // value.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// 0, or the errno of the failure.
int syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but may not
// be signalled.
bool processIsAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

ReplaceResult replaceFileDurably(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path dir = file.parent_path();
  std::string pattern = (dir / ("." + file.filename().string() + std::string(tempMarker) +
                                std::to_string(::getpid()) + "-"))
                            .string();
  pattern.append(tempUniqueLength, 'X');
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');

  ReplaceResult result;
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) return {"cannot write (old value kept)", errno};
  // Keeps the first failure only, taking errno at once, before the later close or unlink can
  // change it.
  const auto failed = [&](const char* what) {
    if (!result.failure) {
      result.failure = what;
      result.error = errno;
    }
  };
  if (!writeAll(fd, text)) failed("cannot write (old value kept)");
  if (!result.failure && ::fsync(fd) != 0) failed("cannot sync (old value kept)");
  if (::close(fd) != 0) failed("cannot close (old value kept)");
  if (!result.failure && ::rename(tempName.data(), file.c_str()) != 0) failed("cannot replace (old value kept)");
  if (result.failure) {
    ::unlink(tempName.data());
    return result;
  }
  result.error = syncDirectory(dir);
  result.folderSynced = result.error == 0;
  return result;
}

bool isAbandonedTemporary(const std::string& name) {
  // ".NAME.tmp-XXXXXX" (old) or ".NAME.tmp-PID-XXXXXX".
  if (name.size() < 2 + tempMarker.size() + tempUniqueLength || name.front() != '.') return false;
  const std::string_view head = std::string_view(name).substr(0, name.size() - tempUniqueLength);
  if (head.size() >= tempMarker.size() + 1 && head.substr(head.size() - tempMarker.size()) == tempMarker) return true;
  if (head.back() != '-') return false;
  // For ".a.tmp-123-AbCdEf" the head is ".a.tmp-123-", this is ".a.tmp-123", and the digits are
  // "123".
  const std::string_view withPid = head.substr(0, head.size() - 1);
  const std::size_t marker = withPid.rfind(tempMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string_view digits = withPid.substr(marker + tempMarker.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // Zero and negative ids are turned away because kill would take them for process groups.
  if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return false;
  return !processIsAlive(pid);
}

}  // namespace engine
