/*
 * Checks the joined text and its restore against one owner record, through the public calls alone.
 * JoinUserItems is called on the owner, while SetUserItems and RestoreUserItems are static and
 * find it through SaveData::instance(), so both have to be the same object. The fixture's shell
 * counts the stop calls, which shows when muting reaches the sound.
 */
#include "state/status_join.h"

#include "state/save_data_fixture.h"

namespace {

// Splits without SplitPieces, so the joined text is checked apart from the code that restores it.
// Empty parts are kept: "5__7" gives "5", "" and "7".
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find('_', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

class StatusJoinTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // The static setters would otherwise change some other record, and the checks on owner would
    // say nothing about them.
    ASSERT_EQ(SaveData::instance(), owner);
  }
  SaveData* owner = nullptr;
};

TEST_F(StatusJoinTest, NewPlayerGivesOneHundredFortyOneValues) {
  owner->data = SaveData::Data{};
  const std::string text = owner->JoinUserItems();
  const auto parts = Parts(text);
  ASSERT_EQ(parts.size(), 141u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '_'), 140);
  EXPECT_EQ(parts[8], "35");  // playLockStage
  EXPECT_EQ(parts[43], "1");  // music on is written as 1
  EXPECT_EQ(parts[44], "1");
}

TEST_F(StatusJoinTest, ClocksAreTruncatedTowardZero) {
  owner->data.dustTimer = 12.9f;       // 59
  owner->data.stageFreeTimer = -0.5f;  // 66
  owner->data.playTime = 7199.99;      // 15
  const auto parts = Parts(owner->JoinUserItems());
  EXPECT_EQ(parts[59], "12");
  EXPECT_EQ(parts[66], "0");
  EXPECT_EQ(parts[15], "7199");
}

TEST_F(StatusJoinTest, ShortTextRestoresOnlyItsPositions) {
  owner->data.diamondPoint = 44;
  const SaveData::Data before = owner->data;
  ASSERT_TRUE(SaveData::RestoreUserItems("5_7"));
  SaveData::Data expected = before;
  expected.continuePoint = 5;
  expected.hammerPoint = 7;
  // Comparing whole records also covers the fields that the text does not reach, such as
  // diamondPoint at position 4, which must still be 44.
  EXPECT_EQ(owner->data, expected);
}

// Every field set to a value unlike its default comes back whole.
TEST_F(StatusJoinTest, RoundTripOfEveryPosition) {
  SaveData::Data& d = owner->data;
  int next = 3;
  for (const StatusJoinItem& item : StatusJoinItems()) {
    const int v = next++;
    // Each position gets its own number, from 3 at position 0 to 143 at position 140, so two
    // swapped fields would show. bool is tested first because it is arithmetic too. Value fields
    // go negative to cover the sign; clocks get whole seconds, which truncation leaves intact.
    std::visit(
        [&](auto field) {
          using T = std::remove_reference_t<decltype(d.*field)>;
          if constexpr (std::is_same_v<T, bool>)
            d.*field = !(SaveData::Data{}.*field);
          else if constexpr (std::is_arithmetic_v<T>)
            d.*field = static_cast<T>(item.form == RowEncoding::Value ? -v : v);
        },
        item.field);
  }
  const SaveData::Data written = d;
  const std::string text = owner->JoinUserItems();
  d = SaveData::Data{};
  ASSERT_TRUE(SaveData::RestoreUserItems(text));
  EXPECT_EQ(d, written);
  EXPECT_EQ(owner->JoinUserItems(), text);
}

TEST_F(StatusJoinTest, FormsOfSetUserItems) {
  struct Case {
    int index, value;
    bool SaveData::Data::*flag;
    bool expected;
  } cases[] = {
      {43, 0, &SaveData::Data::muteFlag, true},
      {43, 1, &SaveData::Data::muteFlag, false},
      {64, 0, &SaveData::Data::trainingNotificationFlag, true},
      {46, 2, &SaveData::Data::babyNotificationFlag, true},
      {46, 0, &SaveData::Data::babyNotificationFlag, false},
      {139, -1, &SaveData::Data::isStartMission, true},
  };
  for (const Case& c : cases) {
    // Starting from the opposite value makes a call that does nothing fail the check.
    owner->data.*c.flag = !c.expected;
    SaveData::SetUserItems(c.index, c.value);
    EXPECT_EQ(owner->data.*c.flag, c.expected) << c.index << " " << c.value;
  }
  SaveData::SetUserItems(87, 42);
  EXPECT_EQ(owner->data.collectionGachaTimer, 42.0f);
}

TEST_F(StatusJoinTest, PositionsOutsideTheTableChangeNothing) {
  const SaveData::Data before = owner->data;
  SaveData::SetUserItems(141, 9);
  SaveData::SetUserItems(-1, 9);
  EXPECT_EQ(owner->data, before);
}

TEST_F(StatusJoinTest, MuteRestoreStopsTheSound) {
  SaveData::SetUserItems(43, 1);
  SaveData::SetUserItems(44, 1);
  EXPECT_EQ(shell.bgmStops, 0);
  EXPECT_EQ(shell.effectStops, 0);
  SaveData::SetUserItems(43, 0);
  EXPECT_EQ(shell.bgmStops, 1);
  EXPECT_EQ(shell.effectStops, 0);
  SaveData::SetUserItems(44, 0);
  EXPECT_EQ(shell.effectStops, 1);
  owner->mainManager = nullptr;  // no app-wide manager: the flag alone
  SaveData::SetUserItems(43, 0);
  EXPECT_TRUE(owner->data.muteFlag);
}

TEST_F(StatusJoinTest, ADamagedTextSetsNothing) {
  // Where a text starts with 5, setting parts while still reading would turn continuePoint from 1
  // into 5 before the bad part is met.
  for (const char* text : {"5_x_7", "5__7", "5_7_", "", "5_+7", "5_7.5", "1_99999999999", "5_ 7"}) {
    owner->data.continuePoint = 1;
    owner->data.hammerPoint = 2;
    EXPECT_FALSE(SaveData::RestoreUserItems(text)) << text;
    EXPECT_EQ(owner->data.continuePoint, 1) << text;
    EXPECT_EQ(owner->data.hammerPoint, 2) << text;
  }
  EXPECT_TRUE(Logged("is not a decimal integer; nothing restored"));
  EXPECT_TRUE(SaveData::RestoreUserItems("-2147483648_2147483647"));
  EXPECT_EQ(owner->data.continuePoint, INT32_MIN);
  EXPECT_EQ(owner->data.hammerPoint, INT32_MAX);
}

TEST_F(StatusJoinTest, PartsPastTheTableAreIgnored) {
  // This makes 143 parts; the last two have no position but are still valid integers, so the
  // restore succeeds.
  std::string text = owner->JoinUserItems() + "_5_6";
  EXPECT_TRUE(SaveData::RestoreUserItems(text));
}

}  // namespace
