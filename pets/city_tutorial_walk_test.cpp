// A brand-new player walks the town tutorial in the whole "Cage" scene on
// the shipped master data, tapping the controls each step points at, from
// the name dialog to the first stage; the touch masks let each step's
// control through and nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "net/web_request.h"
#include "pets/animal_select_window.h"
#include "pets/cage_scene.h"
#include "pets/cage_window_manager.h"
#include "pets/care_select_window.h"
#include "pets/city_ui_scene.h"
#include "shell/name_input_window.h"
#include "shell/shell_scenes.h"
#include "state/save_data.h"
#include "testing/tap_widget.h"
#include "testing/temp_data_dir.h"
#include "town/city_level_up_manager.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/fortune_telling_manager.h"
#include "town/furniture_manager.h"
#include "town/recipe_window.h"
#include "town/shop_item.h"
#include "town/shop_window.h"

namespace {

using engine::GameObject;
using P = CityTutorial::Place;

GameObject* Under(GameObject* root, std::string_view name) {
  return ActiveNamed(root, name);
}
GameObject* Under(std::string_view root, std::string_view name) {
  return ActiveNamed(GameObject::Find(root), name);
}

// The whole house and town of a new player, as the game registers it.
class CageTownTest : public testkit::DataDirTest {
 protected:
  void LoadCage() {
    RegisterShellScenes();
    RegisterCageScene();
    RegisterPetAndTownLinks();
    // Offline: every request fails at once, so the visitor the table waits
    // for comes from the local names, whatever the machine's network does.
    net::SetTransport([](const std::string&, const platform::http::FormPairs&, float) {
      auto r = std::make_shared<net::ScriptedRequest>();
      r->Fail("offline");
      return r;
    });
    // The puzzle lives above the house; a stand-in shows that it was asked for.
    engine::Scenes::Register("Stage", [] { GameObject::Create("StageStandIn"); });
    Reload();
  }
  // The town again, as after a scene change.
  void Reload() {
    engine::Scenes::LoadScene("Cage");
    Step(60);  // the name dialog's opening
    owner = SaveData::instance();
    ASSERT_NE(owner, nullptr);
    GameObject* ui = GameObject::Find("Cage UI Root");
    ASSERT_NE(ui, nullptr);
    root = ui->GetComponent<engine::ui::UiRoot>();
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    town = camera->GetComponent<engine::Camera>();
  }
  int StepNow() const { return owner->data.tutorial; }
  // Frames until the tutorial stands at `step`; false when it never does.
  bool StepUntil(P step, float seconds = 3, float dt = engine::Engine::kFixedStep) {
    for (float t = 0; t < seconds; t += dt) {
      if (StepNow() == int(step)) return true;
      Step(1, dt);
    }
    return StepNow() == int(step);
  }
  // A finger on a widget, as the player's touch reaches it.
  void Tap(GameObject* control) {
    ASSERT_NE(control, nullptr);
    testkit::TapWidget(root, control, [&] { Step(); });
    Step(20);  // the windows' tweens
  }
  // Waits up to `seconds` for the control to show, then taps it.
  void Tap(std::string_view window, std::string_view control, float seconds = 3) {
    GameObject* go = Under(window, control);
    for (float t = 0; !go && t < seconds; t += engine::Engine::kFixedStep) {
      Step();
      go = Under(window, control);
    }
    ASSERT_NE(go, nullptr) << window << "/" << control;
    Step(30);  // its window's opening
    Tap(go);
  }
  // A finger on a building of the town, through the town camera.
  void TapBuilding(FurnitureManager* building) {
    ASSERT_NE(building, nullptr);
    const engine::Vector3 at = building->transform().TransformPoint({0, 20, 0});
    const engine::Vector3 p = town->WorldToScreenPoint(at);
    engine::InputDevice::TouchDown(0, {p.x, p.y});
    Step();
    engine::InputDevice::TouchUp(0);
    Step(20);
  }
  // The step's finger points at `control`: the tip of the finger picture
  // (its upper end, turned with it) lies on the control's rectangle, and the
  // message box, when shown, covers none of it.
  void ExpectFingerOn(GameObject* control) {
    ASSERT_NE(control, nullptr);
    CityTutorial* t = CityTutorial::Instance();
    ASSERT_TRUE(t && t->fingers && t->fingers->activeInHierarchy()) << "a finger shows";
    Step(2);  // the mask and the finger follow the control's place
    const engine::ui::SpriteWidget* finger = t->fingerList.front().get();
    const engine::Rect area = ScreenRect(control);
    const float reach = float(finger->height()) / 2 - 8;  // the tip, inside the picture's top
    const engine::Vector3 tip = finger->transform().TransformPoint({0, reach, 0});
    const engine::Vector3 at = root->camera()->WorldToScreenPoint(tip);
    EXPECT_TRUE(area.Contains({at.x, at.y}))
        << "the fingertip at " << at.x << "," << at.y << " misses " << control->name();
    if (t->window && t->window->activeInHierarchy()) {
      const engine::Rect box = ScreenRect(t->window->transform().Find("Box")->gameObject());
      EXPECT_FALSE(box.xMin() < area.xMax() && area.xMin() < box.xMax() &&
                   box.yMin() < area.yMax() && area.yMin() < box.yMax())
          << "the message covers " << control->name();
    }
  }
  // A widget's screen rectangle through the interface camera.
  engine::Rect ScreenRect(GameObject* go) const {
    const engine::Rect b = go->GetComponent<engine::ui::Widget>()->worldBounds();
    const engine::Vector3 a = root->camera()->WorldToScreenPoint({b.xMin(), b.yMin(), 0});
    const engine::Vector3 c = root->camera()->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
    return {a.x, a.y, c.x - a.x, c.y - a.y};
  }
  FurnitureManager* Kitchen() const { return CityTutorial::FindBuilding(1); }
  FurnitureManager* Table() const { return CityTutorial::FindBuilding(2); }
  CageWindowManager* Hub() const { return CageWindowManager::Instance(); }

  SaveData* owner = nullptr;
  engine::ui::UiRoot* root = nullptr;
  engine::Camera* town = nullptr;
};

class CityTutorialWalkTest : public CageTownTest {};

TEST_F(CityTutorialWalkTest, ANewPlayerWalksFromTheNameToTheFirstStage) {
  LoadCage();
  ASSERT_EQ(StepNow(), int(P::NameInput));
  // 0: the name dialog with a random name, then the first pet.
  Tap("NameInputWindow", "OkButton");
  ASSERT_NE(Under("InitialAnimalWindow", "Animal1"), nullptr) << "the first-pet choice opens";
  Tap("InitialAnimalWindow", "Animal1");
  Tap("InitialAnimalCheckWindow", "YesButton");
  ASSERT_TRUE(StepUntil(P::First));
  // 1: the box takes the tap; a tap on the shop meanwhile is held off.
  Tap(GameObject::Find("BuildingShopButton"));
  EXPECT_EQ(StepNow(), int(P::First)) << "the mask holds the shop button back";
  EXPECT_FALSE(Hub()->shopWindow->messageWindow->IsOpen());
  Tap("CityTutorialRoot", "Tap");
  ASSERT_EQ(StepNow(), int(P::TapKitchen));
  // 2: the kitchen opens its recipes and the cooking paper (3).
  TapBuilding(Kitchen());
  ASSERT_TRUE(StepUntil(P::CookingHelp));
  Tap("PaperTutorial", "Close");
  ASSERT_EQ(StepNow(), int(P::SelectRecipe));
  // 4: the recipe the finger points at, 5: the first pet, 6: start.
  Tap(CityTutorial::Instance()->fingerList.front()->gameObject());
  ASSERT_EQ(StepNow(), int(P::SelectHamster));
  RecipeWindow* recipes = Hub()->recipeWindow.get();
  ASSERT_FALSE(recipes->careSelectButtonList.empty());
  Tap(Under(recipes->careSelectButtonList.front().get(), "Icon"));
  ASSERT_EQ(StepNow(), int(P::StartCook));
  ExpectFingerOn(Under("RecipeConfirmationWindow", "OkButton"));
  Tap("RecipeConfirmationWindow", "OkButton");
  ASSERT_EQ(StepNow(), int(P::SkipCook));
  // 7: the dish cooks; 8: its harvest sends the player to the table.
  ASSERT_TRUE(StepUntil(P::CollectFood, 200, 0.1f)) << "the first recipes cook in 1 or 2 min";
  TapBuilding(Kitchen());
  ASSERT_TRUE(StepUntil(P::TapTable));
  // 9: the table's ready window and its paper (10), 11: serve.
  TapBuilding(Table());
  ASSERT_TRUE(StepUntil(P::TableHelp));
  Tap("PaperTutorial", "Close");
  ASSERT_EQ(StepNow(), int(P::StartTable));
  Step(30);  // the ready window's opening
  ExpectFingerOn(Under("RestaurantReadyWindow", "FeedButton"));
  Tap("RestaurantReadyWindow", "FeedButton");
  ASSERT_EQ(StepNow(), int(P::SkipTable));
  // 12: the guest eats; 13: the result levels the town up (14).
  ASSERT_TRUE(StepUntil(P::CollectTable, 60, 0.1f)) << "a guest eats in half a minute";
  TapBuilding(Table());
  ASSERT_TRUE(StepUntil(P::LevelUp, 5)) << "the first result reaches level 2";
  // The first dish teaches a recipe: its window first, closed through the
  // step's mask, and the level-up after it, not under it.
  GameObject* recipesClose = nullptr;
  for (int n = 0; n < 300 && !recipesClose; ++n, Step())
    recipesClose = Under("NewRecipeWindow", "CloseButton");
  ASSERT_NE(recipesClose, nullptr) << "the new recipe shows";
  Step(30);
  auto* levelUp = engine::FindObjectOfType<CityLevelUpManager>();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_FALSE(levelUp->messageWindow->IsOpen()) << "the level-up waits for the recipes";
  Tap(recipesClose);
  Step(30);
  EXPECT_FALSE(Under("NewRecipeWindow", "CloseButton")) << "the recipes' window closed";
  EXPECT_TRUE(levelUp->messageWindow->IsOpen());
  Tap("CityLevelUpWindow", "OkButton");
  ASSERT_EQ(StepNow(), int(P::ResultTable));
  ExpectFingerOn(Under("RestaurantResultWindow", "OkButton"));
  Tap("RestaurantResultWindow", "OkButton");
  ASSERT_EQ(StepNow(), int(P::ShopTable));
  // 16: the shop opens on the tables (17), one is bought and placed (18).
  Tap(GameObject::Find("StageButton"));
  EXPECT_EQ(StepNow(), int(P::ShopTable)) << "the mask holds the stage button back";
  Tap(GameObject::Find("BuildingShopButton"));
  ASSERT_EQ(StepNow(), int(P::BuyTable));
  GameObject* row = nullptr;
  for (const auto& item : Hub()->shopWindow->shopItemList)
    if (!row && item && item->type == 2) row = Under(item->gameObject(), "Frame");
  Tap(row);
  Tap("ShopConfirmationWindow", "YesButton");
  ASSERT_EQ(StepNow(), int(P::PutTable));
  Tap("SelectBuilding", "FinishButton");
  ASSERT_TRUE(StepUntil(P::ToPuzzle)) << "the bought table is placed";
  EXPECT_EQ(CreateFurniture::TableNum(), 2);
  // 19: the stage button leaves for the first stage (20).
  Tap(GameObject::Find("StageButton"));
  EXPECT_EQ(StepNow(), int(P::PuzzleHelp));
  StepSeconds(3);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
}

// Cancelled, the name dialog drops the random name it offered and the
// tutorial goes on to the first pet with the player still unnamed.
TEST_F(CityTutorialWalkTest, TheNameDialogsCancelGoesOnWithoutAName) {
  LoadCage();
  ASSERT_EQ(StepNow(), int(P::NameInput));
  auto* dialog = GameObject::Find("NameInputWindow")->GetComponent<NameInputWindow>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(dialog->inputName->value().empty()) << "a random name is offered";
  Tap("NameInputWindow", "CancelButton");
  EXPECT_FALSE(dialog->window->IsOpen());
  EXPECT_EQ(owner->data.userName.value_or(""), "");
  EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag());
  ASSERT_NE(Under("InitialAnimalWindow", "Animal1"), nullptr) << "the first-pet choice opens";
  Tap("InitialAnimalWindow", "Animal1");
  Tap("InitialAnimalCheckWindow", "YesButton");
  EXPECT_TRUE(StepUntil(P::First));
  EXPECT_EQ(owner->data.userName.value_or(""), "");
}

// While the tutorial runs the hub keeps the shop on the tables and the
// lists still; once it is over they move again.
class CageTutorialWindowsTest : public CageTownTest {};

TEST_F(CageTutorialWindowsTest, TheTutorialPresetsTheShopAndHoldsTheListsUntilItEnds) {
  LoadCage();
  ShopWindow* shop = Hub()->shopWindow.get();
  RecipeWindow* recipes = Hub()->recipeWindow.get();
  ASSERT_TRUE(shop && recipes && shop->uIScrollView && recipes->uIScrollView);
  ASSERT_TRUE(CityTutorial::Tutorial()) << "a new player starts the tutorial";
  EXPECT_FALSE(shop->recipeFlag);
  EXPECT_TRUE(shop->buildingFlag);
  EXPECT_EQ(shop->baseCategory, 43) << "the tables";
  EXPECT_EQ(shop->selectTab, 1);
  EXPECT_FALSE(shop->uIScrollView->enabled());
  EXPECT_FALSE(recipes->uIScrollView->enabled());
  // The care choice's list, held by hand, is freed with the others.
  auto* careList = Hub()->careSelectWindow->gameObject()->AddComponent<engine::ui::ScrollView>();
  careList->set_enabled(false);
  Hub()->careSelectWindow->uIScrollView = careList;
  CityTutorial::Instance()->Finish();
  EXPECT_FALSE(CityTutorial::Tutorial());
  EXPECT_TRUE(shop->uIScrollView->enabled());
  EXPECT_TRUE(recipes->uIScrollView->enabled());
  EXPECT_TRUE(careList->enabled());
}

TEST_F(CageTutorialWindowsTest, AFinishedPlayersTownLeavesTheShopAndListsAlone) {
  LoadCage();
  owner->data.tutorial = CityTutorial::kFinishedStep;
  owner->Save();
  Reload();
  ASSERT_FALSE(CityTutorial::Tutorial());
  ShopWindow* shop = Hub()->shopWindow.get();
  EXPECT_EQ(shop->baseCategory, 42) << "the shop opens on its kitchens";
  EXPECT_TRUE(shop->uIScrollView->enabled());
  EXPECT_TRUE(Hub()->recipeWindow->uIScrollView->enabled());
}

// The header's links to the house and the fortune teller.
class CageHeaderLinksTest : public CageTownTest {
 protected:
  void Finished() {
    owner->data.tutorial = CityTutorial::kFinishedStep;
    owner->Save();
    Reload();
  }
};

TEST_F(CageHeaderLinksTest, TheLoveMarkShowsWhileAPetAtFullLoveWaits) {
  LoadCage();
  GameObject* mark = GameObject::Find("CityHeader")->transform().Find("LoveMax")->gameObject();
  Step();
  EXPECT_FALSE(mark->activeSelf());
  AnimalSelectWindow::LoveMaxAnimalNo() = 3;
  Step();
  EXPECT_TRUE(mark->activeSelf());
  AnimalSelectWindow::LoveMaxAnimalNo() = 0;
  Step();
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(CageHeaderLinksTest, TheFortuneIconsOpenTheOfferOrTheActiveFortune) {
  LoadCage();
  Finished();
  auto* teller = engine::FindObjectOfType<FortuneTellingManager>();
  ASSERT_NE(teller, nullptr);
  // Rested: the standby button asks for a reading.
  owner->data.fortuneTellingFlag = 1;
  owner->data.fortuneTellingCoolTime = 0;
  Step(2);
  Tap("CityHeader", "FortuneStandby");
  EXPECT_TRUE(teller->_readyWindow->IsOpen());
  EXPECT_EQ(owner->data.fortuneTellingFlag, 0) << "the offer was seen";
  teller->CloseFirstWindow();
  Step(30);
  // A fortune at work: its icon shows what it does.
  owner->data.fortuneTellingType = 2;
  owner->data.fortuneTellingTime = 600;
  owner->data.fortuneTellingCoolTime = 10000;
  Step(2);
  Tap("CityHeader", "FortuneEffect");
  EXPECT_TRUE(teller->_effectWindow->IsOpen());
  EXPECT_FALSE(teller->_readyWindow->IsOpen());
}

TEST_F(CageHeaderLinksTest, AReadingCountsForTheStarterFortuneMission) {
  LoadCage();
  Finished();
  owner->data.isStartMission = true;
  auto* teller = engine::FindObjectOfType<FortuneTellingManager>();
  ASSERT_NE(teller, nullptr);
  const int before = CityMissionManager::GetProgress(5);
  teller->Open();
  teller->StartAnimation();
  teller->SkipAnimation();
  Step(5);
  EXPECT_TRUE(teller->_resultWindow->IsOpen());
  EXPECT_EQ(CityMissionManager::GetProgress(5), before + 1) << "mission 5 counts fortunes";
}

}  // namespace
