/*
 * Stores scores in an SQLite database on a worker thread, with a file of kept scores in front of
 * it. A submission goes to the file and the outbox, a nudge wakes the worker, and the worker moves
 * the outbox into the database in one transaction before it strikes the scores from the file. The
 * mutex guards the flags and lists both threads use; it is not held during database work. The
 * database handle and `loaded_` belong to the worker until it is joined. Readers see three lists
 * joined: scores stored at start, scores kept from earlier runs, and this run's submissions.
 */
#include "engine/leaderboard_service.h"

#include "engine/quoted_text.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <system_error>

namespace engine {

namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The result is empty when the statement cannot be compiled; callers then ask the connection for
// the error code.
Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its byte count, since fetching may convert the value. A null column
  // gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The low byte is the primary code, so extended codes count too: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool isLock(int result) { return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED; }

// The sequence number orders submissions without a clock. `delivered` names
// the kept scores the database holds, so that a kept score is stored once
// even when the run that stored it ended before it could forget it.
constexpr const char* createTables =
    "CREATE TABLE IF NOT EXISTS submissions ("
    " sequence INTEGER PRIMARY KEY AUTOINCREMENT,"
    " board TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " text TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS delivered (entry TEXT PRIMARY KEY) WITHOUT ROWID";

}  // namespace

LeaderboardService::LeaderboardService(Trace& trace, Log log, std::filesystem::path databaseFile)
    : trace_(trace),
      log_(std::move(log)),
      databaseFile_(std::move(databaseFile)),
      keptFile_(databaseFile_.parent_path() / keptFileName) {
  std::string failure;
  if (!keptFile_.read(keptAtStart_, failure)) reportKeptFile(failure);
  // The outbox is what still has to be stored; `keptAtStart_` goes on counting the same scores for
  // readers once the outbox is emptied.
  outbox_ = keptAtStart_;
  // Needs no lock, as the thread does not exist yet. It makes the worker's first pass load the
  // database, and the wait below lasts until that pass is over.
  nudged_ = true;
  worker_ = std::thread([this] { work(); });
  waitUntilIdle();
}

LeaderboardService::~LeaderboardService() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex; otherwise the worker could find it false and fall asleep just after the
    // notification.
    stopping_ = true;
  }
  wake_.notify_one();
  // A nudge still pending gets its pass before the worker returns. The database is closed only
  // afterwards, when no other thread can be using it.
  worker_.join();
  sqlite3_close_v2(db_);
}

void LeaderboardService::init([[maybe_unused]] const std::string& productKey,
                              [[maybe_unused]] const std::string& productSecret, const std::string& displayName,
                              [[maybe_unused]] const std::string& appId) {
  trace_.event("leaderboardInit", {{"displayName", displayName}});
}

KeptScore LeaderboardService::keep(const std::string& boardId, long long score, const std::string& displayText) {
  KeptScore kept{newKeptScoreEntry(), boardId, score, displayText};
  std::string failure;
  // The file comes first, so a run that ends right after this leaves the score for the next one.
  // If the write fails, the score still enters the outbox and can be stored in this run.
  if (!keptFile_.add(kept, failure)) reportKeptFile(failure);
  const std::lock_guard lock(mutex_);
  outbox_.push_back(kept);
  return kept;
}

void LeaderboardService::keepForSubmission(const std::string& boardId, long long score, const std::string& displayText) {
  announced_.push_back(keep(boardId, score, displayText));
}

void LeaderboardService::submit(const std::string& boardId, long long score, const std::string& displayText) {
  trace_.event("leaderboardSubmit", {{"board", boardId}, {"score", score}, {"text", displayText}});
  // Each submission uses up one matching announcement, so an announced score is not kept twice,
  // while two equal announcements answer two submissions.
  const auto announced = std::find_if(announced_.begin(), announced_.end(), [&](const KeptScore& kept) {
    return kept.board == boardId && kept.score == score && kept.text == displayText;
  });
  if (announced != announced_.end()) announced_.erase(announced);
  else keep(boardId, score, displayText);
  {
    const std::lock_guard lock(mutex_);
    // Counted at once, whether or not the database has taken the score yet.
    submitted_.push_back({boardId, score});
  }
  nudge();
}

void LeaderboardService::showLeaderboards(const std::string& page) {
  trace_.event("leaderboardShow", {{"page", page}});
  // Opening the dashboard is a chance to store what is kept.
  nudge();
  if (opener_) opener_(page);
}

std::vector<LeaderboardService::Score> LeaderboardService::allScores() const {
  const std::lock_guard lock(mutex_);
  // Oldest first, an order that `boards` and `bestScores` pass on. No score is counted twice,
  // because `stored_` is read before the outbox is written to the database.
  std::vector<Score> scores = stored_;
  for (const KeptScore& kept : keptAtStart_) scores.push_back({kept.board, kept.score});
  scores.insert(scores.end(), submitted_.begin(), submitted_.end());
  return scores;
}

std::vector<std::string> LeaderboardService::boards() const {
  std::vector<std::string> found;
  for (const Score& score : allScores())
    if (std::find(found.begin(), found.end(), score.board) == found.end()) found.push_back(score.board);
  return found;
}

std::vector<long long> LeaderboardService::bestScores(const std::string& boardId, int count, bool lowerIsBetter) const {
  std::vector<long long> scores;
  for (const Score& score : allScores())
    if (score.board == boardId) scores.push_back(score.score);
  // Stable, so equal scores keep the order they came in.
  std::stable_sort(scores.begin(), scores.end(),
                   [&](long long a, long long b) { return lowerIsBetter ? a < b : a > b; });
  // A negative count gives an empty list. From 30, 10, 20 a count of 2 gives 30, 20, or 10, 20
  // when lower is better.
  if (scores.size() > std::size_t(std::max(count, 0))) scores.resize(std::size_t(std::max(count, 0)));
  return scores;
}

void LeaderboardService::nudge() {
  {
    const std::lock_guard lock(mutex_);
    // A flag and not a count: several nudges during one pass lead to a single further pass.
    nudged_ = true;
  }
  wake_.notify_one();
}

void LeaderboardService::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  // `nudged_` covers the time before the worker wakes, `working_` the pass itself.
  idle_.wait(lock, [&] { return !nudged_ && !working_; });
}

void LeaderboardService::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return nudged_ || stopping_; });
    // Stopping counts only when no nudge is pending.
    if (!nudged_) return;
    // Cleared before the pass, so that a nudge arriving during it is not lost.
    nudged_ = false;
    working_ = true;
    lock.unlock();
    workOnce();
    lock.lock();
    working_ = false;
    idle_.notify_all();
  }
}

void LeaderboardService::workOnce() {
  if (!loaded_ && !db_) {
    // Nothing stored and nothing kept: the database is made at the first submission.
    std::error_code error;
    const bool nothingKept = [&] {
      const std::lock_guard lock(mutex_);
      return outbox_.empty();
    }();
    // If the test for the file itself fails, the database is opened after all and the cause shows
    // up there.
    if (nothingKept && !std::filesystem::exists(databaseFile_, error) && !error) {
      loaded_ = true;
      return;
    }
  }
  sqlite3* db = database();
  // Loading must come before storing: rows written first would be read back into `stored_` and
  // counted again beside `submitted_` or `keptAtStart_`. A failed load ends the pass and leaves
  // the outbox as it is.
  if (!db || (!loaded_ && !loadStored(db))) return;
  storeKept(db);
}

bool LeaderboardService::loadStored(sqlite3* db) {
  std::vector<Score> stored;
  const Statement query = prepare(db, "SELECT board, score FROM submissions ORDER BY sequence");
  if (!query) return stepFailed(sqlite3_errcode(db), "cannot read");
  int step;
  while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
    stored.push_back({columnText(query.get(), 0), sqlite3_column_int64(query.get(), 1)});
  // Any end but SQLITE_DONE means rows are missing, so the partial list is dropped.
  if (step != SQLITE_DONE) return stepFailed(step, "cannot read");

  // Kept scores that a run stored but could not forget before it ended.
  std::set<std::string> alreadyStored;
  const Statement lookUp = prepare(db, "SELECT 1 FROM delivered WHERE entry = ?");
  if (!lookUp) return stepFailed(sqlite3_errcode(db), "cannot read");
  std::vector<KeptScore> kept;
  {
    const std::lock_guard lock(mutex_);
    kept = keptAtStart_;
  }
  for (const KeptScore& score : kept) {
    // A statement that has been stepped must be reset before it takes a new value.
    sqlite3_reset(lookUp.get());
    bindText(lookUp.get(), 1, score.entry);
    step = sqlite3_step(lookUp.get());
    if (step == SQLITE_ROW) alreadyStored.insert(score.entry);
    else if (step != SQLITE_DONE) return stepFailed(step, "cannot read");
  }

  // Both lists change under one lock, so a reader cannot meet a score in both. A score found in
  // `delivered` is among the rows just read and leaves `keptAtStart_`, but stays in the outbox
  // until `storeKept` strikes it from the file.
  const std::lock_guard lock(mutex_);
  stored_ = std::move(stored);
  std::erase_if(keptAtStart_, [&](const KeptScore& score) { return alreadyStored.count(score.entry) != 0; });
  loaded_ = true;
  return true;
}

void LeaderboardService::storeKept(sqlite3* db) {
  std::vector<KeptScore> batch;
  {
    const std::lock_guard lock(mutex_);
    // Works on a copy, so the game can go on submitting during the transaction.
    batch = outbox_;
  }
  if (batch.empty()) return;

  // One transaction: each score and the note that it is stored go in
  // together, and a score another run stored already is left out.
  const auto abandon = [&](int result) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    stepFailed(result, "cannot store a score in");
  };
  // IMMEDIATE takes the write lock now, so a database in use elsewhere is found out before any row
  // is written.
  if (const int begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); begun != SQLITE_OK)
    return abandon(begun);
  const Statement note = prepare(db, "INSERT OR IGNORE INTO delivered (entry) VALUES (?)");
  const Statement insert = prepare(db, "INSERT INTO submissions (board, score, text) VALUES (?, ?, ?)");
  if (!note || !insert) return abandon(sqlite3_errcode(db));
  for (const KeptScore& score : batch) {
    sqlite3_reset(note.get());
    bindText(note.get(), 1, score.entry);
    if (const int noted = sqlite3_step(note.get()); noted != SQLITE_DONE) return abandon(noted);
    // No change means the entry was already noted, so its score is in the database and the insert
    // is skipped.
    if (sqlite3_changes(db) == 0) continue;
    sqlite3_reset(insert.get());
    bindText(insert.get(), 1, score.board);
    sqlite3_bind_int64(insert.get(), 2, score.score);
    bindText(insert.get(), 3, score.text);
    if (const int inserted = sqlite3_step(insert.get()); inserted != SQLITE_DONE) return abandon(inserted);
  }
  if (const int committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); committed != SQLITE_OK)
    return abandon(committed);

  std::set<std::string> stored;
  // Skipped scores are included, since the database holds them too.
  for (const KeptScore& score : batch) stored.insert(score.entry);
  {
    const std::lock_guard lock(mutex_);
    // Erased by entry and not cleared, as new scores may have arrived since the copy.
    std::erase_if(outbox_, [&](const KeptScore& score) { return stored.count(score.entry) != 0; });
  }
  std::string failure;
  // Only after the commit. If the run ends before this, the entry stays in the file and
  // `delivered` keeps it from being stored twice.
  if (!keptFile_.remove(stored, failure)) reportKeptFile(failure);
}

bool LeaderboardService::stepFailed(int result, const char* what) {
  // A lock passes, so it is only logged and the next nudge tries again; any other result goes to
  // `fail`, which is final. Takes the mutex further down, so callers must not hold it.
  if (!isLock(result)) {
    fail(what);
    return false;
  }
  std::size_t kept;
  {
    const std::lock_guard lock(mutex_);
    kept = outbox_.size();
  }
  log_.write(quotedText(databaseFile_.string()) + " is locked by another program; " + std::to_string(kept) +
             " score(s) kept for later");
  return false;
}

sqlite3* LeaderboardService::database() {
  if (db_ || failed_) return db_;
  std::error_code ignored;  // a folder that cannot be made shows up as a failed open
  std::filesystem::create_directories(databaseFile_.parent_path(), ignored);
  // On failure SQLite usually still sets the handle, which `fail` needs for the message and has to
  // close.
  if (sqlite3_open_v2(databaseFile_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    fail("cannot open");
    return db_;
  }
  sqlite3_busy_timeout(db_, busyWaitMs);
  if (const int result = sqlite3_exec(db_, createTables, nullptr, nullptr, nullptr); result != SQLITE_OK) {
    // When the failure is not a lock, `fail` has already closed the handle and set it to null;
    // closing null again does nothing.
    stepFailed(result, "cannot set up");
    // A locked database is opened again next time.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  return db_;
}

// The first failure is reported; from then on the service leaves the
// database alone for the rest of the run, and the scores stay kept.
void LeaderboardService::fail(const char* what) {
  if (failed_) return;
  // The message belongs to the connection, so it is read before the close.
  log_.write(std::string(what) + " " + quotedText(databaseFile_.string()) + ": " +
             (db_ ? sqlite3_errmsg(db_) : "out of memory") + "; scores are kept for a later run");
  sqlite3_close_v2(db_);
  db_ = nullptr;
  failed_ = true;
}

void LeaderboardService::reportKeptFile(const std::string& failure) {
  // Both threads come here, and the flag keeps it to one message a run. Callers must not hold the
  // mutex.
  const std::lock_guard lock(mutex_);
  if (keptFileFailed_) return;
  keptFileFailed_ = true;
  log_.write("cannot keep scores in " + quotedText(keptFile_.path().string()) + ": " + failure);
}

}  // namespace engine
