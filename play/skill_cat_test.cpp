// The skill pet on a built stage: random and chosen skills, the cancel, the
// cool-down label and price, the paid use and the balance that ran short;
// then the draw of the special pets.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/block_manager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "pets/cat_skill_select_window.h"
#include "play/stage_result_fixture.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "state/orm_access_mst.h"

namespace {

constexpr const char* kItemLog = "/history/insertUserItems";
using BType = BlockManager::Type;

// The board of a try stage: obstacles everywhere but the given Normal cells.
std::string ObstaclesBut(const std::vector<std::pair<int, int>>& normal) {
  // 11 rows of 9 cells, stored row by row: row 4, column 2 is character 4 * 9 + 2 = 38. '3' is an
  // obstacle and '0' a normal cell.
  std::string cells(99, '3');
  for (auto [row, column] : normal) cells[size_t(row * 9 + column)] = '0';
  return cells;
}

// Plays a stage whose board and skill are chosen by the test, so the cells a skill may take are
// known beforehand.
class SkillCatTest : public StageResultTest {
 protected:
  void TearDown() override {
    // The flag is static and would carry the try stage over into later tests.
    StageModeManager::TryFlag = false;
    StageResultTest::TearDown();
  }
  // Pet kind 1 with `skill`, chosen for stage skills, on a try stage of `board`.
  StageModeManager* WithSkill(Mst_Skill skill, const std::string& board) {
    // The lists get one row each, so the pet's skill_id of 1 means the first and only skill.
    skill.id = 1;
    Mst_Cat cat;
    cat.id = 1;
    cat.skill_id = 1;
    owner->mst_catList = {cat};
    owner->skillList = {skill};
    access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                           ORMAccess::UseFlagType::Get);
    owner->LoadUserCat();
    Tbl_User_Item pet;
    pet.item_id = 1;
    // The smallest value that counts as an unlocked skill; with 0 the footer would hide the pet.
    pet.state07 = 1;
    CatSkillSelectWindow::UseCat() = pet;
    Cleared(std::vector<int>(8, 3));  // the footer shows the pet from 8 cleared stages
    StageData::Table record = StageData::DefaultRecord();
    record[1] = "20";
    record[16] = board;
    StageData::TryStageData = record;
    StageModeManager::TryFlag = true;
    Play(1);
    // Must follow the lists and the chosen pet set above, because it copies the skill out of them.
    c->InitSkillCat();
    return c;
  }
  // The order is type, change, block, power: Skill(1, 1, 5, 3) picks up to three random cells and
  // turns them into bombs without firing. The time is in minutes.
  static Mst_Skill Skill(int type, int change, int block, int power, int minutes = 10) {
    Mst_Skill s;
    s.type = type, s.change = change, s.block = block, s.power = power, s.time = minutes;
    return s;
  }
  Block* At(int row, int column) { return c->blockManager->blocks[size_t(row)][size_t(column)]; }
  // Until the pet has done its work and come home.
  void UntilHome() {
    // Both conditions are needed: the targets are cleared when the effect lands, but skillOK comes
    // back only after the walk home.
    StepUntil([&] { return c->skillOK && c->skillTargetBlock.empty(); });
  }
  // Presses and releases over the cell in separate frames, as the choice is made on the release.
  // The cell's world position is turned into screen coordinates first.
  void TapCell(Block* cell) {
    const engine::Vector3 at =
        c->blockManager->eyeCamera->WorldToScreenPoint(cell->transform().position());
    engine::InputDevice::MouseMove({at.x, at.y});
    engine::InputDevice::MouseButton(0, true);
    Step();
    engine::InputDevice::MouseButton(0, false);
    Step();
  }
  // Kind 1 with state03 of 0, the pair under which the chosen pet's uses are recorded.
  float CoolTime() { return owner->GetSkillCoolTime(1, 0); }
  static constexpr int kPrice = 10;  // the catalogue's skill row, in diamonds
};

TEST_F(SkillCatTest, TheSkillCostsTenDiamonds) {
  EXPECT_EQ(BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::Skill), 10);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyTypeSpriteName(BuyDiamondButton::ItemType::Skill),
            "diamond");
}

TEST_F(SkillCatTest, RandomBombTakesBothNormalCellsAndFiresThemUnlessItOnlyChangesThem) {
  for (int change : {0, 1}) {
    SCOPED_TRACE(change);
    // Power 3 with only two normal cells: the skill has to settle for two.
    WithSkill(Skill(1, change, 5, 3), ObstaclesBut({{4, 2}, {6, 6}}));
    owner->UseSkill(1, 0, 0);  // no cool-down left from the row before
    Step();
    ASSERT_FALSE(c->coolTime);
    Block* a = At(4, 2);
    Block* b = At(6, 6);
    c->CallCat();
    EXPECT_TRUE(c->skillCheckWindow->IsOpen());
    c->CheckYes();
    ASSERT_EQ(c->skillTargetBlock.size(), 2u);
    // Compared as sets, because the order of a random pick is not fixed.
    EXPECT_EQ(std::set<Block*>(c->skillTargetBlock.begin(), c->skillTargetBlock.end()),
              (std::set<Block*>{a, b}));
    EXPECT_TRUE(c->skillStart);
    EXPECT_TRUE(c->TimeGaugeStop());
    // The list empties in the frame in which the effect is applied, before the pet is home, so the
    // blocks are inspected right after their change.
    StepUntil([&] { return c->skillTargetBlock.empty(); });
    for (Block* cell : {a, b}) {
      if (change == 1) {
        // Turned into a bomb without firing.
        EXPECT_EQ(cell->changeType, int(BType::Bomb));
        EXPECT_EQ(cell->type, int(BType::Normal));
      } else {
        // Made a bomb and released as one: it goes off.
        EXPECT_EQ(cell->type, int(BType::Bomb));
        EXPECT_EQ(cell->changeType, 0);
        EXPECT_TRUE(cell->releaseFlag);
      }
    }
    // Ten minutes, the default of Skill, in seconds.
    EXPECT_FLOAT_EQ(CoolTime(), 600);
    // The log keeps growing over the loop: one entry after the first round and two after the
    // second, the last being this round's.
    const auto logs = Sent(kItemLog, size_t(change + 1));
    EXPECT_EQ(Value(logs.back().form, "item_category"), "37");
    EXPECT_EQ(Value(logs.back().form, "item_id"), "1");  // free
    EXPECT_EQ(Value(logs.back().form, "coin_usage"), "0");
    EXPECT_EQ(Value(logs.back().form, "user_state03"), "600");
    if (change == 0) {
      UntilHome();
      EXPECT_EQ(c->skillCat->motionType, CatManager::MotionType::Stroke);
    }
  }
}

TEST_F(SkillCatTest, LineYNeverTakesTwoCellsOfOneColumn) {
  // Power 9 on a board of normal cells: there is plenty to choose from, so repeats of a column
  // would have a chance to show.
  WithSkill(Skill(1, 1, 3, 9), std::string(99, '0'));
  c->CallCat();
  c->CheckYes();
  std::set<int> columns;
  for (Block* b : c->skillTargetBlock) columns.insert(b->indexX);
  // The set drops repeated columns, so equal sizes mean that no column was taken twice.
  EXPECT_EQ(columns.size(), c->skillTargetBlock.size());
  // Keeps the check above from passing on a single cell, which could not repeat a column.
  EXPECT_GE(c->skillTargetBlock.size(), 2u);
}

TEST_F(SkillCatTest, ChosenSkillWaitsForAValidCellAndASecondTouchOnThePetCancels) {
  // Block 1 has no special kind, and the one normal cell is the only valid target.
  WithSkill(Skill(2, 0, 1, 1), ObstaclesBut({{5, 4}}));
  c->CallCat();
  c->CheckYes();
  EXPECT_TRUE(c->skillTargetSelect);
  // The board stands still while the player chooses, and runs again after the cancel.
  EXPECT_TRUE(c->blockManager->stopFlag);
  TapCell(At(5, 5));  // an obstacle: the choice goes on
  EXPECT_TRUE(c->skillTargetSelect);
  EXPECT_TRUE(c->skillTargetBlock.empty());
  c->CallCat();  // the pet again
  EXPECT_FALSE(c->skillTargetSelect);
  EXPECT_FALSE(c->blockManager->stopFlag);

  c->CallCat();
  c->CheckYes();
  // The same tap on the valid cell ends the choice and sends the pet.
  TapCell(At(5, 4));
  EXPECT_FALSE(c->skillTargetSelect);
  EXPECT_TRUE(c->skillStart);
  ASSERT_EQ(c->skillTargetBlock.size(), 1u);
  EXPECT_EQ(c->skillTargetBlock[0], At(5, 4));
}

TEST_F(SkillCatTest, CoolTimeReadsHoursMinutesAndSeconds) {
  // 3725 = 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(StageModeManager::SkillRestTime(3725), "01:02:05");
  EXPECT_EQ(StageModeManager::SkillRestTime(0), "00:00:00");
  EXPECT_EQ(StageModeManager::SkillRestTime(61 * 3600 + 59), "01:00:59");  // hours modulo 60
}

TEST_F(SkillCatTest, AUseDuringTheCoolDownIsPaidLoggedAndRestartsIt) {
  WithSkill(Skill(1, 1, 5, 1), ObstaclesBut({{4, 2}}));
  // A cool-down of 100 s, which the label shows as one minute forty.
  owner->UseSkill(1, 0, 100);
  // 17 diamonds: enough for the price of 10, with a remainder of 7 that shows it was taken once.
  owner->data.diamondPoint = kPrice + 7;
  Step();
  EXPECT_TRUE(c->coolTime);
  EXPECT_EQ(c->skillRestTimeLabel->text(), "00:01:40");
  EXPECT_TRUE(c->skillPriceObject->activeSelf());
  c->CallCat();
  c->CheckYes();
  StepUntil([&] { return c->skillTargetBlock.empty(); });
  EXPECT_EQ(owner->data.diamondPoint, 7);
  // The paid use starts a full 600 s; what was left of the 100 s is not added.
  EXPECT_FLOAT_EQ(CoolTime(), 600);
  const auto logs = Sent(kItemLog, 1);
  EXPECT_EQ(Value(logs.back().form, "item_id"), "0");  // paid
  EXPECT_EQ(Value(logs.back().form, "coin_usage"), std::to_string(kPrice));
  EXPECT_EQ(Value(logs.back().form, "coin_before"), std::to_string(kPrice + 7));
  EXPECT_EQ(Value(logs.back().form, "coin_after"), "7");
}

TEST_F(SkillCatTest, ABalanceThatRanShortBeforeTheEffectDropsIt) {
  WithSkill(Skill(1, 1, 5, 1), ObstaclesBut({{4, 2}}));
  owner->UseSkill(1, 0, 100);
  // Exactly the price, so the touch on the pet still passes its check.
  owner->data.diamondPoint = kPrice;
  if (!c->diamondShopWindow)
    c->diamondShopWindow = engine::GameObject::Create("DiamondShop")->AddComponent<MessageWindow>();
  c->diamondShopWindow->Close();
  Step();
  c->CallCat();
  c->CheckYes();
  ASSERT_TRUE(c->skillStart);
  // One diamond short when the pet arrives, so the second check has to refuse.
  owner->data.diamondPoint = kPrice - 1;  // spent elsewhere while the pet runs
  StepUntil([&] { return c->skillTargetBlock.empty(); });
  EXPECT_EQ(At(4, 2)->type, int(BType::Normal));
  EXPECT_EQ(owner->data.diamondPoint, kPrice - 1);
  // The old cool-down of 100 s is still running down; a new one would read about 600.
  EXPECT_LT(CoolTime(), 101);  // no new cool-down
  EXPECT_TRUE(c->diamondShopWindow->IsOpen());
  EXPECT_TRUE(SentAfterAWhile(kItemLog).empty());
  // The pet comes home and is ready again even though nothing was bought.
  UntilHome();
}

TEST_F(SkillCatTest, WithoutAChosenPetTheFooterHasNoSkill) {
  WithSkill(Skill(1, 1, 5, 1), ObstaclesBut({}));
  // The choice is shared state, so InitSkillCat has to run again to take the change in.
  CatSkillSelectWindow::UseCat().reset();
  c->InitSkillCat();
  EXPECT_FALSE(c->skillCatObject->activeSelf());
  EXPECT_EQ(c->footerBackground->GetComponent<engine::ui::Widget>()->width(), 170);
}

// ---- special pets

class SpecialCatTest : public StageResultTest {
 protected:
  void SetUp() override {
    StageResultTest::SetUp();
    ASSERT_TRUE(mstDb.OpenMemory());
    mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    mst->dbManager = &mstDb;
    owner->oRMAccessMst = mst;
  }
  void TearDown() override {
    StageResultTest::TearDown();
    // Closed after the base has torn down, because the accessor and the record made in SetUp lead
    // to this database.
    mstDb.Close();
  }
  // Master pets: (id, stage_no, condition_patterns1, condition_patterns1_value);
  // the rows are the pet kinds, as the record loads them.
  void Master(const std::vector<std::array<int, 4>>& rows) {
    // Creates the table with its full set of columns, although the inserts fill just four of them
    // and leave the rest null.
    std::string sql =
        "CREATE TABLE mst_cat (id INTEGER PRIMARY KEY, name TEXT, image_id INTEGER, need_star "
        "INTEGER, like_recipe_id INTEGER, eating_exp INTEGER, purchase INTEGER, name_en TEXT, "
        "pattern_id INTEGER, need_stroke INTEGER, need_eat INTEGER, skill_id INTEGER, "
        "skill_score_id INTEGER, skill_value INTEGER, stage_no INTEGER, condition_patterns1 "
        "INTEGER, condition_patterns1_value INTEGER, condition_patterns2 INTEGER, "
        "condition_patterns2_value INTEGER, condition_patterns3 INTEGER, "
        "condition_patterns3_value INTEGER, description TEXT);";
    for (auto [id, stage, pattern, value] : rows)
      sql +=
          "INSERT INTO mst_cat (id, stage_no, condition_patterns1, condition_patterns1_value) "
          "VALUES (" +
          std::to_string(id) + "," + std::to_string(stage) + "," + std::to_string(pattern) + "," +
          std::to_string(value) + ");";
    ASSERT_TRUE(mstDb.ExecuteScript(sql));
    owner->mst_catList = mst->GetMstCatAll();
  }
  // Gives the player a grown pet of this kind; state04 of 100 is what marks it as an adult here.
  void OwnAdult(int kind) {
    Tbl_User_Item row;
    row.item_id = kind;
    row.state04 = 100;
    owner->tbl_user_catList.push_back(row);
  }
  // How often stage n drew a stage special cat and a continue cat over `plays` plays.
  std::pair<int, int> Draws(int stage, int plays) {
    // The stage is built once and only the draw is repeated, which keeps hundreds of draws cheap.
    Play(stage);
    int special = 0, continued = 0;
    for (int seed = 0; seed < plays; ++seed) {
      // Seeds 0 to plays - 1 make the counts the same on each run.
      engine::Random::Seed(uint64_t(seed));
      // Cleared before each draw, so one that finds nothing is not counted with the pet of the
      // draw before.
      c->mst_cat.reset();
      c->mst_catContinue.reset();
      c->specialCatFlag = c->continueSpecialCatFlag = false;
      c->InitSpecialCat();
      special += c->specialCatFlag;
      continued += c->continueSpecialCatFlag;
    }
    return {special, continued};
  }
  platform::sql::Database mstDb;
  ORMAccessMst* mst = nullptr;
};

TEST_F(SpecialCatTest, ACandidateOfStageThirtyIsNeverOfferedEarlierAndNoOtherIsTried) {
  // Kind 2 (-4) is offered from stage 1 as the stage's special pet, kind 3 (-5) from stage 30 as
  // the continue pet, both at a chance of 100.
  Master({{1, 0, 1, 0}, {2, -4, 1, 100}, {3, -5, 30, 100}});
  const auto [special, continued] = Draws(10, 200);
  EXPECT_EQ(continued, 0);
  EXPECT_GT(special, 0);
  // A candidate is drawn first and its stage tested afterwards, without a second try. Stage 10
  // therefore loses the draws that fell on kind 3.
  EXPECT_LT(special, 200);  // the plays that drew kind 3 have no special pet at all
  const auto later = Draws(30, 50);
  EXPECT_GT(later.second, 0);
  // From stage 30 both kinds qualify at full chance, so each of the 50 draws gives exactly one
  // pet.
  EXPECT_EQ(later.first + later.second, 50);
  EXPECT_EQ(c->specialCatTitle->text(),
            LocalizationCustom::Get("409", LocalizationCustom::LocalizeType::Normal));
}

TEST_F(SpecialCatTest, AllCandidatesOwnedAsAdultsGiveNoneEvenAtFullChance) {
  // Both kinds are open from stage 1 at a chance of 100, which leaves ownership as the sole reason
  // for an empty draw.
  Master({{1, 0, 1, 0}, {2, -4, 1, 100}, {3, -5, 1, 100}});
  OwnAdult(2);
  OwnAdult(3);
  EXPECT_EQ(Draws(10, 50), (std::pair{0, 0}));
}

TEST_F(SpecialCatTest, KindsBeyondThePetKindsAreNeverOffered) {
  // The number of rows sets the highest kind: with two rows, id 3 lies above it even though its
  // row exists.
  Master({{1, 0, 1, 0}, {3, -4, 1, 100}});  // two kinds: 3 is none of them
  EXPECT_EQ(Draws(10, 20), (std::pair{0, 0}));
}

}  // namespace
