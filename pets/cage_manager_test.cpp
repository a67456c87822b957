// The house: its pets from the rows within the capacity, a visited town's
// pets, the released floors as the only places, the moves in and out, the
// double tap and the flag of the pet tutorial.

#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "pets/house_fixture.h"
#include "platform/prefs.h"
#include "social/visit_flags.h"
#include "town/furniture_manager.h"

namespace {

using M = CatManager::MotionType;

// Tests follow one order: capacity, pet rows and shared static state are set first, then Start
// fills house->catList from them, and only then are slots read or pets moved.
class CageManagerTest : public HouseTest {};

TEST_F(CageManagerTest, CapacityThreeWithFiveRowsShowsTheFirstThree) {
  Capacity(3);
  // The kinds go in unsorted on purpose. Sorted they are 1, 2, 4, 5, 7, so a capacity of 3 shows
  // 1, 2 and 4 and not the first three added.
  for (int kind : {4, 2, 7, 1, 5}) AddPet(kind);
  Start();
  ASSERT_EQ(int(house->catList.size()), kKinds) << "one slot per kind";
  EXPECT_EQ(CageManager::catNum(), 3);
  EXPECT_EQ(Shown(), 3);
  // Rows come in the list's order (item_id order).
  const int kinds[] = {1, 2, 4, 5, 7, 0, 0, 0};
  // Slots 3 and 4 already carry kinds 5 and 7 but stay inactive, and the three slots without a row
  // hold kind 0 under the name "Cat0".
  for (int s = 0; s < kKinds; ++s) {
    CatManager* c = house->catList[size_t(s)].get();
    EXPECT_EQ(c->catNo, kinds[s]) << "slot " << s;
    EXPECT_EQ(c->gameObject()->name(), "Cat" + std::to_string(kinds[s]));
    EXPECT_EQ(c->gameObject()->activeSelf(), s < 3) << "slot " << s;
  }
}

TEST_F(CageManagerTest, EveryPetStandsOnTheReleasedFloor) {
  Capacity(5);
  for (int kind = 1; kind <= 5; ++kind) AddPet(kind);
  Start();
  for (const auto& c : house->catList)
    EXPECT_TRUE(floors->IsCheckInsideFloor(c->transform().localPosition()));
}

TEST_F(CageManagerTest, WithoutAReleasedFloorTheDrawsEndAtTheTemplatesPlace) {
  owner->data.extensionFloor = "42";  // releases no floor of the scene
  Capacity(1);
  AddPet(3);
  Start();
  ASSERT_EQ(Shown(), 1);
  const engine::Vector3 at = house->catList[0]->transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 0);
}

TEST_F(CageManagerTest, AFriendsTownShowsAllItsPetsAndTheFirstOnesOfferTheReward) {
  // One place against four rows: the player's own capacity must not limit a visited town.
  Capacity(1);
  auto city = std::make_shared<PostManager::CityData>();
  for (int kind : {6, 2, 3, 8}) {
    Tbl_User_Item r;
    r.category_id = int(ORMAccess::CategoryType::Cat);
    r.item_id = kind;
    city->rows.push_back(r);
  }
  // These accessors return references to shared state, so the visit has to be described before
  // Start reads it.
  PostManager::FriendCityData() = city;
  PostManager::VisitMode() = true;
  PostManager::StrokeMax() = 2;
  Start();
  ASSERT_EQ(house->catList.size(), 4u) << "one slot per row";
  EXPECT_EQ(CageManager::catNum(), 4);
  for (size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(house->catList[s]->catNo, city->rows[s].item_id);
    // With StrokeMax at 2 only slots 0 and 1 carry the flag. The slots keep the order of the rows,
    // 6, 2, 3, 8, without sorting.
    EXPECT_EQ(house->catList[s]->visitStrokeFlag, s < 2) << "slot " << s;
  }
  house->CreateVisitorCat(3, "");
  EXPECT_FALSE(house->visitorCat) << "no visiting pet in a friend's town";
}

// One case of the move table. The last two fields are what the call must return and the use flag
// the row must have afterwards: 0 in the house, -1 out of it.
struct Move {
  const char* what;
  int capacity;
  bool petInHouse, cooking;
  bool result;
  int useFlag;
};

TEST_F(CageManagerTest, ChangeCatAtlasMovesInAndOutWithinTheRoom) {
  const Move moves[] = {
      {"out while full", 2, true, false, true, -1},
      {"a cook stays", 3, true, true, false, 0},
      {"full", 1, false, false, false, -1},
      {"room", 2, false, false, true, 0},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    // Each case rebuilds the fixture by hand, so rows and pets of the case before do not count
    // towards this one. The pairs stay balanced, because the framework's own SetUp precedes the
    // first TearDown and its TearDown follows the last SetUp.
    TearDown();
    SetUp();
    Capacity(m.capacity);
    AddPet(1);
    AddPet(2, m.petInHouse ? 0 : -1);
    Start();
    CatManager* pet = house->GetCatManager(2, 0);
    // A cooking pet is inactive in the scene yet its row still says it is in the house, so the
    // call must refuse it and leave the flag at 0.
    if (m.cooking && pet) {
      pet->cookingFlag = true;
      pet->gameObject()->SetActive(false);
    }
    const int before = CageManager::catNum();
    EXPECT_EQ(house->ChangeCatAtlas(2, 0, 1), m.result);
    EXPECT_EQ(UseFlag(2), m.useFlag);
    if (m.result) {
      // The count is compared with the one before the call: "out while full" goes from 2 to 1,
      // "room" from 1 to 2.
      EXPECT_EQ(CageManager::catNum(), before + (m.petInHouse ? -1 : 1));
    }
  }
}

TEST_F(CageManagerTest, APetPutBackIntoItsOwnSlotKeepsItsSpot) {
  Capacity(2);
  AddPet(1);
  AddPet(2);
  Start();
  CatManager* pet = house->GetCatManager(2, 0);
  const engine::Vector3 at = pet->transform().localPosition();
  // The same call works both ways: the first sends the pet out, the second brings it back into the
  // same slot object, so the pointer taken before stays usable.
  ASSERT_TRUE(house->ChangeCatAtlas(2, 0, 1));
  ASSERT_TRUE(house->ChangeCatAtlas(2, 0, 1));
  EXPECT_TRUE(pet->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(pet->transform().localPosition().x, at.x);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, at.y);
}

TEST_F(CageManagerTest, WithNoFreeSlotTheHouseDoesNotChange) {
  // The capacity is one above the number of slots, so the refusal below can only come from the
  // lack of a slot and not from a full house.
  Capacity(kKinds + 1);
  for (int kind = 1; kind <= kKinds; ++kind) AddPet(kind);
  AddPet(1, -1, 1);  // a second pet of kind 1, out of the house
  Start();
  ASSERT_EQ(Shown(), kKinds);
  EXPECT_FALSE(house->ChangeCatAtlas(1, 1, 1)) << "every slot is taken";
  EXPECT_EQ(UseFlag(1, 1), -1);
  EXPECT_EQ(CageManager::catNum(), kKinds);
}

TEST_F(CageManagerTest, ADoubleTapSendsOnlyAFreePet) {
  Capacity(3);
  for (int kind = 1; kind <= 3; ++kind) AddPet(kind);
  Start();
  for (const auto& c : house->catList)
    if (c->gameObject()->activeSelf()) c->ChangeMotion(M::Sleep);
  // This pet is given an idle motion, so the care flag alone must keep it from coming; the other
  // shown pets are held by their sleep.
  house->catList[1]->careFlag = true;
  house->catList[1]->ChangeMotion(M::None);
  house->DoubleTouch(0, 0, 0);
  for (const auto& c : house->catList)
    EXPECT_NE(c->motionType, M::TouchWalk) << "busy or in care: nobody comes";
  house->catList[2]->ChangeMotion(M::Look);
  // The tap lands half a unit beside the one free pet. Walking and running both count as coming.
  house->DoubleTouch(house->catList[2]->transform().position().x + 0.5f, 0, 0);
  EXPECT_TRUE(house->catList[2]->motionType == M::TouchWalk ||
              house->catList[2]->motionType == M::TouchRun);
}

TEST_F(CageManagerTest, TheShuffleIsAPermutationOfTheHouseRows) {
  for (int kind = 1; kind <= 6; ++kind) AddPet(kind);
  // Kind 7 is out of the house and must not turn up in any draw.
  AddPet(7, -1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) {
    std::vector<int> kinds;
    for (const auto& r : CageManager::GetCageCatsShuffle(0)) kinds.push_back(r.item_id);
    // A sorted copy is checked for the content, while the drawn order itself goes into the set.
    std::vector<int> sorted = kinds;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    orders.insert(kinds);
  }
  // Six pets have 720 orders, so 20 fair draws that all agree are practically impossible; a single
  // order means nothing was shuffled.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(CageManagerTest, OnlySettingThePetTutorialFlagTrueIsStored) {
  CageManager::CatTutorialFlag(false);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(CageManager::CatTutorialFlagKey));
  CageManager::CatTutorialFlag(true);
  EXPECT_TRUE(CageManager::CatTutorialFlag());
  // Clearing is ignored as well: once stored as true, the flag stays true.
  CageManager::CatTutorialFlag(false);
  EXPECT_TRUE(CageManager::CatTutorialFlag());
}

TEST_F(CageManagerTest, TheVisitingPetTakesNoPlace) {
  // Pet 1 fills the only place, so the visitor would not fit if it were counted.
  Capacity(1);
  AddPet(1);
  Start();
  house->CreateVisitorCat(5, "");
  ASSERT_TRUE(house->visitorCat);
  EXPECT_EQ(house->visitorCat->gameObject()->name(), "VisitorCat5");
  EXPECT_EQ(CageManager::catNum(), 1);
  EXPECT_EQ(house->GetCatManagerList().back(), house->visitorCat.get());
}

}  // namespace

namespace {

class CageWindowsTest : public HouseTest {};

TEST_F(CageWindowsTest, OutOfLivesTheFirstNoticeIsTheOneTimeOneThenTheTiredOne) {
  auto* ui = engine::GameObject::Create("UI");
  MessageWindow* tired = house_parts::Window(ui, "Tired", 200);
  MessageWindow* tiredMax = house_parts::Window(ui, "TiredMax", 200);
  house->userTiredWindow = tired;
  house->userTiredMaxWindow = tiredMax;
  Start();
  owner->data.chancePoint = 0;
  // The first call opens the one-time notice and turns TiredFirst off, which steers the second
  // call to the ordinary one.
  house->OpenUserTiredWindow();
  EXPECT_TRUE(tiredMax->IsOpen());
  EXPECT_FALSE(tired->IsOpen());
  EXPECT_FALSE(CageManager::TiredFirst());
  // Closed by hand, so that the last check shows the second call did not open it again.
  tiredMax->Close();
  house->OpenUserTiredWindow();
  EXPECT_TRUE(tired->IsOpen());
  EXPECT_FALSE(tiredMax->IsOpen());
}

TEST_F(CageWindowsTest, ADanglingToyIsPlayedWithOnContactAboutHalfTheTime) {
  Capacity(1);
  AddPet(1);
  auto* toyGo = house_parts::Child(city, "Toy");
  auto* toy = toyGo->AddComponent<FurnitureManager>();
  toyGo->AddComponent<engine::BoxCollider>()->size = {60, 60, 1};
  house->toy = toy;
  catBase->boxCollider = catBase->gameObject()->AddComponent<engine::BoxCollider>();
  // The half widths are 50 for the pet and 30 for the toy, so they touch while their centres are
  // less than 80 apart: 50 is contact, 300 is not. The box is set on the template before Start
  // makes the pets.
  catBase->boxCollider->size = {100, 100, 1};
  Start();
  CatManager* pet = house->catList[0].get();
  int plays = 0;
  for (int i = 0; i < 200; ++i) {
    // A successful play leaves the pet strolling, so each round puts it back to Look and the toy
    // back beside it.
    pet->ChangeMotion(CatManager::MotionType::Look);
    toyGo->transform().set_localPosition(pet->transform().localPosition() +
                                         engine::Vector3{50, 0, 0});
    if (pet->CheckDangleToy()) {
      ++plays;
      EXPECT_EQ(pet->motionType, CatManager::MotionType::Stroll);
    }
  }
  // At one chance in two, 200 tries give about 100 plays with a deviation near 7. The bounds lie
  // more than five deviations away, so luck hardly ever fails the test.
  EXPECT_GT(plays, 60);
  EXPECT_LT(plays, 140);
  pet->ChangeMotion(CatManager::MotionType::Look);
  toyGo->transform().set_localPosition(pet->transform().localPosition() +
                                       engine::Vector3{300, 0, 0});
  // One refusal could be mere chance; twenty in a row would happen about once in a million if
  // contact were still found.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(pet->CheckDangleToy()) << "no contact";
}

}  // namespace

namespace {

class StrokeNumTest : public HouseTest {};

TEST_F(StrokeNumTest, TheStrokeCountFadesInForHalfASecondAndOutOverTheLastHalf) {
  auto* ui = engine::GameObject::Create("UI");
  house->strokeNumSprite =
      house_parts::Child(ui, "Sprite")->AddComponent<engine::ui::SpriteWidget>();
  house->strokeNumLabel = house_parts::Child(ui, "Label")->AddComponent<engine::ui::Label>();
  CatManager::StrokeNum() = 12;
  house->PlayStrokeNum();
  auto stepFor = [&](float seconds) {
    // The small margin absorbs the rounding of the summed steps: 0.25 s must give exactly five
    // steps of 0.05, not a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
      engine::Time::deltaTime = 0.05f;
      house->UpdateStrokeNumLabel();
    }
  };
  // Half of the half-second fade has passed, hence alpha 0.5.
  stepFor(0.25f);
  EXPECT_NEAR(house->strokeNumSprite->alpha(), 0.5f, 0.01f) << "fading in";
  EXPECT_EQ(house->strokeNumLabel->text(), "12");
  stepFor(1.0f);
  EXPECT_GE(house->strokeNumSprite->alpha(), 1.0f) << "full";
  stepFor(1.0f);  // 0.25 s left
  EXPECT_NEAR(house->strokeNumSprite->alpha(), 0.5f, 0.01f) << "fading out";
  // This runs 0.25 s past the end of the 2.5 s display, so alpha must stop at 0 and not go below.
  stepFor(0.5f);
  EXPECT_FLOAT_EQ(house->strokeNumSprite->alpha(), 0);
}

}  // namespace
