/*
 * Writes scores to SQLite through a queue in memory: a submission is queued, then the queue is
 * drained into the table, and each reading drains it first. The database is opened on first need,
 * and its failures are of two kinds. A lock leaves the queue as it is for a later try, while
 * another error closes the database and sets a flag that stops further use.
 */
#include "engine/leaderboard_service.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql) {
  // Stays null when the SQL cannot be compiled, so callers test the result before binding.
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the text need not outlive this call.
  // Parameter indexes count from 1.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The sequence number orders submissions without a clock.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS submissions ("
    " sequence INTEGER PRIMARY KEY AUTOINCREMENT,"
    " board TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " text TEXT NOT NULL)";

}  // namespace

LeaderboardService::LeaderboardService(Trace& trace, std::filesystem::path databaseFile)
    : trace_(trace), databaseFile_(std::move(databaseFile)) {}

LeaderboardService::~LeaderboardService() { sqlite3_close_v2(db_); }

void LeaderboardService::init([[maybe_unused]] const std::string& productKey,
                              [[maybe_unused]] const std::string& productSecret, const std::string& displayName,
                              [[maybe_unused]] const std::string& appId) {
  trace_.event("leaderboardInit", {{"displayName", displayName}});
}

void LeaderboardService::submit(const std::string& boardId, long long score, const std::string& displayText) {
  trace_.event("leaderboardSubmit", {{"board", boardId}, {"score", score}, {"text", displayText}});
  if (failed_) return;
  kept_.push_back({boardId, score, displayText});
  storeKept();
}

bool LeaderboardService::storeKept() {
  sqlite3* db = database();
  if (!db) return false;
  while (!kept_.empty()) {
    const Submission& next = kept_.front();
    // A single statement outside any open transaction commits on its own.
    const Statement insert = prepare(db, "INSERT INTO submissions (board, score, text) VALUES (?, ?, ?)");
    if (!insert) {
      stepFailed(sqlite3_errcode(db), "cannot store a score in");
      return false;
    }
    bindText(insert.get(), 1, next.board);
    sqlite3_bind_int64(insert.get(), 2, next.score);
    bindText(insert.get(), 3, next.text);
    const int result = sqlite3_step(insert.get());
    if (result != SQLITE_DONE) {
      stepFailed(result, "cannot store a score in");
      return false;
    }
    // Removed only once stored, so a failure leaves this score and those behind it queued in
    // order. The reference next points at the erased element and must not be used after this.
    kept_.erase(kept_.begin());
  }
  return true;
}

void LeaderboardService::stepFailed(int result, const char* what) {
  // The low byte holds the primary code, and extended codes add higher bits. For example, 261 is a
  // busy variant, and 261 & 0xff = 5, which is SQLITE_BUSY.
  if ((result & 0xff) != SQLITE_BUSY && (result & 0xff) != SQLITE_LOCKED) return fail(what);
  std::fprintf(stderr, "leaderboard: \"%s\" is locked by another program; %zu score(s) kept for later\n",
               databaseFile_.c_str(), kept_.size());
}

void LeaderboardService::showLeaderboards(const std::string& page) {
  trace_.event("leaderboardShow", {{"page", page}});
  if (opener_) opener_(page);
}

std::vector<std::string> LeaderboardService::boards() {
  std::vector<std::string> found;
  if (!storeKept()) return found;
  sqlite3* db = database();
  // Grouping gives each board once. Submissions to A, B, A have the smallest sequences 1 for A and
  // 2 for B, so the result is A, B.
  const Statement query = prepare(db, "SELECT board FROM submissions GROUP BY board ORDER BY MIN(sequence)");
  if (!query) {
    stepFailed(sqlite3_errcode(db), "cannot read");
    return found;
  }
  int step;
  while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
    found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0)),
                       static_cast<std::size_t>(sqlite3_column_bytes(query.get(), 0)));
  }
  if (step != SQLITE_DONE) stepFailed(step, "cannot read");
  return found;
}

std::vector<long long> LeaderboardService::bestScores(const std::string& boardId, int count, bool lowerIsBetter) {
  std::vector<long long> scores;
  // SQLite reads a negative LIMIT as no limit, so such counts are turned away first.
  if (count <= 0 || !storeKept()) return scores;
  sqlite3* db = database();
  // Equal scores come in order of submission. For scores 50, 70, 60 and a count of 2 the result is
  // 70, 60, or 50, 60 when lower is better.
  const Statement query =
      prepare(db, lowerIsBetter
                      ? "SELECT score FROM submissions WHERE board = ? ORDER BY score ASC, sequence LIMIT ?"
                      : "SELECT score FROM submissions WHERE board = ? ORDER BY score DESC, sequence LIMIT ?");
  if (!query) {
    stepFailed(sqlite3_errcode(db), "cannot read");
    return scores;
  }
  bindText(query.get(), 1, boardId);
  sqlite3_bind_int(query.get(), 2, count);
  int step;
  while ((step = sqlite3_step(query.get())) == SQLITE_ROW) scores.push_back(sqlite3_column_int64(query.get(), 0));
  if (step != SQLITE_DONE) stepFailed(step, "cannot read");
  return scores;
}

sqlite3* LeaderboardService::database() {
  if (db_ || failed_) return db_;
  std::error_code ignored;  // a folder that cannot be made shows up as a failed open
  std::filesystem::create_directories(databaseFile_.parent_path(), ignored);
  // SQLite may hand back a handle even when opening fails; fail() reads the message from it,
  // closes it and sets db_ to null, which is then returned.
  if (sqlite3_open_v2(databaseFile_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    fail("cannot open");
    return db_;
  }
  sqlite3_busy_timeout(db_, busyWaitMs);
  if (const int result = sqlite3_exec(db_, createTable, nullptr, nullptr, nullptr); result != SQLITE_OK) {
    // Unless this was a lock, fail() has already closed db_ and set it to null, and closing null
    // does nothing.
    stepFailed(result, "cannot set up");
    // A locked database is opened again next time.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  return db_;
}

// The first failure is reported; from then on the service leaves the
// database alone for the rest of the run.
void LeaderboardService::fail(const char* what) {
  std::fprintf(stderr, "leaderboard: %s \"%s\": %s; scores are not kept\n", what, databaseFile_.c_str(),
               db_ ? sqlite3_errmsg(db_) : "out of memory");
  // The message above has to be read before this. A caller may still hold a statement, and
  // sqlite3_close_v2 puts off the real close until that is finalized.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  failed_ = true;
}

}  // namespace engine
