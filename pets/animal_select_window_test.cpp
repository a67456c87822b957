// The animals list: which kinds get cells and where, the love meter, the
// house places for diamonds, the favourite's one diamond, the love-max
// notice and the release for stars.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "pets/animal_select_button.h"
#include "pets/animal_select_scene.h"
#include "pets/animal_select_sprite_anime.h"
#include "pets/animal_select_window.h"
#include "pets/pet_fixture.h"
#include "shop/buy_diamond_button.h"

namespace {

using Cat = ORMAccess::CategoryType;

// Each test starts with five kinds, no pets added by the fixture's own SetUp below, and a built
// window that has not been opened by the test yet.
class AnimalsListTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    // Costs and foods follow from the id, so the expected values can be worked out: kind 2 costs
    // 20 stars and kind 3 likes recipe 23.
    Kinds(5, [](Mst_Cat& m) {
      m.need_star = 10 * m.id;
      m.like_recipe_id = m.id + 20;
    });
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    window = animal_select_scene::Build(ui, nullptr);
    Step();
  }
  // Adds a pet's row and then reloads the owner's pets, so that code reading the loaded list sees
  // it as well as code reading the table.
  void Pet(int kind, int identity, int useFlag = 0, int love = 0) {
    access->InsertDataItem(Cat::Cat, kind, useFlag, 0, 0, identity, 0, 0, love, 0, 0, 0, 0,
                           std::nullopt);
    owner->LoadUserCat();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& c : window->animalSelectButtonList) out.push_back(c->gameObject()->name());
    return out;
  }
  // Returns the first cell of a kind, so with two pets of one kind it is the one placed earlier.
  // It gives null when the kind has no cell.
  AnimalSelectButton* CellOf(int kind) {
    for (const auto& c : window->animalSelectButtonList)
      if (c->animalNo == kind) return c.get();
    return nullptr;
  }
  AnimalSelectWindow* window = nullptr;
};

// Master rows are indexed from 0, so index 3 is kind 4. Kinds 4 and 5 are not owned and fail the
// cell rule in different ways, which leaves two cells for kind 1 and one each for kinds 2 and 3.
TEST_F(AnimalsListTest, GridHoldsOwnedPetsAndReleasableKindsInThreeColumns) {
  owner->mst_catList[3].purchase = 1;   // kind 4 only bought
  owner->mst_catList[4].stage_no = -1;  // kind 5 never released by stars
  Pet(1, 0);
  Pet(1, 1);
  Pet(3, 0);
  window->Open();
  EXPECT_EQ(Names(), (std::vector<std::string>{"AnimalSelectButton1_0", "AnimalSelectButton1_1",
                                               "AnimalSelectButton2", "AnimalSelectButton3_0"}));
  const float y0 = window->animalSelectButtonBase->transform().localPosition().y;
  // The fourth cell has three before it, so it wraps to the first column, one row of 155 lower.
  const float at[4][2] = {{-133.5f, y0}, {0, y0}, {133.5f, y0}, {-133.5f, y0 - 155}};
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vector3 p = window->animalSelectButtonList[i]->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, at[i][0]) << i;
    EXPECT_FLOAT_EQ(p.y, at[i][1]) << i;
  }
  EXPECT_TRUE(CellOf(2)->lockObject->activeSelf());
  EXPECT_FALSE(CellOf(1)->lockObject->activeSelf());
  EXPECT_EQ(CellOf(3)->foodIcon->spriteName(), "food_23");
  EXPECT_EQ(CellOf(3)->frame->spriteName(), "frame_10");
  window->Open();  // built once
  EXPECT_EQ(window->animalSelectButtonList.size(), 4u);
}

// With stage_no at -1, kinds 2 to 5 could only appear as owned pets. Kind 2 does have a row, but
// its use flag of -5 keeps it out. Kind 1 has a love of 130, which must read as 100% with a full
// meter.
TEST_F(AnimalsListTest, SentAwayPetsGetNoCellAndLoveReadsAtMostAHundred) {
  for (int k = 2; k <= 5; ++k) owner->mst_catList[size_t(k - 1)].stage_no = -1;
  Pet(1, 0, 0, 130);
  Pet(2, 0, -5);
  window->Open();
  EXPECT_EQ(Names(), (std::vector<std::string>{"AnimalSelectButton1_0"}));
  EXPECT_EQ(CellOf(1)->lovePercent->text(), "100%");
  EXPECT_FLOAT_EQ(CellOf(1)->loveMeter->fillAmount, 1);
}

TEST_F(AnimalsListTest, HousePlacesCostThirtySixtyAHundredTwentyThenNone) {
  window->Open();
  const int prices[] = {30, 60, 120};
  for (int bought = 0; bought < 3; ++bought) {
    SCOPED_TRACE(bought);
    owner->data.catCapacityBuy = bought;
    window->OpenUpAnimalNumWindow();
    EXPECT_EQ(window->animalPlusPrice, prices[bought]);
    EXPECT_EQ(window->plusValue->text(), std::to_string(prices[bought]));
    // The shared price table is checked besides the label, since both have to follow the count.
    EXPECT_EQ(BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::CityAnimalCapacity),
              prices[bought]);
    EXPECT_TRUE(window->upAnimalNumWindow->IsOpen());
    // The window is closed and given 30 frames, so the next round's IsOpen check can only pass
    // through a new opening.
    window->upAnimalNumWindow->openFlag(false);
    Step(30);
  }
  // After three purchases there is no price left. The call must still close animalsOverWindow, but
  // open nothing.
  owner->data.catCapacityBuy = 3;
  window->animalsOverWindow->openFlag(true);
  Step(30);
  window->OpenUpAnimalNumWindow();
  EXPECT_FALSE(window->animalsOverWindow->IsOpen());
  EXPECT_FALSE(window->upAnimalNumWindow->IsOpen());
  // The plus button is switched in Update, so a frame has to pass before it is checked.
  Step();
  EXPECT_FALSE(window->plusButton->activeSelf());
}

// The same choice is made three times. One pet earns nothing, two pets earn a diamond, and the
// third time favoriteDiamond is already 1, so the total stays.
TEST_F(AnimalsListTest, TheFavouriteGivesOneDiamondOnceWithTwoPets) {
  Pet(1, 0);
  window->Open();
  const int diamonds = owner->data.diamondPoint;
  window->ChangeSelectFavoriteMode(true);
  CellOf(1)->SelectCat();
  EXPECT_EQ(owner->data.favoriteAnimalId, 1);
  EXPECT_EQ(owner->data.diamondPoint, diamonds);  // one pet
  EXPECT_FALSE(window->selectFavorite);
  Pet(3, 0);
  // Selecting a pet ended the mode, so it is turned on again before each choice.
  window->ChangeSelectFavoriteMode(true);
  CellOf(1)->SelectCat();
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_EQ(owner->data.favoriteDiamond, 1);
  window->ChangeSelectFavoriteMode(true);
  CellOf(1)->SelectCat();
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
}

TEST_F(AnimalsListTest, NoFavouriteReadsAsKindOneAndTheCapacityIsTinted) {
  owner->data.favoriteAnimalId = 0;
  // Update corrects a missing favourite only when this icon is set, so the test supplies one.
  window->favoriteAnimalIcon =
      engine::ui::AddChild<engine::ui::SpriteWidget>(window->gameObject(), "Favourite");
  window->Open();
  Step();
  EXPECT_EQ(owner->data.favoriteAnimalId, 1);
  EXPECT_EQ(window->favoriteAnimalIcon->spriteName(), "animal_1");
  owner->data.catCapacityCurrent = 3;
  CageManager::catNum() = 1;
  Step();
  EXPECT_EQ(window->capacityNumList[0]->text(), "[FFCECE]1[FFFFFF]/3");
  // Three pets in three places leave no room, so the opening colour code disappears.
  CageManager::catNum() = 3;
  Step();
  EXPECT_EQ(window->capacityNumList[0]->text(), "3[FFFFFF]/3");
}

TEST_F(AnimalsListTest, TheLoveMaxNoticeShowsOnce) {
  AnimalSelectWindow::LoveMaxAnimalNo() = 4;
  window->Open();
  EXPECT_TRUE(window->loveMaxWindow->IsOpen());
  EXPECT_EQ(AnimalSelectWindow::LoveMaxAnimalNo(), 0);
  EXPECT_EQ(window->animalSpriteAnime->animalNo, 4);
  // Closing the notice and waiting makes sure that the last check sees the second Open and not the
  // first notice still showing.
  window->loveMaxWindow->openFlag(false);
  Step(30);
  window->Open();
  EXPECT_FALSE(window->loveMaxWindow->IsOpen());
}

TEST_F(AnimalsListTest, ReleaseNeedsTheStarsAndAKindNotOwned) {
  window->Open();
  AnimalSelectButton* two = CellOf(2);
  ASSERT_NE(two, nullptr);
  // Kind 2 costs 20, so 19 is one star short and nothing may change, neither the stars nor the
  // table.
  owner->data.starNum = 19;
  window->SetRelease(two);
  window->ReleaseAnimal();
  EXPECT_TRUE(window->notEnougStarWindow->IsOpen());
  EXPECT_EQ(owner->data.starNum, 19);
  EXPECT_FALSE(access->GetDataItemOne(Cat::Cat, 2, 0));
  owner->data.starNum = 25;
  // The cell set by SetRelease is still remembered, so the retry needs no new selection. It takes
  // 20 from 25.
  window->ReleaseAnimal();
  EXPECT_EQ(owner->data.starNum, 5);
  auto row = access->GetDataItemOne(Cat::Cat, 2, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->use_flag, -1);  // outside the house
  EXPECT_TRUE(window->animalReleaseWindow->IsOpen());
  EXPECT_FALSE(two->lockObject->activeSelf());
  // The stars are filled up again so that only ownership can stop this third call.
  owner->data.starNum = 25;
  window->ReleaseAnimal();  // owned now: nothing
  EXPECT_EQ(owner->data.starNum, 25);
}

}  // namespace
