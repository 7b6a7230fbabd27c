#include "front_end/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace front_end {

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

// The whole content of an open file; false when a read fails.
bool readAll(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// A damaged file may hold bytes that are not UTF-8; the trace needs text.
std::string traceable(const std::string& text) {
  const nlohmann::json asJson = text;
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
  std::string text;
  const int fd = ::open((dir_ / fileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a key that was never stored gets its first value written; an
    // unreadable file is left alone.
    if (errno == ENOENT) {
      writeFile(fileName, "1");
    } else {
      complain(fileName, "cannot open", errno);
    }
    text = "1";
  } else {
    if (!readAll(fd, text)) {
      complain(fileName, "cannot read", errno);
      text = "1";
    }
    ::close(fd);
  }
  trace_.event("read", {{"key", fileName}, {"value", traceable(text)}});
  return text;
}

long long SettingsStore::loadNumber(const std::string& fileName) {
  const std::string text = loadValue(fileName);
  const char* const end = text.data() + text.size();
  long long value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return 1;
  return value;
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

}  // namespace front_end
