/*
 * Checks the twelve level courses against facts written out by hand. The facts functions build one
 * StatedFacts per level, levelCases pairs them with level numbers, and the first test hands each
 * pair to validateCourse, which answers with a list of problems that must be empty. The later
 * tests read the rows themselves for what those facts do not state: figures repeated between
 * segments, exact heights, distances, row order, and the joined levels 11 and 12 against their
 * sources. The last two tests check the table of level constants. Segments are numbered from 1 in
 * tables and messages but indexed from 0, hence the many "- 1".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

#include "testing/course_validator.h"
#include "courses/courses.h"
#include "support/text_lines.h"
#include "testing/fixture_course.h"

namespace courses {
namespace {

using wendrill_testing::StatedFacts;
using wendrill_testing::fixtureCourse;
using wendrill_testing::validateCourse;

// Every ring, fruit and boost name, so that stated tallies also say what must not occur.
std::map<std::string, int> talliesOf(std::map<std::string, int> stated) {
  for (const char* name : {"L", "G", "M", "Mb", "S", "U", "D", "banana", "strawberry", "apple", "cherries", "speedUp1",
                           "speedUp2", "speedUp3", "cannon", "ball", "finalFinish"}) {
    // try_emplace adds a zero only where the name is absent, so a stated count is never
    // overwritten.
    stated.try_emplace(name, 0);
  }
  // One finish is the default. Level 11 states 4 and keeps 4, because its joined course holds the
  // finish lines of its first four sources as markers.
  stated.try_emplace("finish", 1);
  return stated;
}

// The tallies of every kind but those left open.
std::map<std::string, int> talliesBut(std::map<std::string, int> stated, const std::vector<std::string>& open) {
  // Filling first and erasing afterwards leaves an open name without an entry, which differs from
  // an entry of zero. Level 9 passes an empty map and opens M, cannon and ball, so all other names
  // must not occur, apart from the one finish.
  std::map<std::string, int> tallies = talliesOf(std::move(stated));
  for (const std::string& name : open) tallies.erase(name);
  return tallies;
}

// The three statements have to agree with each other when one is edited. A ring takes two rows,
// back and front half: 12 + 3 + 1 = 16 rings give 32 rows, the fruit adds 9 + 7 + 12 + 9 = 37 and
// the finish 1, which makes 70, also the sum of the counts per segment.
StatedFacts level1Facts() {
  return {
      {0, 8, 11, 8, 12, 10, 12, 9},
      70,
      talliesOf({{"L", 12}, {"M", 3}, {"U", 1}, {"banana", 9}, {"strawberry", 7}, {"apple", 12}, {"cherries", 9}}),
      {"", "L:m cherries:m L:m cherries:m L:m", "L:m banana:m banana:m L:m banana:m banana:m L:m banana:m",
       "L:t apple:t L:b apple:b L:t", "L:b apple:m apple:m apple:t M:t apple:m apple:m apple:b L:b",
       "L:t M:t strawberry:m apple:* cherries:* banana:* strawberry:* cherries:b",
       "strawberry:b apple:* cherries:* banana:* strawberry:t M:t cherries:t strawberry:* apple:* banana:* cherries:b",
       "strawberry:b apple:* cherries:* banana:* strawberry:m U:t cherries:m finish"}};
}

// Here 18 rings make 36 rows, 30 pieces of fruit and the finish bring them to 67. Level 11 ends
// its facts with the same 1, as it contains this course.
StatedFacts level2Facts() {
  return {{0, 11, 7, 6, 7, 7, 8, 6, 12, 3},
          67,
          talliesOf({{"L", 4},
                     {"M", 5},
                     {"Mb", 1},
                     {"S", 4},
                     {"U", 4},
                     {"banana", 11},
                     {"strawberry", 2},
                     {"apple", 3},
                     {"cherries", 14}}),
          {"", "L:b M:t apple:b apple:t apple:b M:t L:b", "Mb:m banana:m strawberry:m S:m cherries:m",
           "U:m strawberry:m S:m cherries:m", "L:m U:m S:m cherries:m", "S:m U:m L:m cherries:m",
           "banana:m cherries:t banana:t cherries:t banana:t cherries:t banana:m cherries:b",
           "banana:m cherries:b banana:m cherries:b banana:m cherries:b",
           "banana:m M:m cherries:b banana:m M:m cherries:b banana:m M:m cherries:b", "U:t finish"},
          1};
}

// 37 rings make 74 rows; the one cherries row and the finish bring the total to 76.
StatedFacts level3Facts() {
  return {{0, 10, 10, 10, 10, 10, 10, 10, 6},
          76,
          talliesOf({{"M", 13}, {"S", 1}, {"U", 23}, {"cherries", 1}}),
          {"", "M:m U:m M:m M:m U:t", "M:m U:m M:m M:m U:m", "M:m U:m M:m U:m U:m", "M:m U:t M:m U:m U:m",
           "M:b U:t M:t U:m U:m", "M:t U:t U:b U:m U:m", "U:m U:m U:b U:m U:m", "U:m S:m cherries:m finish"}};
}

StatedFacts level4Facts() {
  std::vector<std::string> layouts{""};
  // The string is built explicitly because a loop over the bare literal would also visit its
  // terminating null and add a thirteenth layout. With the first and last entries the twelve
  // letters give 14 layouts, one per segment.
  for (char band : std::string("mmbmmbbmbbbb")) layouts.push_back(std::string("speedUp1:m G:m U:") + band);
  layouts.push_back("speedUp1:m G:m U:m finish");
  // Five rows are a boost and two rings of two halves each. The first segment is empty and the
  // last also has the finish, so the sum is 12 * 5 + 6 = 66.
  std::vector<int> counts(14, 5);
  counts.front() = 0;
  counts.back() = 6;
  return {counts, 66, talliesOf({{"G", 13}, {"U", 13}, {"speedUp1", 13}}), layouts};
}

StatedFacts level5Facts() {
  std::vector<std::string> layouts{"", "speedUp2:m M:m U:m", "speedUp2:m M:t U:m", "speedUp2:m M:b U:t",
                                   "speedUp2:m S:m U:t M:b U:b"};
  // Each letter is the band shared by all five rings of one segment, segments 6 to 10 in order.
  // Such a segment has 1 + 5 * 2 = 11 rows, matching the five counts of 11 below.
  for (char band : std::string("mtmbm")) {
    std::string ring = std::string(" S:") + band;
    layouts.push_back("speedUp3:*" + ring + ring + ring + ring + ring);
  }
  layouts.push_back("speedUp3:m finish");
  return {{0, 5, 5, 5, 9, 11, 11, 11, 11, 11, 2},
          81,
          talliesOf({{"M", 4}, {"U", 5}, {"S", 26}, {"speedUp2", 4}, {"speedUp3", 6}}),
          layouts};
}

// Levels 6 to 8 are stated only up to a row of their fourth or fifth segment.
StatedFacts level6Facts() {
  // A count of -1 marks a segment whose number of rows is left open. The entries are still needed,
  // since the list has one for each of the course's 11 segments.
  return {.objectsPerSegment = {0, 4, 7, 8, 11, -1, -1, -1, -1, -1, -1},
          .layouts = {"", "D:m U:m", "apple:t apple:* apple:m D:m U:m", "D:m L:m apple:t apple:m U:m",
                      "apple:m D:m U:m strawberry:* ..."}};
}

StatedFacts level7Facts() {
  return {.objectsPerSegment = {0, 10, 10, 12, -1, -1, -1, -1, -1, -1, -1},
          .layouts = {"", "banana:m S:m banana:m S:m banana:m S:m banana:m",
                      "banana:m S:m cherries:m S:m cherries:m S:m banana:m", "banana:* D:m U:m ..."}};
}

StatedFacts level8Facts() {
  return {.objectsPerSegment = {0, 12, 10, 14, -1, -1, -1, -1, -1, -1, -1, -1},
          .layouts = {"", "speedUp1:m M:m speedUp1:m M:m speedUp1:m M:m speedUp1:m M:m",
                      "M:t strawberry:t banana:b M:m cherries:t banana:m M:m"}};
}

// Level 9 is stated up to the first rows of segment 6; the rest is designed
// in its manner: cannons, their balls and static medium rings.
StatedFacts level9Facts() {
  // Twelve entries for twelve segments: the first six counts are stated, the designed rest is
  // open. For the same reason the total is not given.
  return {.objectsPerSegment = {0, 4, 4, 6, 8, 14, -1, -1, -1, -1, -1, -1},
          .tallies = talliesBut({}, {"M", "cannon", "ball"}),
          .layouts = {"", "cannon:b ball:b cannon:t ball:t", "cannon:b ball:b cannon:t ball:t",
                      "cannon:b ball:b M:m cannon:t ball:t", "cannon:t ball:t cannon:b ball:b M:m cannon:t ball:t",
                      "M:m M:* ..."}};
}

// 27 cannons, 27 balls, 12 boosts, 14 pieces of fruit and the finish add up to 81 rows. The
// closing 3 comes back as raisedBalls in level 12, which contains this course.
StatedFacts level10Facts() {
  return {{0, 5, 6, 6, 8, 9, 10, 17, 19, 1},
          81,
          talliesOf({{"cannon", 27},
                     {"ball", 27},
                     {"speedUp2", 6},
                     {"speedUp3", 6},
                     {"banana", 4},
                     {"strawberry", 4},
                     {"apple", 4},
                     {"cherries", 2}}),
          {"",
           "speedUp3:m cannon:t ball:t cannon:b ball:b",
           "speedUp3:b speedUp3:t cannon:t ball:t cannon:b ball:b",
           "speedUp2:m speedUp3:t cannon:t ball:t cannon:b ball:b",
           "speedUp3:t speedUp2:m cannon:b ball:b cannon:t ball:t cannon:b ball:b",
           "cannon:b ball:b speedUp3:m speedUp2:t speedUp2:m cannon:t ball:t cannon:b ball:b",
           "cannon:t ball:t speedUp2:m cannon:b ball:b speedUp2:m cannon:t ball:t cannon:b ball:b",
           "banana:m cannon:t ball:t apple:m cannon:b ball:b strawberry:m cannon:t ball:t apple:m strawberry:m "
           "cannon:b ball:b cherries:m cannon:t ball:t banana:m",
           "cannon:b banana:m ball:b cannon:t apple:m ball:t strawberry:m cannon:b ball:b apple:m cannon:t ball:t "
           "strawberry:m cannon:b ball:b cherries:m cannon:t ball:t banana:m",
           "finish"},
          0,
          3};
}

StatedFacts level11Facts() {
  // The counts of levels 1 to 5 in a row, with the leading 0 of levels 2 to 5 dropped because a
  // joined course skips the first segment of every source but the first. That gives 8 + 9 + 8 + 13
  // + 10 = 48 entries. A changed count in one of those levels has to be changed here too.
  std::vector<int> counts{0, 8, 11, 8, 12, 10, 12, 9, 11, 7, 6, 7, 7, 8, 6, 12, 3};
  counts.insert(counts.end(), 7, 10);
  counts.push_back(6);
  counts.insert(counts.end(), 12, 5);
  counts.push_back(6);
  counts.insert(counts.end(), {5, 5, 5, 9, 11, 11, 11, 11, 11, 2});
  std::vector<std::string> layouts(48);
  layouts.back() = "speedUp3:m finalFinish";
  return {counts,
          360,
          talliesOf({{"L", 16},
                     {"G", 13},
                     {"M", 25},
                     {"Mb", 1},
                     {"S", 31},
                     {"U", 46},
                     {"banana", 20},
                     {"strawberry", 9},
                     {"apple", 15},
                     {"cherries", 24},
                     {"speedUp1", 13},
                     {"speedUp2", 4},
                     {"speedUp3", 6},
                     {"finish", 4},
                     {"finalFinish", 1}}),
          layouts,
          1};
}

// Dereferences the course without a check, so the level must have one. For level 12 this holds:
// the loop over levelCases has already asserted the courses of levels 6 to 10 when it asks for
// these facts.
int objectsOf(int level) {
  int objects = 0;
  for (const Segment& segment : courseOfLevel(level)->segments) objects += static_cast<int>(segment.size());
  return objects;
}

StatedFacts level12Facts() {
  // Every segment starts as open, and only the known runs are copied over that.
  std::vector<int> counts(52, -1);
  // Each pair holds the segment, counted from 1, where a source's known counts begin in the joined
  // course. Level 6 fills segments 1 to 11, so level 7 begins at 12 without its empty first
  // segment; levels 8, 9 and 10 follow at 22, 33 and 44.
  const std::vector<std::pair<int, std::vector<int>>> stated{
      {1, {0, 4, 7, 8, 11}}, {12, {10, 10, 12}}, {22, {12, 10, 14}}, {33, {4, 4, 6, 8, 14}},
      {44, {5, 6, 6, 8, 9, 10, 17, 19, 1}}};
  // A run must fit into the 52 entries, as copy does not check the end. The last one writes nine
  // counts from index 43 and ends exactly at index 51.
  for (const auto& [first, known] : stated) std::copy(known.begin(), known.end(), counts.begin() + first - 1);
  std::vector<std::string> layouts(52);
  layouts.back() = "finalFinish";
  return {.objectsPerSegment = counts,
          .totalObjects = objectsOf(6) + objectsOf(7) + objectsOf(8) + objectsOf(9) + objectsOf(10),
          .tallies = {{"finish", 4}, {"finalFinish", 1}},
          .layouts = layouts,
          .raisedBalls = 3};
}

// Holds the function and not its result, so that facts are built only when their level's turn
// comes. Level 12 relies on this, as its facts read other courses.
struct LevelCase {
  int level;
  std::function<StatedFacts()> facts;
};

const std::vector<LevelCase>& levelCases() {
  static const std::vector<LevelCase> cases{{1, level1Facts}, {2, level2Facts}, {3, level3Facts}, {4, level4Facts},
                                            {5, level5Facts}, {6, level6Facts}, {7, level7Facts}, {8, level8Facts},
                                            {9, level9Facts}, {10, level10Facts}, {11, level11Facts},
                                            {12, level12Facts}};
  return cases;
}

TEST(LevelCourses, EachCourseIsValidAndAsStated) {
  for (const LevelCase& c : levelCases()) {
    // The assertion that follows ends the whole test on a null course, because the lines after it
    // dereference the pointer.
    const Course* course = courseOfLevel(c.level);
    ASSERT_NE(course, nullptr) << "level " << c.level;
    EXPECT_EQ(course->constants.level, c.level);
    std::vector<std::string> problems = validateCourse(*course, c.facts());
    EXPECT_TRUE(problems.empty()) << "level " << c.level << ":" << listed(problems);
  }
}

TEST(LevelCourses, FixtureCourseIsValidAndHasEveryKind) {
  const Course& course = fixtureCourse();
  std::vector<std::string> problems = validateCourse(course);
  EXPECT_TRUE(problems.empty()) << listed(problems);

  std::vector<int> kinds;
  for (const Segment& segment : course.segments) {
    for (const CourseRow& row : segment) kinds.push_back(row.kind);
  }
  for (int kind : {ringBack, ringFront, movingRingBackUp, movingRingFrontUp, movingRingBackDown, movingRingFrontDown,
                   banana, strawberry, apple, cherries, speedUp1, speedUp2, speedUp3, finishLine}) {
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "kind " << kind;
  }
  // States four tallies without talliesOf, so no other name is claimed to be absent.
  EXPECT_TRUE(validateCourse(course, {.tallies = {{"L", 1}, {"G", 1}, {"M", 1}, {"S", 1}}}).empty());
}

// Rows of one segment that a later segment repeats at the same places.
struct Repeat {
  int level;
  // Both segment numbers count from 1. The check runs one way: each chosen row of "from" must be
  // found in "to", while "to" may hold more rows. A predicate that picks no row passes without
  // checking anything.
  int from;
  int to;
  std::function<bool(const CourseRow&)> repeatedRow;
};

// Goes by the image name, so it takes in both halves of a ring without listing kinds.
bool isRing(const CourseRow& row) { return row.image.starts_with("ring"); }
// Relies on the fruit kinds having adjacent values from banana to cherries. A kind inserted
// between them would count as fruit.
bool isFruit(const CourseRow& row) { return row.kind >= banana && row.kind <= cherries; }
bool isCannonOrBall(const CourseRow& row) { return row.kind == cannon || row.kind == cannonBall; }

TEST(LevelCourses, RepeatedFiguresStandAtTheSamePlaces) {
  const std::vector<Repeat> repeats{
      {1, 2, 3, isRing},
      {1, 7, 8, [](const CourseRow& r) { return isFruit(r) && r.x < 650; }},  // the arch's climbing half
      {2, 3, 4, [](const CourseRow& r) { return r.kind != banana; }},
      {2, 8, 9, isFruit},
      {5, 4, 5, [](const CourseRow& r) { return r.kind == speedUp2 || r.kind == ringBack || r.kind == ringFront; }},
      {6, 2, 3, isRing},
      {6, 2, 4, isRing},
      {6, 2, 5, isRing},
      {7, 2, 3, isRing},
      {8, 3, 4, [](const CourseRow& r) { return isRing(r) && r.x >= 690; }},  // segment 3's last two rings
      {9, 2, 3, isCannonOrBall},
      {9, 2, 4, isCannonOrBall},
      {9, 4, 5, [](const CourseRow&) { return true; }},
      {10, 2, 3, isCannonOrBall},
      {10, 2, 4, isCannonOrBall},
      {10, 2, 5, isCannonOrBall},
      {10, 2, 6, isCannonOrBall},
      {10, 2, 7, isCannonOrBall},
      {10, 5, 6, [](const CourseRow& r) { return isCannonOrBall(r) && r.x < 700; }},  // the raised one
      {10, 5, 7, [](const CourseRow& r) { return isCannonOrBall(r) && r.x < 700; }},
      {10, 8, 9, isFruit},
  };
  for (const Repeat& repeat : repeats) {
    const Course& course = *courseOfLevel(repeat.level);
    const Segment& to = course.segments[repeat.to - 1];
    for (const CourseRow& row : course.segments[repeat.from - 1]) {
      if (!repeat.repeatedRow(row)) continue;
      // Image and exact place must agree, but kind is left out on purpose of the table: level 2
      // states Mb in segment 3 and U in segment 4, and the pair still has to match.
      bool found = std::any_of(to.begin(), to.end(), [&](const CourseRow& r) {
        return r.image == row.image && r.x == row.x && r.y == row.y;
      });
      EXPECT_TRUE(found) << "level " << repeat.level << ": " << row.image << " at " << row.x << ", " << row.y
                         << " of segment " << repeat.from << " missing in segment " << repeat.to;
    }
  }
}

// Gives copies sorted by x, so front() is the leftmost row and back() the rightmost, whatever
// their order in the segment. The callers below depend on that. A kind that does not occur gives
// an empty list, on which front() and back() must not be called.
std::vector<CourseRow> rowsOfKind(const Segment& segment, int kind) {
  std::vector<CourseRow> rows;
  std::copy_if(segment.begin(), segment.end(), std::back_inserter(rows),
               [&](const CourseRow& r) { return r.kind == kind; });
  std::sort(rows.begin(), rows.end(), [](const CourseRow& a, const CourseRow& b) { return a.x < b.x; });
  return rows;
}

TEST(LevelCourses, StatedHeightsAboveAndBelowTheScreen) {
  struct Height {
    int level;
    int segment;
    int kind;
    int topY;
    int count;
  };
  // Only front halves are listed, so that a ring counts once. Level 5's segment 5 appears twice
  // because its two moving rings stand at different heights, -60 and 343.
  const Height heights[] = {
      {1, 4, ringFront, -32, 1},         {5, 3, ringFront, 0, 1},           {5, 4, movingRingFrontUp, -30, 1},
      {5, 5, movingRingFrontUp, -60, 1}, {5, 5, movingRingFrontUp, 343, 1}, {5, 7, ringFront, 0, 5},
      {8, 3, ringFront, -18, 1},
  };
  for (const Height& h : heights) {
    std::vector<CourseRow> rows = rowsOfKind(courseOfLevel(h.level)->segments[h.segment - 1], h.kind);
    // Counts exact matches only; rows of the same kind at other heights are ignored.
    auto count = std::count_if(rows.begin(), rows.end(), [&](const CourseRow& r) { return r.y == h.topY; });
    EXPECT_EQ(count, h.count) << "level " << h.level << ", segment " << h.segment << ", top y " << h.topY;
  }
}

TEST(LevelCourses, StatedDistances) {
  // Level 3: five medium rings about 95 px apart from the segment's left end.
  for (int s = 2; s <= 8; ++s) {
    const Segment& segment = courseOfLevel(3)->segments[s - 1];
    // Static and moving rings are mixed in these segments, so the back halves of both kinds go
    // into one list, which needs its own sort before neighbours are compared.
    std::vector<int> backs;
    for (const CourseRow& r : segment) {
      if (r.kind == ringBack || r.kind == movingRingBackUp) backs.push_back(r.x);
    }
    std::sort(backs.begin(), backs.end());
    // The loop below indexes up to 4, so a wrong size must end the test here.
    ASSERT_EQ(backs.size(), 5u);
    EXPECT_LT(backs.front(), 500) << "segment " << s;
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(backs[i] - backs[i - 1], 95, 5) << "segment " << s;
  }
  // Level 5: the moving ring's back half 1 px right of the static front half;
  // the strong boost 68 px in front of its row and 43 px below the rings' top.
  for (int s = 2; s <= 5; ++s) {
    const Segment& segment = courseOfLevel(5)->segments[s - 1];
    // Compares the rightmost of each kind. This matters in segment 5, which has more than one
    // moving ring.
    EXPECT_EQ(rowsOfKind(segment, movingRingBackUp).back().x, rowsOfKind(segment, ringFront).back().x + 1);
  }
  for (int s = 6; s <= 10; ++s) {
    const Segment& segment = courseOfLevel(5)->segments[s - 1];
    std::vector<CourseRow> backs = rowsOfKind(segment, ringBack);
    CourseRow boost = rowsOfKind(segment, speedUp3).front();
    // Measured from the leftmost ring's back half: a boost at x 500 needs that half at 568.
    EXPECT_EQ(backs.front().x - boost.x, 68) << "segment " << s;
    EXPECT_EQ(boost.y - backs.front().y, 43) << "segment " << s;
    for (std::size_t i = 1; i < backs.size(); ++i) EXPECT_NEAR(backs[i].x - backs[i - 1].x, 54, 3);
  }
  // Levels 6 and 7: the pairs of moving rings 90 and 105 px apart.
  for (auto [level, gap] : {std::pair{6, 90}, std::pair{7, 105}}) {
    // The indexes count from 0: segment 2 of level 6 and segment 4 of level 7. The ring moving
    // down must be on the left, since the difference is taken from it and has to be positive.
    const Segment& segment = courseOfLevel(level)->segments[level == 6 ? 1 : 3];
    EXPECT_EQ(rowsOfKind(segment, movingRingBackUp).front().x - rowsOfKind(segment, movingRingBackDown).front().x, gap)
        << "level " << level;
  }
  // Level 8: each boost 7 px in front of its ring, the rings about 126 px apart.
  const Segment& boosted = courseOfLevel(8)->segments[1];
  std::vector<CourseRow> backs = rowsOfKind(boosted, ringBack);
  std::vector<CourseRow> boosts = rowsOfKind(boosted, speedUp1);
  // Both lists are sorted by x, so with equal sizes entry i of one belongs to entry i of the
  // other.
  ASSERT_EQ(backs.size(), boosts.size());
  for (std::size_t i = 0; i < backs.size(); ++i) {
    EXPECT_EQ(backs[i].x - boosts[i].x, 7);
    if (i > 0) {
      EXPECT_NEAR(backs[i].x - backs[i - 1].x, 126, 3);
    }
  }
}

// Standing and hanging cannons share one kind and differ only in image, so both are in the list,
// from left to right.
std::vector<int> cannonXs(const Segment& segment) {
  std::vector<int> xs;
  for (const CourseRow& r : rowsOfKind(segment, cannon)) xs.push_back(r.x);
  return xs;
}

// Both limits are inclusive, and xs must ascend: with limits 90 and 110, 500, 600, 715 passes the
// first gap and fails the second at 115. Fewer than two values check nothing.
void expectGaps(const std::vector<int>& xs, int least, int most, const std::string& where) {
  for (std::size_t i = 1; i < xs.size(); ++i) {
    EXPECT_GE(xs[i] - xs[i - 1], least) << where;
    EXPECT_LE(xs[i] - xs[i - 1], most) << where;
  }
}

TEST(LevelCourses, StatedDistancesOfTheCannonCourses) {
  // Level 9: the hanging cannon about 110 px after the standing one, the
  // second hanging one about 95 px before it, the ring midway between them.
  const Course& level9 = *courseOfLevel(9);
  for (int s = 2; s <= 5; ++s) {
    const std::vector<int> xs = cannonXs(level9.segments[s - 1]);
    // Segment 5 begins with its extra hanging cannon, which makes the standing one second from the
    // left; elsewhere it is first.
    const int standing = rowsOfKind(level9.segments[s - 1], cannon)[s == 5 ? 1 : 0].x;
    const int hanging = xs.back();
    EXPECT_NEAR(hanging - standing, 110, 10) << "segment " << s;
    if (s == 5) {
      EXPECT_NEAR(standing - xs.front(), 95, 10);
    }
    if (s >= 4) {
      const int ringMiddle = rowsOfKind(level9.segments[s - 1], ringFront).front().x;
      // The ring's front half starts at the ring's middle, so its x is compared directly. With
      // cannons at 500 and 610 the target is (517 + 628) / 2 = 572 after integer division, and 562
      // to 582 passes.
      EXPECT_NEAR(ringMiddle, (standing + 17 + hanging + 18) / 2, 10) << "segment " << s;
    }
  }
  // Level 10: cannons about 100 px apart in segments 2 to 7, 80 to 100 in
  // segment 8 and 75 to 100 from the left end in segment 9; the fruit 55 to
  // 75 px apart; the first boosts right over the standing cannon.
  const Course& level10 = *courseOfLevel(10);
  for (int s = 2; s <= 7; ++s) expectGaps(cannonXs(level10.segments[s - 1]), 90, 110, "segment " + std::to_string(s));
  expectGaps(cannonXs(level10.segments[7]), 80, 100, "segment 8");
  expectGaps(cannonXs(level10.segments[8]), 75, 100, "segment 9");
  // expectGaps sees only distances between cannons, so the first cannon's place needs its own
  // limit.
  EXPECT_LE(cannonXs(level10.segments[8]).front(), 490);
  // Collected in row order and not sorted, so the gap check also demands that this fruit is listed
  // from left to right.
  std::vector<int> fruitXs;
  for (const CourseRow& r : level10.segments[7])
    if (isFruit(r)) fruitXs.push_back(r.x);
  expectGaps(fruitXs, 55, 75, "segment 8's fruit");
  const CourseRow raised = rowsOfKind(level10.segments[4], cannon).front();
  for (int kind : {speedUp2, speedUp3}) {
    const CourseRow b = rowsOfKind(level10.segments[4], kind).front();
    // Together the two limits say that the 44 px from the boost's x must cover the point 17 px
    // into the cannon. For a cannon at 500 the boost's x may be 473 to 517.
    EXPECT_LE(b.x, raised.x + 17);
    EXPECT_GE(b.x + 44, raised.x + 17);
  }
}

TEST(LevelCourses, JoinedCoursesRepeatTheirSourcesSegmentBySegment) {
  struct Join {
    int level;
    std::vector<int> sources;
    std::vector<int> markerSegments;
  };
  for (const Join& join : {Join{11, {1, 2, 3, 4, 5}, {8, 17, 25, 38}}, Join{12, {6, 7, 8, 9, 10}, {11, 21, 32, 43}}}) {
    const Course& joined = *courseOfLevel(join.level);
    // Runs through the joined course without being reset between sources, so that each source must
    // begin right where the one before it ended.
    std::size_t at = 0;
    for (std::size_t s = 0; s < join.sources.size(); ++s) {
      const Course& source = *courseOfLevel(join.sources[s]);
      const bool last = s + 1 == join.sources.size();
      // Only the first source contributes its first segment. For level 11 the segments number 8 +
      // 9 + 8 + 13 + 10 = 48.
      for (std::size_t from = s == 0 ? 0 : 1; from < source.segments.size(); ++from, ++at) {
        ASSERT_LT(at, joined.segments.size()) << "level " << join.level;
        const Segment& want = source.segments[from];
        const Segment& got = joined.segments[at];
        ASSERT_EQ(got.size(), want.size()) << "level " << join.level << ", segment " << at + 1;
        for (std::size_t r = 0; r < want.size(); ++r) {
          // The last source's finish line becomes the final one, while earlier sources keep theirs
          // as markers. Image and place must stay the same even for the changed row.
          const int kind = last && want[r].kind == finishLine ? finalFinishLine : want[r].kind;
          EXPECT_TRUE(got[r].image == want[r].image && got[r].kind == kind && got[r].x == want[r].x &&
                      got[r].y == want[r].y)
              << "level " << join.level << ", segment " << at + 1 << ", row " << r + 1;
        }
      }
    }
    // Catches surplus segments at the end, which the loop above would never reach.
    EXPECT_EQ(at, joined.segments.size());
    // Segments that still hold an ordinary finish line, counted from 1. For level 11 they are the
    // running sums 8, 17, 25 and 38; the last segment is missing because its line has the final
    // kind.
    std::vector<int> markers;
    for (std::size_t s = 0; s < joined.segments.size(); ++s)
      if (!rowsOfKind(joined.segments[s], finishLine).empty()) markers.push_back(int(s) + 1);
    EXPECT_EQ(markers, join.markerSegments) << "level " << join.level;
  }
}

TEST(LevelCourses, CannonCoursesListEachBallAfterItsCannon) {
  // Level 9's segments 2 to 4 list the two cannons, then their two balls (the ring first in segment 4).
  const Course& level9 = *courseOfLevel(9);
  for (int s = 2; s <= 4; ++s) {
    const Segment& segment = level9.segments[s - 1];
    // In segment 4 the ring's two halves come first and push the cannons to index 2. The assertion
    // on the size then makes all fixed indexes below valid.
    const std::size_t first = s == 4 ? 2 : 0;
    ASSERT_EQ(segment.size(), first + 4);
    if (s == 4) {
      EXPECT_EQ(segment[0].kind, ringBack);
    }
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(segment[first + i].kind, cannon) << "segment " << s;
      // Ball i stands two rows after cannon i. The stated layouts name the same objects as cannon,
      // ball, cannon, ball, so a layout does not show the order of the rows.
      EXPECT_EQ(segment[first + 2 + i].kind, cannonBall) << "segment " << s;
      EXPECT_LT(std::abs(segment[first + 2 + i].x - segment[first + i].x), 8) << "segment " << s;
    }
  }
  // From these segments on, each ball's row directly follows its cannon's row, with nothing in
  // between.
  for (auto [level, from] : {std::pair{9, 5}, std::pair{10, 2}}) {
    const Course& course = *courseOfLevel(level);
    for (std::size_t s = std::size_t(from) - 1; s < course.segments.size(); ++s) {
      const Segment& segment = course.segments[s];
      for (std::size_t r = 0; r < segment.size(); ++r) {
        if (segment[r].kind != cannonBall) continue;
        // A ball in the first row would make the index r - 1 wrap around.
        ASSERT_GT(r, 0u);
        EXPECT_EQ(segment[r - 1].kind, cannon) << "level " << level << ", segment " << s + 1 << ", row " << r + 1;
      }
    }
  }
  // Level 9's given part: 9 cannons, 4 of them standing, 3 rings and the back half of a fourth.
  int standing = 0, hanging = 0, balls = 0, rings = 0;
  for (int s = 2; s <= 5; ++s) {
    for (const CourseRow& r : level9.segments[s - 1]) {
      standing += r.image == "cannon.png";
      hanging += r.image == "cannonDown.png";
      balls += r.kind == cannonBall;
      rings += r.kind == ringFront;
    }
  }
  const Segment& sixth = level9.segments[5];
  // The third ring and the back half of the fourth, both outside the loop above, which ends with
  // segment 5.
  EXPECT_EQ(std::vector<int>({sixth[0].kind, sixth[1].kind, sixth[2].kind}),
            std::vector<int>({ringBack, ringFront, ringBack}));
  EXPECT_EQ(sixth[2].image, "ring20L.png");
  EXPECT_EQ(standing, 4);
  EXPECT_EQ(hanging, 5);
  EXPECT_EQ(balls, 9);
  // The loop finds two rings, one each in segments 4 and 5; the added 1 is the ring that opens
  // segment 6.
  EXPECT_EQ(rings + 1, 3);
}

TEST(LevelConstantsTable, HoldsEveryLevel) {
  struct Row {
    int level;
    int segments;
    const char* points;
    const char* taps;
    int divisor;
  };
  // The segment counts must match the lengths of the objectsPerSegment lists above, for example 48
  // and 52 for the joined levels.
  const Row rows[] = {
      {1, 8, "878967", "879077", 30},   {2, 10, "878977", "879087", 30},   {3, 9, "879197", "879097", 30},
      {4, 14, "878987", "879107", 30},  {5, 11, "878997", "879117", 30},   {6, 11, "879007", "879127", 30},
      {7, 11, "879037", "879137", 30},  {8, 12, "879017", "879147", 30},   {9, 12, "879047", "879157", 30},
      {10, 10, "879027", "879167", 30}, {11, 48, "879057", "879177", 130}, {12, 52, "879067", "879187", 140},
  };
  for (const Row& row : rows) {
    const LevelConstants& constants = levelConstants(row.level);
    EXPECT_EQ(constants.level, row.level);
    EXPECT_EQ(constants.segmentCount, row.segments) << "level " << row.level;
    EXPECT_EQ(constants.pointsLeaderboardId, row.points) << "level " << row.level;
    EXPECT_EQ(constants.tapsLeaderboardId, row.taps) << "level " << row.level;
    EXPECT_EQ(constants.pointsDivisor, row.divisor) << "level " << row.level;
  }
  // An unknown level throws here, whereas courseOfLevel answers it with null, as the next test
  // checks.
  EXPECT_THROW(levelConstants(0), std::out_of_range);
  EXPECT_THROW(levelConstants(13), std::out_of_range);
}

TEST(LevelConstantsTable, EveryLevelHasItsCourse) {
  for (int level = 1; level <= 12; ++level) {
    ASSERT_NE(courseOfLevel(level), nullptr) << "level " << level;
  }
  for (int level : {0, 13}) EXPECT_EQ(courseOfLevel(level), nullptr) << "level " << level;
  for (int level = 1; level <= 12; ++level) {
    // The flag goes by level number, not by content: level 11 has it although its stated facts
    // allow no cannon.
    EXPECT_EQ(levelConstants(level).cannonLevel, level >= 9) << "level " << level;
    EXPECT_EQ(levelConstants(level).joinedCourse, level >= 11) << "level " << level;
  }
}

}  // namespace
}  // namespace courses
