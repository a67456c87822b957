/*
 * Checks the meter and the level-up manager against a small level table held in memory. The
 * fixture builds a save record, a UI root and a listener that counts calls; a test sets level and
 * stars, creates a meter, steps whole frames and compares fill and calls. The level-up tests add a
 * manager with hand-built windows and call its methods directly, in the order a result would. The
 * last fixture runs with the app-wide manager, for the sound and the pets switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_root.h"
#include "play/level_meter.h"
#include "play/level_up_manager.h"
#include "shell/header_links.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "shell/sound_names.h"
#include "shell/top_bar_scene.h"
#include "state/orm_access_mst.h"
#include "state/save_data_fixture.h"

namespace {

using Row = SaveData::tbl_data_int_index;

// Counts the calls a meter or window makes to it.
class Arrivals : public engine::Behaviour {
 public:
  int calls = 0;
  std::string param;
  void Arrived() { ++calls; }
  void Told(const engine::Value& v) {
    ++calls;
    param = v.AsString();
  }
  const engine::MethodTable* GetMethods() const override {
    // CallMethod and SendMessage name their target by string, so both handlers are listed here
    // under the names the tests use. The table is static and is built once for all instances.
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Arrived", &Arrivals::Arrived), engine::Method("Told", &Arrivals::Told)});
    return &table;
  }
};

// A player record over level rows: level 2 from 10 stars (540 coins), 3 from
// 30 (5 diamonds), 4 also from 30, and no level 5, so 4 is the top.
class LevelMeterTest : public SaveDataTest {
 protected:
  void SetUp() override {
    // The base comes first: MakeOwner below uses the shell and access it provides.
    SaveDataTest::SetUp();
    ASSERT_TRUE(mstDb.OpenMemory());
    ASSERT_TRUE(mstDb.ExecuteScript(
        "CREATE TABLE mst_level (id INTEGER PRIMARY KEY, star INTEGER, item_type INTEGER,"
        " item_num INTEGER);"
        "INSERT INTO mst_level VALUES (1, 0, 2, 520), (2, 10, 2, 540), (3, 30, 1, 5),"
        " (4, 30, 2, 600);"));
    mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    mst->dbManager = &mstDb;
    owner = MakeOwner(&shell, access, mst);
    ui = engine::ui::UiRoot::Create()->gameObject();
    arrivals = engine::GameObject::Create("Arrivals")->AddComponent<Arrivals>();
  }
  void TearDown() override {
    SaveDataTest::TearDown();
    // Closed after the base's teardown, because mst keeps a pointer to this database.
    mstDb.Close();
  }
  // The player at `level` with this Normal-world star list.
  void At(int level, std::vector<int> stars) {
    // Writes the record only. The level rows follow when LoadLevel runs, either inside Init or
    // called by the test itself.
    owner->data.level = level;
    owner->data.stageStars = std::move(stars);
  }
  // A meter that its own creation fills, calling `arrivals` when it arrives.
  LevelMeter* Meter() {
    LevelMeter* meter = BuildLevelMeter(ui, {}, 10);
    meter->callMethod = Velkor::CallMethod(arrivals->gameObject(), "Arrived");
    // The first frame runs Start, which calls Init, so the meter comes back already filled.
    Step();
    return meter;
  }
  void Step(int frames = 1) { engine::Engine::StepFrames(frames); }
  float Fill(LevelMeter* m) const { return m->levelMeter->fillAmount; }

  platform::sql::Database mstDb;
  ORMAccessMst* mst = nullptr;
  SaveData* owner = nullptr;
  engine::GameObject* ui = nullptr;
  Arrivals* arrivals = nullptr;
};

TEST_F(LevelMeterTest, TheTopLevelShowsAFullBarAndMaxAndAnAdditionCallsAtOnce) {
  // 33 stars, but the count does not matter: level 4 has no row above it, so Init takes the
  // top-level branch.
  At(4, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  LevelMeter* meter = Meter();
  EXPECT_TRUE(meter->maxStart);
  EXPECT_FLOAT_EQ(Fill(meter), 1);
  EXPECT_EQ(meter->levelMaxLabel->text(), "MAX");
  EXPECT_EQ(meter->levelNumLabel->text(), "4");

  // maxStart sends this straight to LevelMaxCheck, which refills the bar and calls back within the
  // same statement.
  meter->AddHaveStar(3);
  EXPECT_EQ(arrivals->calls, 1);  // before any frame
  EXPECT_FLOAT_EQ(Fill(meter), 1);
  // Longer than the 45 frames of an addition, so a stray run toward a target would show up as a
  // second call.
  Step(60);
  EXPECT_EQ(arrivals->calls, 1);
}

TEST_F(LevelMeterTest, StarsPastAThresholdRunToTheEndBurstAndStopAtTheRemainderWithOneCall) {
  At(1, {3, 3, 2});  // 8 of the 10 to level 2
  LevelMeter* meter = Meter();
  EXPECT_FLOAT_EQ(Fill(meter), 0.8f);
  EXPECT_EQ(meter->levelMaxLabel->text(), "");
  EXPECT_FALSE(meter->heartParticle->gameObject()->activeSelf());

  meter->AddHaveStar(5);  // to 13: the bar passes the end and keeps 3 of 10
  // 17 steps give 0.8 + 0.189 = 0.989, just short of the end. The 18th lands on about 1.0, where
  // float rounding decides whether the level passes now or a step later, so the test looks at 17
  // and 21 and not at 18.
  Step(17);               // equal steps of 0.5 / 45
  EXPECT_NEAR(Fill(meter), 0.8f + 17 * 0.5f / 45, 1e-4);
  EXPECT_FALSE(meter->heartParticle->isPlaying());
  Step(4);  // past 1.0 at about the 18th step
  EXPECT_TRUE(meter->heartParticle->gameObject()->activeSelf());
  EXPECT_TRUE(meter->heartParticle->isPlaying());
  // 21 steps add 0.233 to 0.8; less the 1 taken off at the pass, 0.033 remains. The saved level is
  // still 1 here, so LevelMaxCheck gives false and the run goes on.
  EXPECT_NEAR(Fill(meter), 0.8f + 21 * 0.5f / 45 - 1, 1e-4);
  EXPECT_EQ(arrivals->calls, 0);
  Step(23);  // 44 steps
  EXPECT_EQ(arrivals->calls, 0);
  // One step beyond the nominal 45, since the rounded sum may fall just short of the target on the
  // 45th.
  Step(2);
  EXPECT_EQ(arrivals->calls, 1);
  // The tolerance is tighter than during the run because arrival sets the fill to the target
  // itself and drops the summed error.
  EXPECT_NEAR(Fill(meter), 0.3f, 1e-5);
  Step(30);
  EXPECT_EQ(arrivals->calls, 1);
  EXPECT_NEAR(Fill(meter), 0.3f, 1e-5);
}

TEST_F(LevelMeterTest, AnAdditionWithNothingToFillCallsAtOnce) {
  struct Case {
    const char* name;
    int level;
    bool rows;
    int add;
    float fill;
  };
  // Level 3 and level 4 both start at 30, so needStar is 0. Without rows needStar keeps its
  // initial -1. Both take the branch that fills the bar to 1. In the last case the span is 20 and
  // the target equals the present fill, 5 / 20.
  for (Case t : {Case{"equal thresholds", 3, true, 2, 1}, Case{"no level rows", 1, false, 2, 1},
                 Case{"no stars added", 2, true, 0, 0.25f}}) {
    SCOPED_TRACE(t.name);
    // One listener serves all the cases, so its count starts again for each.
    arrivals->calls = 0;
    // Set on each pass, because the last case needs the rows that the one before it took away.
    owner->oRMAccessMst = t.rows ? mst : nullptr;
    // The rows loaded by an earlier case are dropped too, so that Init finds none and leaves
    // needStar alone.
    if (!t.rows) owner->currentLevel = owner->nextLevel = std::nullopt;
    At(t.level, {3, 3, 3, 3, 3});  // 15 stars
    LevelMeter* meter = Meter();
    meter->AddHaveStar(t.add);
    EXPECT_EQ(arrivals->calls, 1);
    EXPECT_FLOAT_EQ(Fill(meter), t.fill);
    Step(60);
    EXPECT_EQ(arrivals->calls, 1);
  }
}

TEST_F(LevelMeterTest, CreationFillsUnlessToldNotAndHidesWhileVisiting) {
  struct Case {
    const char* name;
    bool notStart, visit, filled, shown;
  };
  for (Case t :
       {Case{"plain", false, false, true, true}, Case{"not started", true, false, false, true},
        Case{"visiting", false, true, false, false}}) {
    SCOPED_TRACE(t.name);
    shell_links::Hooks().visitMode = [v = t.visit] { return v; };
    At(2, {3, 3, 3, 3, 3});  // 15: 5 of the 20 from level 2 to 3
    LevelMeter* meter = BuildLevelMeter(ui, {}, 10);
    // Has to be set before the first frame, when Start reads it.
    meter->notStart = t.notStart;
    Step();
    EXPECT_EQ(meter->gameObject()->activeSelf(), t.shown);
    // -1 is the member's initial value, so it shows that Init never ran.
    EXPECT_EQ(meter->haveStar, t.filled ? 5 : -1);
    EXPECT_EQ(meter->needStar, t.filled ? 20 : -1);
    if (t.filled) {
      EXPECT_FLOAT_EQ(Fill(meter), 0.25f);
    }
  }
}

TEST_F(LevelMeterTest, TheHouseBarCarriesAMeterOnceTheHookIsRegistered) {
  At(2, {3, 3, 3, 3, 3});
  AddCageTopBar(ui);
  Step();
  // Without the hook the bar is built with no meter.
  EXPECT_EQ(engine::FindObjectOfType<LevelMeter>(), nullptr);

  RegisterLevelMeterBar();
  // A second bar is needed: the hook acts while a bar is being built and adds nothing to the one
  // already there.
  AddCageTopBar(ui);
  Step();
  LevelMeter* meter = engine::FindObjectOfType<LevelMeter>();
  ASSERT_NE(meter, nullptr);
  // The meter hangs directly under the object carrying the Header, which is the one the hook was
  // given.
  EXPECT_NE(meter->transform().parent()->gameObject()->GetComponent<Header>(), nullptr);
  EXPECT_EQ(meter->levelNumLabel->text(), "2");
  EXPECT_FLOAT_EQ(Fill(meter), 0.25f);
}

// ---- the level-up

class LevelMeterLevelUpTest : public LevelMeterTest {
 protected:
  void SetUp() override {
    LevelMeterTest::SetUp();
    manager = engine::GameObject::Create("LevelUpManager")->AddComponent<LevelUpManager>();
    GameObject* body = engine::ui::CreateChild(ui, "LevelUpWindow");
    manager->levelUpWindow = body->AddComponent<MessageWindow>();
    // Gives the window a follow-up, so the tests can see whether CheckUnlock removes it.
    manager->levelUpWindow->closeFinishMethodList.emplace_back(arrivals->gameObject(), "Arrived");
    manager->levelText = engine::ui::AddChild<engine::ui::Label>(body, "Level");
    manager->itemNumText = engine::ui::AddChild<engine::ui::Label>(body, "ItemNum");
    manager->itemSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(body, "Item");
    GameObject* notice = engine::ui::CreateChild(ui, "LevelUpUnlockWindow");
    manager->levelUpUnlockWindow = notice->AddComponent<MessageWindow>();
    manager->levelUpUnlockWindow->textMesh =
        engine::ui::AddChild<engine::ui::Label>(notice, "Text");
    manager->unlockItemSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(notice, "Item");
    // Both windows start out hidden, as they would before a result opens them.
    body->SetActive(false);
    notice->SetActive(false);
  }
  using GameObject = engine::GameObject;
  LevelUpManager* manager = nullptr;
};

TEST_F(LevelMeterLevelUpTest, AClearThreeStarsShortOfTheNextLevelMarksItAndCreateGrantsTheNextRow) {
  At(1, {3, 3, 1});  // 7 of 10
  // LevelUp compares against nextLevel before it reloads anything, so the rows must be loaded
  // first.
  owner->LoadLevel();
  manager->LevelUp();
  EXPECT_FALSE(manager->levelUp);  // not there yet

  // Exactly 10 stars now: reaching the threshold is enough, it need not be passed.
  owner->data.stageStars.push_back(3);  // the clear's stars are saved
  manager->LevelUp();
  EXPECT_TRUE(manager->levelUp);

  struct Case {
    int lives, after;
  };
  // Fewer than 5 lives are raised to 5, and 5 or more are left as they are, so 6 is not cut down.
  for (Case t : {Case{4, 5}, Case{0, 5}, Case{5, 5}, Case{6, 6}}) {
    SCOPED_TRACE(t.lives);
    // Each pass starts over from level 1, because Create raised the level to 2.
    At(1, {3, 3, 3, 1});
    owner->LoadLevel();
    owner->data.chancePoint = t.lives;
    // Taken anew on each pass, since the 540 coins of earlier passes stay in the record.
    const int coins = owner->data.coinNum, diamonds = owner->data.diamondPoint;
    manager->Create();
    EXPECT_EQ(manager->levelText->text(), "1\u3000\u2192\u30002");
    EXPECT_EQ(manager->itemNumText->text(), "x 540");
    EXPECT_EQ(manager->itemSprite->spriteName(), "coin");
    EXPECT_EQ(owner->data.coinNum, coins + 540);
    EXPECT_EQ(owner->data.diamondPoint, diamonds);
    EXPECT_EQ(owner->data.chancePoint, t.after);
    // Read back from the stored rows, which shows that Create saved after granting and not before.
    EXPECT_EQ(IntRow(int(Row::coinNum)), coins + 540);  // saved
    EXPECT_EQ(IntRow(int(Row::chancePoint)), t.after);
    EXPECT_EQ(owner->data.level, 2);
    // Create ends with a reload, so the current row has already moved on to level 2.
    ASSERT_TRUE(owner->currentLevel);
    EXPECT_EQ(owner->currentLevel->id, 2);
  }
}

TEST_F(LevelMeterLevelUpTest, ADiamondRowGrantsDiamondsAndNoRowsGrantNothing) {
  // 30 stars at level 2; the row for level 3 is the one that pays in diamonds.
  At(2, std::vector<int>(10, 3));
  owner->LoadLevel();
  const int diamonds = owner->data.diamondPoint, coins = owner->data.coinNum;
  manager->Create();
  EXPECT_EQ(manager->levelText->text(), "2\u3000\u2192\u30003");
  EXPECT_EQ(manager->itemNumText->text(), "x 5");
  EXPECT_EQ(manager->itemSprite->spriteName(), "diamond");
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 5);
  EXPECT_EQ(owner->data.coinNum, coins);

  // Without level rows: "x 0", no picture, nothing granted or saved.
  owner->oRMAccessMst = nullptr;
  owner->currentLevel = owner->nextLevel = std::nullopt;
  owner->data.chancePoint = 2;
  const int savedLevel = IntRow(int(Row::level));
  manager->Create();
  EXPECT_EQ(manager->itemNumText->text(), "x 0");
  EXPECT_FALSE(manager->itemSprite->gameObject()->activeSelf());
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 5);
  EXPECT_EQ(owner->data.chancePoint, 2);
  // The first Create went from 2 to 3 and this one to 4: the level rises even with no row to grant
  // from.
  EXPECT_EQ(owner->data.level, 4);
  // Create saves only when there is a next row, so the stored level is unchanged.
  EXPECT_EQ(IntRow(int(Row::level)), savedLevel);
}

TEST_F(LevelMeterLevelUpTest, StarsEnoughForTwoLevelsGiveOneLevelUpPerResult) {
  At(1, std::vector<int>(12, 3));  // 36: past 10 and 30
  owner->LoadLevel();
  manager->LevelUp();
  // Does nothing, as the first call has already marked the level-up.
  manager->LevelUp();
  ASSERT_TRUE(manager->levelUp);
  manager->Create();
  EXPECT_EQ(owner->data.level, 2);

  // The next improving clear's result has its own manager.
  auto* next = engine::GameObject::Create("Next")->AddComponent<LevelUpManager>();
  // Starts with levelUp false, and 36 stars also reach the 30 of level 3.
  next->LevelUp();
  ASSERT_TRUE(next->levelUp);
  next->Create();
  EXPECT_EQ(owner->data.level, 3);

  // Level 4 is the top: nothing more is due.
  owner->data.level = 4;
  // LevelUp goes by levelMax and nextLevel, which must match the level just written by hand.
  owner->LoadLevel();
  auto* top = engine::GameObject::Create("Top")->AddComponent<LevelUpManager>();
  top->LevelUp();
  EXPECT_FALSE(top->levelUp);
}

TEST_F(LevelMeterLevelUpTest, TheNoticeShowsOnlyForANewUserWithThePetsOnAndTakesOverTheClose) {
  GameObject* shown = GameObject::Create("Shown");
  shown->SetActive(false);
  LevelUpManager::LevelUnlock off;
  off.level = 3;
  off.text = "off";
  off.delete_ = true;
  LevelUpManager::LevelUnlock row;
  row.level = 3;
  row.text = "unlock text";
  row.dispObject = shown;
  row.sendObject = arrivals->gameObject();
  row.methodName = "Told";
  row.stringParam = "house";
  // The switched-off entry comes first with the same level, so the notice appears only if the
  // search skips it and goes on.
  manager->levelUnlockList = {off, row};

  struct Case {
    int newUser;
    int level;
    bool notice;
  };
  // newUser must be exactly 1, so 0 and 2 both fail, and level 2 has no entry. The case that shows
  // the notice is last because it leaves the window open and the object visible for the checks
  // below.
  for (Case t : {Case{0, 3, false}, Case{2, 3, false}, Case{1, 2, false}, Case{1, 3, true}}) {
    SCOPED_TRACE(testing::Message() << t.newUser << " at " << t.level);
    owner->data.newUser = t.newUser;
    owner->data.level = t.level;
    arrivals->calls = 0;
    // Refilled on each pass, because a notice empties the list.
    manager->levelUpWindow->closeFinishMethodList = {
        Velkor::CallMethod(arrivals->gameObject(), "Arrived")};
    manager->CheckUnlock();
    EXPECT_EQ(manager->levelUpUnlockWindow->openFlag(), t.notice);
    EXPECT_EQ(shown->activeSelf(), t.notice);
    EXPECT_EQ(manager->levelUpWindow->closeFinishMethodList.empty(), t.notice);
    // The single call is Told, sent by the entry itself; Arrived is not made, as the level-up
    // window is never closed here.
    EXPECT_EQ(arrivals->calls, t.notice ? 1 : 0);
  }
  EXPECT_EQ(manager->levelUpUnlockWindow->text(), "unlock text");
  EXPECT_EQ(arrivals->param, "house");
  EXPECT_FLOAT_EQ(manager->unlockItemSprite->alpha(), 0);  // no picture named
}

// With the app-wide manager: its sounds and its pets switch.
class LevelMeterShellTest : public ShellTest {};

TEST_F(LevelMeterShellTest, OpenSoundsTheLevelUpAndThePetsSwitchedOffShowNoNotice) {
  MakeShell([](MainManager& m) {
    AddSounds(m);
    m.catFlag_ = false;
  });
  Step();
  auto* manager = engine::GameObject::Create("LevelUpManager")->AddComponent<LevelUpManager>();
  auto* panel = engine::GameObject::Create("Panel");
  panel->SetActive(false);
  manager->activeFalsePanel = panel;
  auto* notice = engine::GameObject::Create("Notice")->AddComponent<MessageWindow>();
  notice->gameObject()->SetActive(false);
  manager->levelUpUnlockWindow = notice;
  LevelUpManager::LevelUnlock row;
  // Level and newUser both fit, so the pets switch is the only thing holding the notice back.
  row.level = owner->data.level;
  manager->levelUnlockList = {row};
  owner->data.newUser = 1;

  // Forgets whatever sounded during start-up, so the check below can only find what Open played.
  engine::Audio::ClearPlayed();
  manager->Open();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(
      engine::Audio::WasPlayed(SoundNames::SoundClip(size_t(MainManager::Sound("LevelUp")))));
  manager->CheckUnlock();
  EXPECT_FALSE(notice->openFlag());
  manager->Finish();
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
