/*
 * Runs the stroke, mood, skill and breeding timers on two stored pets that live in different
 * houses, so that a test can tell timers bound to the current house from those that are not. Time
 * is moved by hand, through deltaTime or an elapsed amount passed in. What was saved is then
 * checked by reading the pet's row back, apart from the in-memory entry.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/prefs.h"
#include "state/save_data_fixture.h"

namespace {

using Cat = ORMAccess::CategoryType;
using FT = SaveData::FeelingType;

class SaveDataPetsTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // Pet 5/0 lives in house 0 (the current one), pet 6/0 in house 1.
    AddPet(5, 0, 0, 100, 0);
    AddPet(6, 0, 1, 40, 0);
    // The timer loads read the owner's copy of the rows, so it must be filled after the pets are
    // stored.
    owner->LoadUserCat();
  }
  // The insert goes by position: identity lands in state03, love in state06 and mood in state08. A
  // mood of 0 counts as not yet drawn.
  void AddPet(int kind, int identity, int house, int love, int mood) {
    access->InsertDataItem(Cat::Cat, kind, house, 0, 0, identity, 0, 0, love, 0, mood, 0, 0, "");
  }
  Tbl_User_Item Row(int kind, int identity) {
    // A pet without a row gives a default one, so a wrong key shows up as a failed value and not
    // as a crash.
    return access->GetDataItemOne(Cat::Cat, kind, identity).value_or(Tbl_User_Item{});
  }
  SaveData* owner = nullptr;
};

TEST_F(SaveDataPetsTest, StrokeCycle) {
  owner->LoadStrokeCoolTimeCat();
  EXPECT_FALSE(owner->GetStrokeCoolTimeEnd(5, 0));
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList.at(0).restTime, 600);
  struct Step {
    int paid;
    float wait;
  };
  // paid is read before the step and wait after it. The sixth step passes the end of the table, so
  // its wait is 1800 + 600 = 2400 and the pay starts again at 1.
  const Step cycle[] = {{1, 660}, {2, 720}, {3, 780}, {4, 840}, {5, 900}, {6, 2400}, {1, 660}};
  for (const Step& s : cycle) {
    EXPECT_EQ(owner->GetStrokeExp(5, 0), s.paid);
    owner->SetNextStrokeCoolTime(5, 0);
    EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList.at(0).restTime, s.wait);
  }
  EXPECT_EQ(owner->GetStrokeCoolTime(7), 999999);
  EXPECT_EQ(owner->GetStrokeCoolTime(-1), 999999);
  EXPECT_EQ(owner->GetStrokeExp(9, 9), 0);
  owner->CheckAndAddStrokeCoolTimeCat(5, 0);  // has one already
  owner->CheckAndAddStrokeCoolTimeCat(7, 2);
  // Two pets come from the rows and 7/2 was added without one; the second call for 5/0 added
  // nothing.
  EXPECT_EQ(owner->strokeCoolTimeCatList.size(), 3u);
  owner->strokeCoolTimeCatList.back().restTime = 0;
  EXPECT_TRUE(owner->GetStrokeCoolTimeEnd(7, 2));
}

TEST_F(SaveDataPetsTest, MoodTypesDrawsAndCounting) {
  engine::Random::Seed(7);
  EXPECT_EQ(owner->CheckFeelingType(3599), FT::None);
  std::set<FT> wishes;
  // Sixty draws from three wishes make it as good as impossible to miss one.
  for (int i = 0; i < 60; ++i) wishes.insert(owner->CheckFeelingType(3600));
  EXPECT_EQ(wishes, (std::set<FT>{FT::Wheel, FT::Food, FT::Water}));
  EXPECT_EQ(owner->CheckFeelingType(432000), FT::Disease);
  platform::PlayerPrefs::SetInt("FeelingTimeKey", 100);  // read on every use
  EXPECT_NE(owner->CheckFeelingType(100), FT::None);

  // The wait drawn after a wish is met lies in [-(600 + 1), -2].
  owner->CageInFeelingTimeCat(5, 0);
  // Both start outside the expected range on the wrong side, so the first draw replaces them. The
  // limits near each end then show that the draws spread over the whole range.
  int low = 0, high = -1000;
  for (int i = 0; i < 400; ++i) {
    owner->ResetFeelingTime(5, 0);
    const int v = Row(5, 0).state08;
    low = std::min(low, v);
    high = std::max(high, v);
    EXPECT_EQ(owner->GetFeelingType(5, 0), FT::None);
  }
  EXPECT_GE(low, -601);
  EXPECT_LE(high, -2);
  EXPECT_LT(low, -550);
  EXPECT_GT(high, -50);

  // A wish shown stays while the count goes on; sickness replaces it.
  platform::PlayerPrefs::SetInt("FeelingTimeKey", 3600);
  // Already past the wish limit, so the update draws a wish again; Food must stay whatever is
  // drawn.
  owner->feelingTimeCatList.at(0).feelingTime = 3700;
  owner->feelingTimeCatList.at(0).feelingType = FT::Food;
  engine::Time::deltaTime = 1.0f;
  owner->UpdateFeelingTimeCat();
  EXPECT_EQ(owner->GetFeelingType(5, 0), FT::Food);
  // One second more gives 432000.5, which counts as 432000 and just reaches the sickness limit.
  // The same whole number is stored when the pet leaves.
  owner->feelingTimeCatList.at(0).feelingTime = 431999.5f;
  owner->UpdateFeelingTimeCat();
  EXPECT_EQ(owner->GetFeelingType(5, 0), FT::Disease);
  EXPECT_TRUE(owner->CheckExistFeelingType(FT::Disease));

  owner->CageOutFeelingTimeCat(5, 0);
  EXPECT_EQ(Row(5, 0).state08, 432000);
  EXPECT_TRUE(owner->feelingTimeCatList.empty());
  owner->CageInFeelingTimeCat(99, 0);  // no row: nothing
  EXPECT_TRUE(owner->feelingTimeCatList.empty());
}

TEST_F(SaveDataPetsTest, FirstMoodSetUpDrawsForUnsetPetsOnce) {
  // The first call only draws waits, so the 100 is not added here; the second call below adds it.
  owner->InitFeelingTimeCat(100, false);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(SaveData::InitFeelingTimeCatKey, 0), 1);
  EXPECT_LE(Row(5, 0).state08, -2);
  const int drawn = Row(5, 0).state08;
  // The draw went to the row, so both loads are needed before the list holds it.
  owner->LoadUserCat();
  owner->LoadFeelingTimeCat();  // only the pet in the current house
  ASSERT_EQ(owner->feelingTimeCatList.size(), 1u);
  owner->InitFeelingTimeCat(100, false);
  EXPECT_FLOAT_EQ(owner->feelingTimeCatList[0].feelingTime, static_cast<float>(drawn + 100));
  owner->SaveFeelingTimeCat();
  EXPECT_EQ(Row(5, 0).state08, drawn + 100);
}

TEST_F(SaveDataPetsTest, SkillCoolTimeLeavesLoveAndCountsOnlyInTheHouse) {
  owner->UseSkill(5, 0, 300);
  // This call rebuilds the whole list from the rows; 5/0 keeps its 300 because its own call had
  // stored it.
  owner->UseSkill(6, 0, 300);
  EXPECT_EQ(Row(5, 0).state06, 100);  // love unchanged
  EXPECT_EQ(Row(5, 0).state09, 300);
  EXPECT_FLOAT_EQ(owner->GetSkillCoolTime(5, 0), 300);

  owner->MinusSkillCoolTimeCat(100, false, 6, 0);  // lives in another house
  EXPECT_FLOAT_EQ(owner->GetSkillCoolTime(6, 0), 300);
  owner->MinusSkillCoolTimeCat(100, false, 5, 0);
  EXPECT_FLOAT_EQ(owner->GetSkillCoolTime(5, 0), 200);
  owner->SaveSkillCoolTimeCat();
  EXPECT_EQ(Row(5, 0).state09, 200);

  // A reload brings the cool time back.
  owner->LoadUserCat();
  owner->LoadSkillCoolTimeCat();
  EXPECT_FLOAT_EQ(owner->GetSkillCoolTime(5, 0), 200);
  // zeroFlag ends the timer whatever is left of it, removes the entry and clears the column.
  owner->MinusSkillCoolTimeCat(0, true, 5, 0);
  EXPECT_FLOAT_EQ(owner->GetSkillCoolTime(5, 0), 0);
  EXPECT_EQ(Row(5, 0).state09, 0);
  EXPECT_EQ(Row(5, 0).state06, 100);

  EXPECT_EQ(owner->GetSkillDescription(-1), "");
  EXPECT_EQ(owner->GetSkillDescription(0), "");  // no skill list
  Mst_Skill skill;
  skill.description = "説明";
  skill.description_en = "text";
  owner->skillList = {skill};
  EXPECT_EQ(owner->GetSkillDescription(0), "text");
  // The language is asked for on each call, so the same skill changes its text at once.
  shell.japanese = true;
  EXPECT_EQ(owner->GetSkillDescription(0), "説明");
}

TEST_F(SaveDataPetsTest, BreedingTimers) {
  EXPECT_EQ(SaveData::CouplingTime(), 28800);
  owner->data.couplingTime = 2;
  EXPECT_EQ(SaveData::CouplingTime(), 7200);

  struct Case {
    std::vector<float> rests;
    float total;
  };
  const Case cases[] = {{{}, 0}, {{50}, 50}, {{100, 300, 500}, 300}, {{300, 100}, 300}};
  for (const Case& c : cases) {
    owner->couplingCatList.clear();
    for (float r : c.rests) owner->couplingCatList.emplace_back(5, 0, r);
    EXPECT_FLOAT_EQ(owner->CalcCouplingRestTime(), c.total);
  }

  // 0.5 is cut to 0 and stored as ended, while 12.9 is stored as 12 and still running.
  owner->couplingCatList = {{5, 0, 0.5f}, {6, 0, 12.9f}};
  owner->SaveCouplingCat();
  EXPECT_EQ(Row(5, 0).state05, 0);
  EXPECT_EQ(Row(5, 0).use_flag, -4);
  EXPECT_EQ(Row(6, 0).state05, 12);
  EXPECT_EQ(Row(6, 0).use_flag, -3);

  // 0.5 drops below zero and its entry goes; 12.9 falls to 2.9 and stays, so breeding is not
  // finished. Pet 6/0 lives in another house and is counted down all the same.
  owner->InitCouplingCat(10, false);
  ASSERT_EQ(owner->couplingCatList.size(), 1u);
  EXPECT_FALSE(owner->couplingFinish);
  owner->InitCouplingCat(0, true);
  EXPECT_TRUE(owner->couplingCatList.empty());
  EXPECT_TRUE(owner->couplingFinish);
  EXPECT_EQ(Row(6, 0).use_flag, -4);
}

}  // namespace
