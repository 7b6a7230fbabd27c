#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A leaderboard submission waiting for the database.
struct KeptScore {
  std::string entry;  // tells it from every other kept score, of any run
  std::string board;
  long long score = 0;
  std::string text;
};

// The file of kept scores: one JSON object a line. Every change reads the
// file, changes it and replaces it whole and durably, under a lock on its
// folder, so that two instances of the game sharing the folder lose none of
// each other's. A line that cannot be read stays as it is.
class KeptScoresFile {
 public:
  explicit KeptScoresFile(std::filesystem::path file) : file_(std::move(file)) {}

  // The scores in the file; a missing file holds none. On failure, false and why.
  bool read(std::vector<KeptScore>& scores, std::string& failure) const;
  bool add(const KeptScore& score, std::string& failure) const;
  bool remove(const std::set<std::string>& entries, std::string& failure) const;

  const std::filesystem::path& path() const { return file_; }

 private:
  // Runs `change` on the file's lines under the folder's lock and writes
  // them back when it returns true.
  bool update(const std::function<bool(std::vector<std::string>&)>& change, std::string& failure) const;

  std::filesystem::path file_;
};

// A new entry name, unlike any other run's.
std::string newKeptScoreEntry();

}  // namespace engine
