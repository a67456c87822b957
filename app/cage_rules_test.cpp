// The house's rules as the game's own "Cage" runs them: the need hint and
// the shop it leads to, full love on the pet list, the skill unlock that the
// next stage reads, the level-up window's follow-ups, the need bubble's size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/house_test_fixture.h"
#include "app/start_pets.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_camera.h"
#include "pets/babyroom_list_window.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_icon.h"
#include "pets/cat_select_window.h"
#include "pets/cat_skill_select_window.h"
#include "pets/feeling_check_window.h"
#include "platform/prefs.h"
#include "play/stage_mode_manager.h"
#include "shell/review_window.h"
#include "shop/buy_diamond_window.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/building_links.h"
#include "town/city_level_up_manager.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"
#include "town/recipe_window.h"
#include "town/shop_window.h"

namespace {

using Need = SaveData::FeelingType;

constexpr int kTable = int(BuyDiamondWindow::Category::Table);

// A house with one pet of kind 1 in it.
class CageRulesTest : public HouseTest {
 protected:
  void BeforeCage() override { ASSERT_TRUE(WriteStartPets({1})); }
  void SetUp() override {
    HouseTest::SetUp();
    owner = SaveData::instance();
    hub = CageWindowManager::Instance();
    house = CageManager::Instance();
    ASSERT_TRUE(owner && hub && house);
    pet = house->GetCatManager(1, 0);
    ASSERT_NE(pet, nullptr);
  }
  void Tap(const std::string& name) {
    std::string error;
    ASSERT_TRUE(TapObject(name, error)) << error;
    Step(30);
  }
  // The pet shows `need` from the next frame on.
  void SetNeed(Need need) {
    owner->feelingTimeCatList.clear();
    owner->feelingTimeCatList.emplace_back(1, 0, 0.0f, need);
    Step();
  }
  SaveData* owner = nullptr;
  CageWindowManager* hub = nullptr;
  CageManager* house = nullptr;
  CatManager* pet = nullptr;
};

TEST_F(CageRulesTest, TheNeedHintLeadsToTheTableShopAndOnceClosedThePetsStopHinting) {
  const auto hints = engine::FindObjectsOfType<FeelingCheckWindow>(true);
  ASSERT_EQ(hints.size(), 1u);
  FeelingCheckWindow* hint = hints.front();
  owner->data.paper = int(CityTutorial::PaperTutorialType::Shop);  // the shop's help was read
  ASSERT_NE(hub->shopWindow.get(), nullptr);
  EXPECT_EQ(hint->shopWindow.get(), hub->shopWindow.get());
  hint->OpenWindow();
  Step(30);
  Tap("FeelingCheckWindow/Window/ShopButton");
  ASSERT_NE(hub->shopWindow->messageWindow.get(), nullptr);
  EXPECT_TRUE(hub->shopWindow->messageWindow->openFlag()) << "the hint's shop button opens it";
  EXPECT_EQ(hub->shopWindow->baseCategory, kTable) << "on the tab of the water bowl";
  hub->shopWindow->messageWindow->Close();
  Step(30);

  // A thirsty pet whose bowl is not placed hints at the shop itself...
  platform::PlayerPrefs::SetInt("CatTutorialFlagKey", 1);
  auto* bowl = engine::GameObject::Create("Bowl");
  auto* bowlBuilding = bowl->AddComponent<FurnitureManager>();
  bowl->SetActive(false);
  SetNeed(Need::Water);
  ASSERT_EQ(pet->GetFeelingType(), int(Need::Water));
  EXPECT_EQ(CatManager::CheckHaveItemCount(), 2);
  EXPECT_TRUE(pet->CheckHaveItem(int(Need::Water), bowlBuilding, kTable));
  Step(30);
  EXPECT_TRUE(hub->shopWindow->messageWindow->openFlag());
  EXPECT_EQ(CatManager::CheckHaveItemCount(), 1);
  hub->shopWindow->messageWindow->Close();
  Step(30);

  // ...until the hint is closed: then never again in this run.
  Tap("FeelingCheckWindow/Window/CloseButton");
  EXPECT_FALSE(hint->messageWindow->openFlag());
  EXPECT_EQ(CatManager::CheckHaveItemCount(), 0);
  EXPECT_FALSE(pet->CheckHaveItem(int(Need::Water), bowlBuilding, kTable));
  Step(30);
  EXPECT_FALSE(hub->shopWindow->messageWindow->openFlag());
}

TEST_F(CageRulesTest, FullLoveMarksThePetsIconOnThePetList) {
  Tap("CatSelectButton");
  CatIcon* icon = nullptr;
  for (const auto& ref : house->catSelectWindow->catIconList)
    if (ref && ref->hasItem && ref->item.item_id == 1) icon = ref.get();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->loveSprite.get(), nullptr);
  EXPECT_FALSE(icon->loveSprite->gameObject()->activeSelf());
  pet->SetCityLove(99);
  pet->cityLove = 100;  // a meal's love just arrived
  pet->CheckLove();
  EXPECT_TRUE(pet->loveMax);
  EXPECT_TRUE(icon->loveSprite->gameObject()->activeSelf());
}

TEST_F(CageRulesTest, TheNeedBubbleIsDrawnAtThePetsSizeForHouseAndVisitingPets) {
  house->CreateVisitorCat(2, "");
  Step(2);
  for (CatManager* shown : {pet, house->visitorCat.get()}) {
    ASSERT_TRUE(shown && shown->fukidasiSprite && shown->feelingSprite && shown->catSprite);
    const float body = shown->catSprite->transform().lossyScale().x;
    EXPECT_FLOAT_EQ(shown->fukidasiSprite->transform().lossyScale().x, body);
    EXPECT_FLOAT_EQ(shown->feelingSprite->transform().lossyScale().x, body)
        << shown->gameObject()->name() << ": the need inside the bubble, not a hundred times it";
  }
}

// A player with ten stages cleared, whose pet of kind 1 has full love (40
// strokes, 30 meals) and a locked skill.
class CageSkillTest : public CageRulesTest {
 protected:
  void BeforeCage() override {
    ASSERT_TRUE(WriteStartStars({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    CageRulesTest::BeforeCage();
    SaveData* o = SaveData::instance();
    o->oRMAccess->UpdateDataState(ORMAccess::CategoryType::Cat, 1, 0, 1, 40);
    o->oRMAccess->UpdateDataState(ORMAccess::CategoryType::Cat, 1, 0, 2, 30);
    o->LoadUserCat();
  }
};

TEST_F(CageSkillTest, UnlockingTheChosenSkillPetLetsTheNextStageUseIt) {
  const auto& chosen = CatSkillSelectWindow::UseCat();
  ASSERT_TRUE(chosen) << "the full-love pet is the default skill pet";
  ASSERT_EQ(chosen->item_id, 1);
  ASSERT_EQ(chosen->state07, 0);
  owner->data.coinNum = 1000;
  Tap("SkillButton");
  Tap("CatIcon1_0/Icon");
  Tap("UnlockButton");
  EXPECT_EQ(owner->data.coinNum, 1000 - 150) << "kind 1's skill costs 150";
  EXPECT_EQ(chosen->state07, 1);
  for (const Tbl_User_Item& r : owner->tbl_user_catList)
    if (r.item_id == 1) {
      EXPECT_EQ(r.state07, 1) << "the cached pet list";
    }

  // Back in the house the default pick keeps it unlocked, and the stage
  // shows the skill pet.
  engine::Scenes::LoadScene("Cage");
  Step(30);
  ASSERT_TRUE(CatSkillSelectWindow::UseCat());
  EXPECT_EQ(CatSkillSelectWindow::UseCat()->state07, 1);
  Tap("StageButton");
  Step(90);
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
  auto* stage = engine::FindObjectOfType<StageModeManager>();
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->skillCatObject.get(), nullptr);
  EXPECT_TRUE(stage->skillCatObject->activeSelf()) << "InitSkillCat saw the unlocked skill";
}

TEST_F(CageRulesTest, LevelThreeOpensTheReleaseWindowAndTheReviewPromptAfterTheLevelUp) {
  platform::PlayerPrefs::SetInt("ReviewLevelKey", 1);
  platform::PlayerPrefs::SetInt("ReviewLevelNumKey", 3);
  CityLevelUpManager* levels = hub->cityLevelUpManager.get();
  ASSERT_TRUE(levels && levels->messageWindow && levels->releaseWindow && hub->reviewWindow);
  owner->data.trainingExp = 7;  // level 2; level 3 from 105
  levels->AddExp(98, 0);
  Step(30);
  ASSERT_TRUE(levels->messageWindow->openFlag());
  EXPECT_FALSE(levels->releaseWindow->openFlag()) << "not before the level-up window ends";
  Tap("CityLevelUpWindow/Window/OkButton");
  EXPECT_FALSE(levels->messageWindow->openFlag());
  EXPECT_TRUE(levels->releaseWindow->openFlag());
  ASSERT_NE(hub->reviewWindow->messageWindow.get(), nullptr);
  EXPECT_TRUE(hub->reviewWindow->messageWindow->openFlag());
}

TEST_F(CageRulesTest, ALevelUpOtherThanThreeOpensNoReleaseWindow) {
  CityLevelUpManager* levels = hub->cityLevelUpManager.get();
  ASSERT_TRUE(levels && levels->releaseWindow);
  owner->data.trainingExp = 105;  // level 3; level 4 from 195
  levels->AddExp(90, 0);
  Step(30);
  ASSERT_TRUE(levels->messageWindow->openFlag());
  Tap("CityLevelUpWindow/Window/OkButton");
  EXPECT_FALSE(levels->releaseWindow->openFlag());
}

}  // namespace

namespace {

// The own town's header (its level and nursery) is off too: the visit's
// header takes the top of the screen.
TEST_F(CageRulesTest, InAFriendsTownTheOwnShopStageButtonAndTownHeaderAreOff) {
  for (const bool visit : {true, false}) {
    PostManager::VisitMode() = visit;
    engine::Scenes::LoadScene("Cage");
    Step(30);
    for (const char* path : {"BuildingShopButton", "CityFooter/StageButton", "CityHeader"}) {
      engine::GameObject* shown = engine::GameObject::Find(path);
      EXPECT_EQ(shown != nullptr, !visit) << path << (visit ? " in a friend's town" : " at home");
    }
  }
}

}  // namespace

namespace {

// The pictures a window draws that have none (drawn as labelled boxes).
std::vector<std::string> Unpictured(engine::GameObject* window) {
  std::vector<std::string> missing;
  for (auto* w : window->GetComponentsInChildren<engine::ui::SpriteWidget>(false))
    if (!w->spriteName().empty() && w->sprite() && w->sprite()->placeholder())
      missing.push_back(w->spriteName());
  return missing;
}

TEST_F(CageRulesTest, TheKitchensRecipesShowEveryDishWithItsPicture) {
  Tap("kitchen1_0");
  ASSERT_NE(hub->recipeWindow.get(), nullptr);
  engine::GameObject* window = hub->recipeWindow->gameObject();
  ASSERT_TRUE(window->activeInHierarchy()) << "a tap on an idle kitchen opens its recipes";
  EXPECT_EQ(Unpictured(window), std::vector<std::string>{});
}

}  // namespace

namespace {

// The nursery of a player with three pets.
class NurseryTest : public CageRulesTest {
 protected:
  void BeforeCage() override { ASSERT_TRUE(WriteStartPets({1, 2, 3})); }
};

// The object a tap at the centre of `name` reaches.
engine::GameObject* TouchedAt(const std::string& name) {
  const auto at = TapPoint(name);
  return at ? engine::ui::UiCamera::Raycast(*at) : nullptr;
}

TEST_F(NurseryTest, ThePetChosenToRaiseIsConfirmedAboveTheList) {
  engine::Scenes::LoadScene("BabyRoom");
  Step(30);
  auto* list = engine::FindObjectOfType<BabyroomListWindow>();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->listWindow && list->listWindow->openFlag()) << "the choice opens at start";
  ASSERT_FALSE(list->babyroomListItemList.empty());
  ASSERT_TRUE(list->listWindow->titleLabel);
  EXPECT_EQ(list->listWindow->titleLabel->text(), "育てるペットを選んでね");
  Tap("Grid/Item1/Frame");
  ASSERT_TRUE(list->confirmWindow->openFlag());
  engine::GameObject* yes = TouchedAt("ConfirmWindow/Window/YesButton");
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ(yes->name(), "YesButton") << "この子を育てる takes the touch";
  // ...and is drawn over the list's own background, not under it.
  auto* button = yes->GetComponent<engine::ui::Widget>();
  ASSERT_NE(button, nullptr);
  for (auto* w : list->listWindow->GetComponentsInChildren<engine::ui::Widget>(false))
    EXPECT_GT(button->drawOrder(), w->drawOrder()) << w->gameObject()->name();
  list->confirmWindow->Close();
  list->listWindow->Close();
  Step(30);
  Tap("ListButton");
  EXPECT_EQ(list->listWindow->titleLabel->text(), "ペット一覧");
}

}  // namespace

namespace {

TEST_F(CageRulesTest, FinishingAnOverlappingBuildingTellsWhyItCannotGoThere) {
  auto& tell = building_links::Hooks().cannotPlace;
  ASSERT_TRUE(tell) << "the house registers the notice";
  tell();
  Step(30);
  engine::GameObject* notice = engine::GameObject::Find("PlaceBlockedWindow/Window");
  ASSERT_NE(notice, nullptr);
  auto* text = notice->transform().Find("Text")->gameObject()->GetComponent<engine::ui::Label>();
  EXPECT_EQ(text->text(), "ほかの建物と重なっているので、ここには置けないよ");
  Tap("PlaceBlockedWindow/Window/OkButton");
  EXPECT_EQ(engine::GameObject::Find("PlaceBlockedWindow/Window"), nullptr) << "its OK closes it";
}

}  // namespace

namespace {

using engine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(CageRulesTest, TheBuildingShopsRowsStayInTheirPanelAfterATabSwitch) {
  owner->data.paper = int(CityTutorial::PaperTutorialType::Shop);  // its help was read
  Tap("BuildingShopButton");
  ShopWindow* shop = hub->shopWindow.get();
  ASSERT_TRUE(shop && shop->draggablePanel && shop->messageWindow->openFlag());
  bool clipped = false;
  const Rect region = shop->draggablePanel->worldClipRect(clipped);
  ASSERT_TRUE(clipped);
  for (const char* tab : {"Decoration/Face", "Table/Face", "Kitchen/Face"}) {
    Tap(tab);
    EXPECT_EQ(shop->draggablePanel->worldClipRect(clipped), region) << tab << ": the same region";
    // The first row shows whole at the top of the region.
    ShopItem* first = nullptr;
    for (const auto& r : shop->shopItemList)
      if (r && r->gameObject()->activeSelf()) {
        first = r.get();
        break;
      }
    ASSERT_NE(first, nullptr) << tab;
    for (auto* w : first->GetComponentsInChildren<engine::ui::Widget>(false)) {
      const Rect b = w->worldBounds();
      EXPECT_TRUE(region.xMin() <= b.xMin() && b.xMax() <= region.xMax() &&
                  region.yMin() <= b.yMin() && b.yMax() <= region.yMax())
          << tab << ": " << w->gameObject()->name();
    }
  }
  // Both counts of placed buildings show, clear of the new-items button.
  engine::GameObject* newItems = engine::GameObject::Find("NewItemButton");
  ASSERT_NE(newItems, nullptr);
  const Rect button = newItems->GetComponent<engine::ui::Widget>()->worldBounds();
  for (auto* label : {shop->kitchenLimitLabel.get(), shop->tableLimitLabel.get()}) {
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(Overlap(label->worldBounds(), button)) << label->text();
  }
}

}  // namespace

namespace {

// Buying from the building shop in the house: where the new building starts
// and how its tiles tell whether it can stand there.
class CagePlacementTest : public CageRulesTest {
 protected:
  // Confirms the shop's row of decoration `id`: the new copy is held.
  StationaryMove* Buy(int id) {
    ShopWindow* shop = hub->shopWindow.get();
    shop->SetTabOpen(int(BuyDiamondWindow::Category::Decoration), true);
    Step();
    for (const auto& r : shop->shopItemList)
      if (r && r->gameObject()->activeSelf() && r->cityItemId == id && !r->seedFlag) {
        r->OpenConfirmationWindow();
        shop->SetPriceAndBuy();
        Step(2);
        return StationaryMove::NowStationaryMove().get();
      }
    return nullptr;
  }
  static void ExpectTiles(const StationaryMove* m, const engine::Color& c, const char* what) {
    ASSERT_FALSE(m->tileList.empty()) << what;
    for (const auto& t : m->tileList) {
      ASSERT_TRUE(t && t->gameObject()->activeSelf()) << what;
      EXPECT_EQ(t->color, c) << what;
    }
  }
};

const engine::Color kCyan{0, 1, 1, 0.5f}, kRed{1, 0, 0, 0.5f};

TEST_F(CagePlacementTest, ABoughtBuildingStartsOnAFreePlaceAndShowsRedOverAnother) {
  owner->data.paper = int(CityTutorial::PaperTutorialType::Shop);  // its help was read
  owner->data.coinNum = 100000;
  StationaryMove* first = Buy(25);
  ASSERT_NE(first, nullptr);
  first->FinishWork();
  Step(2);
  ASSERT_FALSE(first->catchFlag) << "placed";
  const engine::Vector3 placed = first->transform().localPosition();

  StationaryMove* second = Buy(25);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  const engine::Vector3 start = second->transform().localPosition();
  EXPECT_FALSE(start.x == placed.x && start.y == placed.y) << "not on the first one";
  EXPECT_NE(FurnitureManager::FindFloorId(start), 0) << "on a floor";
  EXPECT_FALSE(second->inCollision());
  ExpectTiles(second, kCyan, "free");

  // Dragged over the first one: red, and finishing leaves it held.
  second->UpdateLocalPosition(placed);
  Step(2);
  EXPECT_TRUE(second->inCollision());
  ExpectTiles(second, kRed, "over another");
  second->FinishWork();
  Step();
  EXPECT_TRUE(second->catchFlag) << "it cannot go there";

  // Back on its free place: cyan again, and it can be placed.
  second->UpdateLocalPosition(start);
  Step(2);
  EXPECT_FALSE(second->inCollision());
  ExpectTiles(second, kCyan, "moved free");
  second->FinishWork();
  Step();
  EXPECT_FALSE(second->catchFlag);
}

}  // namespace

namespace {

// A player who has logged in often enough for the bar's house buttons.
class CageRegularTest : public CageRulesTest {
 protected:
  void BeforeCage() override {
    CageRulesTest::BeforeCage();
    StartWith({{"tutorial", 21}, {"loginTotal", 5}});
  }
};

TEST_F(CageRegularTest, TheStrokeRankingButtonOpensTheLeaderboardOnTheStrokeList) {
  Tap("btn_stroke_ranking");
  ASSERT_TRUE(Sent("/battle/loadNadeEsaRank")) << "the stroke list is asked for";
  for (const auto& r : server().sent)
    if (r->url.find("/battle/loadNadeEsaRank") != std::string::npos)
      r->Reply(R"({"rankList":[],"selfRank":0,"selfScore":0})");
  Step(30);
  auto* window = engine::GameObject::Find("RankingWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GetComponent<MessageWindow>()->openFlag());
  EXPECT_EQ(engine::GameObject::Find("RankingButton"), nullptr) << "the map's button stays there";
}

}  // namespace
