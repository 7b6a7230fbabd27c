/*
 * Keeps scores in a text file through a single read-change-replace step, `update`, to which
 * reading, adding and removing each pass their own change function. The lock is on the folder
 * because the file itself is replaced at a write, and a lock on the old file would not hold back
 * whoever opens the new one. Changes work on raw lines, so that those that do not parse are
 * written back too.
 */
#include "engine/kept_scores.h"

#include "engine/durable_file.h"
#include "engine/file_reading.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <sstream>

namespace engine {

namespace {

constexpr std::size_t keptFileLimit = 4 * 1024 * 1024;

// The folder locked against the other writers of the file, this process's
// other thread included, until it goes out of scope.
class FolderLock {
 public:
  // A bare file name has an empty parent path, for which the current folder stands in. O_CLOEXEC
  // keeps the descriptor, and the lock with it, from a program started meanwhile.
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // Waits until the lock is free; EINTR only means that a signal broke the wait. The lock
    // belongs to this one opening of the folder, so two threads exclude each other as two
    // processes do.
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::string lineOf(const KeptScore& score) {
  const nlohmann::json line = {{"entry", score.entry}, {"board", score.board}, {"score", score.score}, {"text", score.text}};
  // Indent -1 keeps the object on one line, and JSON escapes line breaks inside strings. Bytes
  // that are not UTF-8 are replaced, where the default would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool parseLine(const std::string& line, KeptScore& score) {
  // With exceptions off, a broken line yields a value that is not an object. `score` is written
  // only after all four members have passed their type checks.
  const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  if (!parsed.is_object()) return false;
  const auto text = [&](const char* key) { return parsed.contains(key) && parsed[key].is_string(); };
  if (!text("entry") || !text("board") || !text("text") || !parsed.contains("score") ||
      !parsed["score"].is_number_integer())
    return false;
  score = {parsed["entry"], parsed["board"], parsed["score"].get<long long>(), parsed["text"]};
  return true;
}

}  // namespace

bool KeptScoresFile::update(const std::function<bool(std::vector<std::string>&)>& change, std::string& failure) const {
  const FolderLock lock(file_.parent_path());
  if (!lock.held()) {
    failure = std::strerror(errno);
    return false;
  }
  std::vector<std::string> lines;
  struct stat info {};
  // Only ENOENT counts as missing and gives an empty list. lstat does not follow links, so a link
  // to nowhere still goes to the reader.
  const bool missing = ::lstat(file_.c_str(), &info) != 0 && errno == ENOENT;
  const FileContents contents = missing ? FileContents{} : readRegularFile(file_, keptFileLimit);
  if (!contents) {
    // A file that cannot be read is left alone: it may hold scores.
    failure = contents.refusal;
    return false;
  }
  std::istringstream in(contents.bytes);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  // Nothing to write back is a success, which is how `read` ends.
  if (!change(lines)) return true;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const ReplaceResult written = replaceFileDurably(file_, text);
  if (!written) failure = std::string(written.failure) + ": " + std::strerror(written.error);
  return bool(written);
}

bool KeptScoresFile::read(std::vector<KeptScore>& scores, std::string& failure) const {
  return update(
      [&](std::vector<std::string>& lines) {
        for (const std::string& line : lines)
          if (KeptScore score; parseLine(line, score)) scores.push_back(std::move(score));
        return false;
      },
      failure);
}

bool KeptScoresFile::add(const KeptScore& score, std::string& failure) const {
  return update(
      [&](std::vector<std::string>& lines) {
        lines.push_back(lineOf(score));
        return true;
      },
      failure);
}

bool KeptScoresFile::remove(const std::set<std::string>& entries, std::string& failure) const {
  return update(
      [&](std::vector<std::string>& lines) {
        const auto before = lines.size();
        std::erase_if(lines, [&](const std::string& line) {
          KeptScore score;
          return parseLine(line, score) && entries.count(score.entry);
        });
        // An unchanged count means no entry matched, and the rewrite is spared.
        return lines.size() != before;
      },
      failure);
}

std::string newKeptScoreEntry() {
  // Not the game's random source: entries only need to differ, across runs too.
  static const std::string run = [] {
    std::random_device device;
    std::ostringstream name;
    name << std::hex << device() << device() << '-' << ::getpid();
    return name.str();
  }();
  // The run's part is made once and the counter is atomic, so threads calling together get
  // different names, ending in -1, -2 and so on.
  static std::atomic<unsigned long> counter{0};
  return run + "-" + std::to_string(++counter);
}

}  // namespace engine
