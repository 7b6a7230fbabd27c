/*
 * Turns the raw rows of one segment into tokens ordered by position, and reports the rows that fit
 * no token. layoutOf first splits the rows by kind: items and finish lines become placed tokens at
 * once, while ring halves are set aside by index. Each front half then takes one matching back
 * half, and halves left over on either side become problems. Last, the placed tokens are sorted
 * and only their text is kept.
 */
#include "testing/course_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "courses/course_geometry.h"

namespace wendrill_testing {

using namespace courses;
namespace {

// A token with the position it is sorted by; a ring takes the position of its back half, the left
// one.
struct PlacedToken {
  int x;
  int y;
  std::string token;
};

char bandLetter(Band band) {
  switch (band) {
    case Band::top:
      return 't';
    case Band::middle:
      return 'm';
    default:
      return 'b';
  }
}

bool isRingKind(int kind) {
  // The moving kinds are tested as a range, so their values must stay consecutive, with no other
  // kind numbered in between.
  return kind == ringBack || kind == ringFront || (kind >= movingRingBackUp && kind <= movingRingFrontDown);
}

bool isFrontKind(int kind) { return kind == ringFront || kind == movingRingFrontUp || kind == movingRingFrontDown; }

std::optional<std::string> itemName(int kind) {
  switch (kind) {
    case cannon:
      return "cannon";
    case cannonBall:
      return "ball";
    case banana:
      return "banana";
    case strawberry:
      return "strawberry";
    case apple:
      return "apple";
    case cherries:
      return "cherries";
    case speedUp1:
      return "speedUp1";
    case speedUp2:
      return "speedUp2";
    case speedUp3:
      return "speedUp3";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> unbandedName(int kind) {
  switch (kind) {
    case finishLine:
      return "finish";
    case finalFinishLine:
      return "finalFinish";
    default:
      return std::nullopt;
  }
}

std::string ringName(const RingImage& ring, int frontKind) {
  // Movement is tested before size and colour, so a moving blue ring of size 20 is U or D and is
  // not tallied as Mb.
  if (frontKind == movingRingFrontUp) return "U";
  if (frontKind == movingRingFrontDown) return "D";
  if (ring.size == 25) return ring.green ? "G" : "L";
  if (ring.size == 20) return ring.blue ? "Mb" : "M";
  return "S";
}

std::string rowName(int rowIndex, const CourseRow& row) {
  return "row " + std::to_string(rowIndex + 1) + " (" + std::string(row.image) + " at " + std::to_string(row.x) + ", " +
         std::to_string(row.y) + ")";
}

// A back half belongs to a front half when it has the same size, colour, top y
// and movement, and lies one ring size to the left.
bool halvesMatch(const CourseRow& back, const RingImage& backImage, const CourseRow& front,
                 const RingImage& frontImage) {
  // A front kind is one above its back kind, so this comparison covers movement too. With size 20,
  // a back half at x 500 fits only a front half at x 520.
  return back.kind == front.kind - 1 && backImage.size == frontImage.size && backImage.blue == frontImage.blue &&
         backImage.green == frontImage.green && back.y == front.y && back.x + backImage.size == front.x;
}

}  // namespace

SegmentLayout layoutOf(const Segment& segment) {
  SegmentLayout layout;
  std::vector<PlacedToken> placed;
  std::vector<int> openBacks;
  std::vector<int> fronts;

  for (int i = 0; i < static_cast<int>(segment.size()); ++i) {
    const CourseRow& row = segment[i];
    if (isRingKind(row.kind)) {
      std::optional<RingImage> ring = ringImage(row.image);
      // Only rows whose image was read and agrees with their kind get past this, which is why the
      // pairing below can dereference ringImage without a test.
      if (!ring || ring->front != isFrontKind(row.kind)) {
        layout.problems.push_back(rowName(i, row) + ": image is not a ring half of kind " + std::to_string(row.kind));
      } else if (ring->front) {
        fronts.push_back(i);
      } else {
        openBacks.push_back(i);
      }
    } else if (std::optional<std::string> name = itemName(row.kind)) {
      placed.push_back({row.x, row.y, *name + ':' + bandLetter(itemBand(row.y))});
    } else if (std::optional<std::string> unbanded = unbandedName(row.kind)) {
      placed.push_back({row.x, row.y, *unbanded});
    } else {
      layout.problems.push_back(rowName(i, row) + ": unknown kind " + std::to_string(row.kind));
    }
  }

  for (int f : fronts) {
    const CourseRow& front = segment[f];
    RingImage frontImage = *ringImage(front.image);
    auto back = std::find_if(openBacks.begin(), openBacks.end(), [&](int b) {
      return halvesMatch(segment[b], *ringImage(segment[b].image), front, frontImage);
    });
    if (back == openBacks.end()) {
      layout.problems.push_back(rowName(f, front) + ": front half without its back half");
      continue;
    }
    const CourseRow& backRow = segment[*back];
    // A back half serves one front half, so a second front over the same back is reported. The row
    // is looked up first because erasing invalidates the iterator.
    openBacks.erase(back);
    if (front.kind != ringFront && !frontImage.blue) {
      layout.problems.push_back(rowName(f, front) + ": moving ring that is not blue");
    }
    std::string name = ringName(frontImage, front.kind);
    placed.push_back({backRow.x, backRow.y, name + ':' + bandLetter(ringBand(front.y, frontImage.size))});
  }
  for (int b : openBacks) layout.problems.push_back(rowName(b, segment[b]) + ": back half without its front half");

  // Objects at the same x and y keep the order they were placed in, items before rings.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PlacedToken& a, const PlacedToken& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  for (PlacedToken& p : placed) layout.tokens.push_back(std::move(p.token));
  return layout;
}

// Without a colon, find gives npos and the whole token is returned, so "finish" stays "finish".
std::string tokenName(const std::string& token) { return token.substr(0, token.find(':')); }

}  // namespace wendrill_testing
