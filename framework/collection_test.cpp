/*
 * Runs the shared collection operations through both library classes and checks null, empty, odd
 * and duplicate input. Both hands a check one object of each class in turn, and the check calls
 * static functions through that object's type. RemoveAtNull exists in one class only and is tested
 * on that alone, and the object-pair test splits its two cases between the classes.
 */
#include "framework/collection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/collections_custom.h"
#include "testing/engine_fixture.h"

namespace {

using Tarnwick::Basic::Collection;
using Velkor::CollectionsCustom;

class CollectionTest : public testkit::EngineTest {};

// Both libraries must agree; each check runs on both.
template <class Fn>
void Both(Fn fn) {
  // The objects carry no data; only their type matters to the generic lambda, and the name tells
  // which library failed.
  fn(Collection{}, "Tarnwick.Basic.Collection");
  fn(CollectionsCustom{}, "CollectionsCustom");
}

using Items = std::vector<const char*>;

TEST_F(CollectionTest, IsNullOrEmptyForms) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    Items none, some{"a"};
    // Rows alone do not count: grid has two empty rows and is empty, while filled has one element
    // and is not.
    std::vector<std::vector<int>> grid{{}, {}}, filled{{}, {1}};
    Hashtable table;
    EXPECT_TRUE(L::IsNullOrEmpty(static_cast<const Items*>(nullptr))) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&none)) << name;
    EXPECT_FALSE(L::IsNullOrEmpty(&some)) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&grid)) << name;  // no element in any row
    EXPECT_FALSE(L::IsNullOrEmpty(&filled)) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&table)) << name;
    // One entry makes the table non-empty, even with a null value.
    table.Add("k", std::any());
    EXPECT_FALSE(L::IsNullOrEmpty(&table)) << name;
  });
}

TEST_F(CollectionTest, IsNullOrEmptyAtIndexOrKey) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    // Index 1 holds a null and index 2 is one past the end; both must answer true.
    Items items{"a", nullptr};
    struct Case {
      const Items* list;
      size_t index;
      bool expected;
    };
    const Case cases[] = {
        {nullptr, 0, true}, {&items, 0, false}, {&items, 1, true}, {&items, 2, true}};
    for (const auto& c : cases) {
      EXPECT_EQ(L::IsNullOrEmpty(c.list, c.index), c.expected) << name << " index " << c.index;
      EXPECT_EQ(L::IsNullOrExist(c.list, c.index), c.expected) << name << " index " << c.index;
    }
    StringDictionary dict;
    dict.Add("set", "1");
    dict.Add("null", std::nullopt);
    EXPECT_FALSE(L::IsNullOrEmpty(&dict, "set")) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&dict, "null")) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&dict, "missing")) << name;  // no error
    // The cast selects the dictionary overload, since a bare nullptr would fit the Hashtable one
    // too.
    EXPECT_TRUE(L::IsNullOrEmpty(static_cast<const StringDictionary*>(nullptr), "set")) << name;
    Hashtable table;
    table.Add("v", std::any(3));
    table.Add("null", std::any());
    EXPECT_FALSE(L::IsNullOrEmpty(&table, "v")) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&table, "null")) << name;
    EXPECT_TRUE(L::IsNullOrEmpty(&table, "missing")) << name;
  });
}

TEST_F(CollectionTest, ToListAndAddCollection) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    Items empty, withNull{"x", nullptr, "y"};
    EXPECT_FALSE(L::ToList(static_cast<const Items*>(nullptr))) << name;
    EXPECT_FALSE(L::ToList(&empty)) << name;
    EXPECT_EQ(*L::ToList(&withNull), withNull) << name;  // nulls kept
    EXPECT_EQ(L::ToCollection(&withNull), &withNull) << name;

    auto made = L::AddCollection(std::optional<Items>(), &withNull);
    ASSERT_TRUE(made) << name;
    // Compared as std::string because const char* elements would compare by address.
    EXPECT_EQ(std::vector<std::string>(made->begin(), made->end()),
              (std::vector<std::string>{"x", "y"}))
        << name;
    std::optional<Items> given = Items{"z"};
    // given is passed by value, so the caller's list stays at one item and the last check counts 1
    // + 2 = 3.
    EXPECT_EQ(L::AddCollection(given, &empty), given) << name;
    EXPECT_FALSE(L::AddCollection(std::optional<Items>(), &empty)) << name;
    EXPECT_EQ(L::AddCollection(given, &withNull)->size(), 3u) << name;
  });
}

TEST_F(CollectionTest, RemoveAtNull) {
  Items empty;
  EXPECT_EQ(CollectionsCustom::RemoveAtNull(&empty), nullptr);
  EXPECT_EQ(CollectionsCustom::RemoveAtNull(static_cast<Items*>(nullptr)), nullptr);
  // Erasing from the back removes index 3 and then index 1, so no erase shifts an item still to be
  // looked at.
  Items list{"a", nullptr, "b", nullptr};
  EXPECT_EQ(CollectionsCustom::RemoveAtNull(&list), &list);  // the same list object
  ASSERT_EQ(list.size(), 2u);
  EXPECT_STREQ(list[0], "a");
  EXPECT_STREQ(list[1], "b");
}

TEST_F(CollectionTest, PairsToDictionary) {
  Both([this](auto lib, const char* name) {
    using L = decltype(lib);
    struct Case {
      const char* what;
      // Unset stands for a null pointer argument, as opposed to an empty array.
      std::optional<StringPairs> pairs;
      bool gives;
      bool logsOdd;
    };
    const Case cases[] = {
        {"absent", std::nullopt, false, false},
        {"empty", StringPairs{}, false, false},
        {"odd", StringPairs{"a", "1", "b"}, false, true},
        {"pairs", StringPairs{"a", "1", "b", std::nullopt}, true, false},
    };
    for (const auto& c : cases) {
      // Cleared per case, so a log from the odd case cannot count for the next one.
      engine::log::ClearCaptured();
      auto dict = L::CollectionToDictionary(c.pairs ? &*c.pairs : nullptr);
      auto table = L::CollectionToHashtable(c.pairs ? &*c.pairs : nullptr);
      EXPECT_EQ(bool(dict), c.gives) << name << " " << c.what;
      EXPECT_EQ(bool(table), c.gives) << name << " " << c.what;
      EXPECT_EQ(Logged("Hash requires an even number of arguments!"), c.logsOdd)
          << name << " " << c.what;
    }
    // Case 3 is the valid one; its null value is stored under b rather than dropped.
    auto dict = L::CollectionToDictionary(&*cases[3].pairs);
    ASSERT_EQ(dict->size(), 2u);
    EXPECT_EQ(dict->begin()->first, "a");  // insertion order
    EXPECT_EQ(*dict->Find("a"), "1");
    EXPECT_EQ(*dict->Find("b"), std::nullopt);
  });
}

TEST_F(CollectionTest, PairsIntoCallersTable) {
  Both([](auto lib, const char* name) {
    using L = decltype(lib);
    std::optional<StringDictionary> table;
    // The first k is added before the second is refused, so the table keeps v after the throw.
    StringPairs dup{"k", "v", "k", "w"};
    EXPECT_THROW(L::CollectionToDictionary(table, &dup), std::invalid_argument) << name;
    ASSERT_TRUE(table) << name;  // made before the pairs were added
    ASSERT_EQ(table->size(), 1u) << name;
    EXPECT_EQ(*table->Find("k"), "v") << name;

    std::optional<StringDictionary> single;
    // The table is made before the count is checked, so odd input leaves it present but empty.
    StringPairs odd{"x"};
    EXPECT_EQ(L::CollectionToDictionary(single, &odd), nullptr) << name;
    ASSERT_TRUE(single) << name;
    EXPECT_TRUE(single->empty()) << name;

    std::optional<StringDictionary> untouched;
    // An empty array returns before the table is made, unlike the odd one.
    StringPairs none;
    EXPECT_EQ(L::CollectionToDictionary(untouched, &none), nullptr) << name;
    EXPECT_FALSE(untouched) << name;

    // Keys already in the caller's table are duplicates too.
    std::optional<StringDictionary> filled = StringDictionary{};
    filled->Add("a", "0");
    StringPairs more{"b", "1", "a", "2"};
    EXPECT_THROW(L::CollectionToDictionary(filled, &more), std::invalid_argument) << name;
    // b went in before the duplicate a threw; nothing is rolled back, so a and b remain.
    EXPECT_EQ(filled->size(), 2u) << name;

    StringPairs nullKey{std::nullopt, "v"};
    std::optional<StringDictionary> t2;
    EXPECT_THROW(L::CollectionToDictionary(t2, &nullKey), std::invalid_argument) << name;
  });
}

TEST_F(CollectionTest, ObjectPairsToHashtable) {
  // The first key is held as std::string and the second as const char*; KeyText turns both into
  // the table's string key.
  ObjectPairs pairs{std::string("n"), 12, "label", std::any()};
  auto table = Collection::CollectionToHashtable(&pairs);
  ASSERT_TRUE(table);
  EXPECT_EQ(std::any_cast<int>(*table->Find("n")), 12);
  EXPECT_FALSE(table->Find("label")->has_value());  // null value kept
  // An empty any yields no key text, so AddPairs throws before adding anything.
  ObjectPairs nullKey{std::any(), 1};
  EXPECT_THROW(CollectionsCustom::CollectionToHashtable(&nullKey), std::invalid_argument);
}

}  // namespace
