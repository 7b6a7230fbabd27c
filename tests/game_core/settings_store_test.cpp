/*
 * Checks the store that keeps each setting as a small text file in one folder: first reads, saves,
 * number parsing, odd files, broken writes and leftover temporary files. A fixture gives each test
 * a fresh folder, a trace held in memory and a store on both. Tests plant files directly, call the
 * store, then compare the bytes, the folder's names, the trace and the messages on stderr. Some
 * cases need a process without root's rights, so they fork a child and pass the result back
 * through its exit status. Two rules run through the tests: a read leaves an existing file as it
 * was, and a failed save leaves the old value and no temporary file.
 */
#include "support/temp_folder.h"
#include "game_core/settings_keys.h"
#include "game_core/settings_store.h"

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

namespace game_core {
namespace {

namespace fs = std::filesystem;


// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened gives empty text.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Tells a file that was left alone from one replaced by a new file with the same text: the
// replacement has another inode number.
ino_t inodeOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_ino;
}

// Lists hidden names too, which is how a forgotten temporary file would be noticed.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The members build on one another: documents comes from temp, and the store takes documents and
// the trace, so their order matters. Several tests write into documents at once and rely on the
// folder being there when the fixture is ready.
class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() { trace.keepInMemory(true); }

  TempFolder temp{"settings"};
  fs::path documents = temp.path() / "documents";
  engine::Trace trace;
  SettingsStore store{documents, trace, engine::Log("settings", &trace)};
};

TEST_F(SettingsStoreTest, FirstReadCreatesTheKeyHoldingOneAndLaterReadsLeaveItAlone) {
  EXPECT_EQ(store.loadValue(musicOnKey), "1");
  EXPECT_EQ(fileText(documents / musicOnKey), "1");
  const ino_t created = inodeOf(documents / musicOnKey);

  EXPECT_EQ(store.loadValue(musicOnKey), "1");
  EXPECT_EQ(inodeOf(documents / musicOnKey), created) << "a read must not replace the file";
  EXPECT_EQ(namesIn(documents), std::set<std::string>{musicOnKey});

  // Two loads give exactly two events, so creating the file on the first one adds no event of its
  // own.
  ASSERT_EQ(trace.events().size(), 2u);
  EXPECT_EQ(trace.events()[0]["ev"], "read");
  EXPECT_EQ(trace.events()[0]["key"], "musicOn.txt");
  EXPECT_EQ(trace.events()[0]["value"], "1");
}

TEST_F(SettingsStoreTest, SavedValueIsItsDecimalDigitsWithNoLineEnd) {
  store.saveValue(unlockedLevelKey, 13);
  EXPECT_EQ(fileText(documents / unlockedLevelKey), "13");
  EXPECT_EQ(store.loadValue(unlockedLevelKey), "13");

  store.saveValue(musicOnKey, 0);
  EXPECT_EQ(store.loadValue(musicOnKey), "0");
  EXPECT_EQ(store.loadNumber(musicOnKey), 0);

  ASSERT_FALSE(trace.events().empty());
  EXPECT_EQ(trace.events()[0]["ev"], "write");
  EXPECT_EQ(trace.events()[0]["key"], "unlockedlevel.txt");
  // A write traces the value as a number, while a read traces the text it found.
  EXPECT_EQ(trace.events()[0]["value"], 13);
  EXPECT_EQ(namesIn(documents), (std::set<std::string>{unlockedLevelKey, musicOnKey}));
}

TEST_F(SettingsStoreTest, EmptyFileReadsAsEmptyTextAndIsNotRewritten) {
  writeText(documents / classicBestKey, "");
  EXPECT_EQ(store.loadValue(classicBestKey), "");
  // The two calls differ here: the text is passed on as empty, but a number has to be something,
  // and text without one counts as 1.
  EXPECT_EQ(store.loadNumber(classicBestKey), 1);
  EXPECT_EQ(fs::file_size(documents / classicBestKey), 0u);
}

// Space around the number is dropped, but anything else beside the digits and a leading minus
// spoils the whole text: 12abc gives 1, not 12. A leading zero does not mean octal, so 0250 is
// 250. Numbers too large for long long stop at its nearest limit; the lowest is written as a
// subtraction because its digits alone do not fit the type.
TEST_F(SettingsStoreTest, LoadNumberReadsTheNumberInsideWhiteSpaceAndTakesTextWithoutOneAsOne) {
  const struct {
    std::string text;
    long long number;
  } cases[] = {
      {"0", 0},
      {"13", 13},
      {"-5", -5},
      {"0250", 250},
      {" 12", 12},
      {"12\n", 12},
      {"\t 7 \r\n", 7},
      {"9223372036854775807", 9223372036854775807LL},
      {"99999999999999999999", 9223372036854775807LL},
      {"-99999999999999999999", -9223372036854775807LL - 1},
      {"", 1},
      {" \n", 1},
      {"abc", 1},
      {"12abc", 1},
      {"1 2", 1},
      {"+3", 1},
      {"1.5", 1},
      {"\xff\xfe", 1},
  };
  for (const auto& c : cases) {
    writeText(documents / gameTypeKey, c.text);
    EXPECT_EQ(store.loadNumber(gameTypeKey), c.number) << "text: \"" << c.text << "\"";
    EXPECT_EQ(fileText(documents / gameTypeKey), c.text) << "a read never mends the file";
  }
}

// A file that cannot hold a value reads as the first value, at once, and is
// told of once a run.
TEST_F(SettingsStoreTest, AFileThatIsNotAPlainValueReadsAsOneAndIsLeftAlone) {
  const fs::path big = temp.path() / "big.bin";
  {
    // Writing one byte at the last position gives the file its full size without storing what lies
    // before it.
    std::ofstream out(big, std::ios::binary);
    out.seekp(100 * 1024 * 1024 - 1);
    out.put('7');  // 100 MB, sparse
  }
  // Each entry would trap a plain read: opening a fifo waits for a writer, /dev/zero has no end,
  // the large file costs memory, and 65 bytes is one more than the longest value accepted.
  const struct {
    std::string name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"100 MB file", [&](const fs::path& file) { fs::create_symlink(big, file); }},
      {"65 bytes", [](const fs::path& file) { writeText(file, std::string(64, '1') + "2"); }},
  };
  for (const auto& c : cases) {
    const fs::path file = documents / unlockedLevelKey;
    // Removes a link itself and not its target, so the large file survives for the size check at
    // the end.
    fs::remove(file);
    c.make(file);
    const auto type = fs::symlink_status(file).type();
    // The message comes once for each store, so a store shared by the cases would stay silent
    // after the first. Two loads below must give a single line.
    SettingsStore fresh(documents, trace, engine::Log("settings", &trace));  // a new run
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fresh.loadValue(unlockedLevelKey), "1") << c.name;
    EXPECT_EQ(fresh.loadNumber(unlockedLevelKey), 1) << c.name;
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.name << ": " << told;
    EXPECT_NE(told.find(unlockedLevelKey), std::string::npos) << told;
    EXPECT_EQ(fs::symlink_status(file).type(), type) << c.name << ": the file was touched";
  }
  EXPECT_EQ(fs::file_size(big), 100u * 1024 * 1024);
  // A new value replaces whatever stood there.
  store.saveValue(unlockedLevelKey, 4);
  // The 65-byte file of the last case stood here. It could be opened, only not used as a value, so
  // a save may replace it.
  EXPECT_EQ(store.loadNumber(unlockedLevelKey), 4);
}

TEST_F(SettingsStoreTest, TheTraceCarriesAtMostTheFirst64BytesOfAValueAsText) {
  const fs::path secret = temp.path() / "secret.txt";
  // Over 64 bytes, so the value reads as 1 and none of the linked file's text may reach the trace.
  writeText(secret, "root:x:0:0:root:/root:/bin/bash\n" + std::string(4000, 'x'));
  fs::create_symlink(secret, documents / musicOnKey);
  // Four awkward bytes and 60 letters make exactly 64, the longest value that is still taken. The
  // explicit length keeps the count independent of the escapes.
  writeText(documents / gameTypeKey, std::string("\x01\xff\"\n", 4) + std::string(60, 'y'));
  store.loadValue(musicOnKey);
  store.loadValue(gameTypeKey);
  std::vector<nlohmann::ordered_json> reads;
  for (const auto& event : trace.events())
    if (event["ev"] == "read") reads.push_back(event);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0]["value"], "1");
  const std::string value = reads[1]["value"];
  EXPECT_EQ(value, "\x01\xef\xbf\xbd\"\n" + std::string(60, 'y'));  // the stray byte becomes U+FFFD
  for (const auto& event : trace.events()) EXPECT_LE(event.dump().size(), 200u) << event.dump();
}

// Every way a write can break must leave the key's old text and no
// temporary file behind.
void expectOldValueKept(const fs::path& documents, SettingsStore& store, engine::Trace& trace) {
  // The files are checked before the load at the end, because loading a missing key would create
  // it.
  EXPECT_EQ(fileText(documents / timesPlayedKey), "5");
  EXPECT_EQ(namesIn(documents), std::set<std::string>{timesPlayedKey});
  for (const auto& event : trace.events()) EXPECT_NE(event["ev"], "write");
  EXPECT_EQ(store.loadNumber(timesPlayedKey), 5);
}

TEST_F(SettingsStoreTest, WriteCutShortByAFullDiskKeepsTheOldValue) {
  writeText(documents / timesPlayedKey, "5");
  // A one-byte file size limit makes the write stop part way, like a disk
  // that fills up; it holds for root too.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when the limit is passed. Ignored, it lets the write
  // return an error that the store can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Only the soft limit is lowered, so it can be raised again afterwards. Of the three bytes of
  // 123, one fits.
  tiny.rlim_cur = 1;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  store.saveValue(timesPlayedKey, 123);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are restored before the checks, so that nothing else the process writes is
  // cut short.
  std::signal(SIGXFSZ, oldHandler);

  expectOldValueKept(documents, store, trace);
}

// Runs `work` in a child process as the user "nobody" when the test runs as
// root, who may write into read-only folders; returns whether it succeeded.
bool asUnprivilegedUser(const fs::path& folder, const std::function<bool()>& work) {
  // Without root the permission bits already apply, so no child is needed.
  if (::geteuid() != 0) return work();
  constexpr uid_t nobody = 65534;
  // The folders above it must let that user through.
  for (fs::path above = folder.parent_path(); above != above.root_path(); above = above.parent_path()) {
    // A folder open to its owner alone would stop the other user on the way down, so passage, but
    // not reading, is added.
    if (fs::status(above).permissions() == fs::perms::owner_all)
      fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder)) (void)::chown(entry.path().c_str(), nobody, nobody);
  if (::chown(folder.c_str(), nobody, nobody) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since after setuid the process no longer has the right to change it.
    // The child leaves by _exit, which skips the test program's own exit work. A failed
    // expectation in the child would not reach the parent, so work reports by its return value.
    const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
    ::_exit(dropped && work() ? 0 : 1);
  }
  int status = 0;
  // A child that was killed by a signal counts as failed, as does a fork that did not succeed.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsStoreTest, WriteIntoAReadOnlyFolderKeepsTheOldValue) {
  writeText(documents / timesPlayedKey, "5");
  const bool keptOldValue = asUnprivilegedUser(documents, [&] {
    // Without write permission on the folder no temporary file can be made in it, even by its
    // owner.
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec);
    // The child has its own copy of memory, so it must look at its own trace; the parent never
    // sees these events.
    engine::Trace childTrace;
    childTrace.keepInMemory(true);
    SettingsStore readOnly(documents, childTrace, engine::Log("settings", &childTrace));
    readOnly.saveValue(timesPlayedKey, 6);
    // Given back so that the folder can be cleaned up later.
    fs::permissions(documents, fs::perms::owner_all);
    const bool noWrite = std::none_of(childTrace.events().begin(), childTrace.events().end(),
                                      [](const auto& event) { return event["ev"] == "write"; });
    return noWrite && fileText(documents / timesPlayedKey) == "5" &&
           namesIn(documents) == std::set<std::string>{timesPlayedKey};
  });
  EXPECT_TRUE(keptOldValue);
  EXPECT_EQ(store.loadNumber(timesPlayedKey), 5);
}

TEST_F(SettingsStoreTest, KeyThatExistsButCannotBeReadReadsOneAndIsLeftAlone) {
  // A folder that is not empty can neither be read as a value nor be replaced by a file moved onto
  // its name, so the save below has to fail and tidy up.
  fs::create_directories(documents / musicOnKey / "inside");
  fs::create_symlink(gameTypeKey, documents / gameTypeKey);  // a link to itself never opens

  EXPECT_EQ(store.loadValue(musicOnKey), "1");
  EXPECT_EQ(store.loadValue(gameTypeKey), "1");
  EXPECT_TRUE(fs::is_directory(documents / musicOnKey / "inside"));
  EXPECT_TRUE(fs::is_symlink(documents / gameTypeKey));

  store.saveValue(musicOnKey, 0);
  EXPECT_TRUE(fs::is_directory(documents / musicOnKey / "inside"));
  EXPECT_EQ(namesIn(documents), (std::set<std::string>{musicOnKey, gameTypeKey})) << "no temporary file left";
}

// What one run of the game as root leaves in a player's folder: files only
// root may read. The player's run reads them as 1 and must not replace them.
TEST_F(SettingsStoreTest, AFileThatExistsButCannotBeReadIsNeverReplaced) {
  // Handing the folders to this user takes root, so the test stops at the first chown without it.
  const uid_t player = 65534;
  fs::create_directories(documents);
  ASSERT_EQ(::chown(temp.path().c_str(), player, player), 0);
  ASSERT_EQ(::chown(documents.c_str(), player, player), 0);
  const std::string best = pointsBestKey(1);
  // The files stay root's with mode 0600, but the folder belongs to the player, who could
  // therefore rename a new file over them. The system would not prevent it; the store has to
  // refuse.
  for (const auto& [key, text] : {std::pair{best, "99999"}, std::pair{std::string(unlockedLevelKey), "9"}}) {
    writeText(documents / key, text);
    fs::permissions(documents / key, fs::perms::owner_read | fs::perms::owner_write);
  }
  const fs::path told = temp.path() / "told.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    // The child's messages go to a file that the parent can read after it ends, opened while the
    // process is still root.
    const int out = ::open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ::dup2(out, 2);
    // Groups are dropped before the user id, because each of these calls needs the rights that the
    // last one gives up. Exit status 3 means this step failed, 4 that the store misbehaved.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(player, player, player) != 0 ||
        ::setresuid(player, player, player) != 0)
      ::_exit(3);
    engine::Trace quiet;
    SettingsStore asPlayer(documents, quiet, engine::Log("settings", &quiet));
    const bool readAsOne = asPlayer.loadValue(best) == "1" && asPlayer.loadValue(unlockedLevelKey) == "1";
    asPlayer.saveValue(best, 2585);
    asPlayer.saveValue(unlockedLevelKey, 2);
    asPlayer.saveValue(musicOnKey, 0);  // a file it may write is written as ever
    ::_exit(readAsOne && asPlayer.loadValue(musicOnKey) == "0" ? 0 : 4);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(fileText(documents / best), "99999");
  EXPECT_EQ(fileText(documents / unlockedLevelKey), "9");
  const std::string message = fileText(told);
  for (const std::string& key : {best, std::string(unlockedLevelKey)})
    EXPECT_NE(message.find("refused to replace a file that cannot be read (old value kept) \"" + key + "\": Permission denied"),
              std::string::npos)
        << message;
  EXPECT_EQ(namesIn(documents), (std::set<std::string>{best, unlockedLevelKey, musicOnKey})) << "no temporary file left";
}

TEST_F(SettingsStoreTest, RemoveLeftoversDeletesOnlyTemporaryFilesOfInterruptedWrites) {
  // A writer that has ended, and one still running (another instance's write in progress).
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  // Collecting the child matters: until then its process id still exists and the writer would look
  // alive.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::string live = ".gameType.txt.tmp-" + std::to_string(::getpid()) + "-Qw12Er";
  const std::string dead = ".unlockedlevel.txt.tmp-" + std::to_string(ended) + "-Zx34Cv";
  // To be removed, a name needs the leading dot, the .tmp- part and a tail of six characters, with
  // or without a process id before it. So notes.tmp-123456 stays for want of the dot, and
  // .x.tmp-short because its tail has five. A name with the id of a running process stays too.
  for (const std::string& name : {std::string(".musicOn.txt.tmp-Ab12Cd"), std::string(".highScorePts3.txt.tmp-zzzzzz"),
                                  std::string("musicOn.txt"), std::string("notes.tmp-123456"), std::string(".hidden"),
                                  std::string(".x.tmp-short"), live, dead}) {
    writeText(documents / name, "7");
  }
  store.removeLeftovers();
  EXPECT_EQ(namesIn(documents),
            (std::set<std::string>{"musicOn.txt", "notes.tmp-123456", ".hidden", ".x.tmp-short", live}));
}

TEST_F(SettingsStoreTest, KeyThatIsNotAPlainFileNameIsRefused) {
  // The load and the save each complain, so two lines are expected for each name.
  for (const std::string name : {"", ".", "..", "../escape.txt", "sub/key.txt", "/tmp/abs.txt", ".hidden"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.loadValue(name), "1") << name;
    store.saveValue(name, 9);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << name << ": " << errors;
  }
  EXPECT_TRUE(namesIn(documents).empty());
  // Here ../escape.txt would have landed, beside documents.
  EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"documents"});
  EXPECT_TRUE(trace.events().empty());
}

TEST(SettingsKeysTest, BestScoreKeysCarryTheLevelNumber) {
  EXPECT_EQ(pointsBestKey(3), "highScorePts3.txt");
  EXPECT_EQ(tapsBestKey(12), "highScoreTap12.txt");
}

}  // namespace
}  // namespace game_core
