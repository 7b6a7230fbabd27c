/*
 * Tests how command lines are parsed, how text is quoted for messages and how the trace writes
 * text that is not UTF-8. The command line tests register callbacks that record into a Parsed,
 * then compare what was recorded. The trace test writes a real file and parses it back line by
 * line.
 */
#include "engine/command_line.h"
#include "engine/quoted_text.h"
#include "engine/trace.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Parsed {
  int simulator = 0;
  std::vector<std::string> documents, screenshots;
};

// The callbacks hold a reference to parsed, so it must outlive the returned line.
engine::CommandLine lineFor(Parsed& parsed) {
  engine::CommandLine line("prog", "a test");
  // Counting instead of setting a flag lets the test see that a repeated switch acts once.
  line.addSwitch("--simulator", "switch", [&] { ++parsed.simulator; });
  line.addOption("--documents", "DIR", "once", [&](const std::string& v) { parsed.documents.push_back(v); });
  line.addRepeatableOption("--screenshot", "F", "again and again",
                           [&](const std::string& v) { parsed.screenshots.push_back(v); });
  return line;
}

// args is taken by value because argv needs writable characters; the pointers stay valid until
// parse returns.
bool parse(engine::CommandLine& line, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out;
  return line.parse(int(argv.size()), argv.data(), out);
}

TEST(CommandLineTest, ASwitchGivenTwiceActsOnceARepeatedOptionIsRefusedUnlessRepeatable) {
  Parsed parsed;
  engine::CommandLine line = lineFor(parsed);
  EXPECT_TRUE(parse(line, {"prog", "--simulator", "--screenshot", "1:a", "--simulator", "--screenshot", "2:b"}));
  EXPECT_EQ(parsed.simulator, 1);
  EXPECT_THAT(parsed.screenshots, ElementsAre("1:a", "2:b"));

  Parsed twice;
  engine::CommandLine again = lineFor(twice);
  try {
    parse(again, {"prog", "--documents", "a", "--documents", "b"});
    ADD_FAILURE() << "a second --documents was taken";
  } catch (const engine::UsageError& error) {
    EXPECT_THAT(error.what(), HasSubstr("--documents"));
  }
}

TEST(QuotedTextTest, EscapesControlBytesAndBrokenUtf8AndKeepsPrintableText) {
  // The explicit length 5 keeps the NUL inside the string. The C1 literal is split because \x9b
  // would otherwise take the following 1 as another hex digit.
  const std::pair<std::string, std::string> cases[] = {
      {"plain name.txt", "\"plain name.txt\""},
      {"\x1b[2J", "\"\\x1B[2J\""},
      {std::string("a\0b\n\x7f", 5), "\"a\\x00b\\x0A\\x7F\""},
      {"caf\xc3\xa9 \xe2\x98\x83", "\"caf\xc3\xa9 \xe2\x98\x83\""},
      {"\xff\xc3", "\"\\xFF\\xC3\""},
      {"\xc2\x9b" "1m", "\"\\xC2\\x9B1m\""},       // a C1 control in UTF-8
      {"\xc0\xaf", "\"\\xC0\\xAF\""},              // an overlong slash
      {"back\\slash", "\"back\\\\slash\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(engine::quotedText(text), quoted) << quoted;
}

TEST(TraceTest, TextThatIsNotUtf8IsWrittenAsValidJson) {
  TempFolder temp{"trace"};
  const auto file = temp.path() / "trace.jsonl";
  {
    engine::Trace trace;
    ASSERT_TRUE(trace.open(file));
    trace.event("popupOpen", {{"page", "ads.\xff\xfe.example/admob"}});
    trace.event("quit");
    trace.finish();
    EXPECT_FALSE(trace.failed()) << trace.failure();
  }
  // The block above has ended, so the Trace is finished and destroyed before its file is read.
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  // Each of the two invalid bytes becomes its own U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(lines[0]["page"], "ads.\xef\xbf\xbd\xef\xbf\xbd.example/admob");
}

}  // namespace
