#include "game_core/settings_store.h"

#include "engine/durable_file.h"
#include "engine/file_reading.h"
#include "engine/quoted_text.h"

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace game_core {

namespace {

bool isUsableKey(const std::string& fileName) {
  return !fileName.empty() && fileName.front() != '.' &&
         fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void complain(const engine::Log& log, const std::string& fileName, const char* what, int error) {
  log.write(std::string(what) + " " + engine::quotedText(fileName) + ": " + std::strerror(error));
}

void refuse(const engine::Log& log, const std::string& fileName) {
  log.write("refused key " + engine::quotedText(fileName) + ": not a plain file name");
}

// 0 when the file opens for reading or is missing, else why it does not.
int unreadable(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 0 : errno;
  ::close(fd);
  return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// At most the first bytes of a value, with what is not UTF-8 replaced: the
// trace needs text, and a strange file must not flood it.
std::string traceable(const std::string& text) {
  const nlohmann::json asJson = text.substr(0, SettingsStore::longestValue);
  return nlohmann::json::parse(asJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
      .get<std::string>();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path documentsDir, engine::Trace& trace, engine::Log log)
    : dir_(std::move(documentsDir)), trace_(trace), log_(std::move(log)) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error) {
    log_.write("cannot create \"" + dir_.string() + "\": " + error.message());
  }
}

std::string SettingsStore::loadValue(const std::string& fileName) {
  if (!isUsableKey(fileName)) {
    refuse(log_, fileName);
    return "1";
  }
  const std::string text = readFile(fileName);
  trace_.event("read", {{"key", fileName}, {"value", traceable(text)}});
  return text;
}

std::string SettingsStore::readFile(const std::string& fileName) {
  const engine::FileContents contents = engine::readRegularFile(dir_ / fileName, longestValue);
  if (contents) return contents.bytes;
  using engine::FileRefusal;
  if (contents.reason == FileRefusal::cannotOpen) {
    // Only a key that was never stored gets its first value written; an
    // unreadable file is left alone.
    if (contents.error == ENOENT) writeFile(fileName, "1");
    else complain(log_, fileName, "cannot open", contents.error);
    return "1";
  }
  if (contents.reason == FileRefusal::cannotRead) {
    complain(log_, fileName, "cannot read", contents.error);
    return "1";
  }
  const char* unusable = contents.reason == FileRefusal::notRegular ? "is not a plain file" : "is too long for a value";
  // Said once a run; the file is left as it is until the game saves the key.
  if (toldOf_.insert(fileName).second)
    log_.report(engine::LogLevel::warning, "\"" + fileName + "\" " + unusable + "; it reads as 1");
  return "1";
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
    refuse(log_, fileName);
    return;
  }
  // A file that is there but cannot be read (left by a run as another user)
  // may hold a value the game could not see: it is never replaced.
  if (const int error = unreadable(dir_ / fileName)) {
    complain(log_, fileName, "refused to replace a file that cannot be read (old value kept)", error);
    return;
  }
  if (writeFile(fileName, std::to_string(value))) {
    trace_.event("write", {{"key", fileName}, {"value", value}});
  }
}

// The key's file holds either its old text or the new, whatever happens.
bool SettingsStore::writeFile(const std::string& fileName, const std::string& text) {
  const engine::ReplaceResult written = engine::replaceFileDurably(dir_ / fileName, text);
  if (!written) {
    complain(log_, fileName, written.failure, written.error);
    return false;
  }
  // A failed folder sync only means a power cut might still bring back the old value.
  if (!written.folderSynced) complain(log_, fileName, "cannot sync the folder after writing", written.error);
  return true;
}

void SettingsStore::removeLeftovers() {
  std::error_code error;
  std::filesystem::directory_iterator entries(dir_, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    std::error_code entryError;
    // A temporary file whose writer still runs is its write in progress.
    if (!engine::isAbandonedTemporary(name) || !entries->is_regular_file(entryError)) continue;
    if (!std::filesystem::remove(entries->path(), entryError)) {
      log_.write("cannot remove leftover \"" + name + "\": " + entryError.message());
    }
  }
  if (error) {
    log_.write("cannot list \"" + dir_.string() + "\": " + error.message());
  }
}

}  // namespace game_core
