#pragma once

#include "engine/kept_scores.h"
#include "engine/log.h"
#include "engine/trace.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

// The leaderboard service's client. Submissions are stored in a local SQLite
// database, which the game's dashboard overlay reads back; the dashboard
// itself is built by the game through the opener hook.
//
// The database is worked on by a thread of its own, in the order of the
// submissions, so no frame waits for it. Every submission is first written
// to the kept-scores file beside the database (whole, like a settings file)
// and leaves it once the database holds it, so a score survives a lock held
// by another program, a kill or the end of the process: it is stored at the
// next submission, the next opening of the dashboard or the next start. The
// database remembers which kept scores it holds, so none is stored twice.
// A database that cannot be opened or written otherwise is reported once on
// standard error and left alone for the rest of the run.
class LeaderboardService {
 public:
  using DashboardOpener = std::function<void(const std::string& page)>;
  // How long the database thread waits for another program's lock before it
  // keeps its scores for the next chance.
  static constexpr int busyWaitMs = 250;
  static constexpr const char* keptFileName = "keptScores.txt";

  // Starts the database thread and waits for its first look at the database:
  // the scores stored so far, and those kept by earlier runs.
  LeaderboardService(Trace& trace, Log log, std::filesystem::path databaseFile);
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;
  // Finishes the work asked for; what the database would not take stays kept.
  ~LeaderboardService();

  // The product key and secret identify the game to a hosted service; they
  // are neither stored nor traced here.
  void init(const std::string& productKey, const std::string& productSecret, const std::string& displayName,
            const std::string& appId);

  // Keeps a score before the game stores the best that it is, so that a kill
  // between the two still lets the next start submit it; the submit() of the
  // same score that follows sends this one.
  void keepForSubmission(const std::string& boardId, long long score, const std::string& displayText);
  void submit(const std::string& boardId, long long score, const std::string& displayText);

  void setDashboardOpener(DashboardOpener opener) { opener_ = std::move(opener); }
  void showLeaderboards(const std::string& page);

  // Boards with at least one score, in the order of their first submission:
  // the scores stored before this run, then those kept, then this run's.
  std::vector<std::string> boards() const;
  // Up to `count` best scores of a board, best first.
  std::vector<long long> bestScores(const std::string& boardId, int count, bool lowerIsBetter) const;

  // Waits until the database thread has done all it was asked so far.
  void waitUntilIdle();

 private:
  struct Score {
    std::string board;
    long long score;
  };

  KeptScore keep(const std::string& boardId, long long score, const std::string& displayText);
  void nudge();
  void work();
  void workOnce();
  // Reads what the database holds, once; false while it cannot.
  bool loadStored(sqlite3* db);
  void storeKept(sqlite3* db);
  sqlite3* database();
  // Tells of a failed step: a lock is waited out at the next chance, anything
  // else fails the database for the run. Returns false.
  bool stepFailed(int result, const char* what);
  void fail(const char* what);
  void reportKeptFile(const std::string& failure);
  std::vector<Score> allScores() const;

  Trace& trace_;
  const Log log_;  // written to from both threads
  const std::filesystem::path databaseFile_;
  const KeptScoresFile keptFile_;
  DashboardOpener opener_;
  std::vector<KeptScore> announced_;  // kept ahead of their submit()

  // Shared with the database thread.
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  bool nudged_ = false, working_ = false, stopping_ = false;
  std::vector<KeptScore> outbox_;       // kept, not yet known to be stored
  std::vector<Score> stored_;           // in the database when first read
  std::vector<KeptScore> keptAtStart_;  // kept by earlier runs, not stored then
  std::vector<Score> submitted_;        // this run's
  bool keptFileFailed_ = false;         // told once

  // The database thread's own.
  sqlite3* db_ = nullptr;
  bool failed_ = false, loaded_ = false;
  std::thread worker_;
};

}  // namespace engine
