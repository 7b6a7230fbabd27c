/*
 * Keeps the crowd's rating and its picture in step: six star images are made once, and later
 * changes only swap which one is visible. A miss takes two calls in order, boo and then
 * countMissedRing, since the second reads the count the first has raised. The miss and the streak
 * reward both clamp the rating to 0 to 5 before showRating uses it as an index.
 */
#include "flight/crowd_rating.h"

#include "flight/sound_channels.h"
#include "game_core/object_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace flight {

StarImages makeStarImages(engine::Display& display, const engine::GroupPtr& group, engine::Point centre, int rating) {
  StarImages images;
  for (int stars = 0; stars <= maxCrowdRating; ++stars) {
    auto image = display.newImage(std::to_string(stars) + "stars.png", 0, 0);
    image->x = centre.x;
    image->y = centre.y;
    image->isVisible = stars == rating;
    group->insert(image);
    images[stars] = image;
  }
  return images;
}

void Crowd::showRating(int rating) {
  // A miss at 0 stars asks for 0 again and stops here, with no image swap and no trace event.
  if (rating == counters.crowdRating) return;
  starImages[counters.crowdRating]->isVisible = false;
  starImages[rating]->isVisible = true;
  counters.crowdRating = rating;
  engine.trace().event("rating", {{"value", rating}});
}

void Crowd::boo() {
  const bool first = engine.device().random(1, 2) == 1;
  engine.audio().play(first ? sounds.boo001 : sounds.boo02, {.channel = channels::boos});
  counters.booCount += 1;
}

void Crowd::countMissedRing(engine::DisplayObject& gate, const std::function<void(bool won)>& gameOver) {
  // The steps below still run after the eighth boo, so the miss that ends the run also costs a
  // star.
  if (counters.booCount == boosToLose) gameOver(false);
  game_core::fieldsOf(gate).isHit = true;
  counters.ringStreak = 0;
  showRating(std::max(counters.crowdRating - 1, 0));
}

void Crowd::raiseRatingAfterStreak() {
  // Contacts that pay nothing come here too, so the reset below keeps one streak of five from
  // raising the rating twice.
  if (counters.ringStreak != streakForRaise) return;
  showRating(std::min(counters.crowdRating + 1, maxCrowdRating));
  engine.audio().play(sounds.levelUp, {.channel = channels::levelUp});
  counters.ringStreak = 0;
}

}  // namespace flight
