/*
 * Checks a course against the placement rules and against facts stated about it, and collects
 * every breach as a line of text. validateCourse walks the segments once: each row is checked
 * alone, then cannons are matched with balls, then layoutOf turns the segment into tokens that are
 * compared with a stated pattern and tallied by name. Totals gathered on the way are judged after
 * the loop, together with the finish lines. No check stops the others, so one misplaced row can
 * give several problems, and an empty result means that none was found.
 */
#include "testing/course_validator.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "courses/cannon_rows.h"
#include "courses/course_geometry.h"
#include "testing/course_layout.h"

namespace wendrill_testing {

using namespace courses;
namespace {

// Both ends are allowed, and the message in checkRow spells the two numbers out, so a change here
// needs one there.
constexpr int segmentLeft = 480;
constexpr int segmentRight = 960;
constexpr int finishLineTop = -100;
// The bird's centre can be brought anywhere in this range.
constexpr int reachTop = 10;
constexpr int reachBottom = 310;
// Fruit and boosts the bird can touch have their top edge in this range.
constexpr int itemTopMin = 0;
// Both ends count as within reach: a top edge at 0 or 300 passes, one at -1 or 301 is a problem.
constexpr int itemTopMax = 300;

using Problems = std::vector<std::string>;

// Segments and rows are numbered from 1 in messages; callers holding an index from 0 add the 1
// themselves.
std::string where(int segment) { return "segment " + std::to_string(segment); }

std::string where(int segment, int row, const CourseRow& r) {
  return where(segment) + ", row " + std::to_string(row) + " (" + std::string(r.image) + ")";
}

// The one image a kind may have, or an empty view where this table sets no rule. Ring images are
// judged by layoutOf and cannon images by checkCannons, so both kinds fall to the default here.
std::string_view imageOfKind(int kind) {
  switch (kind) {
    case banana:
      return "banana1.png";
    case strawberry:
      return "strawberry2.png";
    case apple:
      return "apple.png";
    case cherries:
      return "cherries.png";
    case cannonBall:
      return "cannonBall.png";
    case speedUp1:
      return "speedUp1.png";
    case speedUp2:
      return "speedUp2.png";
    case speedUp3:
      return "speedUp3.png";
    case finishLine:
    case finalFinishLine:
      return "finishLine.png";
    default:
      return {};
  }
}

// The fruit and the boosts each form a range, so this relies on their kinds being numbered
// consecutively.
bool isItem(int kind) { return (kind >= banana && kind <= cherries) || (kind >= speedUp1 && kind <= speedUp3); }

bool isFinish(int kind) { return kind == finishLine || kind == finalFinishLine; }

int countKind(const Segment& segment, int kind) {
  return static_cast<int>(std::count_if(segment.begin(), segment.end(), [&](const CourseRow& r) { return r.kind == kind; }));
}

// Whether the row is the one right-most object of its segment.
bool isRightMost(const Segment& segment, const CourseRow& row) {
  // The row is told from the others by its address, so it must be a reference into this very
  // segment; a copy would find its own original at the same x and fail. A tie in x leaves neither
  // object right-most.
  return std::none_of(segment.begin(), segment.end(), [&](const CourseRow& r) { return &r != &row && r.x >= row.x; });
}

// Checks what can be told from one row alone. Each test adds its own problem, so a row can be
// reported more than once.
void checkRow(int segment, int row, const CourseRow& r, Problems& problems) {
  if (r.x < segmentLeft || r.x > segmentRight) {
    problems.push_back(where(segment, row, r) + ": x " + std::to_string(r.x) + " outside 480 to 960");
  }
  std::string_view image = imageOfKind(r.kind);
  if (!image.empty() && r.image != image) {
    problems.push_back(where(segment, row, r) + ": kind " + std::to_string(r.kind) + " needs " + std::string(image));
  }
  if (isItem(r.kind) && (r.y < itemTopMin || r.y > itemTopMax)) {
    problems.push_back(where(segment, row, r) + ": top y " + std::to_string(r.y) + " out of the bird's reach");
  }
  if (isFinish(r.kind) && r.y != finishLineTop) {
    problems.push_back(where(segment, row, r) + ": finish line top y " + std::to_string(r.y) + ", not -100");
  }
  // Only front halves of rings that stand still are tested here. The back half needs no test of
  // its own, as layoutOf pairs it only with a front half of the same size and top. An image that
  // can't be read is left for layoutOf to report.
  if (r.kind == ringFront) {
    if (std::optional<RingImage> ring = ringImage(r.image)) {
      int gateTop = r.y + gateTopInset;
      int gateBottom = r.y + ringHeight(ring->size) - gateBottomInset;
      // A gate passes when it overlaps the reach at all, even at one height: a bottom at 10 passes
      // and 9 fails, a top at 310 passes and 311 fails.
      if (gateBottom < reachTop || gateTop > reachBottom) {
        problems.push_back(where(segment, row, r) + ": gate " + std::to_string(gateTop) + " to " +
                           std::to_string(gateBottom) + " out of the bird's reach");
      }
    }
  }
}

// A course ends at one finish line, the right-most object of its last
// segment. A joined course ends at its final finish line, and its other
// finish lines, the stage markers, each stand right-most in their segment.
void checkFinishLines(const Course& course, Problems& problems) {
  const bool joined = course.constants.joinedCourse;
  // The kind that must close the last segment; the loop below counts both kinds in either sort of
  // course.
  const int lastKind = joined ? finalFinishLine : finishLine;
  int lines = 0, finals = 0;
  for (std::size_t s = 0; s < course.segments.size(); ++s) {
    const Segment& segment = course.segments[s];
    lines += countKind(segment, finishLine);
    finals += countKind(segment, finalFinishLine);
    // Outside a joined course the total must be exactly one line, so the place of each needs no
    // test here.
    if (!joined) continue;
    for (const CourseRow& r : segment) {
      if (r.kind == finishLine && !isRightMost(segment, r))
        problems.push_back(where(int(s) + 1) + ": a stage marker that is not the segment's right-most object");
    }
  }
  if (joined && finals != 1) problems.push_back(std::to_string(finals) + " final finish lines, not 1");
  if (!joined && finals > 0) problems.push_back(std::to_string(finals) + " final finish lines outside a joined course");
  if (!joined && lines != 1) problems.push_back(std::to_string(lines) + " finish lines, not 1");
  // Without segments the counts above have already been reported, and back() must not be called on
  // an empty list.
  if (course.segments.empty()) return;

  const Segment& last = course.segments.back();
  // In a joined course this also rules out a stage marker in the last segment, since it and the
  // final line can't both be right-most.
  const bool finishIsRightMost = std::any_of(last.begin(), last.end(), [&](const CourseRow& r) {
    return r.kind == lastKind && isRightMost(last, r);
  });
  if (!finishIsRightMost) problems.push_back("the last segment's right-most object is not its finish line");
}

// A cannon and its one ball, by the placement rule.
struct CannonRule {
  std::string_view image;
  int top;
  // How far the ball's x lies from the cannon's x, in the same segment.
  int ballOffset;
  // The heights the ball may start at; a standing cannon allows two of them, a hanging one a
  // single height.
  std::vector<int> ballTops;
};

// Built on the first call and then shared, so the iterators checkCannons takes from separate calls
// belong to the same vector.
const std::vector<CannonRule>& cannonRules() {
  static const std::vector<CannonRule> rules{
      {"cannon.png", standingCannonTop, standingBallOffset, {standingBallTop, raisedBallTop}},
      {"cannonDown.png", hangingCannonTop, hangingBallOffset, {hangingBallTop}},
  };
  return rules;
}

// The cannon's own y plays no part, so a cannon at the wrong height still finds its ball and gives
// one problem, not two.
bool isBallOf(const CourseRow& ball, const CourseRow& cannonRow, const CannonRule& rule) {
  return ball.kind == cannonBall && ball.x == cannonRow.x + rule.ballOffset &&
         std::find(rule.ballTops.begin(), rule.ballTops.end(), ball.y) != rule.ballTops.end();
}

// Every cannon stands or hangs at its height with exactly one ball placed
// by the rule in its segment, and every ball belongs to one cannon.
void checkCannons(int segment, const Segment& rows, int& raisedBalls, Problems& problems) {
  // For each row, how many cannons claim it as their ball. Counting from both sides matters: two
  // cannons on one spot with a single ball each see one ball, and only the count of 2 here shows
  // that it is shared.
  std::vector<int> owners(rows.size(), 0);
  for (std::size_t c = 0; c < rows.size(); ++c) {
    const CourseRow& r = rows[c];
    if (r.kind != cannon) continue;
    auto rule = std::find_if(cannonRules().begin(), cannonRules().end(),
                             [&](const CannonRule& k) { return k.image == r.image; });
    if (rule == cannonRules().end()) {
      problems.push_back(where(segment, int(c) + 1, r) + ": kind 6 needs " + std::string(cannonRules()[0].image) +
                         " or " + std::string(cannonRules()[1].image));
      // With no rule to place a ball by, this cannon claims none, so its ball is reported below as
      // well, as a ball of 0 cannons.
      continue;
    }
    if (r.y != rule->top)
      problems.push_back(where(segment, int(c) + 1, r) + ": cannon top y " + std::to_string(r.y) + ", not " +
                         std::to_string(rule->top));
    int balls = 0;
    for (std::size_t b = 0; b < rows.size(); ++b) {
      if (!isBallOf(rows[b], r, *rule)) continue;
      ++balls;
      ++owners[b];
      // Added to the caller's count, which runs on through all segments and is compared with the
      // stated number at the end.
      if (rows[b].y == raisedBallTop) ++raisedBalls;
    }
    if (balls != 1)
      problems.push_back(where(segment, int(c) + 1, r) + ": cannon with " + std::to_string(balls) + " balls, not 1");
  }
  for (std::size_t b = 0; b < rows.size(); ++b) {
    if (rows[b].kind == cannonBall && owners[b] != 1)
      problems.push_back(where(segment, int(b) + 1, rows[b]) + ": ball of " + std::to_string(owners[b]) +
                         " cannons, not 1");
  }
}

// Splits at any run of white space, so extra spaces in a pattern make no empty words.
std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// An expected "L:*" accepts L in any band, such as "L:t" or "L:m". The colon is required in the
// actual token, so the wildcard does not match a finish line, which has no band.
bool tokenMatches(const std::string& expected, const std::string& actual) {
  if (expected.ends_with(":*"))
    return tokenName(expected) == tokenName(actual) && actual.find(':') != std::string::npos;
  return expected == actual;
}

std::string joined(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& t : tokens) text += (text.empty() ? "" : " ") + t;
  return text;
}

void checkLayout(int segment, const std::string& pattern, const std::vector<std::string>& tokens, Problems& problems) {
  std::vector<std::string> expected = split(pattern);
  // A last word "..." leaves the end open: "L:m ..." accepts "L:m cherries:m", while "L:m" alone
  // does not. Anywhere else in the pattern the dots are compared as an ordinary token.
  bool open = !expected.empty() && expected.back() == "...";
  if (open) expected.pop_back();
  bool matches = open ? tokens.size() >= expected.size() : tokens.size() == expected.size();
  // The size test comes first and the loop ends at the first mismatch, so tokens is never read
  // past its end.
  for (std::size_t i = 0; matches && i < expected.size(); ++i) matches = tokenMatches(expected[i], tokens[i]);
  if (!matches) {
    problems.push_back(where(segment) + ": layout \"" + joined(tokens) + "\", expected \"" + pattern + "\"");
  }
}

void checkStatedCounts(const Course& course, const StatedFacts& facts, int total, Problems& problems) {
  if (!facts.objectsPerSegment.empty() && facts.objectsPerSegment.size() != course.segments.size()) {
    problems.push_back("objects are stated for " + std::to_string(facts.objectsPerSegment.size()) + " segments");
  }
  // When the lists differ in length, the segments they share are still compared.
  for (std::size_t s = 0; s < facts.objectsPerSegment.size() && s < course.segments.size(); ++s) {
    int stated = facts.objectsPerSegment[s];
    int actual = static_cast<int>(course.segments[s].size());
    // A negative number means that nothing is stated. Objects are rows, not tokens: a whole ring
    // and one cherries make 3 objects but 2 tokens.
    if (stated >= 0 && stated != actual) {
      problems.push_back(where(static_cast<int>(s) + 1) + ": " + std::to_string(actual) + " objects, stated " +
                         std::to_string(stated));
    }
  }
  if (facts.totalObjects >= 0 && facts.totalObjects != total) {
    problems.push_back(std::to_string(total) + " objects, stated " + std::to_string(facts.totalObjects));
  }
}

}  // namespace

std::vector<std::string> validateCourse(const Course& course, const StatedFacts& facts) {
  Problems problems;
  const int segments = static_cast<int>(course.segments.size());
  if (segments != course.constants.segmentCount) {
    problems.push_back(std::to_string(segments) + " segments, the level has " +
                       std::to_string(course.constants.segmentCount));
  }
  if (!course.segments.empty() && !course.segments.front().empty()) problems.push_back("segment 1 is not empty");

  int total = 0, raisedBalls = 0, cannons = 0;
  // Tokens of the whole course by name, bands dropped, so "L:t" and "L:m" both count under L.
  std::map<std::string, int> tallies;
  for (int s = 0; s < segments; ++s) {
    const Segment& segment = course.segments[s];
    total += static_cast<int>(segment.size());
    if (static_cast<int>(segment.size()) > segmentSlots) {
      problems.push_back(where(s + 1) + ": " + std::to_string(segment.size()) + " objects, more than 20");
    }
    for (int r = 0; r < static_cast<int>(segment.size()); ++r) checkRow(s + 1, r + 1, segment[r], problems);
    checkCannons(s + 1, segment, raisedBalls, problems);
    cannons += countKind(segment, cannon);

    SegmentLayout layout = layoutOf(segment);
    for (const std::string& p : layout.problems) problems.push_back(where(s + 1) + ", " + p);
    for (const std::string& token : layout.tokens) ++tallies[tokenName(token)];
    // Patterns may be fewer than the segments, and an empty one leaves its segment's layout
    // unchecked.
    if (s < static_cast<int>(facts.layouts.size()) && !facts.layouts[s].empty()) {
      checkLayout(s + 1, facts.layouts[s], layout.tokens, problems);
    }
  }
  if (total > maxCourseObjects) problems.push_back(std::to_string(total) + " objects, more than 699");
  checkFinishLines(course, problems);
  // Unlike the counts that may be left unstated, this one is always compared, so a course with
  // raised balls must state their number. The blue rings below are held to the same rule.
  if (raisedBalls != facts.raisedBalls) {
    problems.push_back(std::to_string(raisedBalls) + " balls starting 10 px higher, expected " +
                       std::to_string(facts.raisedBalls));
  }
  if (cannons > 0 && !course.constants.cannonLevel)
    problems.push_back(std::to_string(cannons) + " cannons in a level whose balls never fire");

  if (tallies["Mb"] != facts.staticBlueRings) {
    problems.push_back(std::to_string(tallies["Mb"]) + " static blue rings, expected " +
                       std::to_string(facts.staticBlueRings));
  }
  checkStatedCounts(course, facts, total, problems);
  for (const auto& [name, count] : facts.tallies) {
    // A name that never occurred reads as 0 here, so stating 0 asserts that it is absent. Names
    // found in the course but not stated are not reported.
    if (tallies[name] != count) {
      problems.push_back(std::to_string(tallies[name]) + " of " + name + ", stated " + std::to_string(count));
    }
  }
  return problems;
}

}  // namespace wendrill_testing
