// The skill pet: the default pick and its stored choice, the half-alpha
// button of a locked or cooling skill, and the unlock for coins.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "pets/cat_icon.h"
#include "pets/cat_skill_select_window.h"
#include "pets/cat_skill_unlock_window.h"
#include "pets/pet_fixture.h"
#include "platform/prefs.h"

namespace {

using Cat = ORMAccess::CategoryType;
using W = CatSkillSelectWindow;

// Each test fills the pet table with Pet, builds the window with MakeWindow and then runs Step,
// after which UseCat holds the window's pick. All five kinds need 10 strokes and 10 meals for full
// love and cost 300 coins to unlock, so a test varies only kind, identity, lock and love.
class SkillPetTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    Kinds(5, [](Mst_Cat& m) {
      m.need_stroke = m.need_eat = 10;
      m.skill_value = 300;
      m.skill_id = 7;
      m.skill_score_id = 8;
    });
    // Ten entries are enough for a skill pet to be offered; the test with nine entries gets none.
    owner->data.stageStars.assign(10, 3);
  }
  // A house pet with full love unless `love` is false.
  void Pet(int kind, int identity, bool unlocked = false, bool love = true, int useFlag = 0) {
    // 10 matches need_stroke and need_eat, so love is exactly full; 0 leaves the pet outside the
    // candidates.
    const int n = love ? 10 : 0;
    // The two n values land in state01 and state02, identity in state03 and the unlock in state07,
    // the columns the windows read back.
    access->InsertDataItem(Cat::Cat, kind, useFlag, n, n, identity, 0, 0, 0, unlocked ? 1 : 0, 0, 0,
                           0, std::nullopt);
    // The insert changes the table only; the cached pet list has to be loaded again before the
    // window can see the row.
    owner->LoadUserCat();
  }
  // The references are wired before the caller's first Step, because the default pet is picked and
  // drawn on the button when the window starts.
  W* MakeWindow() {
    engine::CreationBatch batch;
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    auto* go = engine::ui::CreateChild(ui, "Skill");
    auto* w = go->AddComponent<W>();
    w->use = true;
    auto* button = engine::ui::CreateChild(go, "SkillButton");
    auto* pet = button->AddComponent<CatManager>();
    pet->catSpriteUI = engine::ui::AddChild<engine::ui::SpriteWidget>(button, "Sprite");
    pet->iconFlag = true;
    w->skillButton = pet;
    w->skillObject = engine::ui::CreateChild(go, "SkillObject");
    w->restTimeLabel = engine::ui::AddChild<engine::ui::Label>(go, "RestTime");
    return w;
  }
  static std::pair<int, int> Saved() { return {W::SaveSkillCatNo(), W::SaveSkillCatIdentity()}; }
};

TEST_F(SkillPetTest, NineStageEntriesGiveNoSkillPet) {
  Pet(1, 0, true);
  owner->data.stageStars.assign(9, 3);
  W* w = MakeWindow();
  Step();
  EXPECT_FALSE(W::UseCat());
  EXPECT_FALSE(w->skillButton->gameObject()->activeSelf());
  EXPECT_FALSE(w->skillObject->activeSelf());
}

// Kind 1 comes first but is locked, so the first unlocked candidate wins, and its kind and
// identity are written to the preferences.
TEST_F(SkillPetTest, TheUnlockedSecondIsChosenAndStored) {
  Pet(1, 0);
  Pet(2, 0, true);
  Pet(3, 0);
  Pet(4, 0, true, false);  // love not full: no candidate
  MakeWindow();
  Step(2);
  ASSERT_TRUE(W::UseCat());
  EXPECT_EQ(W::UseCat()->item_id, 2);
  EXPECT_EQ(Saved(), (std::pair{2, 0}));
}

// With no unlocked skill the rule falls back to the first candidate, kind 3. Its picture is dimmed
// to 0.5 for the lock, and the rest time stays empty because nothing is cooling.
TEST_F(SkillPetTest, WithNoneUnlockedTheFirstShowsAtHalfAlpha) {
  Pet(3, 0);
  Pet(5, 0);
  W* w = MakeWindow();
  Step(2);
  ASSERT_TRUE(W::UseCat());
  EXPECT_EQ(W::UseCat()->item_id, 3);
  EXPECT_FLOAT_EQ(w->skillButton->catSpriteUI->color.a, 0.5f);
  EXPECT_EQ(w->restTimeLabel->text(), "");
}

// The saved pair (1, 0) first beats the unlocked kind 2, as a valid choice outranks the lock. Once
// kind 1 leaves the house the same rule gives kind 2 with identity 3.
TEST_F(SkillPetTest, AStaleChoiceIsReplacedAndTheNewPickStored) {
  Pet(1, 0);
  Pet(2, 3, true);
  W::SaveSkillCatNo(1);
  W::SaveSkillCatIdentity(0);
  W* w = MakeWindow();
  Step(2);
  EXPECT_EQ(W::UseCat()->item_id, 1);  // the saved pet while it is a candidate
  access->UpdateDataItem(Cat::Cat, 1, 0, ORMAccess::UseFlagType::Get);  // out of the house
  owner->LoadUserCat();
  // Called directly because the window has already started; the pick must also overwrite the saved
  // pair.
  EXPECT_EQ(w->CheckLoveMax()->item_id, 2);
  EXPECT_EQ(Saved(), (std::pair{2, 3}));
}

// Covers both sides of the price: 299 coins against 300 change nothing, and 300 are accepted and
// leave 0.
TEST_F(SkillPetTest, ExactCoinsUnlockAndLeaveNothing) {
  Pet(2, 0);
  W* w = MakeWindow();
  auto* iconGo = engine::ui::CreateChild(w->gameObject(), "IconBase");
  auto* icon = iconGo->AddComponent<CatIcon>();
  icon->catManager = iconGo->AddComponent<CatManager>();
  // The base icon is only the pattern for the listed icons, so it stays hidden itself.
  iconGo->SetActive(false);
  w->catIconBase = icon;
  auto* unlock = w->gameObject()->AddComponent<CatSkillUnlockWindow>();
  unlock->coinShopWindow = w->gameObject()->AddComponent<MessageWindow>();
  Step(2);
  w->Open();
  ASSERT_EQ(w->catIconList.size(), 1u);
  CatIcon* listed = w->catIconList[0].get();
  unlock->OpenUnlockWindow(listed);
  EXPECT_EQ(unlock->unlockValue, 300);
  owner->data.coinNum = 299;
  unlock->Unlock();  // short: the coin shop, nothing spent
  EXPECT_EQ(owner->data.coinNum, 299);
  EXPECT_EQ(access->GetDataItemOne(Cat::Cat, 2, 0)->state07, 0);
  owner->data.coinNum = 300;
  unlock->Unlock();
  EXPECT_EQ(owner->data.coinNum, 0);
  EXPECT_EQ(access->GetDataItemOne(Cat::Cat, 2, 0)->state07, 1);
  // The icon holds its own copy of the row, so the database check above would pass even if this
  // copy were still locked.
  EXPECT_EQ(listed->item.state07, 1);
}

TEST_F(SkillPetTest, TheListIsOneColumnOfRows140ApartWithBabiesAtTheirGrowth) {
  // Kind 2 grown from the start, kind 3 a baby at 40 %, kind 4 grown to 100 %.
  for (auto [kind, grown] : {std::pair{2, 0}, {3, 40}, {4, 100}})
    access->InsertDataItem(Cat::Cat, kind, 0, 10, 10, 0, grown, 0, 0, 0, 0, 0, 0, std::nullopt);
  owner->LoadUserCat();
  W* w = MakeWindow();
  auto* iconGo = engine::ui::CreateChild(w->gameObject(), "IconBase");
  iconGo->transform().set_localPosition({30, 200, 0});
  auto* icon = iconGo->AddComponent<CatIcon>();
  icon->catManager = iconGo->AddComponent<CatManager>();
  icon->babySprite = engine::ui::AddChild<engine::ui::SpriteWidget>(iconGo, "Baby");
  iconGo->SetActive(false);
  w->catIconBase = icon;
  Step(2);
  w->Open();
  ASSERT_EQ(w->catIconList.size(), 3u);
  // Each row lies DistanceY below the last: 200, 200 - 140 = 60, 60 - 140 = -80. Growth 40 gives
  // scale 0.4 and the baby badge, while 0 and 100 both count as grown at scale 1.
  struct Row {
    float y, scale;
    bool baby;
  } rows[] = {{200, 1, false}, {60, 0.4f, true}, {-80, 1, false}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CatIcon* listed = w->catIconList[i].get();
    EXPECT_EQ(listed->transform().localPosition(), (engine::Vector3{30, rows[i].y, 0}));
    EXPECT_FLOAT_EQ(listed->catManager->Scale(), rows[i].scale);
    EXPECT_EQ(listed->babySprite->gameObject()->activeSelf(), rows[i].baby);
  }
}

}  // namespace
