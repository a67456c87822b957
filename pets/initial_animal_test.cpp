// The first-pet choice and the need hint.

#include <string>

#include "pets/feeling_check_window.h"
#include "pets/house_fixture.h"
#include "pets/initial_animal_window.h"
#include "shell/localization_custom.h"
#include "town/city_tutorial.h"
#include "town/shop_window.h"

namespace {

// The house is started with room for three pets before the choice window is built, so a pet found
// in it later came through the window.
class InitialAnimalTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    Capacity(3);
    Start();
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("InitialAnimalWindow");
    w = go->AddComponent<InitialAnimalWindow>();
    w->selectWindow = AddWindow(false);
    w->checkWindow = AddWindow(false);
    w->animalSprite =
        engine::GameObject::Create("Sprite")->AddComponent<engine::ui::SpriteWidget>();
    w->animalNameLabel = engine::GameObject::Create("Name")->AddComponent<engine::ui::Label>();
    w->cageManager = house;
    tutorial = engine::GameObject::Create("Tutorial")->AddComponent<CityTutorial>();
  }
  // Counts the rows of all eight kinds, so a pet stored twice, or under the wrong kind, shows in
  // the total. A kind without a list adds nothing.
  int PetRows() {
    int n = 0;
    for (int kind = 1; kind <= kKinds; ++kind)
      if (auto r = access->GetDataItemList(ORMAccess::CategoryType::Cat, kind)) n += int(r->size());
    return n;
  }
  InitialAnimalWindow* w = nullptr;
  CityTutorial* tutorial = nullptr;
};

// The choice is preset to 5 each round to show that a refused text also clears the earlier choice.
// "3a" is refused for what follows the number, and " 3" because from_chars skips no leading space.
TEST_F(InitialAnimalTest, AKindButtonThatIsNotANumberDoesNothing) {
  w->OpenSelect();
  for (const char* text : {"", "cat", "3a", " 3"}) {
    w->selectAnimalId = 5;
    w->ClickAnimal(text);
    EXPECT_EQ(w->selectAnimalId, 0) << text;
    EXPECT_FALSE(w->checkWindow->IsOpen()) << text;
  }
  w->ClickAnimal("3");
  EXPECT_EQ(w->selectAnimalId, 3);
  EXPECT_TRUE(w->checkWindow->IsOpen());
  EXPECT_EQ(w->animalSprite->spriteName(), "chara_3_1");
  EXPECT_EQ(w->animalNameLabel->text(), owner->GetCatName(3));
}

// The favourite starts as 1 and kind 2 is chosen on the way, so a final 4 can only come from the
// last choice. The one row shows that the second ClickDecision stopped at isDecision.
TEST_F(InitialAnimalTest, ConfirmingMakesOnePetInTheHouseAndTheTutorialWaitsForTheClose) {
  CityTutorial::Tutorial() = true;
  owner->data.tutorial = 0;
  owner->data.favoriteAnimalId = 1;
  w->OpenSelect();
  w->ClickAnimal("2");
  w->checkWindow->Close();  // cancelled: the last kind chosen counts
  w->ClickAnimal("4");
  w->ClickDecision();
  w->ClickDecision();  // a second tap while the windows close
  EXPECT_EQ(owner->data.favoriteAnimalId, 4);
  EXPECT_EQ(PetRows(), 1);
  auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 4, 0);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->state03, 0);
  EXPECT_EQ(row->use_flag, 0) << "moved into the house";
  EXPECT_NE(house->GetCatManager(4, 0), nullptr);
  EXPECT_TRUE(w->isDecision);
  EXPECT_FALSE(w->selectWindow->IsOpen());
  EXPECT_FALSE(w->checkWindow->IsOpen());
  EXPECT_EQ(owner->data.tutorial, 0) << "not before the selection has closed";
  Step(2);
  // Exactly one request also shows that the second tap sent nothing.
  EXPECT_EQ(SentTo("/history/insertUserAction2").size(), 1u);
  const std::string log = SentTo("/history/insertUserAction2")[0];
  EXPECT_NE(log.find("action_category=6"), std::string::npos) << log;
  // Nothing in this fixture ties the selection's close to the window, so the test makes the call
  // itself.
  w->CloseComplete();
  EXPECT_EQ(owner->data.tutorial, 1);
}

// ClickAnimal stores the kind and opens the confirmation but leaves isDecision false, and that
// flag is what CloseComplete goes by.
TEST_F(InitialAnimalTest, ClosingWithoutAChoiceLeavesTheTutorial) {
  CityTutorial::Tutorial() = true;
  owner->data.tutorial = 0;
  w->OpenSelect();
  w->ClickAnimal("2");
  w->CloseComplete();
  EXPECT_EQ(owner->data.tutorial, 0);
  EXPECT_EQ(PetRows(), 0);
}

TEST_F(InitialAnimalTest, TheNeedHintShowsItsTextAndItsCloseStopsTheHouseHints) {
  auto* go = engine::GameObject::Create("FeelingCheckWindow");
  auto* hint = go->AddComponent<FeelingCheckWindow>();
  hint->messageWindow = AddWindow(false);
  hint->messageWindow->textMesh =
      engine::GameObject::Create("Text")->AddComponent<engine::ui::Label>();
  // A hidden shop: the hint calls it, where a message would not reach.
  auto* shopObject = engine::GameObject::Create("Shop");
  auto* shop = shopObject->AddComponent<ShopWindow>();
  shop->messageWindow = AddWindow(false);
  shop->tabOpenCategory = 43;
  shopObject->SetActive(false);
  hint->shopWindow = shop;
  // The counter is read through the class, not through a pet: it stands at 2 before the hint and
  // must be 0 once the hint is closed.
  EXPECT_EQ(CatManager::CheckHaveItemCount(), 2);
  hint->OpenWindow();
  Step();
  EXPECT_TRUE(hint->messageWindow->IsOpen());
  EXPECT_EQ(hint->messageWindow->text(),
            LocalizationCustom::Get("483", LocalizationCustom::LocalizeType::Normal));
  // The 43 set on the shop above must arrive as its base category, although the shop's object is
  // inactive.
  hint->SetTabOpen();
  EXPECT_TRUE(shop->messageWindow->openFlag());
  EXPECT_EQ(shop->baseCategory, 43);
  hint->CloseWindow();
  EXPECT_EQ(CatManager::CheckHaveItemCount(), 0);
  EXPECT_FALSE(hint->messageWindow->IsOpen());
}

}  // namespace
