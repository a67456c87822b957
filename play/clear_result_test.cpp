/*
 * Checks a stage clear from outside: a test sets up saved progress, starts a stage, sets the score
 * and opens the clear, then reads the save data, labels, stage numbers and sent logs. Cleared,
 * Play and ClearWith give the usual order, while tests that need special flags or bonuses set the
 * score and resultFlag themselves and call OpenClear. Several stage flags are static and outlive a
 * case, so the table-driven tests put them back by hand. The count-up and the star animation are
 * driven by stepping time, and the treasure tests call the reward method directly.
 */
#include <gtest/gtest.h>

#include "play/level_meter.h"
#include "play/stage_result_fixture.h"
#include "play/star_manager.h"
#include "ranking/ranking_managers.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "town/order_manager.h"

namespace {

using Offset = StageData::DataOffset;
constexpr const char* kActionLog = "/history/insertUserAction2_2";

using ClearResultTest = StageResultTest;

// Covers the rule that a clear is saved when it is new or beats the old stars. A new star is worth
// 30 coins, so newStarCoins / 30 is also the growth of starNum: from 1 star to 3 is 2 new stars
// and 60 coins.
TEST_F(ClearResultTest, FirstAndBetterClearsSaveStarsAndPayTheNewOnes) {
  struct Case {
    const char* name;
    std::vector<int> before;
    int stage, stars;
    bool freePlay;
    std::vector<int> after;
    int lives, newStarCoins;
    bool firstClear;
    int uploads;  // star score uploads: only a saved clear sends one
  };
  const Case cases[] = {
      {"first clear of 5", {3, 3, 3, 3}, 5, 2, false, {3, 3, 3, 3, 2}, 1, 60, true, 1},
      {"first clear, free play", {3, 3, 3, 3}, 5, 2, true, {3, 3, 3, 3, 2}, 0, 60, true, 1},
      {"replay, equal", {3, 3, 2, 3}, 3, 2, false, {3, 3, 2, 3}, 0, 0, false, 0},
      {"replay, fewer", {3, 3, 2, 3}, 3, 1, false, {3, 3, 2, 3}, 0, 0, false, 0},
      {"replay, more", {3, 3, 1, 3}, 3, 3, false, {3, 3, 3, 3}, 0, 60, false, 1},
  };
  // A house pet whose open order asks for ten stage clears.
  using Cat = ORMAccess::CategoryType;
  access->InsertDataItem(Cat::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, std::nullopt);
  owner->LoadUserCat();
  access->InsertDataItem(Cat::Order, 1, 0, 0, 3, int(OrderManager::OrderType::Puzzle), -1, 10, 0, 0,
                         0, 1, 0, std::string("1000_10"));
  auto puzzles = [&] { return access->GetDataItemList(Cat::Order).at(0).state06; };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Cleared(t.before);
    Play(t.stage);
    // A replay that saves nothing does not reach SaveStarData, which lowers this flag, so the
    // value of the case before would remain.
    StageModeManager::firstClearFlag = false;
    StageModeManager::CurrentStageFreePlay = t.freePlay;
    const int lives = owner->data.chancePoint, stars = owner->data.starNum;
    const int orders = puzzles();
    const int uploads = RankingManager::Uploads();
    ClearWith(t.stars);
    EXPECT_EQ(RankingManager::Uploads() - uploads, t.uploads);
    EXPECT_EQ(owner->data.stageStars, t.after);
    EXPECT_EQ(owner->data.chancePoint - lives, t.lives);
    // Row 2 pays for new stars. The replay with fewer stars passes 1 - 2 = -1 and must come out as
    // 0, not as a negative amount.
    EXPECT_EQ(c->GetCityCoin(2, c->starTotal - c->prevStarTotal), t.newStarCoins);
    EXPECT_EQ(owner->data.starNum - stars, t.newStarCoins / 30);
    EXPECT_EQ(StageModeManager::firstClearFlag, t.firstClear);
    EXPECT_EQ(puzzles() - orders, t.firstClear ? 1 : 0);
    EXPECT_EQ(c->starManager->starTotal, t.stars);
    EXPECT_EQ(c->starManager->newStarFlag, t.newStarCoins > 0);
    // A saved clear writes the stage's row.
    if (t.after != t.before) {
      EXPECT_EQ(access->GetStage(0, t.stage).Stage_Data, t.after[size_t(t.stage - 1)]);
    }
  }
}

// Twenty cleared stages make stage 21 a first clear with 2 new stars, which gives the 60. The 259
// and 19 are what the coin rule pays for stage 21 at level 3, so changing either input can change
// them.
TEST_F(ClearResultTest, StageTwentyOneAtLevelThreePaysItsRowsAndTheirTotal) {
  Cleared(std::vector<int>(20, 3));
  SetLevel(3);
  Play(21);
  const int coins = owner->data.coinNum;
  ClearWith(2);
  EXPECT_EQ(c->totalCoinCity, 259 + 19 + 60);
  c->AllEnd(false);
  EXPECT_EQ(CoinText(0), "+259");
  EXPECT_EQ(CoinText(1), "+19");
  EXPECT_EQ(CoinText(2), "+60");
  EXPECT_EQ(CoinText(3), "338");
  EXPECT_EQ(owner->data.coinNum - coins, 338);  // the total row adds nothing
}

TEST_F(ClearResultTest, NextStageAndWorldAfterAClear) {
  // A world of 401 stages: the 400th ends its map.
  auto& table = StageDataExtra::Instance()->EditStageData();
  // Copied out first, because a vector's own range must not be inserted into itself. The last 17
  // strings are one stage's fields, so the world grows by one stage.
  const std::vector<std::string> last(table.end() - 17, table.end());
  table.insert(table.end(), last.begin(), last.end());
  Cleared(std::vector<int>(399, 1));
  WorldManager::SetWorldNumber(1);
  Play(400);
  ClearWith(1);
  EXPECT_EQ(WorldManager::GetStageNumber(), 401);
  EXPECT_EQ(WorldManager::GetWorldNumber(), 2);
  EXPECT_EQ(c->resultWindow->retryLogo->spriteName(),
            LocalizationCustom::Get("Sprite23", LocalizationCustom::LocalizeType::Normal));

  // The world's last stage: the stage stays and no first-clear flag is set.
  Cleared(std::vector<int>(400, 1));
  Play(401);
  ClearWith(1);
  EXPECT_EQ(WorldManager::GetStageNumber(), 401);
  // With 400 cleared, 400 + 1 is not below the total of 401, so SaveStarData leaves the flag down.
  EXPECT_FALSE(StageModeManager::firstClearFlag);
  EXPECT_EQ(c->resultWindow->retryLogo->spriteName(),
            LocalizationCustom::Get("Sprite20", LocalizationCustom::LocalizeType::Normal));
}

TEST_F(ClearResultTest, ScoreSkillAddsATenthRoundedToTensBeforeTheStars) {
  Cleared({3, 3, 3, 3});
  Play(5);
  Mst_Skill skill;
  skill.power = 10;
  c->mstSkillScore = skill;
  const int line = Line(5, Offset::Star1);
  SetScore(line - 10);  // two stars only with the bonus
  c->resultFlag = true;
  c->OpenClear();
  EXPECT_EQ(c->starTotal, 2);
  // Power 10 is a tenth, and the last division and product cut it to whole tens: a score of 1990
  // gives 199, then 190.
  EXPECT_EQ(c->GetSkillBonusPoint(), (line - 10) / 10 / 10 * 10);
  EXPECT_EQ(c->score->currentValue, line - 10);  // the count-up shows the bonus later
  // The log carries the raised score although currentValue still lacks the bonus.
  const auto logs = Sent(kActionLog, 1);
  EXPECT_EQ(Value(logs[0].form, "user_state03"),
            std::to_string(line - 10 + c->GetSkillBonusPoint()));
}

TEST_F(ClearResultTest, ClearLogNamesTheKindOfStageAndIsNotSentWhenForced) {
  struct Case {
    bool endless, battle, guild, forcing;
    const char* category;  // nullptr: no log
  };
  const Case cases[] = {
      {false, false, false, false, "4"},    {true, false, false, false, "10"},
      {true, true, false, false, "11"},     {true, false, true, false, "12"},
      {false, false, false, true, nullptr},
  };
  // Logs pile up over the cases, so a running count tells a new one from the old ones; the forced
  // case must leave it unchanged.
  size_t sent = 0;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.category ? t.category : "forced");
    Cleared({3, 3, 3, 3});
    Play(5);
    SetScore(Line(5, Offset::Star1));
    StageData::endlessEventFlag = t.endless;
    StageModeManager::BattleFlag = t.battle;
    StageModeManager::GuildFlag = t.guild;
    c->forcing = t.forcing;
    // The fraction shows that the log cuts to whole seconds: 42.7 is sent as 42.
    c->playTime = 42.7f;
    c->restTouchClear = 3;
    c->resultFlag = true;
    c->OpenClear();
    StageData::endlessEventFlag = false;
    StageModeManager::BattleFlag = StageModeManager::GuildFlag = false;
    if (!t.category) {
      EXPECT_EQ(SentAfterAWhile(kActionLog).size(), sent);
      continue;
    }
    const auto logs = Sent(kActionLog, ++sent);
    const Pairs& form = logs.back().form;
    EXPECT_EQ(form.front().first, "device_id");  // no colour goal: no colour pairs
    EXPECT_EQ(Value(form, "action_category"), t.category);
    // An event clear works out no stars, so 0 is logged; the same score on a map stage gives 2.
    EXPECT_EQ(Value(form, "action_state02"), t.endless ? "0" : "2");
    EXPECT_EQ(Value(form, "action_state03"), "42");
    EXPECT_EQ(Value(form, "user_state01"), "3");
    EXPECT_EQ(form.back(), (std::pair<std::string, std::string>{"app_ver", "3"}));
  }
}

TEST_F(ClearResultTest, ColourGoalsLeadTheClearLog) {
  Cleared({3, 3, 3, 3});
  Play(5);
  // A goal for the second colour alone. A colour takes two pairs, so the second starts at form[2]
  // as state03, and the five fill form[0] to form[9].
  c->colorRestTotals = {0, 12, 0, 0, 0};
  ClearWith(2);
  const Pairs form = Sent(kActionLog, 1)[0].form;
  ASSERT_EQ(form.size(), 20u);  // five colours, then the ten pairs of every log
  EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"state01", "0"}));
  EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"state03", "12"}));
  EXPECT_EQ(form[9].first, "state10");
  EXPECT_EQ(form[10].first, "device_id");
}

// Accumulating events show the saved total plus the run, the others the larger of best and run. A
// best of 900 and one of 100 against a run of 300 try both sides of that comparison.
TEST_F(ClearResultTest, EventScoresAddUpOrKeepTheBest) {
  struct Case {
    bool accumulate, battle;
    int stored, best, score;
    const char* label;
  };
  const Case cases[] = {
      {true, false, 500, 0, 300, "Total 800"},
      {false, false, 0, 900, 300, "Best 900"},
      {false, false, 0, 100, 300, "Best 300"},
      {false, true, 0, 0, 10000, "Best 10000"},  // equal to the rival's score: a win
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.label);
    Play(1);
    StageData::endlessEventFlag = true;
    StageModeManager::AccumulationEventFlag = t.accumulate;
    StageModeManager::BattleFlag = t.battle;
    owner->data.eventScore = t.stored;
    EventRankingManager::CurrentScore() = t.best;
    BattleEventRankingManager::CurrentScore() = t.best;
    SetScore(t.score);
    c->resultFlag = true;
    c->OpenClear();
    EXPECT_EQ(c->bestRecordLabel->text(), t.label);
    if (t.accumulate) {
      EXPECT_EQ(owner->data.eventScore, t.stored + t.score);
    }
    if (t.battle) {
      EXPECT_TRUE(c->battleWin);
      EXPECT_EQ(BattleEventRankingManager::SavedWins().back(), true);
    }
    StageData::endlessEventFlag = false;
    StageModeManager::AccumulationEventFlag = StageModeManager::BattleFlag = false;
  }
}

// id and image_id differ here: an owned pet 3 must block the pet with id 16 and image 3, while a
// successful award must store and report 16.
TEST_F(ClearResultTest, PetIsOwnedByItsPictureAndGivenByItsId) {
  ORMAccessMst mst;
  owner->oRMAccessMst = &mst;
  Mst_Cat cat;
  cat.id = 16;
  cat.image_id = 3;
  cat.condition_patterns1 = 1;  // stars of the clear
  cat.condition_patterns1_value = 2;
  cat.condition_patterns2 = -1;
  cat.condition_patterns3 = -1;

  // An adult of kind 3 is owned: nothing is given.
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Get);
  owner->LoadUserCat();
  Cleared({3, 3, 3, 3});
  Play(5);
  c->mst_cat = cat;
  ClearWith(2);
  EXPECT_FALSE(c->newCat);

  // Not owned (the row of kind 16 does not count): row 16 is added and reported.
  ASSERT_TRUE(db.ExecuteScript("DELETE FROM Tbl_User_Item;"));
  // The delete went straight to the table, so the loaded pets have to be read again before the
  // next clear.
  owner->LoadUserCat();
  Cleared({3, 3, 3, 3});
  Play(5);
  c->mst_cat = cat;
  ClearWith(2);
  EXPECT_TRUE(c->newCat);
  EXPECT_TRUE(access->GetDataItemOne(ORMAccess::CategoryType::Cat, 16).has_value());
  const auto reports = Sent("/history/insertUserAction2", 1);
  EXPECT_EQ(Value(reports[0].form, "action_state02"), "16");

  // One star is short of the condition.
  Cleared({3, 3, 3, 3});
  Play(5);
  cat.id = 17;
  cat.image_id = 17;
  c->mst_cat = cat;
  ClearWith(1);
  EXPECT_FALSE(c->newCat);
  // mst is a local of this test, so owner must let go of the pointer before mst is destroyed.
  owner->oRMAccessMst = nullptr;
}

TEST_F(ClearResultTest, RecordCountsUpInSixtyFramesThenWaitsASecond) {
  Cleared({3, 3, 3, 3});
  Play(5);
  ClearWith(2);
  const int score = c->score->currentValue;
  // The step is at least 1 point, so a small score would be done early: 20 points take 20 steps
  // and would fail the check after 30.
  ASSERT_GT(score, 60);
  EXPECT_EQ(c->recordLabel->text(), "0");
  Step(30);
  EXPECT_GT(std::stoi(c->recordLabel->text()), 0);
  EXPECT_LT(std::stoi(c->recordLabel->text()), score);
  // That makes 61 steps in total, one more than sixty, which leaves room for rounding in the float
  // steps.
  Step(31);
  EXPECT_EQ(c->recordLabel->text(), std::to_string(score));
  EXPECT_TRUE(c->recordAnimeFlag);
  StepSeconds(1.05f);
  EXPECT_FALSE(c->recordAnimeFlag);
}

TEST_F(ClearResultTest, EndOfTheStarsHandsOverToTheEnd) {
  Cleared({3, 3, 3, 3});
  Play(5);
  ClearWith(2);
  StepSeconds(6);  // the window opens, two stars appear and the new ones fly to the meter
  EXPECT_TRUE(c->endFlag);
  EXPECT_EQ(c->levelMeter->haveStarPlus - c->levelMeter->haveStar, 2);
  EXPECT_TRUE(c->clearCageObject->activeSelf() || c->clearNonCageObject->activeSelf());
}

TEST_F(ClearResultTest, TrialAndUserStagesLeaveThroughTheirBackButton) {
  struct Case {
    bool trial;
    const char* scene;
    int lives;
  };
  for (Case t : {Case{true, "CreateStage", 0}, Case{false, "Cage", 1}}) {
    SCOPED_TRACE(t.scene);
    Play(1);
    StageModeManager::TryFlag = t.trial;
    StageModeManager::CreateFlag = !t.trial;
    const int lives = owner->data.chancePoint;
    const std::vector<int> stars = owner->data.stageStars;
    SetScore(1);
    c->resultFlag = true;
    c->OpenClear();
    EXPECT_EQ(c->createResultWindowBackButton->nextSceneName, t.scene);
    EXPECT_EQ(owner->data.chancePoint - lives, t.lives);
    EXPECT_EQ(owner->data.stageStars, stars);
    StageModeManager::TryFlag = StageModeManager::CreateFlag = false;
  }
  // These stages skip FinishClear, where the log is sent; waiting first gives a late one time to
  // turn up.
  EXPECT_TRUE(SentAfterAWhile(kActionLog).empty());
}

}  // namespace

namespace {

TEST_F(ClearResultTest, FurnitureAndSkillBonusesCountOnToTheRaisedScore) {
  access->InsertDataItem(ORMAccess::CategoryType::Kitchen, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  access->InsertDataItem(ORMAccess::CategoryType::Kitchen, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  Cleared({3, 3, 3, 3});
  Play(5);
  // Starting at 0.01 shows that the bonus is added to the rate: 0.01 + 0.05, with item 4's 0.02
  // ignored.
  float rate = 0.01f;
  c->CheckFurnitureBonus(int(ORMAccess::CategoryType::Kitchen), rate);
  EXPECT_FLOAT_EQ(rate, 0.06f);  // the best item: 10 x 0.005
  c->furnitureFlag = true;
  c->furnitureBonus = 0.05f;
  Mst_Skill skill;
  skill.power = 10;
  c->mstSkillScore = skill;
  SetScore(20000);
  c->resultFlag = true;
  c->OpenClear();
  StepSeconds(8);  // count, furniture bonus, count, skill bonus, count, pause
  // Both bonuses come from the starting 20000: 0.05 of it is 1000 and a tenth is 2000. Working the
  // skill out from 21000 would end at 23100.
  EXPECT_EQ(c->score->currentValue, 20000 + 1000 + 2000);
  EXPECT_EQ(c->recordLabel->text(), "23000");
  EXPECT_FALSE(c->furnitureFlag);
  EXPECT_FALSE(c->mstSkillScore.has_value());
  EXPECT_FALSE(c->recordAnimeFlag);
}

}  // namespace

namespace {

TEST_F(ClearResultTest, StagePetIsTheFirstOfItsStageOrTheOldMapTreasure) {
  platform::sql::Database master;
  ASSERT_TRUE(master.OpenMemory());
  // Pets 16 and 17 share stage 5 and the first is expected; 18 sits at 2005 for stage 5 of the
  // difficult world; 19 has stage 0 and is reached here through the treasure.
  ASSERT_TRUE(master.ExecuteScript(
      "CREATE TABLE mst_cat(id INTEGER, image_id INTEGER, stage_no INTEGER);"
      "INSERT INTO mst_cat VALUES (16, 3, 5), (17, 4, 5), (18, 5, 2005), (19, 6, 0);"));
  auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
  mst->dbManager = &master;
  owner->oRMAccessMst = mst;
  // A fresh optional for each call keeps an earlier pet from showing through; 0 stands for no pet.
  auto award = [] {
    std::optional<Mst_Cat> cat;
    StageModeManager::InitMstCat(cat, 5);
    return cat ? cat->id : 0;
  };
  EXPECT_EQ(award(), 16);
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  EXPECT_EQ(award(), 18);
  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::endlessEventFlag = true;
  EXPECT_EQ(award(), 0);
  StageData::endlessEventFlag = false;
  StageData::oldMapEventFlag = true;
  // Category 41 is a pet, so InitMstCat takes it over and empties the static treasure.
  StageModeManager::stageTreasureItem = StageModeManager::StageTreasureItem{41, 19, 1};
  EXPECT_EQ(award(), 19);
  EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
  EXPECT_EQ(award(), 0);  // the treasure is taken once
  StageData::oldMapEventFlag = false;
  owner->oRMAccessMst = nullptr;
}

}  // namespace

namespace {

using TreasureRewardTest = StageResultTest;

// The reward window shows the treasure's own picture, grants it once and
// takes the treasure off the stage.
TEST_F(TreasureRewardTest, TheWindowShowsTheTreasuresPictureAndGrantsIt) {
  struct Case {
    const char* name;
    int category, itemId, itemNum;
    const char* picture;
  };
  const Case cases[] = {
      {"diamonds", 21, 2, 5, "diamond"},
      {"a pet", 41, 19, 1, "chara_19_1"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Play(5);
    owner->mst_catList.resize(19);  // pet kinds 1 to 19
    const int diamonds = owner->data.diamondPoint;
    StageModeManager::stageTreasureItem =
        StageModeManager::StageTreasureItem{t.category, t.itemId, t.itemNum};
    c->getItem = true;
    c->GetTreasure();
    EXPECT_EQ(c->getItemSprite->spriteName(), t.picture);
    EXPECT_EQ(c->getItemNum->text(), "x" + std::to_string(t.itemNum));
    EXPECT_TRUE(c->itemGetWindow->IsOpen());
    EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
    EXPECT_EQ(owner->data.diamondPoint - diamonds, t.category == 21 ? t.itemNum : 0);
  }
}

// The two guards differ in what they leave behind: without the clear flag the treasure stays for
// later, and without a treasure the flag is still used up.
TEST_F(TreasureRewardTest, NothingWithoutAClearOrATreasure) {
  Play(5);
  // A marker name: filling the reward window would overwrite it.
  c->getItemSprite->set_spriteName("before");
  StageModeManager::stageTreasureItem = StageModeManager::StageTreasureItem{21, 2, 5};
  c->getItem = false;
  c->GetTreasure();
  EXPECT_EQ(c->getItemSprite->spriteName(), "before");
  EXPECT_TRUE(StageModeManager::stageTreasureItem.has_value());
  StageModeManager::stageTreasureItem.reset();
  c->getItem = true;
  c->GetTreasure();
  EXPECT_EQ(c->getItemSprite->spriteName(), "before");
  EXPECT_FALSE(c->getItem);
}

}  // namespace
