/*
 * Checks the text scripts that drive a run, first by calling engine::parseScript in this process
 * and then by running the headless program as a child. The child runs go through runHeadless,
 * which writes the script into a temporary folder, starts the binary through the shell and returns
 * its status and its trace, one JSON object a line. The program's output and errors land together
 * in out.txt in that folder, where the failure tests look for the message. Runs within one test
 * share the folder, so files left by one are there when the next begins.
 */
#include "engine/script.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ScriptTest, ParsesEveryCommandAndTurnsTapIntoDownAndUp) {
  const auto commands = engine::parseScript(
      "# a comment line\n"
      "0 down 10 20\n"
      "3 tap 240.5 160   # trailing comment\n"
      "\n"
      "7 key back up\n"
      "8 alert 2\n"
      "9 screenshot shot.png\n"
      "10 quit\n");
  using Kind = engine::ScriptCommand::Kind;
  // Six command lines give seven commands: the tap at frame 3 becomes a down at frame 3 and an up
  // at frame 4, while the comment and the blank line give nothing.
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(commands[1].kind, Kind::down);
  EXPECT_EQ(commands[2].kind, Kind::up);
  EXPECT_EQ(commands[2].frame, 4);
  EXPECT_EQ(commands[2].x, 240.5);
  EXPECT_EQ(commands[3].keyName, "back");
  EXPECT_FALSE(commands[3].keyDown);
  EXPECT_EQ(commands[4].alertButton, 2);
  EXPECT_EQ(commands[5].file, "shot.png");
  EXPECT_EQ(commands[6].kind, Kind::quit);
}

TEST(ScriptTest, TouchesTakeAnOptionalFingerIdThatIsOneWhenLeftOut) {
  const auto commands = engine::parseScript(
      "0 down 1 2\n"
      "1 down 3 4 2\n"
      "2 move 5 6 0\n"
      "3 up 7 8 2147483647\n"
      "4 cancel 1 1 7\n"
      "5 tap 9 9 3\n"
      "9223372036854775807 quit\n");
  std::vector<int> fingers;
  for (const auto& command : commands) fingers.push_back(command.finger);
  // The tap puts 3 in the list twice, for its down and its up, and the last 1 is what the quit
  // carries although it names no finger.
  EXPECT_EQ(fingers, (std::vector<int>{1, 2, 0, 2147483647, 7, 3, 3, 1}));
  EXPECT_EQ(commands.back().frame, 9223372036854775807L);
}

TEST(ScriptTest, MalformedLinesAreErrorsNamingTheirLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 down 10\n", "line 1"},
      {"0 quit\nx down 1 2\n", "line 2"},
      {"0 quit\n\n5 fly 1 2\n", "line 3"},
      {"2 key back sideways\n", "line 1"},
      {"2 alert 0\n", "line 1"},
      {"2 tap 1 2 3 4\n", "line 1"},
      {"-1 quit\n", "line 1"},
      // Numbers out of their range are refused, never wrapped or overflowed.
      {"9223372036854775807 tap 1 2\n", "line 1"},
      {"99999999999999999999 quit\n", "line 1"},
      {"+4 quit\n", "line 1"},
      {"1 down 1e999 2\n", "line 1"},
      {"1 down nan 2\n", "line 1"},
      {"1 move 1 inf\n", "line 1"},
      {"1 alert 99999999999\n", "line 1"},
      {"1 down 1 2 -1\n", "line 1"},
      {"1 up 1 2 1.5\n", "line 1"},
      {"1 cancel 1 2 99999999999\n", "line 1"},
      {"1 tap 1 2 two\n", "line 1"},
  };
  for (const auto& [text, where] : cases) {
    try {
      engine::parseScript(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const engine::ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
    }
  }
}

// The status is what std::system returns, a wait status and not the exit code; 0 means the program
// exited with 0, and other codes need WEXITSTATUS.
struct HeadlessRun {
  int status;
  std::vector<nlohmann::json> trace;
};

HeadlessRun runHeadless(const fs::path& folder, const std::string& script, const std::string& extra) {
  const fs::path scriptFile = folder / "run.script", traceFile = folder / "trace.jsonl";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the child opens it.
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(WENDRILL_HEADLESS_BIN) + " --documents " + (folder / "docs").string() +
                              " --script " + scriptFile.string() + " --trace " + traceFile.string() + " " + extra +
                              " > " + (folder / "out.txt").string() + " 2>&1";
  HeadlessRun run{std::system(command.c_str()), {}};
  std::ifstream lines(traceFile);
  // std::system has waited for the child, so the trace is complete here. A trace file that does
  // not exist yields an empty vector, and a line that is not JSON throws.
  for (std::string line; std::getline(lines, line);) run.trace.push_back(nlohmann::json::parse(line));
  return run;
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  TempFolder temp_{"wendrill-headless"};
  // Initialised from temp_, so it has to stay declared after it.
  const fs::path folder_ = temp_.path();
};

TEST_F(HeadlessRunTest, RunsAScriptWritesItsTraceAndScreenshotsAndStopsAtQuit) {
  const fs::path shot = folder_ / "shot.png";
  const auto run = runHeadless(folder_, "40 screenshot " + shot.string() + "\n60 quit\n", "--frames 500 --seed 7");
  ASSERT_EQ(run.status, 0);
  // Stops the test here on an empty trace, since back() below needs at least one event.
  ASSERT_FALSE(run.trace.empty());
  EXPECT_TRUE(std::any_of(run.trace.begin(), run.trace.end(), [](const auto& e) { return e["ev"] == "scene"; }));
  EXPECT_EQ(run.trace.back()["ev"], "quit");
  EXPECT_EQ(run.trace.back()["f"], 60);
  for (const auto& event : run.trace) EXPECT_TRUE(event.contains("f") && event.contains("ev")) << event;

  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 480);
  EXPECT_EQ(picture->h, 320);
  SDL_FreeSurface(picture);
}

TEST_F(HeadlessRunTest, SameSeedSameTrace) {
  const auto first = runHeadless(folder_, "200 quit\n", "--seed 3");
  // Both runs use the same documents folder; whatever the first saved there could change the
  // second and make the traces differ for a reason other than the seed.
  fs::remove_all(folder_ / "docs");
  const auto second = runHeadless(folder_, "200 quit\n", "--seed 3");
  EXPECT_EQ(first.trace, second.trace);
}

TEST_F(HeadlessRunTest, AMalformedScriptStopsTheRunBeforeAnythingRuns) {
  // The first line is valid and only the second is not, so an empty trace shows that the whole
  // script is parsed before any of it runs.
  const auto run = runHeadless(folder_, "0 quit\n12 jump 3 4\n", "--frames 10");
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(run.trace.empty());
  std::ifstream out(folder_ / "out.txt");
  std::stringstream text;
  text << out.rdbuf();
  EXPECT_NE(text.str().find("line 2"), std::string::npos);
}

TEST_F(HeadlessRunTest, ABrokenConfigurationFileStopsTheStartNamingFileAndLine) {
  const fs::path resources = folder_ / "resources";
  fs::create_directories(resources);
  std::ofstream(resources / "wendrill.conf") << "# values\nbanner_ad_unit_id = x\nthis line has no equals sign\n";
  const auto run = runHeadless(folder_, "10 quit\n", "--resources " + resources.string());
  EXPECT_NE(run.status, 0);
  std::ifstream out(folder_ / "out.txt");
  std::stringstream text;
  text << out.rdbuf();
  EXPECT_NE(text.str().find((resources / "wendrill.conf").string() + ":3"), std::string::npos) << text.str();
}

TEST_F(HeadlessRunTest, AConfigurationFileLackingAnyValueTheGameReadsStopsTheStartNamingTheKey) {
  std::ifstream shipped(fs::path(WENDRILL_TEST_RESOURCE_DIR) / "wendrill.conf");
  std::vector<std::string> lines;
  for (std::string line; std::getline(shipped, line);) lines.push_back(line);
  const fs::path resources = folder_ / "resources";
  fs::create_directories(resources);
  for (const char* key : {"banner_ad_unit_id", "leaderboard_product_key", "leaderboard_product_secret", "leaderboard_app_id",
                          "house_ad_domain", "instructional_video_url", "store_app_details_link", "store_web_host"}) {
    std::ofstream conf(resources / "wendrill.conf");
    bool dropped = false;
    for (const std::string& line : lines) {
      // The space after the key keeps a longer key that merely starts with the same letters from
      // being dropped too.
      if (line.rfind(std::string(key) + " ", 0) == 0) dropped = true;
      else conf << line << "\n";
    }
    // Flushes the file before the child reads it; the stream would otherwise stay open until the
    // end of this turn of the loop.
    conf.close();
    // Guards the test itself: if the shipped file did not hold the key, nothing would have been
    // left out and the run would prove nothing.
    ASSERT_TRUE(dropped) << key;
    const auto run = runHeadless(folder_, "300 quit\n", "--resources " + resources.string());
    // Asks for exit code 1 exactly, so that another failure code does not pass for the reported
    // error.
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << key;
    std::ifstream out(folder_ / "out.txt");
    std::stringstream text;
    text << out.rdbuf();
    EXPECT_NE(text.str().find("'" + std::string(key) + "'"), std::string::npos) << text.str();
    // The game did not start: the trace holds only the error, told as on standard error.
    ASSERT_EQ(run.trace.size(), 1u) << key << ": the game started";
    EXPECT_EQ(run.trace[0]["ev"], "log") << key;
    EXPECT_EQ(run.trace[0]["level"], "error") << key;
    EXPECT_EQ("wendrill-headless: " + run.trace[0]["message"].get<std::string>() + "\n", text.str()) << key;
  }
}

}  // namespace
