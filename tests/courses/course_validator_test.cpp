/*
 * Checks the course validator by breaking good courses in one way at a time and looking for the
 * message that names the fault. Three small courses serve as the base: a plain one, one with
 * cannons and one joined from two stages. They must pass unchanged, or a message after damage
 * would prove little. The last test leaves the course alone and varies the stated facts it is
 * compared with.
 */
#include "testing/course_validator.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace courses {
namespace {

using wendrill_testing::StatedFacts;
using wendrill_testing::validateCourse;

// Three segments: empty, a large ring with a banana in it, a moving ring and
// the finish line.
Course smallCourse() {
  // A front half lies one ring size right of its back half at the same top: 500 + 25 = 525 and 600
  // + 20 = 620. The fault tests reach rows by index, so a change of order here has to be followed
  // there.
  return Course{
      {1, 3, "878967", "879077", 30},
      {
          {},
          {
              {"ring25R.png", ringFront, 525, 50},
              {"ring25L.png", ringBack, 500, 50},
              {"banana1.png", banana, 509, 144},
          },
          {
              {"ring20Lblue.png", movingRingBackUp, 600, 72},
              {"ring20Rblue.png", movingRingFrontUp, 620, 72},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
}

// A cannon level: a standing and a hanging cannon with their balls, then the finish line.
Course cannonCourse() {
  // Each ball has a fixed place by its cannon: 6 right and 18 up from a standing one, 7 right and
  // 68 down from a hanging one. So (600, 274) goes with (606, 256), and (700, -30) with (707, 38).
  return Course{
      {9, 3, "879047", "879157", 30, true},
      {
          {},
          {
              {"cannon.png", cannon, 600, 274},
              {"cannonBall.png", cannonBall, 606, 256},
              {"cannonDown.png", cannon, 700, -30},
              {"cannonBall.png", cannonBall, 707, 38},
          },
          {{"finishLine.png", finishLine, 900, -100}},
      },
  };
}

// A joined course: a stage marker, then the final finish line.
Course joinedCourse() {
  // The stage marker and the final line share an image and are told apart by their kind.
  return Course{
      {11, 3, "879057", "879177", 130, true, true},
      {
          {},
          {{"apple.png", apple, 600, 150}, {"finishLine.png", finishLine, 880, -100}},
          {{"banana1.png", banana, 600, 150}, {"finishLine.png", finalFinishLine, 900, -100}},
      },
  };
}

TEST(CourseValidator, AcceptsAWellFormedCourse) {
  for (const Course& course : {smallCourse(), cannonCourse(), joinedCourse()}) {
    std::vector<std::string> problems = validateCourse(course);
    EXPECT_TRUE(problems.empty()) << "level " << course.constants.level << ":" << listed(problems);
  }
}

// One way to break a course: damage changes the course in place, and expected is a piece of the
// message that must follow.
struct Fault {
  const char* name;
  std::function<void(Course&)> damage;
  const char* expected;
};

TEST(CourseValidator, ReportsEachFaultOfCannonsAndJoinedCourses) {
  // The rows of segments[1] are the standing cannon, its ball, the hanging cannon and its ball.
  // Places must match to the pixel: a ball moved by 1 belongs to no cannon.
  const std::vector<Fault> cannonFaults{
      {"cannon without its ball", [](Course& c) { c.segments[1].erase(c.segments[1].begin() + 1); },
       "cannon with 0 balls, not 1"},
      {"ball beside its place", [](Course& c) { c.segments[1][1].x += 1; }, "ball of 0 cannons, not 1"},
      {"ball at the hanging cannon's height", [](Course& c) { c.segments[1][1].y = 38; }, "cannon with 0 balls, not 1"},
      {"two balls for one cannon", [](Course& c) { c.segments[1].push_back(c.segments[1][3]); },
       "cannon with 2 balls, not 1"},
      {"ball in the next segment",
       [](Course& c) {
         // Copied before pop_back removes it. A ball is matched with the cannons of its own
         // segment, so here it finds none.
         c.segments[2].insert(c.segments[2].begin(), c.segments[1][3]);
         c.segments[1].pop_back();
       },
       "segment 3, row 1 (cannonBall.png): ball of 0 cannons, not 1"},
      {"standing cannon off the ground", [](Course& c) { c.segments[1][0].y = 270; }, "cannon top y 270, not 274"},
      {"hanging cannon too low", [](Course& c) { c.segments[1][2].y = 0; }, "cannon top y 0, not -30"},
      {"cannon of another image", [](Course& c) { c.segments[1][0].image = "cannonBall.png"; },
       "kind 6 needs cannon.png or cannonDown.png"},
      {"ball of another image", [](Course& c) { c.segments[1][1].image = "apple.png"; }, "kind 7 needs cannonBall.png"},
      {"raised ball not stated", [](Course& c) { c.segments[1][1].y = 246; },
       "1 balls starting 10 px higher, expected 0"},
      {"cannons where balls never fire", [](Course& c) { c.constants.cannonLevel = false; },
       "2 cannons in a level whose balls never fire"},
  };
  // In both filled segments row 0 is a fruit at x 600 and row 1 the line, so an x of 500 puts the
  // line left of the fruit.
  const std::vector<Fault> joinedFaults{
      {"no final finish line", [](Course& c) { c.segments[2][1].kind = finishLine; }, "0 final finish lines, not 1"},
      {"final finish line not last", [](Course& c) { c.segments[2][1].x = 500; },
       "the last segment's right-most object is not its finish line"},
      {"two final finish lines", [](Course& c) { c.segments[1][1].kind = finalFinishLine; },
       "2 final finish lines, not 1"},
      {"stage marker before the end of its segment", [](Course& c) { c.segments[1][1].x = 500; },
       "segment 2: a stage marker that is not the segment's right-most object"},
      {"joined course read as a single one", [](Course& c) { c.constants.joinedCourse = false; },
       "1 final finish lines outside a joined course"},
  };
  for (const auto& [course, faults] : {std::pair{cannonCourse(), cannonFaults}, std::pair{joinedCourse(), joinedFaults}}) {
    for (const Fault& fault : faults) {
      // A fresh copy for each fault keeps one damage from adding to the next.
      Course damaged = course;
      fault.damage(damaged);
      std::vector<std::string> problems = validateCourse(damaged);
      // One matching message is enough, since a single damage can break more than one rule.
      EXPECT_TRUE(mentions(problems, fault.expected))
          << fault.name << ": expected \"" << fault.expected << "\" among:" << listed(problems);
    }
  }
}

TEST(CourseValidator, ReportsEachFault) {
  // The rows of segments[1] are front half, back half and banana; those of segments[2] are back
  // half, front half and finish line. Faults that are not about pairing change both halves alike,
  // so that the ring still pairs up.
  const std::vector<Fault> faults{
      {"object in segment 1",
       [](Course& c) {
         c.segments[0].push_back({"apple.png", apple, 600, 150});
       },
       "segment 1 is not empty"},
      {"wrong segment count", [](Course& c) { c.constants.segmentCount = 4; }, "3 segments, the level has 4"},
      {"21 objects in a segment",
       [](Course& c) {
         // 3 + 18 = 21, one above the limit.
         for (int i = 0; i < 18; ++i) c.segments[1].push_back({"apple.png", apple, 600, 150});
       },
       "segment 2: 21 objects, more than 20"},
      {"x left of the segment", [](Course& c) { c.segments[1][2].x = 470; }, "x 470 outside 480 to 960"},
      {"x right of the segment", [](Course& c) { c.segments[1][2].x = 961; }, "x 961 outside 480 to 960"},
      {"halves at different heights", [](Course& c) { c.segments[1][0].y = 60; }, "front half without its back half"},
      {"front half not one ring size right", [](Course& c) { c.segments[1][0].x = 520; },
       "front half without its back half"},
      {"halves of different sizes", [](Course& c) { c.segments[1][1].image = "ring20L.png"; },
       "front half without its back half"},
      {"halves of different colours", [](Course& c) { c.segments[1][1].image = "ring25Lgreen.png"; },
       "back half without its front half"},
      {"halves moving differently", [](Course& c) { c.segments[2][0].kind = movingRingBackDown; },
       "front half without its back half"},
      {"moving ring not blue",
       [](Course& c) {
         // Both halves lose their colour together, so they still match and only the moving kind is
         // at odds with the image.
         c.segments[2][0].image = "ring20L.png";
         c.segments[2][1].image = "ring20R.png";
       },
       "moving ring that is not blue"},
      {"blue ring that stays put",
       [](Course& c) {
         // The reverse case. Static blue rings are counted against a stated number, which is 0
         // when none is given.
         c.segments[2][0].kind = ringBack;
         c.segments[2][1].kind = ringFront;
       },
       "1 static blue rings, expected 0"},
      {"half image on the wrong side", [](Course& c) { c.segments[1][0].image = "ring25L.png"; },
       "not a ring half of kind 1"},
      {"unknown kind", [](Course& c) { c.segments[1][2].kind = 8; }, "unknown kind 8"},
      {"image of another kind", [](Course& c) { c.segments[1][2].image = "apple.png"; }, "kind 2 needs banana1.png"},
      {"fruit above the screen", [](Course& c) { c.segments[1][2].y = -40; }, "top y -40 out of the bird's reach"},
      {"gate below the bird's reach",
       [](Course& c) {
         // The gate of a large ring starts 12 px below its top and is 190 high, so a top of 300
         // gives 312 to 502.
         c.segments[1][0].y = 300;
         c.segments[1][1].y = 300;
       },
       "gate 312 to 502 out of the bird's reach"},
      {"no finish line", [](Course& c) { c.segments[2].pop_back(); }, "0 finish lines, not 1"},
      {"two finish lines",
       [](Course& c) {
         c.segments[1].push_back({"finishLine.png", finishLine, 900, -100});
       },
       "2 finish lines, not 1"},
      {"finish line not right-most", [](Course& c) { c.segments[2][2].x = 610; },
       "right-most object is not its finish line"},
      {"finish line only in an earlier segment",
       [](Course& c) {
         // The course still has one finish line, so the count does not give the fault away; the
         // last segment now ends with the moving ring.
         c.segments[1].push_back(c.segments[2][2]);
         c.segments[2].pop_back();
       },
       "right-most object is not its finish line"},
      {"finish line at the wrong height", [](Course& c) { c.segments[2][2].y = -90; }, "top y -90, not -100"},
      {"more than 699 objects",
       [](Course& c) {
         // 35 segments of 20 bananas stay within the limit for a segment but add 700 objects to
         // the 6 already there.
         Segment bananas(20, CourseRow{"banana1.png", banana, 600, 150});
         // Inserted after the first segment, which must stay empty, and before the last, which
         // must end with the finish line; segmentCount rises with them to keep the number of
         // segments right.
         c.segments.insert(c.segments.begin() + 1, 35, bananas);
         c.constants.segmentCount += 35;
       },
       "706 objects, more than 699"},
  };
  for (const Fault& fault : faults) {
    Course course = smallCourse();
    fault.damage(course);
    std::vector<std::string> problems = validateCourse(course);
    EXPECT_TRUE(mentions(problems, fault.expected))
        << fault.name << ": expected \"" << fault.expected << "\" among:" << listed(problems);
  }
}

TEST(CourseValidator, ChecksStatedFacts) {
  struct Case {
    const char* name;
    StatedFacts facts;
    const char* expected;  // nullptr when the facts hold
  };
  // An object count, tally or layout that is not stated is not checked, so a case can give just
  // one. In a layout * accepts any band but keeps the name, and ... accepts further tokens. The
  // large ring with top 50 and the banana with top 144 both lie in the middle band, hence L:m
  // banana:m; the same tokens in another order do not match.
  const std::vector<Case> cases{
      {"all facts hold",
       {.objectsPerSegment = {0, 3, 3},
        .totalObjects = 6,
        .tallies = {{"L", 1}, {"U", 1}, {"banana", 1}, {"S", 0}},
        .layouts = {"", "L:m banana:m", "U:m finish"}},
       nullptr},
      {"any band and more tokens allowed", {.layouts = {"", "L:* ...", "U:m ..."}}, nullptr},
      {"segment count off", {.objectsPerSegment = {0, 2, 3}}, "segment 2: 3 objects, stated 2"},
      {"total off", {.totalObjects = 7}, "6 objects, stated 7"},
      {"counts stated for too few segments", {.objectsPerSegment = {0, 3}}, "objects are stated for 2 segments"},
      {"tally off", {.tallies = {{"banana", 2}}}, "1 of banana, stated 2"},
      {"kind absent", {.tallies = {{"S", 1}}}, "0 of S, stated 1"},
      {"band off", {.layouts = {"", "L:t banana:m"}}, "segment 2: layout \"L:m banana:m\", expected \"L:t banana:m\""},
      {"order off", {.layouts = {"", "banana:m L:m"}}, "segment 2: layout"},
      {"token missing", {.layouts = {"", "", "U:m"}}, "segment 3: layout"},
      {"wildcard keeps the name", {.layouts = {"", "S:* banana:m"}}, "segment 2: layout"},
      {"static blue ring stated but absent", {.staticBlueRings = 1}, "0 static blue rings, expected 1"},
  };
  for (const Case& c : cases) {
    // The course passes without stated facts, so a problem found here comes from the facts.
    std::vector<std::string> problems = validateCourse(smallCourse(), c.facts);
    if (c.expected == nullptr) {
      EXPECT_TRUE(problems.empty()) << c.name << ":" << listed(problems);
    } else {
      EXPECT_TRUE(mentions(problems, c.expected))
          << c.name << ": expected \"" << c.expected << "\" among:" << listed(problems);
    }
  }
}

}  // namespace
}  // namespace courses
