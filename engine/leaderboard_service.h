#pragma once

#include "engine/trace.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The leaderboard service's client. Submissions are kept in a local SQLite
// database, which the game's dashboard overlay reads back; the dashboard
// itself is built by the game through the opener hook. While another process
// holds the database locked, the service waits up to `busyWaitMs`, then keeps
// the score and stores it with the next submission or reading. A database
// that cannot be opened or written otherwise is reported once on standard
// error and the service then does nothing, so the game plays on.
class LeaderboardService {
 public:
  using DashboardOpener = std::function<void(const std::string& page)>;
  static constexpr int busyWaitMs = 250;

  LeaderboardService(Trace& trace, std::filesystem::path databaseFile);
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;
  ~LeaderboardService();

  // The product key and secret identify the game to a hosted service; they
  // are neither stored nor traced here.
  void init(const std::string& productKey, const std::string& productSecret, const std::string& displayName,
            const std::string& appId);

  void submit(const std::string& boardId, long long score, const std::string& displayText);

  void setDashboardOpener(DashboardOpener opener) { opener_ = std::move(opener); }
  void showLeaderboards(const std::string& page);

  // Boards with at least one score, in the order of their first submission.
  std::vector<std::string> boards();
  // Up to `count` best scores of a board, best first.
  std::vector<long long> bestScores(const std::string& boardId, int count, bool lowerIsBetter);

 private:
  struct Submission {
    std::string board;
    long long score;
    std::string text;
  };

  // The open database, opened and set up on first use; null once it failed
  // or while it is locked.
  sqlite3* database();
  // Stores the scores kept so far; false while the database is not usable.
  bool storeKept();
  // Handles a failed step: a lock is waited out later, anything else fails.
  void stepFailed(int result, const char* what);
  void fail(const char* what);

  Trace& trace_;
  std::filesystem::path databaseFile_;
  sqlite3* db_ = nullptr;
  bool failed_ = false;
  std::vector<Submission> kept_;
  DashboardOpener opener_;
};

}  // namespace engine
