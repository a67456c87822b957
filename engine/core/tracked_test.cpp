#include "engine/core/tracked.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Item : engine::Tracked<Item> {
  explicit Item(int n) : id(n) {}
  int id;
};

std::vector<int> Ids() {
  std::vector<int> ids;
  for (Item* i : Item::All()) ids.push_back(i->id);
  return ids;
}

// Instances leave in many orders, across the points where the list closes
// its holes; the rest stay oldest first and new ones join at the end.
TEST(TrackedTest, WhatIsLeftStaysInCreationOrderWhateverLeaves) {
  struct Case {
    const char* name;
    bool (*leaves)(int id);
  };
  const Case cases[] = {
      {"the older half", [](int id) { return id < 150; }},
      {"every other", [](int id) { return id % 2 == 0; }},
      {"all but the last", [](int id) { return id != 299; }},
      {"all but the first", [](int id) { return id != 0; }},
      {"none", [](int) { return false; }},
      {"all", [](int) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < 300; ++i) items.push_back(std::make_unique<Item>(i));
    std::vector<int> kept;
    for (auto& item : items) {
      if (c.leaves(item->id))
        item.reset();
      else
        kept.push_back(item->id);
    }
    EXPECT_EQ(Ids(), kept);
    Item late(1000);
    kept.push_back(1000);
    EXPECT_EQ(Ids(), kept);
    std::vector<int> walked;
    Item::ForEachExisting([&](Item* i) { walked.push_back(i->id); });
    EXPECT_EQ(walked, kept);
    items.clear();
    EXPECT_EQ(Ids(), std::vector<int>{1000});
  }
  EXPECT_TRUE(Ids().empty());
}

// A copy joins as an instance of its own.
TEST(TrackedTest, ACopyJoinsAtTheEnd) {
  Item a(1);
  Item b(2);
  {
    Item c(a);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 1}));
  }
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

}  // namespace
