#include "support/run_command.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string headless = WENDRILL_HEADLESS_BIN;
const std::string desktop = WENDRILL_DESKTOP_BIN;

// The desktop app never gets a display here unless a test gives it one.
std::string noDisplay(const std::string& command) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 " + command;
}

struct HelpCase {
  std::string binary;
  std::vector<std::string> options;
};

TEST(Executables, HelpListsEveryOptionOnALineOfItsOwnAndExitsZero) {
  const HelpCase cases[] = {
      {headless,
       {"--startup NAME", "--scene NAME", "--documents DIR", "--resources DIR", "--simulator", "--seed N", "--script FILE",
        "--trace FILE", "--audio-out FILE", "--frames N", "--screenshot FRAME:FILE", "--autopilot", "--version", "--help"}},
      {desktop, {"--startup NAME", "--documents DIR", "--resources DIR", "--simulator", "--version", "--help"}},
  };
  for (const HelpCase& c : cases) {
    const CommandResult run = runCommand(noDisplay(c.binary + " --help"));
    EXPECT_EQ(run.status, 0) << c.binary << "\n" << run.output;
    EXPECT_EQ(run.output.rfind("usage: ", 0), 0u) << run.output;
    for (const std::string& option : c.options)
      EXPECT_NE(run.output.find("\n  " + option + "  "), std::string::npos) << c.binary << " lacks " << option << "\n"
                                                                            << run.output;
  }
}

TEST(Executables, VersionIsOneLineWithTheProgramsNameAndExitsZero) {
  for (const auto& [binary, name] : {std::pair{headless, "wendrill-headless"}, std::pair{desktop, "wendrill"}}) {
    // Also where the other options would refuse to start.
    const CommandResult run = runCommand(noDisplay(binary + " --resources /nonexistent --version"));
    EXPECT_EQ(run.status, 0) << binary << "\n" << run.output;
    EXPECT_TRUE(std::regex_match(run.output, std::regex(std::string(name) + " [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.output;
  }
}

struct RefusedCase {
  std::string binary;
  std::string arguments;
  std::string named;  // what the message must name
};

class RefusedOptions : public ::testing::Test {
 protected:
  TempFolder temp_{"wendrill-options"};
  const fs::path folder_ = temp_.path();
};

TEST_F(RefusedOptions, AreToldWithTheValueAndANonZeroExitAndNothingIsWritten) {
  const std::string file = (folder_ / "plain.txt").string();
  std::ofstream(file) << "not a folder";
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  const RefusedCase cases[] = {
      {headless, "--scene levle3" + docs, "\"levle3\""},
      {headless, "--startup mian" + docs, "\"mian\""},
      {headless, "--documents ''", "--documents"},
      {headless, "--documents " + quoted(file), file},
      {headless, "--script " + quoted(folder_.string()) + docs, folder_.string()},
      {headless, "--resources " + quoted(file) + docs, file},
      {headless, "--frames 99999999999999999999", "99999999999999999999"},
      {headless, "--frames -3", "-3"},
      {headless, "--seed 1e3", "1e3"},
      {headless, "--screenshot 3" + docs, "FRAME:FILE"},
      {headless, "--trace", "--trace"},
      {headless, "--audio-out " + quoted(folder_.string()) + docs, folder_.string()},
      {headless, "--fly", "--fly"},
      {desktop, "--documents ''", "--documents"},
      {desktop, "--documents " + quoted(file), file},
      {desktop, "--resources " + quoted(folder_.string() + "/none"), folder_.string() + "/none"},
      {desktop, "--documents", "--documents"},
      {desktop, "--fly", "--fly"},
  };
  for (const RefusedCase& c : cases) {
    const CommandResult run = runCommand("cd " + quoted(folder_.string()) + " && " + noDisplay(c.binary + " " + c.arguments));
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_FALSE(fs::exists(folder_ / "unlockedlevel.txt")) << c.arguments << ": settings written into the working folder";
    EXPECT_FALSE(fs::exists(folder_ / "docs" / "unlockedlevel.txt")) << c.arguments << ": the game ran";
  }
}

TEST_F(RefusedOptions, AFailedTraceSoundOrScreenshotWriteEndsTheRunWithAMessage) {
  std::ofstream(folder_ / "shot.script") << "3 screenshot /dev/full\n";
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  const std::string cases[] = {
      "--trace /dev/full --frames 5",
      "--audio-out /dev/full --frames 5",
      "--screenshot 3:/dev/full --frames 5",
      "--script " + quoted((folder_ / "shot.script").string()) + " --frames 5",
  };
  for (const std::string& arguments : cases) {
    const CommandResult run = runCommand(headless + docs + " " + arguments);
    EXPECT_EQ(run.status, 1) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("/dev/full"), std::string::npos) << arguments << "\n" << run.output;
  }
}

TEST_F(RefusedOptions, TheDesktopAppNeedsADisplayUnlessADriverIsChosen) {
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  const CommandResult none = runCommand(noDisplay(desktop + docs));
  EXPECT_EQ(none.status, 1) << none.output;
  EXPECT_NE(none.output.find("no display found"), std::string::npos) << none.output;

  // A driver asked for by name is used: the game runs until it is stopped.
  const CommandResult chosen = runCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 3 " + desktop + docs);
  EXPECT_EQ(chosen.status, 124) << chosen.output;
  EXPECT_EQ(chosen.output.find("no display found"), std::string::npos) << chosen.output;
}

TEST_F(RefusedOptions, TheDesktopAppRunsEveryStartUpScriptAndRefusesOthersByName) {
  // All at once, each until it is stopped, on a driver that needs no screen.
  // No EGL: the window draws in software. SDL unloads the GL driver on
  // quitting, so the caches it keeps could not be named to the leak checker
  // when the refused one ends.
  std::string script;
  for (const std::string name : {"main", "mainLOOP", "main_iphone", "main2", "main3", "mian"})
    script += "(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent "
              "SDL_AUDIODRIVER=dummy timeout 3 " + desktop +
              " --startup " + name + " --documents " + quoted((folder_ / name).string()) + " >/dev/null 2>" +
              quoted((folder_ / (name + ".err")).string()) + "; echo " + name + " $?) & ";
  const CommandResult run = runCommand(script + "wait");
  for (const std::string name : {"main", "mainLOOP", "main_iphone", "main2", "main3"})
    EXPECT_NE(run.output.find(name + " 124\n"), std::string::npos) << name << " did not run\n" << run.output;
  EXPECT_NE(run.output.find("mian 2\n"), std::string::npos) << run.output;
  std::ifstream refused(folder_ / "mian.err");
  const std::string message((std::istreambuf_iterator<char>(refused)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("\"mian\""), std::string::npos) << message;
}

// A file size limit below a write makes the write fail like a full disk: the
// game reports it, keeps the old value and plays on.
TEST_F(RefusedOptions, AWritePastTheFileSizeLimitFailsAndKeepsTheOldValue) {
  const fs::path docs = folder_ / "docs";
  fs::create_directories(docs);
  std::ofstream(docs / "timesPlayed.txt") << "3";
  // The main menu, reached after the logo, counts a visit.
  const CommandResult run =
      runCommand("(ulimit -f 0; exec " + headless + " --documents " + quoted(docs.string()) + " --frames 120)");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\"timesPlayed.txt\": File too large"), std::string::npos) << run.output;
  std::ifstream kept(docs / "timesPlayed.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "3");
}

}  // namespace
