#include "engine/script.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL_image.h>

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

TEST(ScriptTest, MalformedLinesAreErrorsNamingTheirLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 down 10\n", "line 1"},
      {"0 quit\nx down 1 2\n", "line 2"},
      {"0 quit\n\n5 fly 1 2\n", "line 3"},
      {"2 key back sideways\n", "line 1"},
      {"2 alert 0\n", "line 1"},
      {"2 tap 1 2 3\n", "line 1"},
      {"-1 quit\n", "line 1"},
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

struct HeadlessRun {
  int status;
  std::vector<nlohmann::json> trace;
};

HeadlessRun runHeadless(const fs::path& folder, const std::string& script, const std::string& extra) {
  const fs::path scriptFile = folder / "run.script", traceFile = folder / "trace.jsonl";
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(WENDRILL_HEADLESS_BIN) + " --documents " + (folder / "docs").string() +
                              " --script " + scriptFile.string() + " --trace " + traceFile.string() + " " + extra +
                              " > " + (folder / "out.txt").string() + " 2>&1";
  HeadlessRun run{std::system(command.c_str()), {}};
  std::ifstream lines(traceFile);
  for (std::string line; std::getline(lines, line);) run.trace.push_back(nlohmann::json::parse(line));
  return run;
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  TempFolder temp_{"wendrill-headless"};
  const fs::path folder_ = temp_.path();
};

TEST_F(HeadlessRunTest, RunsAScriptWritesItsTraceAndScreenshotsAndStopsAtQuit) {
  const fs::path shot = folder_ / "shot.png";
  const auto run = runHeadless(folder_, "40 screenshot " + shot.string() + "\n60 quit\n", "--frames 500 --seed 7");
  ASSERT_EQ(run.status, 0);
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
  fs::remove_all(folder_ / "docs");
  const auto second = runHeadless(folder_, "200 quit\n", "--seed 3");
  EXPECT_EQ(first.trace, second.trace);
}

TEST_F(HeadlessRunTest, AMalformedScriptStopsTheRunBeforeAnythingRuns) {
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

}  // namespace
