/*
 * Checks the tag slot of a display object: asking for a tag makes it, later lookups find that one,
 * and another type gives null or throws.
 */
#include <gtest/gtest.h>

#include "engine/display_object.h"

#include <any>
#include <memory>
#include <string>

namespace {

struct Label {
  std::string text;
};
struct Count {
  int value = 0;
};

TEST(ObjectTag, IsMadeOnFirstUseKeptAndTypeChecked) {
  auto shared = std::make_shared<engine::Rect>(10, 10);
  // The shared pointer above keeps the object alive through removeSelf.
  engine::Rect& object = *shared;
  EXPECT_EQ(object.findTag<Label>(), nullptr) << "an untagged object has no tag";
  object.tag<Label>().text = "gate";
  object.removeSelf();
  ASSERT_NE(object.findTag<Label>(), nullptr);
  EXPECT_EQ(object.findTag<Label>()->text, "gate") << "the tag outlives removal, for handlers still running";
  EXPECT_EQ(object.findTag<Count>(), nullptr);
  EXPECT_THROW(object.tag<Count>(), std::bad_any_cast) << "one object keeps one kind of tag";
}

}  // namespace
