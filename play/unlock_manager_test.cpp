/*
 * Drives the notice window through its real widgets and checks what each notice shows, what it
 * grants and what reaches the database. The fixture builds one hidden window in the Normal world;
 * a test sets the stage number or calls a notice method, then reads the labels, the sprite and the
 * saved integer rows. Player values are changed straight in memory, so a changed row shows that
 * the notice itself saved. Several tests run their cases on the same window, so a later notice
 * must replace everything the earlier one set.
 */
#include "play/unlock_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/ui/ui_root.h"
#include "pets/cat_select_window.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "shell/localization_custom.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/orm_access_mst.h"
#include "state/save_data_fixture.h"
#include "testing/tap_widget.h"

namespace {

using LT = LocalizationCustom::LocalizeType;
using Type = BlockManager::Type;
using Row = SaveData::tbl_data_int_index;

// Borrows its three pointers: the tear-down deletes none of them, so a test must not keep them
// beyond its own run.
class UnlockNoticeTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // The world mode is static, so it is set before the window is built and does not depend on
    // which test ran before.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    root = engine::ui::UiRoot::Create("UI Root", 1280);
    notices = BuildUnlockWindow(root->gameObject());
    Step();
  }
  void TearDown() override {
    // The pet test ends in the Difficult world; without this the static mode would leak into
    // whatever runs next in the process.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    SaveDataTest::TearDown();
  }
  // Expected texts are looked up by key, so the checks hold in whichever language is set at that
  // moment.
  static std::string Text(const char* key) { return LocalizationCustom::Get(key, LT::Normal); }
  // Reads the window's own active switch, which is already on while the opening animation runs and
  // stays on until closing has ended.
  bool Shown() const { return notices->unlockWindow->gameObject()->activeSelf(); }
  std::string Title() const { return notices->unlockItemName->text(); }
  std::string Body() const { return notices->unlockPowerText->text(); }
  std::string Picture() const { return notices->unlockItemSprite->spriteName(); }
  int MaxLines() const { return notices->unlockPowerText->maxLineCount; }
  // The map about to offer stage n after a first clear.
  void ArriveAt(int n) {
    // The number must be set first, because the check takes the current stage and has no parameter
    // for it.
    WorldManager::SetStageNumber(n);
    notices->CheckUnlockItem();
  }

  SaveData* owner = nullptr;
  engine::ui::UiRoot* root = nullptr;
  UnlockManager* notices = nullptr;
};

// Starts each stock at 2 and expects 3 both in memory and in its row, so one arrival gives exactly
// one piece and saves it. The window is not closed between cases: the notice of stage 12 opens
// while that of stage 7 still shows.
TEST_F(UnlockNoticeTest, EachBoosterNoticeGrantsOnePiecePreselectsItAndSaves) {
  const struct {
    int stage;
    int SaveData::Data::*stock;
    Row row;
    Type chosen;
    const char *picture, *title, *text;
  } cases[] = {
      {7, &SaveData::Data::bombPoint, Row::bombPoint, Type::Bomb, "block_16_1", "440", "441"},
      {12, &SaveData::Data::crossPoint, Row::crossPoint, Type::CrossRelease, "block_14_1", "442",
       "443"},
      {17, &SaveData::Data::rainbowPoint, Row::rainbowPoint, Type::SameColorRelease, "block_19_1",
       "438", "439"},
  };
  for (const auto& c : cases) {
    owner->data.*c.stock = 2;
    // Clears the choice of the previous case; otherwise a notice that preselects nothing could
    // pass on a leftover value.
    StageHandOver::ItemDefaultUseNo() = Type::Total;
    ArriveAt(c.stage);
    EXPECT_EQ(owner->data.*c.stock, 3) << c.stage;
    EXPECT_EQ(IntRow(int(c.row)), 3) << c.stage << ": saved";
    EXPECT_EQ(StageHandOver::ItemDefaultUseNo(), c.chosen) << c.stage;
    EXPECT_TRUE(Shown()) << c.stage;
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_EQ(Title(), Text(c.title));
    EXPECT_EQ(Body(), Text(c.text));
  }
}

// The coin value is a marker the notice has no reason to touch: its row can read 77 only when the
// whole record was written. The bomb stock of 1 shows that no booster was granted along the way.
TEST_F(UnlockNoticeTest, TheHouseNoticeNeedsAnUnstartedHouseChangesNoCounterAndStillSaves) {
  owner->data.bombPoint = 1;
  owner->data.coinNum = 77;  // unsaved until the notice saves
  ArriveAt(2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Picture(), "cat_face");
  EXPECT_EQ(Title(), Text("448"));
  EXPECT_EQ(Body(), Text("449"));
  EXPECT_EQ(MaxLines(), 1);
  EXPECT_EQ(IntRow(int(Row::coinNum)), 77) << "saved";
  EXPECT_EQ(owner->data.bombPoint, 1);
  EXPECT_EQ(StageHandOver::ItemDefaultUseNo(), Type::Total) << "nothing preselected";
}

// Each case fails one condition while the others hold. Stage 2 has a notice but the house is
// started, 6 and 18 have none, and 7 has one that the old map or a try play keeps away. The coins
// set to 55 would appear in the row if anything were saved.
TEST_F(UnlockNoticeTest, NoNoticeChangesOrSavesNothing) {
  const struct {
    const char* what;
    int stage;
    WorldManager::Mode world;
    bool houseStarted, tryPlay;
  } cases[] = {
      {"the house already started", 2, WorldManager::Mode::Normal, true, false},
      {"a stage without a notice", 6, WorldManager::Mode::Normal, false, false},
      {"past the last notice", 18, WorldManager::Mode::Normal, false, false},
      {"the old map", 7, WorldManager::Mode::Event1, false, false},
      {"a try play reads stage 1", 7, WorldManager::Mode::Normal, false, true},
  };
  for (const auto& c : cases) {
    owner->data.cageStartFlag = c.houseStarted;
    owner->data.coinNum = 55;
    WorldManager::worldMode = c.world;
    // The hook refers to the loop's case instead of copying it, so it may be called only while the
    // loop runs.
    StageData::tryFlag = [&] { return c.tryPlay; };
    // Read anew for each case, so the check compares before and after and needs no fixed starting
    // stock.
    const int bombs = owner->data.bombPoint;
    ArriveAt(c.stage);
    EXPECT_FALSE(Shown()) << c.what;
    EXPECT_EQ(owner->data.bombPoint, bombs) << c.what;
    EXPECT_EQ(StageHandOver::ItemDefaultUseNo(), Type::Total) << c.what;
    EXPECT_EQ(IntRow(int(Row::coinNum)), -99999) << c.what << ": not saved";
  }
  // The case the hook refers to is gone after the loop; a hook left in place would read a dead
  // object in a later test.
  StageData::tryFlag = nullptr;
}

// Checks the limit chosen for each language and then that the real text fits it, so a longer
// translation fails here before it is cut on screen.
TEST_F(UnlockNoticeTest, BoosterTextsTakeTwoLinesInEnglishAndOneInJapanese) {
  const struct {
    const char* language;
    int lines;
  } cases[] = {{"English", 2}, {"Japanese", 1}};
  for (const auto& c : cases) {
    LocalizationCustom::SetLanguage(c.language, LT::Normal);
    for (int stage : {7, 12, 17}) {
      // Opening again applies the limit for the language just set and replaces the 0 that the
      // previous round left in maxLineCount.
      ArriveAt(stage);
      EXPECT_EQ(MaxLines(), c.lines) << c.language << " " << stage;
      engine::ui::Label* text = notices->unlockPowerText.get();
      EXPECT_EQ(text->width(), UnlockManager::kTextWidth);
      // The text needs no more lines than it may take at that width: nothing is cut.
      text->maxLineCount = 0;
      EXPECT_LE(text->Lines().size(), size_t(c.lines)) << c.language << " " << stage;
    }
  }
}

// Covers both moments at which a window is busy: three frames into opening and three frames into
// closing.
TEST_F(UnlockNoticeTest, ASecondNoticeOpensAfreshWhileTheFirstOpensOrCloses) {
  ArriveAt(7);
  Step(3);  // the opening animation is under way
  ArriveAt(12);
  EXPECT_TRUE(Shown());
  // No frame passes between the second notice and this check, so a scale below 0.5 is where the
  // new opening begins. After half a second it has reached 1.
  EXPECT_LT(notices->unlockWindow->transform().localScale().x, 0.5f) << "opens from the start";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(notices->unlockWindow->transform().localScale().x, 1);
  EXPECT_EQ(Title(), Text("442"));

  notices->unlockWindow->Close();
  Step(3);  // closing
  // Without a restart the running close would go on and hide the window with the new notice in it,
  // which is why the checks wait half a second.
  notices->UnlockAchieve(21, 1, 3);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown()) << "the closing window does not swallow the notice";
  EXPECT_TRUE(notices->unlockWindow->openFlag());
  EXPECT_EQ(Title(), Text("452"));
}

// The sprite gets an uneven position first, to show that the pet notice moves only its depth: (12,
// 34, 0) becomes (12, 34, -500).
TEST_F(UnlockNoticeTest, PetAndAchievementNotices) {
  auto& sprite = notices->unlockItemSprite->transform();
  sprite.set_localPosition({12, 34, 0});
  // Five entries make 5 the last valid pet kind, so the call below tests the upper edge.
  owner->mst_catList.resize(5);  // pet kinds 1 to 5
  notices->UnlockCat(5);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(notices->strokeButton->activeSelf());
  EXPECT_EQ(Picture(), "chara_5_1");
  EXPECT_EQ(sprite.localPosition(), (engine::Vector3{12, 34, -500}));
  EXPECT_EQ(Title(), Text("450"));
  EXPECT_EQ(Body(), Text("451"));
  EXPECT_EQ(MaxLines(), 2);

  // Opens over the pet notice, so picture, texts and line limit must all change; the limit falls
  // from 2 to 1.
  notices->UnlockAchieve(21, 1, 99);
  EXPECT_EQ(Picture(), "diamond");
  EXPECT_EQ(Title(), Text("452"));
  EXPECT_EQ(Body(), Text("453"));
  EXPECT_EQ(MaxLines(), 1);
}

// The pet is matched by image_id and not by id: the row of stage 5 has id 16 and image 3, the
// player owns item 3, and the picture is chara_3_1. Stage 8 leads to image 4, which the player
// lacks.
TEST_F(UnlockNoticeTest, TheStagePetNoticeNeedsTheNormalWorldAndAnOwnedPet) {
  platform::sql::Database master;
  ASSERT_TRUE(master.OpenMemory());
  ASSERT_TRUE(
      master.ExecuteScript("CREATE TABLE mst_cat(id INTEGER, image_id INTEGER, stage_no INTEGER);"
                           "INSERT INTO mst_cat VALUES (16, 3, 5), (17, 4, 8);"));
  auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
  mst->dbManager = &master;
  owner->oRMAccessMst = mst;
  owner->mst_catList.resize(3);  // pet kinds 1 to 3 have pictures
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 3, 0, 0, 1, 100, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  const struct {
    const char* what;
    int stage;
    WorldManager::Mode world;
    bool shown;
  } cases[] = {
      {"the pet of stage 5 is owned", 5, WorldManager::Mode::Normal, true},
      {"the pet of stage 8 is not", 8, WorldManager::Mode::Normal, false},
      {"no pet for stage 6", 6, WorldManager::Mode::Normal, false},
      {"not in the Difficult world", 5, WorldManager::Mode::Difficult, false},
  };
  for (const auto& c : cases) {
    // Hides the notice of the previous case; otherwise stage 8 would still count as shown after
    // stage 5.
    notices->unlockWindow->gameObject()->SetActive(false);
    // The number is set in the Normal world for each case and the mode is switched afterwards, so
    // the Difficult case differs from the first in nothing but its world.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(c.stage);
    WorldManager::worldMode = c.world;
    notices->CheckUnlockCat();
    EXPECT_EQ(Shown(), c.shown) << c.what;
    if (c.shown) {
      EXPECT_EQ(Picture(), "chara_3_1") << "the pet's kind";
    }
  }
  // The database is a local variable, so the record must let go of it before the fixture's
  // tear-down runs.
  owner->oRMAccessMst = nullptr;
}

// An empty scene is registered under the name "Cage", so the button's scene change can complete
// without the real house.
TEST_F(UnlockNoticeTest, TheStrokeButtonOpensThePetSelectionInTheHouse) {
  std::vector<std::string> loaded;
  engine::Scenes::Register("Cage", [] {});
  // The listener writes into a local vector, so it has to be removed before the test returns.
  const int id = engine::Scenes::AddSceneLoaded(
      [&](const std::string& name, engine::LoadSceneMode) { loaded.push_back(name); });
  notices->UnlockCat(3);
  StepSeconds(0.5f);
  testkit::TapWidget(root, notices->strokeButton.get(), [&] { Step(); });
  Step();
  EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag());
  EXPECT_EQ(loaded, std::vector<std::string>{"Cage"});
  engine::Scenes::RemoveSceneLoaded(id);
}

// Waits once for the opening and once for the closing animation, because the window stays active
// until closing is over.
TEST_F(UnlockNoticeTest, TheOkButtonClosesTheNotice) {
  ArriveAt(7);
  StepSeconds(0.5f);
  testkit::TapWidget(root, notices->okButton.get(), [&] { Step(); });
  StepSeconds(0.5f);
  EXPECT_FALSE(Shown());
}

}  // namespace
