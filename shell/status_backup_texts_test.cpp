/*
 * Pins the joined texts character by character, then runs joined and handwritten texts through the
 * parsers. Rows come from one helper, so a test writes out only the states it cares about. The two
 * kinds of bad input end differently: a bad record is dropped alone, while one bad star character
 * rejects the whole text.
 */
#include "shell/status_backup_texts.h"

#include <gtest/gtest.h>

#include "testing/engine_fixture.h"

namespace {

using namespace status_texts;

Tbl_User_Item Row(int category, int itemId, int useFlag, std::vector<int> states,
                  std::optional<std::string> name = std::nullopt) {
  // Pads a short list with zeros so that the ten indexed reads below stay in range: {0, 0, 1} sets
  // state03 to 1 and leaves the rest 0.
  states.resize(10, 0);
  return Tbl_User_Item(category, itemId, useFlag, states[0], states[1], states[2], states[3],
                       states[4], states[5], states[6], states[7], states[8], states[9],
                       std::move(name));
}

class StatusTextsTest : public testkit::EngineTest {};

// Values that a format does not carry must not show up: state09 and state10 of the first pet, and
// the two 9s (state04, state05) of the first item. The nameless pet still writes its empty first
// field, so its record starts with "_".
TEST_F(StatusTextsTest, EachJoinerWritesItsFieldsInItsOrder) {
  // Pets: the name loses its separators; item id and use flag come after state07.
  EXPECT_EQ(JoinCats({Row(1, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Ta_m&a"),
                      Row(1, 6, -1, {0, 0, 1}, std::nullopt)}),
            "Tama_1_2_3_4_5_6_7_4_0_8&_0_0_1_0_0_0_0_6_-1_0");
  // Items: id, identity, use flag, x, y, mirror, full time, rest time, state09, state10.
  EXPECT_EQ(
      JoinItems({Row(2, 1, 0, {-474, -260, 0, 9, 9, 1800, 30, 1, 4, 5}), Row(2, 3, -6, {0, 0, 2})}),
      "1_0_0_-474_-260_1_1800_30_4_5&3_2_-6_0_0_0_0_0_0_0");
  // Restaurant: a last record without a name loses its trailing separator.
  EXPECT_EQ(JoinRestaurant({Row(9, 5, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Guest_A"),
                            Row(9, 6, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}),
            "5_0_1_2_3_4_5_6_7_8_9_10_GuestA&6_0_1_2_3_4_5_6_7_8_9_10");
  EXPECT_EQ(JoinStars({3, 1, 0, 2}), "3102");
  EXPECT_EQ(JoinItems({}), "");
}

TEST_F(StatusTextsTest, ObstacleRemovalListsOnlyClearedOnesSortedAndGrouped) {
  // Of the three rows with id 21, the one with use flag 0 drops out; the others merge into
  // "21&0_3", with identities 0 and 3 in ascending order although 3 came first.
  EXPECT_EQ(JoinObstacleRemoval({Row(4, 22, -1, {0, 0, 5}), Row(4, 21, -1, {0, 0, 3}),
                                 Row(4, 21, 0, {0, 0, 1}), Row(4, 21, -1, {0, 0, 0})}),
            "21&0_3,22&5");
  EXPECT_EQ(JoinObstacleRemoval({Row(4, 21, 0, {0, 0, 1})}), "");
}

TEST_F(StatusTextsTest, ParsersReadWhatTheJoinersWrite) {
  const auto items =
      ParseItems(JoinItems({Row(2, 1, 0, {-474, -260, 7, 0, 0, 1800, 30, 1, 4, 5})}));
  // An assertion rather than an expectation, because the lines below index the first element.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].item_id, 1);
  EXPECT_EQ(items[0].state03, 7);
  EXPECT_EQ(items[0].state01, -474);
  EXPECT_EQ(items[0].state02, -260);
  EXPECT_EQ(items[0].state06, 1800);
  EXPECT_EQ(items[0].state07, 30);
  EXPECT_EQ(items[0].state08, 1);
  EXPECT_EQ(items[0].state10, 5);

  const auto guests = ParseRestaurant("5_0_1_2_3_4_5_6_7_8_9_10_Guest&6_-1_1_2_3_4_5_6_7_8_9_10");
  ASSERT_EQ(guests.size(), 2u);
  EXPECT_EQ(guests[0].name, "Guest");
  EXPECT_EQ(guests[1].name, "");  // the twelve-field last record
  EXPECT_EQ(guests[1].use_flag, -1);
  EXPECT_EQ(guests[1].state03, 3);
  EXPECT_EQ(guests[1].state10, 10);

  EXPECT_EQ(ParseStars("2230"), (std::vector<int>{2, 2, 3, 0}));
}

TEST_F(StatusTextsTest, BrokenRecordsAreSkippedAndTheRestKept) {
  struct Case {
    const char* text;
    size_t kept;
  } cases[] = {
      {"1_0_0_1_2_0_0_0_0&2_0_0_1_2_0_0_0_0_0", 1},    // nine fields
      {"1_0_0_1_2_0_0_0_0_x&2_0_0_1_2_0_0_0_0_0", 1},  // not a number
      {"1_0_0_1_2_0_0_0_0_99999999999", 0},            // beyond 32 bits
      {"&&2_0_0_1_2_0_0_0_0_0&", 1},                   // empty parts
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseItems(c.text).size(), c.kept) << c.text;
  EXPECT_TRUE(ParseRestaurant("5_0_1_2_3_4_5_6_7_8_9").empty());  // eleven fields
  // "1a" begins with a digit, so a parser that stopped at the first bad character would wrongly
  // keep this record.
  EXPECT_TRUE(ParseRestaurant("5_0_1_2_3_4_5_6_7_8_9_1a_Guest").empty());
  EXPECT_FALSE(ParseStars("3a1"));
  EXPECT_FALSE(ParseStars("3-1"));
}

}  // namespace
