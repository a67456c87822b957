/*
 * Tests reading and writing records as JSON through platform::FromJson and platform::ToJson. Item
 * and Reply name their members in Members(), and Reply mixes plain, nested, array and optional
 * ones. A table of texts checks whether a read succeeds and, for a bad member, that the error
 * names its path. Two more tests check the values that land in the record and a round trip through
 * text.
 */
#include "platform/json_map.h"

#include <gtest/gtest.h>

namespace {

// The defaults, -1 and "none", are unlike 0 and empty text, so a member that was never read can be
// told from one that was zeroed.
struct Item {
  int id = -1;
  std::string name = "none";
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("id", &Item::id),
                                platform::Member("name", &Item::name));
  }
  // Lets EXPECT_EQ compare an Item or a vector of them whole; Reply has no such operator, so its
  // tests compare member by member.
  bool operator==(const Item&) const = default;
};

struct Reply {
  bool eof = false;
  int count = 7;
  int64_t big = 0;
  float rate = 0.5f;
  std::string text = "default";
  Item item;
  std::vector<Item> items;
  std::vector<int> numbers;
  std::optional<std::string> note;
  static constexpr auto Members() {
    return platform::MemberList(
        platform::Member("eof", &Reply::eof), platform::Member("count", &Reply::count),
        platform::Member("big", &Reply::big), platform::Member("rate", &Reply::rate),
        platform::Member("text", &Reply::text), platform::Member("item", &Reply::item),
        platform::Member("items", &Reply::items), platform::Member("numbers", &Reply::numbers),
        platform::Member("note", &Reply::note));
  }
};

struct Case {
  const char* what;
  const char* text;
  bool parses;
  const char* errorPath = "";  // where a failing read says it failed
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class JsonCases : public ::testing::TestWithParam<Case> {};

TEST_P(JsonCases, ParsesOrFails) {
  const Case& c = GetParam();
  std::string error;
  auto r = platform::FromJson<Reply>(c.text, &error);
  EXPECT_EQ(r.has_value(), c.parses) << c.text;
  if (!c.parses) {
    // With the default empty errorPath, find() gives 0, so the cases that name no path check only
    // that the read fails.
    EXPECT_NE(error.find(c.errorPath), std::string::npos) << error;
  }
}

// Paths count array elements from 0: in "bad element" the first item is valid and the second
// fails, hence items[1].id. The out-of-range value is 2^32, which would become 0 if it were merely
// cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonCases,
    ::testing::Values(Case{"empty object", "{}", true},
                      Case{"unknown keys", R"({"zzz": [1, {"a": 2}]})", true},
                      Case{"null member", R"({"count": null, "item": null})", true},
                      Case{"int as text", R"({"count": "5"})", false, "count"},
                      Case{"int as fraction", R"({"count": 1.5})", false, "count"},
                      Case{"int as 1.0", R"({"count": 1.0})", false, "count"},
                      Case{"int out of range", R"({"count": 4294967296})", false, "count"},
                      Case{"bool as number", R"({"eof": 1})", false, "eof"},
                      Case{"text as number", R"({"text": 3})", false, "text"},
                      Case{"float as text", R"({"rate": "0.5"})", false, "rate"},
                      Case{"record as array", R"({"item": [1]})", false, "item"},
                      Case{"array as object", R"({"items": {"id": 1}})", false, "items"},
                      Case{"bad element", R"({"items": [{"id": 1}, {"id": "x"}]})", false,
                           "items[1].id"},
                      Case{"bad nested", R"({"item": {"name": false}})", false, "item.name"},
                      Case{"top-level array", "[{}]", false},
                      Case{"top-level text", R"("x")", false}, Case{"empty text", "", false},
                      Case{"only a brace", "{", false}, Case{"trailing garbage", "{} x", false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "int as 1.0" becomes
      // "int_as_1_0". Two cases must not end up with the same name.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(JsonMap, MissingMembersKeepDefaultsAndNestedValuesLand) {
  auto r = platform::FromJson<Reply>(
      R"({"eof": true, "big": 9007199254740993, "rate": 2, "item": {"id": 3},
          "items": [{"id": 1, "name": "a"}, {}], "numbers": [4, 5], "note": "hi",
          "extra": 1})");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->eof);
  EXPECT_EQ(r->count, 7);
  EXPECT_EQ(r->big, 9007199254740993LL);  // above 2^53: not read through a double
  EXPECT_FLOAT_EQ(r->rate, 2.0f);
  EXPECT_EQ(r->text, "default");
  EXPECT_EQ(r->item, (Item{3, "none"}));
  EXPECT_EQ(r->items, (std::vector<Item>{{1, "a"}, {-1, "none"}}));
  EXPECT_EQ(r->numbers, (std::vector<int>{4, 5}));
  EXPECT_EQ(r->note, "hi");
}

TEST(JsonMap, WrittenRecordReadsBackTheSame) {
  Reply in;
  in.eof = true;
  in.text = "日本語 \"quoted\"";
  in.items = {{1, "a"}, {2, "b"}};
  in.note = std::nullopt;
  std::string text = platform::ToJson(in);
  // Position 0 is the opening brace, so 1 also means that no space is written after it.
  EXPECT_EQ(text.find("\"eof\""), 1u);  // members in listed order
  auto out = platform::FromJson<Reply>(text);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->text, in.text);
  EXPECT_EQ(out->items, in.items);
  EXPECT_FALSE(out->note);
}

}  // namespace
