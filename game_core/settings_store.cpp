#include "game_core/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace game_core {

namespace {

// Temporary files are ".<key>.tmp-XXXXXX": hidden, and told apart from keys,
// which never start with a dot.
constexpr std::string_view tempMarker = ".tmp-";
constexpr std::size_t tempUniqueLength = 6;

bool isUsableKey(const std::string& fileName) {
  return !fileName.empty() && fileName.front() != '.' &&
         fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

bool isLeftover(const std::string& name) {
  const std::size_t tailLength = tempMarker.size() + tempUniqueLength;
  return name.size() > tailLength + 1 && name.front() == '.' &&
         std::string_view(name).substr(name.size() - tailLength, tempMarker.size()) == tempMarker;
}

void complain(const std::string& fileName, const char* what, int error) {
  std::fprintf(stderr, "settings: %s \"%s\": %s\n", what, fileName.c_str(), std::strerror(error));
}

void refuse(const std::string& fileName) {
  std::fprintf(stderr, "settings: refused key \"%s\": not a plain file name\n", fileName.c_str());
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The content of an open file, up to `limit` bytes and one more, which tells
// a file that is too long; false when a read fails.
bool readUpTo(int fd, std::size_t limit, std::string& text) {
  char buffer[256];
  while (text.size() <= limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// At most the first bytes of a value, with what is not UTF-8 replaced: the
// trace needs text, and a strange file must not flood it.
std::string traceable(const std::string& text) {
  const nlohmann::json asJson = text.substr(0, SettingsStore::longestValue);
  return nlohmann::json::parse(asJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
      .get<std::string>();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path documentsDir, engine::Trace& trace)
    : dir_(std::move(documentsDir)), trace_(trace) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error) {
    std::fprintf(stderr, "settings: cannot create \"%s\": %s\n", dir_.c_str(), error.message().c_str());
  }
}

std::string SettingsStore::loadValue(const std::string& fileName) {
  if (!isUsableKey(fileName)) {
    refuse(fileName);
    return "1";
  }
  const std::string text = readFile(fileName);
  trace_.event("read", {{"key", fileName}, {"value", traceable(text)}});
  return text;
}

std::string SettingsStore::readFile(const std::string& fileName) {
  // Opened without waiting, so a pipe in place of the file cannot hang the game.
  const int fd = ::open((dir_ / fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only a key that was never stored gets its first value written; an
    // unreadable file is left alone.
    if (errno == ENOENT) writeFile(fileName, "1");
    else complain(fileName, "cannot open", errno);
    return "1";
  }
  std::string text;
  struct stat info {};
  const char* unusable = nullptr;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) unusable = "is not a plain file";
  else if (info.st_size > off_t(longestValue)) unusable = "is too long for a value";
  else if (!readUpTo(fd, longestValue, text)) {
    complain(fileName, "cannot read", errno);
    text = "1";
  } else if (text.size() > longestValue) unusable = "is too long for a value";
  ::close(fd);
  if (unusable) {
    // Said once a run; the file is left as it is until the game saves the key.
    if (toldOf_.insert(fileName).second)
      std::fprintf(stderr, "settings: \"%s\" %s; it reads as 1\n", fileName.c_str(), unusable);
    return "1";
  }
  return text;
}

std::string SettingsStore::trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

long long SettingsStore::loadNumber(const std::string& fileName) { return numberIn(loadValue(fileName)); }

long long SettingsStore::numberIn(const std::string& stored) {
  const std::string text = trimmed(stored);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (stop != end || text.empty()) return 1;
  // Digits beyond what a number can hold stand for the furthest one.
  if (error == std::errc::result_out_of_range)
    return text.front() == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  return error == std::errc() ? value : 1;
}

long long SettingsStore::loadNumber(const std::string& fileName, long long lowest, long long highest) {
  return std::clamp(loadNumber(fileName), lowest, highest);
}

void SettingsStore::saveValue(const std::string& fileName, long long value) {
  if (!isUsableKey(fileName)) {
    refuse(fileName);
    return;
  }
  if (writeFile(fileName, std::to_string(value))) {
    trace_.event("write", {{"key", fileName}, {"value", value}});
  }
}

// Writes a temporary file beside the key's file, makes it durable and renames
// it over the key's file, so the key holds either its old text or the new.
bool SettingsStore::writeFile(const std::string& fileName, const std::string& text) {
  std::string pattern = (dir_ / ("." + fileName + std::string(tempMarker))).string();
  pattern.append(tempUniqueLength, 'X');
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');

  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) {
    complain(fileName, "cannot write (old value kept)", errno);
    return false;
  }
  const char* failure = nullptr;
  int error = 0;
  const auto failed = [&](const char* what) {
    if (!failure) {
      failure = what;
      error = errno;
    }
  };
  if (!writeAll(fd, text)) failed("cannot write (old value kept)");
  if (!failure && ::fsync(fd) != 0) failed("cannot sync (old value kept)");
  if (::close(fd) != 0) failed("cannot close (old value kept)");
  if (!failure && ::rename(tempName.data(), (dir_ / fileName).c_str()) != 0) {
    failed("cannot replace (old value kept)");
  }
  if (failure) {
    ::unlink(tempName.data());
    complain(fileName, failure, error);
    return false;
  }
  // The new value is in place; a failed folder sync only means a power cut
  // might still bring back the old one.
  if (!syncDirectory(dir_)) complain(fileName, "cannot sync the folder after writing", errno);
  return true;
}

void SettingsStore::removeLeftovers() {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir_, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    std::error_code entryError;
    if (!isLeftover(name) || !entries->is_regular_file(entryError)) continue;
    if (!std::filesystem::remove(entries->path(), entryError)) {
      std::fprintf(stderr, "settings: cannot remove leftover \"%s\": %s\n", name.c_str(),
                   entryError.message().c_str());
    }
  }
  if (error) {
    std::fprintf(stderr, "settings: cannot list \"%s\": %s\n", dir_.c_str(), error.message().c_str());
  }
}

}  // namespace game_core
