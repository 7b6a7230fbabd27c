/*
 * Exercises the configuration file, the leaderboard store, the ad service and the link opener
 * through their public calls. Results are read from return values, from events a Trace keeps in
 * memory and from stderr captured around the calls. In the leaderboard tests, scores go to a
 * database that may be unusable or locked by a second SQLite connection, wait in a kept list when
 * they cannot be stored, and are picked up by a later service on the same path. Ending one service
 * and creating another stands for a restart of the game, so the block scopes there matter.
 */
#include "support/temp_folder.h"
#include "engine/ad_service.h"
#include "engine/config.h"
#include "engine/device.h"
#include "engine/leaderboard_service.h"
#include "game_core/config_keys.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;


// The temporary stream is closed at the end of its statement, so the text is on disk before the
// path is returned. Binary mode keeps "\r\n" as written on every platform.
fs::path writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string allEvents(const Trace& trace) {
  std::string text;
  for (const auto& event : trace.events()) text += event.dump() + "\n";
  return text;
}

// Lets a test compare the complete set of keys, so that an unexpected extra key fails it too.
template <typename Json>
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Configuration file

TEST(ConfigTest, ReadsTrimmedValuesAndSkipsCommentsAndBlankLines) {
  TempFolder temp{"services"};
  // The first '=' splits a line, so the link keeps the '=' at its end. A '#' inside a value, as in
  // "a#b", does not start a comment, and the "\r" of a Windows line ending is trimmed with the
  // other white space.
  const Config config(writeFile(temp.path() / "game.conf",
                                "# comment\n"
                                "\n"
                                "   \t\n"
                                "  banner_ad_unit_id\t=  ca-app-pub-1/2  \n"
                                "link = market://details?id=\n"
                                "empty =\n"
                                "page=https://host/a#b\r\n"));
  EXPECT_EQ(config.get("banner_ad_unit_id"), "ca-app-pub-1/2");
  EXPECT_EQ(config.get("link"), "market://details?id=");
  EXPECT_EQ(config.get("empty"), "");
  EXPECT_EQ(config.get("page"), "https://host/a#b");
}

TEST(ConfigTest, ShippedFileHasEveryValueTheGameReads) {
  const Config config(fs::path(WENDRILL_SOURCE_DIR) / "config" / "wendrill.conf");
  // The loop goes on after a failure, so one run names each key that the shipped file lacks.
  for (const char* key : game_core::configKeys) EXPECT_NO_THROW(config.get(key)) << key;
}

// The message of the ConfigError that `action` throws.
template <typename Action>
std::string configError(Action action) {
  try {
    action();
  } catch (const ConfigError& error) {
    return error.what();
  }
  // Contains neither a path nor a key, so the callers' HasSubstr checks fail when nothing was
  // thrown. Exceptions of other types pass through and fail the test.
  return "(no error)";
}

TEST(ConfigTest, MalformedLineIsAnErrorNamingFileAndLineButNotTheValue) {
  // Comments and blank lines count towards the line number: in the first case the bad line follows
  // an entry and a comment and is reported as 3. A duplicate is reported at its second appearance.
  const struct {
    const char* what;
    std::string text;
    const char* where;
  } cases[] = {
      {"no '='", "a = 1\n# note\nsecretvalue42\n", ":3:"},
      {"empty key", "\n = secretvalue42\n", ":2:"},
      {"duplicate key", "a = secretvalue42\na = secretvalue42\n", ":2:"},
  };
  TempFolder temp{"services"};
  for (const auto& c : cases) {
    const fs::path file = writeFile(temp.path() / "bad.conf", c.text);
    // The braces matter: with parentheses, Config(file); would declare a new variable called file
    // instead of reading the file.
    const std::string message = configError([&] { Config{file}; });
    EXPECT_THAT(message, HasSubstr(file.string() + c.where)) << c.what;
    EXPECT_THAT(message, Not(HasSubstr("secretvalue42"))) << c.what;
  }
}

TEST(ConfigTest, MissingFileAndMissingKeyAreErrorsNamingThem) {
  TempFolder temp{"services"};
  const fs::path missing = temp.path() / "absent.conf";
  EXPECT_THAT(configError([&] { Config{missing}; }), HasSubstr(missing.string()));

  const fs::path file = writeFile(temp.path() / "game.conf", "a = 1\n");
  const Config config(file);
  // A missing key shows up when it is asked for; the constructor above accepts the file without
  // it.
  const std::string message = configError([&] { config.get("house_ad_domain"); });
  EXPECT_THAT(message, HasSubstr(file.string()));
  EXPECT_THAT(message, HasSubstr("house_ad_domain"));
}

// Leaderboard service

class LeaderboardTest : public ::testing::Test {
 protected:
  LeaderboardTest() { trace.keepInMemory(true); }
  void expectTheNextStartsHoldOnly(const fs::path& database, int score);

  // The services in the tests are locals of the test bodies, so they end before the folder, trace
  // and log they were built with.
  TempFolder temp{"services"};
  Trace trace;
  const Log log{"leaderboard"};
};

TEST_F(LeaderboardTest, SubmissionsAreStoredAndRankedEitherWay) {
  // Nothing here creates the "saves" folder, so the service has to.
  const fs::path database = temp.path() / "saves" / "leaderboard.sqlite";
  {
    // The block ends this service, so that the one opened after it can know the scores from the
    // database alone.
    LeaderboardService service(trace, log, database);
    service.submit("814436", 30, "");
    service.submit("102", 7, "seven");
    service.submit("814436", 10, "");
    service.submit("814436", 20, "");
    service.submit("814436", 10, "");
    // This run's scores count at once, stored or not yet.
    EXPECT_THAT(service.boards(), ElementsAre("814436", "102"));
    EXPECT_THAT(service.bestScores("814436", 2, false), ElementsAre(30, 20));
  }
  LeaderboardService reopened(trace, log, database);
  // "814436" stays first although "102" sorts lower, so the boards are not simply in ascending
  // order.
  EXPECT_THAT(reopened.boards(), ElementsAre("814436", "102"));
  EXPECT_THAT(reopened.bestScores("814436", 2, false), ElementsAre(30, 20));
  // A limit above the number of scores gives all of them, lowest first here, and the 10 submitted
  // twice is listed twice.
  EXPECT_THAT(reopened.bestScores("814436", 10, true), ElementsAre(10, 10, 20, 30));
  EXPECT_TRUE(reopened.bestScores("unknown", 5, false).empty());

  // One event for each of the five submissions: opening a service and reading scores add none.
  ASSERT_EQ(trace.events().size(), 5u);
  EXPECT_EQ(trace.events()[1]["ev"], "leaderboardSubmit");
  EXPECT_EQ(trace.events()[1]["board"], "102");
  EXPECT_EQ(trace.events()[1]["score"], 7);
  EXPECT_EQ(trace.events()[1]["text"], "seven");
}

TEST_F(LeaderboardTest, UnusableDatabaseIsReportedOnceAndTheGameGoesOn) {
  // A plain file stands where the database's folder should be, so no database can be opened or
  // created below it.
  const fs::path blocker = writeFile(temp.path() / "not-a-folder", "x");
  ::testing::internal::CaptureStderr();
  LeaderboardService service(trace, log, blocker / "leaderboard.sqlite");
  service.submit("814436", 30, "");
  // Storing goes on after submit() returns, so the capture must not end before the service is
  // idle, or the report could land in the second capture.
  service.waitUntilIdle();
  const std::string first = ::testing::internal::GetCapturedStderr();
  ::testing::internal::CaptureStderr();
  service.submit("814436", 40, "");
  service.showLeaderboards("leaderboards");
  service.waitUntilIdle();
  const std::string again = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(first, HasSubstr("leaderboard.sqlite"));
  EXPECT_THAT(first, HasSubstr(LeaderboardService::keptFileName));
  EXPECT_EQ(again, "") << "told once";
  // Two submissions and one request to show the leaderboards.
  EXPECT_EQ(trace.events().size(), 3u) << "submissions are still traced";
}

// Another program holding the database locked, as a second connection.
class Locker {
 public:
  // sqlite3_open creates a database that does not exist yet, so a Locker can also be made before
  // the first service on that path. The exclusive transaction keeps other connections from writing
  // until release().
  explicit Locker(const fs::path& database) {
    sqlite3_open(database.c_str(), &db_);
    sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  }
  ~Locker() { release(); }
  // Runs a second time from the destructor after an explicit call. The null pointer then skips the
  // COMMIT, and closing a null handle does nothing in SQLite.
  void release() {
    if (db_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A missing file and an empty one both give "", so callers cannot tell them apart.
std::string keptLines(const fs::path& folder) {
  std::ifstream in(folder / LeaderboardService::keptFileName);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The next start stores the kept score and empties the kept list, and the
// start after it finds that one score, stored once.
void LeaderboardTest::expectTheNextStartsHoldOnly(const fs::path& database, int score) {
  {
    LeaderboardService nextStart(trace, log, database);
    EXPECT_THAT(nextStart.bestScores("814436", 5, false), ElementsAre(score));
  }
  // Read after the block, when the service that had to empty the list is gone.
  EXPECT_EQ(keptLines(temp.path()), "");
  LeaderboardService later(trace, log, database);
  // A score stored a second time would appear here twice and break the match with a single
  // element.
  EXPECT_THAT(later.bestScores("814436", 5, false), ElementsAre(score));
}

TEST_F(LeaderboardTest, NothingTheGameAsksWaitsWhileAnotherProgramHoldsTheDatabase) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  LeaderboardService service(trace, log, database);
  service.submit("814436", 10, "");
  service.waitUntilIdle();
  Locker locker(database);
  ::testing::internal::CaptureStderr();
  // Gives the time a single call took, on a clock that is not affected by changes of the system
  // time.
  const auto slowest = [&](auto&& call) {
    const auto before = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - before;
  };
  // Four fifths of the time the service waits for a lock: a call that sat through that wait itself
  // would exceed the limit.
  const auto limit = std::chrono::milliseconds(LeaderboardService::busyWaitMs * 4 / 5);
  EXPECT_LT(slowest([&] { service.submit("814436", 30, ""); }), limit);
  EXPECT_LT(slowest([&] { service.showLeaderboards("leaderboards"); }), limit);
  // 30 was submitted under the lock and cannot be in the database yet, so it has to come from what
  // this run remembers.
  EXPECT_LT(slowest([&] { EXPECT_THAT(service.bestScores("814436", 5, false), ElementsAre(30, 10)); }), limit);
  // The attempt to store has to give up before the message about keeping the score is certain to
  // be in the capture.
  service.waitUntilIdle();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("kept for later"));

  // The board is still on: the kept score goes in with the next one.
  locker.release();
  service.submit("814436", 20, "");
  service.waitUntilIdle();
  LeaderboardService reopened(trace, log, database);
  // Read through a second service while the first still exists, so the list shows what reached the
  // database and not the first one's memory.
  EXPECT_THAT(reopened.bestScores("814436", 5, false), ElementsAre(30, 20, 10));
  EXPECT_EQ(keptLines(temp.path()), "");
}

TEST_F(LeaderboardTest, ALockReleasedWithinTheWaitDelaysTheScoreButDoesNotDropIt) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  LeaderboardService service(trace, log, database);
  service.submit("814436", 10, "");
  service.waitUntilIdle();
  Locker locker(database);
  service.submit("814436", 30, "");
  // A fifth of the wait, which leaves the pending attempt ample time to succeed once the lock is
  // gone.
  std::this_thread::sleep_for(std::chrono::milliseconds(LeaderboardService::busyWaitMs / 5));
  locker.release();
  service.waitUntilIdle();
  LeaderboardService reopened(trace, log, database);
  EXPECT_THAT(reopened.bestScores("814436", 5, false), ElementsAre(30, 10));
}

// A score kept while the database is locked outlives the process and is
// stored once: by the next start, and never again after it.
TEST_F(LeaderboardTest, AScoreKeptWhenTheProcessEndsIsStoredOnceAtTheNextStart) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  {
    // Declared before the service and therefore destroyed after it: the database stays locked
    // until the service has ended, and the score can survive only in the kept list.
    Locker locker(database);
    ::testing::internal::CaptureStderr();
    LeaderboardService service(trace, log, database);
    service.submit("814436", 267, "");
    service.waitUntilIdle();
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_THAT(keptLines(temp.path()), HasSubstr("267"));
  expectTheNextStartsHoldOnly(database, 267);
}

// A run stored a kept score but ended before it could take it off the kept
// list: the next start finds it stored and does not store it again.
TEST_F(LeaderboardTest, AKeptScoreTheDatabaseHoldsAlreadyIsNotStoredTwice) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  const fs::path kept = temp.path() / LeaderboardService::keptFileName;
  {
    LeaderboardService service(trace, log, database);
    {
      Locker locker(database);
      ::testing::internal::CaptureStderr();
      service.submit("814436", 40, "");
      service.waitUntilIdle();
      ::testing::internal::GetCapturedStderr();
      // Saves the list as it is while 40 is kept but not stored, for putting back further down.
      fs::copy_file(kept, temp.path() / "kept-before");
    }
    // Gives the service a reason to work again now that the lock is gone, without adding another
    // score.
    service.showLeaderboards("leaderboards");
    service.waitUntilIdle();
  }
  // Database and list now both hold the 40, as if the run had ended between storing the score and
  // clearing the list.
  fs::copy_file(temp.path() / "kept-before", kept, fs::copy_options::overwrite_existing);
  expectTheNextStartsHoldOnly(database, 40);
}

// Killed right after keeping a best, before its submit(): the next start submits it.
TEST_F(LeaderboardTest, AScoreKeptForSubmissionByARunKilledBeforeSubmittingIsStoredAtTheNextStart) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  const pid_t child = ::fork();
  if (child == 0) {
    Trace quiet;
    auto* service = new LeaderboardService(quiet, log, database);  // never destroyed: the process is killed
    // The score has to be on disk when this call returns, because _exit runs no destructors and no
    // exit handlers that could still write it.
    service->keepForSubmission("814436", 512, "");
    ::_exit(0);
  }
  int status = 0;
  // Waiting for the child makes sure it no longer uses the database or the kept list when the next
  // service opens them.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  {
    LeaderboardService nextStart(trace, log, database);
    // A new score beside the kept one shows that neither displaces the other: 512 and 100 are both
    // expected.
    nextStart.submit("814436", 100, "");
  }
  LeaderboardService later(trace, log, database);
  EXPECT_THAT(later.bestScores("814436", 5, false), ElementsAre(512, 100));
}

// Two instances of the game keeping scores in one folder lose none of each other's.
TEST_F(LeaderboardTest, TwoInstancesKeepingScoresInOneFolderKeepBoth) {
  const fs::path database = temp.path() / "leaderboard.sqlite";
  {
    Locker locker(database);
    ::testing::internal::CaptureStderr();
    LeaderboardService first(trace, log, database), second(trace, log, database);
    // The submissions alternate between the services, so one that rewrote the list from its own
    // memory alone would drop a score of the other.
    first.submit("814436", 1, "");
    second.submit("814436", 2, "");
    first.submit("814436", 3, "");
    first.waitUntilIdle();
    second.waitUntilIdle();
    ::testing::internal::GetCapturedStderr();
  }
  { LeaderboardService nextStart(trace, log, database); }
  LeaderboardService later(trace, log, database);
  EXPECT_THAT(later.bestScores("814436", 5, false), ElementsAre(3, 2, 1));
}

TEST_F(LeaderboardTest, TraceShowsTheDisplayNameButNeverTheKeyOrSecret) {
  LeaderboardService service(trace, log, temp.path() / "leaderboard.sqlite");
  std::vector<std::string> opened;
  service.setDashboardOpener([&](const std::string& page) { opened.push_back(page); });

  ::testing::internal::CaptureStderr();
  service.init("KEYKEYKEYKEY0000000000", "SECRETSECRET00000000000000000000000000000", "Hoverlin", "123456");
  service.submit("814436", 12, "");
  service.showLeaderboards("leaderboards");
  const std::string errors = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(opened, ElementsAre("leaderboards"));
  ASSERT_EQ(trace.events().size(), 3u);
  EXPECT_EQ(trace.events()[0]["ev"], "leaderboardInit");
  EXPECT_EQ(trace.events()[0]["displayName"], "Hoverlin");
  EXPECT_EQ(trace.events()[2]["ev"], "leaderboardShow");
  EXPECT_EQ(trace.events()[2]["page"], "leaderboards");
  // Only the first twelve characters of each value are looked for, so that a shortened or partly
  // masked one is found as well.
  for (const std::string& output : {allEvents(trace), errors}) {
    EXPECT_THAT(output, Not(HasSubstr("SECRETSECRET")));
    EXPECT_THAT(output, Not(HasSubstr("KEYKEYKEYKEY")));
  }
}

// Ad service

TEST(AdServiceTest, TracesRequestsAndTellsTheListenerNoAdIsAvailable) {
  Trace trace;
  trace.keepInMemory(true);
  std::vector<AdEvent> heard;
  AdService ads(trace);

  // init() itself must not call the listener: the two events counted below belong to the two
  // show() calls.
  ads.init("admob", "ca-app-pub-1234/5678", [&](const AdEvent& event) { heard.push_back(event); });
  ads.show("banner", 0, 288);
  ads.show("banner", 0, 288, "other-unit");

  ASSERT_EQ(trace.events().size(), 3u);
  const auto& init = trace.events()[0];
  EXPECT_EQ(init["ev"], "adInit");
  EXPECT_EQ(init["provider"], "admob");
  EXPECT_THAT(keysOf(init), UnorderedElementsAre("f", "ev", "provider")) << "the unit id is not traced";
  const auto& plain = trace.events()[1];
  EXPECT_EQ(plain["ev"], "adShow");
  EXPECT_EQ(plain["type"], "banner");
  EXPECT_EQ(plain["x"], 0);
  EXPECT_EQ(plain["y"], 288);
  // The key appears only when the caller names a unit of its own, as the second show() does.
  EXPECT_FALSE(plain.contains("appId"));
  EXPECT_EQ(trace.events()[2]["appId"], "other-unit");

  ASSERT_EQ(heard.size(), 2u);
  for (const AdEvent& event : heard) {
    EXPECT_TRUE(event.isError);
    EXPECT_FALSE(event.response.empty());
  }
}

// Link opener

TEST(DeviceTest, OpensOnlyWebAndStoreLinks) {
  Trace trace;
  trace.keepInMemory(true);
  Device device(trace, Log("wendrill", &trace), {});
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://site.example/", true},          {"https://site.example/", true},
      {"market://details?id=x", true},         {"smb://host/share", false},
      {"file:///etc/passwd", false},           {"HTTP://site.example/", false},
      {"javascript:alert(1)", false},          {"no scheme", false},
  };
  for (const auto& [url, opens] : cases) {
    // Empties the trace for each link, so the count below belongs to this call alone: one event
    // for an opened link and none for a refused one.
    trace.clearKept();
    EXPECT_EQ(device.openURL(url), opens) << url;
    EXPECT_EQ(trace.events().size(), opens ? 1u : 0u) << url;
  }
}

}  // namespace
}  // namespace engine
