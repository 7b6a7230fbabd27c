/*
 * Runs the built headless and desktop programs through a shell and checks their exit status, their
 * messages and the files they leave behind. Each test builds a command, often from a table of
 * cases, and looks for a telling piece of text in the captured output. Status 2 is expected for
 * refused options, 1 for runs that fail on a file or display, and 124 comes from timeout when it
 * had to stop a program that was still running. Files live in a temporary folder owned by the
 * RefusedOptions fixture, so cases of one test share it.
 */
#include "support/run_command.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // The command comes last, so arguments appended to it reach the program. If the program hangs,
  // timeout ends it after 20 seconds with status 124, which fails the status check instead of
  // blocking the tests.
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 " + command;
}

// A shell command run as an unprivileged user (uid and gid 65534), so that
// modes bind it even when the tests run as root.
CommandResult runUnprivileged(const std::string& command) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::dup2(pipeEnds[1], 2);
    ::close(pipeEnds[0]);
    // The order matters: once the user id is given up, the process may no longer change its groups
    // or group id. Status 125 marks a failed change of identity, 126 a shell that could not be
    // started.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
      ::_exit(125);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(126);
  }
  ::close(pipeEnds[1]);
  CommandResult result;
  char buffer[4096];
  // The read returns 0 only when no write end is open, which is why the parent closed its own copy
  // first. Reading comes before waitpid, since a child with more output than the pipe holds would
  // otherwise block and never exit.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, std::size_t(n));
  ::close(pipeEnds[0]);
  int wait = 0;
  ::waitpid(child, &wait, 0);
  // A child killed by a signal has no exit status, so result.status then keeps its initial value.
  if (WIFEXITED(wait)) result.status = WEXITSTATUS(wait);
  return result;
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
    // rfind with position 0 can match only at the very start, so nothing may be printed before the
    // usage line.
    EXPECT_EQ(run.output.rfind("usage: ", 0), 0u) << run.output;
    // The line break and two spaces before the option, and two after it, make sure that a mention
    // inside another option's description does not count.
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
    // regex_match must cover the whole output, so a second line or a warning fails the test;
    // "wendrill 1.2.3" with its line break would pass.
    EXPECT_TRUE(std::regex_match(run.output, std::regex(std::string(name) + " [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.output;
  }
}

// One command line that must be refused. The binary may carry an env prefix, as it is pasted into
// a shell command.
struct RefusedCase {
  std::string binary;
  std::string arguments;
  std::string named;  // what the message must name
};

class RefusedOptions : public ::testing::Test {
 protected:
  TempFolder temp_{"wendrill-options"};
  // Initialised from temp_, so it must stay declared after it.
  const fs::path folder_ = temp_.path();
};

TEST_F(RefusedOptions, AreToldWithTheValueAndANonZeroExitAndNothingIsWritten) {
  const std::string file = (folder_ / "plain.txt").string();
  // The unnamed stream is closed at the end of this statement, so the file is complete before a
  // program sees it.
  std::ofstream(file) << "not a folder";
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  // The plain file stands where a folder is needed, and the folder where a file is needed. The
  // long frame count is about 1e20, more than 64 bits can hold.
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
    // Running inside the test folder means that settings written to the working folder by mistake
    // would show up in the check below.
    const CommandResult run = runCommand("cd " + quoted(folder_.string()) + " && " + noDisplay(c.binary + " " + c.arguments));
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_FALSE(fs::exists(folder_ / "unlockedlevel.txt")) << c.arguments << ": settings written into the working folder";
    EXPECT_FALSE(fs::exists(folder_ / "docs" / "unlockedlevel.txt")) << c.arguments << ": the game ran";
  }
}

TEST_F(RefusedOptions, AFolderThatCannotBeCheckedIsRefusedNamingTheOptionAndWhy) {
  // The link points to itself, so resolving it ends in an error instead of a plain "does not
  // exist".
  fs::create_directory_symlink(folder_ / "loop", folder_ / "loop");
  const std::string loop = quoted((folder_ / "loop").string());
  // A name of 300 characters is over the 255 byte limit of common Linux file systems.
  const std::string longName = quoted((folder_ / std::string(300, 'n')).string());
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  const std::string loopMessage = "Too many levels of symbolic links", longMessage = "File name too long";
  const RefusedCase cases[] = {
      {headless, "--resources " + loop + docs, "--resources"},
      {headless, "--resources " + longName + docs, "--resources"},
      {headless, "--documents " + loop, "--documents"},
      {headless, "--documents " + longName, "--documents"},
      {desktop, "--resources " + loop + docs, "--resources"},
      {desktop, "--documents " + longName, "--documents"},
      {"env WENDRILL_DOCUMENTS_DIR=" + loop + " " + desktop, "", "WENDRILL_DOCUMENTS_DIR"},
  };
  for (const RefusedCase& c : cases) {
    const CommandResult run = runCommand(noDisplay(c.binary + " " + c.arguments));
    EXPECT_EQ(run.status, 2) << c.binary << " " << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << "\n" << run.output;
    // Either reason is accepted because the table mixes the looping link with the long name.
    const bool why = run.output.find(loopMessage) != std::string::npos || run.output.find(longMessage) != std::string::npos;
    EXPECT_TRUE(why) << c.arguments << "\n" << run.output;
  }

  // A folder on the way that the player may not enter, as a player would meet it.
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  // The folder inside does exist; only the missing permission on its parent keeps the other user
  // from reaching it.
  fs::create_directories(folder_ / "locked" / "inside");
  fs::permissions(folder_ / "locked", fs::perms::owner_all);
  fs::create_directories(folder_ / "open");
  // Gives the other user a documents folder that works, so in the --resources cases the locked
  // path is the one thing left to refuse.
  fs::permissions(folder_ / "open", fs::perms::all);
  const std::string insidePath = (folder_ / "locked" / "inside").string(), inside = quoted(insidePath);
  const std::string open = " --documents " + quoted((folder_ / "open").string());
  for (const RefusedCase& c : {RefusedCase{headless, "--resources " + inside + open, "--resources"},
                               RefusedCase{headless, "--documents " + inside, "--documents"},
                               RefusedCase{desktop, "--resources " + inside + open, "--resources"},
                               RefusedCase{desktop, "--documents " + inside, "--documents"}}) {
    const CommandResult run = runUnprivileged(noDisplay(c.binary + " " + c.arguments));
    EXPECT_EQ(run.status, 2) << c.binary << " " << c.arguments << "\n" << run.output;
    // The option and the quoted path must stand side by side, which ties the path to the option
    // that gave it.
    EXPECT_NE(run.output.find(c.named + " \"" + insidePath + "\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Permission denied"), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

// A pipe, a device or a huge file where the game reads one is refused by
// name at once: nothing waits for a writer or reads without end.
TEST_F(RefusedOptions, WhatTheGameReadsMustBeARegularFileOfItsSize) {
  // Nobody ever opens this pipe for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  const fs::path pipeConf = folder_ / "pipe-resources", zeroConf = folder_ / "zero-resources";
  fs::create_directories(pipeConf);
  fs::create_directories(zeroConf);
  ASSERT_EQ(::mkfifo((pipeConf / "wendrill.conf").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", zeroConf / "wendrill.conf");
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  // The status differs by how the file was reached: 2 when the option names it directly, 1 when it
  // is wendrill.conf inside a resources folder that is itself acceptable.
  struct Case {
    std::string arguments, named;
    int status;
  };
  for (const Case& c : {Case{"--script " + quoted((folder_ / "fifo").string()), (folder_ / "fifo").string(), 2},
                        Case{"--script /dev/zero", "/dev/zero", 2},
                        Case{"--resources " + quoted(pipeConf.string()), (pipeConf / "wendrill.conf").string(), 1},
                        Case{"--resources " + quoted(zeroConf.string()), (zeroConf / "wendrill.conf").string(), 1}}) {
    // A program stuck on the pipe or on /dev/zero would end with 124, which matches neither
    // expected status.
    const CommandResult run = runCommand("timeout 20 " + headless + docs + " --frames 5 " + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("is not a regular file"), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

TEST_F(RefusedOptions, RunsThatCouldNotDoWhatTheyAskAreRefusedWithTheReadmesStatus) {
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  struct Case {
    std::string command, named;
    int status;
  };
  // Frame 20 can't be reached in a run of 10 frames, and --frames may be given only once. The
  // trace case has valid options but a missing parent folder, so it ends with 1 rather than 2.
  for (const Case& c : {
           Case{headless + docs + " --screenshot 20:" + quoted((folder_ / "x.png").string()) + " --frames 10",
                "after the last frame", 2},
           Case{headless + docs + " --frames 10 --frames 20", "--frames", 2},
           Case{headless + docs + " --trace " + quoted((folder_ / "none" / "trace").string()) + " --frames 5",
                (folder_ / "none" / "trace").string(), 1},
           Case{noDisplay(desktop + docs + " --startup nosuch"), "\"nosuch\"", 2},
       }) {
    const CommandResult run = runCommand(c.command);
    EXPECT_EQ(run.status, c.status) << c.command << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.command << "\n" << run.output;
  }
  EXPECT_FALSE(fs::exists(folder_ / "x.png"));
}

TEST_F(RefusedOptions, ErrorsQuoteWhatTheyRefuseWithControlBytesEscaped) {
  // The script holds a raw terminal sequence, so the message about its bad line has to quote those
  // bytes.
  std::ofstream(folder_ / "bad.script") << "5 \x1b]0;owned\x07 1 2\n";
  const std::string docs = " --documents " + quoted((folder_ / "docs").string());
  // The shell's printf turns \033 into the byte 0x1B, so the program receives a real escape
  // character. The -- keeps printf from taking --x as an option of its own.
  for (const std::string& arguments : {std::string("--scene $(printf 'x\\033[2J')"), std::string("$(printf -- '--x\\033[2J')"),
                                      "--script " + quoted((folder_ / "bad.script").string())}) {
    const CommandResult run = runCommand(headless + docs + " " + arguments);
    EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << arguments << ": a raw escape reached the terminal";
    EXPECT_NE(run.output.find("\\x1B"), std::string::npos) << arguments << "\n" << run.output;
  }
}

TEST_F(RefusedOptions, WithoutHomeTheGameSaysWhereItsSettingsGo) {
  // With HOME and both folder variables unset, the working folder is what the message must name.
  // The run still succeeds, so this is a notice and not a refusal.
  const CommandResult run = runCommand("cd " + quoted(folder_.string()) +
                                       " && env -u HOME -u XDG_DATA_HOME -u WENDRILL_DOCUMENTS_DIR " + headless +
                                       " --frames 3");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("HOME is not set"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"" + folder_.string() + "\""), std::string::npos) << run.output;
}

TEST_F(RefusedOptions, AFailedTraceSoundOrScreenshotWriteEndsTheRunWithAMessage) {
  // Opening /dev/full works but writing to it fails as on a full disk, so these cases reach the
  // write itself. The script asks for the same screenshot by another route than the option.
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
  // 124 shows that the game was still running when timeout stopped it after 3 seconds.
  EXPECT_EQ(chosen.status, 124) << chosen.output;
  EXPECT_EQ(chosen.output.find("no display found"), std::string::npos) << chosen.output;
}

// A display that does not answer never leaves the game running unseen on
// SDL's offscreen driver.
TEST_F(RefusedOptions, TheDesktopAppRefusesADisplayItCannotOpen) {
  // The last setting offers offscreen as a second choice after x11, and even then the program must
  // refuse.
  const std::string settings[] = {
      "DISPLAY=:9731 WAYLAND_DISPLAY=",
      "DISPLAY=nonsense",
      "WAYLAND_DISPLAY=no-such-compositor",
      "DISPLAY=nonsense SDL_VIDEODRIVER=x11,offscreen",
  };
  // Each case becomes a background subshell with its own documents folder and error file, so the
  // runs overlap without mixing their messages. After its program ends, a subshell prints a line
  // such as "case0 1", the case number and exit status.
  std::string script;
  for (std::size_t i = 0; i < std::size(settings); ++i)
    script += "(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + settings[i] +
              " SDL_AUDIODRIVER=dummy timeout 10 " + desktop + " --documents " +
              quoted((folder_ / std::to_string(i)).string()) + " >" + quoted((folder_ / (std::to_string(i) + ".err")).string()) +
              " 2>&1; echo case" + std::to_string(i) + " $?) & ";
  // Without the final wait the shell could exit before the background cases have printed their
  // status.
  const CommandResult run = runCommand(script + "wait");
  for (std::size_t i = 0; i < std::size(settings); ++i) {
    // The line break after the 1 keeps a status such as 124 from matching.
    EXPECT_NE(run.output.find("case" + std::to_string(i) + " 1\n"), std::string::npos) << settings[i] << "\n" << run.output;
    std::ifstream told(folder_ / (std::to_string(i) + ".err"));
    const std::string message((std::istreambuf_iterator<char>(told)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("cannot open a display"), std::string::npos) << settings[i] << "\n" << message;
  }
}

TEST_F(RefusedOptions, TheDesktopAppRunsEveryStartUpScriptAndRefusesOthersByName) {
  // All at once, each until it is stopped, on a driver that needs no screen.
  // No EGL: the window draws in software. SDL unloads the GL driver on
  // quitting, so the caches it keeps could not be named to the leak checker
  // when the refused one ends.
  std::string script;
  // Five names must run until timeout stops them; "mian" is the one to be refused.
  for (const std::string name : {"main", "mainLOOP", "main_iphone", "main2", "main3", "mian"})
    script += "(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent "
              "SDL_AUDIODRIVER=dummy timeout 3 " + desktop +
              " --startup " + name + " --documents " + quoted((folder_ / name).string()) + " >/dev/null 2>" +
              quoted((folder_ / (name + ".err")).string()) + "; echo " + name + " $?) & ";
  const CommandResult run = runCommand(script + "wait");
  // The name is followed directly by a space and the status, so "main 124" cannot be found in the
  // line of mainLOOP or main2.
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
  // The old value that must survive the failed write.
  std::ofstream(docs / "timesPlayed.txt") << "3";
  // The main menu, reached after the logo, counts a visit.
  const CommandResult run =
      runCommand("(ulimit -f 0; exec " + headless + " --documents " + quoted(docs.string()) + " --frames 120)");
  // Status 0 means the failed write neither killed the program nor ended its run early with an
  // error.
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\"timesPlayed.txt\": File too large"), std::string::npos) << run.output;
  std::ifstream kept(docs / "timesPlayed.txt");
  // Finding 3 rather than an empty file shows that the old content was not cut off before the
  // write failed.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "3");
}

}  // namespace
