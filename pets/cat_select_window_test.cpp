// The pet list: which icons it makes, where they sit, the sorts, the NEW
// flags and the description that stops after three status openings; the
// love fill the list and the status window show.

#include "pets/cat_select_window.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "pets/cat_status_window.h"
#include "pets/house_fixture.h"
#include "platform/prefs.h"

namespace {

// Each test adds its pets, then calls MakeList, then Start; the icons are there after Start. Pets
// added later need a new BuildIcons.
class CatSelectWindowTest : public HouseTest {
 protected:
  CatSelectWindow* MakeList() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("CatSelectWindow");
    list = go->AddComponent<CatSelectWindow>();
    list->cageManager = house;
    list->catSelectWindow = go->AddComponent<MessageWindow>();
    list->desLabel = house_parts::Child(go, "Des")->AddComponent<engine::ui::Label>();
    auto* grid = house_parts::Child(go, "Grid");
    // The template's height of 50 is where the grid's first row lies, and the position test counts
    // down from it.
    auto* iconGo = house_parts::Child(grid, "Base", {0, 50, 0});
    auto* icon = iconGo->AddComponent<CatIcon>();
    icon->iconSprite = house_parts::Child(iconGo, "Icon")->AddComponent<engine::ui::SpriteWidget>();
    icon->iconSprite->SetDimensions(100, 100);
    // All badges start inactive, so one that a test finds on was switched on by the code under
    // test.
    for (auto* field : {&icon->lockSprite, &icon->babySprite, &icon->newSprite, &icon->checkSprite,
                        &icon->loveSprite, &icon->heartSprite}) {
      *field = house_parts::Child(iconGo, "Badge")->AddComponent<engine::ui::SpriteWidget>();
      (*field)->gameObject()->SetActive(false);
    }
    auto* pet = iconGo->AddComponent<CatManager>();
    pet->iconFlag = true;
    pet->catDefaultScaleX = 100;
    icon->catManager = pet;
    list->catIconBase = icon;
    house->catSelectWindow = list;
    return list;
  }
  // The kind and identity of each icon, in list order.
  std::vector<std::pair<int, int>> Icons() const {
    // Follows catIconList, which keeps the building order; a sort moves the icons on screen and
    // leaves this order alone.
    std::vector<std::pair<int, int>> out;
    for (const auto& i : list->catIconList)
      out.emplace_back(i->catManager->catNo, i->catManager->identityNo);
    return out;
  }
  static bool On(const engine::Ref<engine::ui::SpriteWidget>& s) {
    return s && s->gameObject()->activeSelf();
  }
  CatSelectWindow* list = nullptr;
};

TEST_F(CatSelectWindowTest, SentAwayPetsAndUnreleasedKindsGetNoIcon) {
  owner->mst_catList[2].stage_no = -1;  // kind 3: not released by stars
  owner->mst_catList[4].stage_no = -1;  // kind 5: owned, so shown
  AddPet(1, -5);                        // kind 1: its only pet was sent away
  AddPet(5, -1);
  AddPet(2, 0);
  AddPet(2, -1, 1);  // a second pet of kind 2
  MakeList();
  Start();
  // Kinds 1 and 3 are missing altogether, not shown as locked. Kind 2 has one icon per pet, and
  // the locked kinds 4, 6, 7 and 8 each have one with identity 0.
  const std::vector<std::pair<int, int>> expected{{2, 0}, {2, 1}, {4, 0}, {5, 0},
                                                  {6, 0}, {7, 0}, {8, 0}};
  EXPECT_EQ(Icons(), expected);
  EXPECT_FALSE(On(list->catIconList[0]->lockSprite));
  EXPECT_TRUE(On(list->catIconList[2]->lockSprite)) << "kind 4 is not owned";
  EXPECT_EQ(list->catIconList[1]->gameObject()->name(), "CatIcon2_1");
  EXPECT_EQ(list->GetCatIcon(2, 1), list->catIconList[1].get());
  // Seven icons: the last at the left of the third row.
  const engine::Vector3 last = list->catIconList[6]->transform().localPosition();
  // Index 6 in rows of three is column 0 of row 2: x is one distance left of the middle, and y is
  // 50 - 2 * 130 = -210.
  EXPECT_FLOAT_EQ(last.x, -130);
  EXPECT_FLOAT_EQ(last.y, 50 - 260);
}

TEST_F(CatSelectWindowTest, HoldingAnOwnedIconOpensItsStatusWindowAndCountsTheOpening) {
  AddPet(2);
  MakeList();
  auto* statusGo = engine::GameObject::Create("Status");
  house->catStatusWindow = statusGo->AddComponent<CatStatusWindow>();
  house->catStatusWindow->messageWindow = statusGo->AddComponent<MessageWindow>();
  Start();
  // The locked kind goes first, while the status window has not yet been opened for a pet. Both
  // are held for the same 40 frames, so ownership alone makes the difference.
  for (auto [kind, opens] : {std::pair{3, false}, {2, true}}) {
    CatManager* pet = list->GetCatIcon(kind, 0)->catManager.get();
    pet->TouchEventDown();
    for (int f = 0; f < 40; ++f) pet->TouchEventStationary();
    EXPECT_EQ(house->catStatusWindow->kind == kind, opens) << kind;
    EXPECT_FALSE(pet->catchFlag) << "an icon is never picked up";
  }
  // Two holds but a count of 1: the counter follows real openings, not touches.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(CatSelectWindow::CatSelectDesKey, 0), 1)
      << "the locked kind opened nothing";
}

TEST_F(CatSelectWindowTest, SortOrderOnePutsBabiesAfterPetsAndLockedKindsLast) {
  AddPet(3);
  // The row is written straight to the table to give it a growth value, so LoadUserCat has to
  // follow before the list is built.
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 1, -1, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0,
                         std::nullopt);  // a baby of kind 1 (growth 50)
  owner->LoadUserCat();
  MakeList();
  Start();
  // Takes the building index, so x(2) is where kind 3 went, not what lies third on screen.
  auto x = [&](int n) { return list->catIconList[size_t(n)]->transform().localPosition(); };
  list->TouchSortButton();
  EXPECT_EQ(CatSelectWindow::SortType(), 1);
  // Building order: baby 1, locked 2, owned 3, locked 4...; sorted: 3, 1, then locked.
  EXPECT_FLOAT_EQ(x(2).x, -130) << "the owned pet first";
  EXPECT_FLOAT_EQ(x(0).x, 0) << "the baby second";
  EXPECT_FLOAT_EQ(x(1).x, 130) << "the locked kinds after";
  list->TouchSortButton();
  EXPECT_EQ(CatSelectWindow::SortType(), 0);
  // The second touch returns to sort 0, and the first icon built is back at the left.
  EXPECT_FLOAT_EQ(x(0).x, -130);
}

TEST_F(CatSelectWindowTest, TheDescriptionShowsUntilTheStatusWindowWasOpenedThreeTimes) {
  MakeList();
  Start();
  for (int opening = 0; opening < 4; ++opening) {
    list->Open();
    EXPECT_EQ(list->desLabel->gameObject()->activeSelf(), opening < 3) << opening;
    // Stands for one opening of the status window. Before round n the count is n, so rounds 0 to 2
    // show the text and round 3 hides it. The fourth call leaves the stored count at 3.
    list->SetDesLabel();
  }
  EXPECT_EQ(platform::PlayerPrefs::GetInt(CatSelectWindow::CatSelectDesKey, 0), 3);
}

TEST_F(CatSelectWindowTest, AKindShowsNewUntilItsFirstIconIsTapped) {
  AddPet(2);
  MakeList();
  Start();
  // One entry for each of the eight kinds. Kind 2 is owned when the flags are first built, so it
  // starts as seen and never shows NEW.
  EXPECT_EQ(CatSelectWindow::SaveNewHamsterString(), "-1_0_-1_-1_-1_-1_-1_-1");
  // Kind 3 is owned after the flags were built.
  AddPet(3);
  list->catIconList.clear();
  list->BuildIcons();
  // A shorter list for kinds 1 to 3, in which kind 3 is still unseen although a pet of it now
  // exists: the state that must bring up NEW.
  platform::PlayerPrefs::SetString(CatSelectWindow::SaveNewHamsterKey, "-1_0_-1");
  list->CheckNewSprite();
  EXPECT_TRUE(On(list->GetCatIcon(3, 0)->newSprite));
  EXPECT_FALSE(On(list->GetCatIcon(2, 0)->newSprite));
  EXPECT_TRUE(CatSelectWindow::CheckNewHamster());
  // The index is kind - 1, so 2 is kind 3. The other two entries must stay as they are.
  list->SetNewFlag(2);
  EXPECT_EQ(CatSelectWindow::SaveNewHamsterString(), "-1_0_0");
  EXPECT_FALSE(CatSelectWindow::CheckNewHamster());
}

TEST_F(CatSelectWindowTest, LoveFillsHalfFromStrokesAndHalfFromMeals) {
  struct Case {
    int strokes, meals, needStroke, needEat;
    float fill;
  };
  // Each half is done / needed, capped at 1. Ten of 10 strokes and 5 of 10 meals give 0.5 + 0.25 =
  // 0.75. A need of 0 counts as met, so the third case has 0.5 without a meal, and 12 of 10
  // strokes add no more than 0.5.
  for (Case c :
       {Case{0, 0, 10, 10, 0}, {10, 5, 10, 10, 0.75f}, {3, 0, 0, 10, 0.5f}, {12, 10, 10, 10, 1}}) {
    // Index 0 is kind 1, which must match the row's item_id below for these needs to apply.
    owner->mst_catList[0].need_stroke = c.needStroke;
    owner->mst_catList[0].need_eat = c.needEat;
    Tbl_User_Item row;
    row.item_id = 1;
    row.state01 = c.strokes;
    row.state02 = c.meals;
    EXPECT_FLOAT_EQ(CatManager::CheckLoveFillAmount(row), c.fill);
    EXPECT_EQ(CatManager::CheckLoveMax(row), c.fill >= 1);
  }
}

}  // namespace
