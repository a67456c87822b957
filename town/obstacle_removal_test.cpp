// Obstacle removal: the offer, paying with items or diamonds, the notices,
// one obstacle at a time, the item log and the removal animation's event.

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "shell/message_window.h"
#include "town/building_fixture.h"
#include "town/building_links.h"
#include "town/obstacle_event.h"
#include "town/obstacle_removal_window.h"

namespace {

// Builds the removal window once per test and places obstacles whose price the test chooses.
class ObstacleRemovalTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    // The two removal items are the first planter items.
    owner->mstItemList = {{1, 1, std::nullopt}, {2, 1, std::nullopt}};
    owner->mstPlantList = owner->mstItemList;
    owner->LoadItemCityList(ORMAccessMst::MstItemCategory::expand);
    window = ObstacleRemovalWindow::Build(engine::ui::UiRoot::Create("UI")->gameObject());
    Step();
  }
  // money_type picks the removal item, 2 for item 1 and 3 for item 2, and money is how many are
  // needed. SetMstBuilding() comes last so that the obstacle takes up the prices written here.
  FurnitureManager* Obstacle(int id, int moneyType, int money) {
    Mst_Building& m = Master(BC::obstacle, id);
    m.money_type = moneyType;
    m.money = money;
    FurnitureManager* o = Placed(Cat::Obstacle, BC::obstacle, id);
    o->SetMstBuilding();
    return o;
  }
  // Sets the count rather than adding to it: Items(1, 3) after Items(1, 2) leaves three.
  void Items(int item, int count) { owner->SetItemCityFromItemId(item, count, false); }
  // A window that was never set counts as closed.
  static bool Open(const engine::Ref<MessageWindow>& w) { return w && w->IsOpen(); }

  ObstacleRemovalWindow* window = nullptr;
};

// The label reads needed over owned. Diamonds cost 20 for each item of type 2 and 25 for each of
// type 3: 3 * 20 = 60 and 2 * 25 = 50. The button is grey only when items are short, as with 2 of
// 3.
TEST_F(ObstacleRemovalTest, TheOfferNamesTheItemAndTheDiamondPrice) {
  struct Case {
    int moneyType, money, have;
    const char* icon;
    const char* count;
    const char* diamonds;
    bool grey;
  };
  const Case cases[] = {
      {2, 3, 2, "item_1", "3/2", "60", true},
      {3, 2, 5, "item_2", "2/5", "50", false},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    Items(c.moneyType - 1, c.have);
    FurnitureManager* o = Obstacle(id++, c.moneyType, c.money);
    ObstacleRemovalWindow::OpenStatic(o);
    EXPECT_EQ(window->furnitureManager.get(), o);
    EXPECT_TRUE(Open(window->messageWindow));
    EXPECT_EQ(window->needItemIcon->spriteName(), c.icon);
    EXPECT_EQ(window->needNumLabel->text(), c.count);
    for (const auto& l : window->needCheseLabels) EXPECT_EQ(l->text(), c.diamonds);
    const engine::Color tint = window->expandButton->color;
    // Grey is recognised by less red than in the button's normal colour.
    EXPECT_EQ(tint.r < window->expandButtonColor.r, c.grey);
    // The window keeps its obstacle until it is closed, and would ignore the next case's obstacle.
    window->Close();
  }
}

TEST_F(ObstacleRemovalTest, ShortItemsShowTheNoticeAndEnoughItemsRemoveAndPay) {
  FurnitureManager* o = Obstacle(1, 2, 3);
  engine::Ref<FurnitureManager> alive(o);
  Items(1, 2);
  window->Open(o);
  const int coins = owner->data.coinNum;
  // One item short: the notice opens, nothing is paid and the obstacle stays selected, so the same
  // click can succeed after more items arrive.
  window->ClickItem();
  EXPECT_TRUE(Open(window->checkWindow));
  EXPECT_EQ(window->checkItemIcon->spriteName(), "item_1");
  EXPECT_EQ(owner->GetItemCityNumFromItemId(1), 2);
  EXPECT_EQ(window->furnitureManager.get(), o);

  Items(1, 3);
  window->ClickItem();
  EXPECT_EQ(owner->GetItemCityNumFromItemId(1), 0);
  EXPECT_EQ(owner->data.coinNum, coins + 3000);
  // A removed obstacle keeps its stored row, with the use flag at -1.
  EXPECT_EQ(Stored(Cat::Obstacle, 1, 0)->use_flag, -1);
  EXPECT_FALSE(window->furnitureManager);
  EXPECT_FALSE(Open(window->messageWindow));
  EXPECT_FALSE(Open(window->checkWindow));
  EXPECT_TRUE(SentTo("/history/insertUserItems").empty()) << "items are not logged here";
}

TEST_F(ObstacleRemovalTest, DiamondsPayTwentyOrTwentyFiveAPieceAndAreLogged) {
  FurnitureManager* o = Obstacle(1, 2, 3);
  // One below the price of 60, to show that the refusal takes nothing and keeps the obstacle.
  owner->data.diamondPoint = 59;
  window->Open(o);
  window->OpenDiamondUse();
  EXPECT_TRUE(Open(window->diamondUseWindow));
  window->ClickCheese();
  EXPECT_TRUE(Open(window->diamondNotEnoughWindow));
  EXPECT_EQ(owner->data.diamondPoint, 59);
  EXPECT_EQ(window->furnitureManager.get(), o);

  owner->data.diamondPoint = 100;
  const int coins = owner->data.coinNum;
  // The retry starts with both diamond windows open and must close them as well as pay: 100 - 60 =
  // 40.
  window->ClickCheese();
  EXPECT_EQ(owner->data.diamondPoint, 40);
  EXPECT_EQ(owner->data.coinNum, coins + 3000);
  EXPECT_FALSE(Open(window->diamondUseWindow));
  EXPECT_FALSE(Open(window->diamondNotEnoughWindow));
  const auto logs = SentTo("/history/insertUserItems");
  ASSERT_EQ(logs.size(), 1u);
  // Each field is searched for by itself, so their order in the request does not matter.
  for (const char* field :
       {"item_category=98", "item_id=0", "coin_type=0", "user_state01=0", "user_state02=0",
        "user_state03=0", "coin_usage=60", "coin_before=100", "coin_after=40"})
    EXPECT_NE(logs[0].find(field), std::string::npos) << field;

  FurnitureManager* second = Obstacle(2, 3, 2);
  // Exactly the price of two items at 25, so a balance equal to the price is enough.
  owner->data.diamondPoint = 50;
  window->Open(second);
  window->ClickCheese();
  EXPECT_EQ(owner->data.diamondPoint, 0);
}

TEST_F(ObstacleRemovalTest, OneObstacleAtATimeAndNoneWithoutARemovalItem) {
  // Money type 1 has no removal item, so opening plays the touch sound and selects nothing.
  FurnitureManager* none = Obstacle(1, 1, 3);
  FurnitureManager* first = Obstacle(2, 2, 1);
  FurnitureManager* second = Obstacle(3, 3, 1);
  window->Open(none);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/TouchSound"));
  EXPECT_FALSE(window->furnitureManager);
  EXPECT_FALSE(Open(window->messageWindow));
  window->Open(first);
  // Ignored while the first obstacle is selected; after Close() the same call takes the second.
  window->Open(second);
  EXPECT_EQ(window->furnitureManager.get(), first);
  window->Close();
  window->Open(second);
  EXPECT_EQ(window->furnitureManager.get(), second);
  // Going to the diamond purchase also ends the offer and lets go of the obstacle.
  window->OpenDiamond();
  EXPECT_FALSE(window->furnitureManager);
  EXPECT_FALSE(Open(window->messageWindow));
}

TEST_F(ObstacleRemovalTest, TheRemovalEventFliesTheCoinRewardFromTheObstacle) {
  FurnitureManager* o = Obstacle(1, 3, 2);
  auto* anim = engine::GameObject::Create("Anim");
  // The event object hangs below the obstacle's animation parent, and the removal links it to the
  // obstacle it removes.
  anim->transform().SetParent(&o->animationParent->transform());
  auto* event = anim->AddComponent<ObstacleEvent>();
  std::vector<building_links::Steps::Flight> flights;
  // Records each coin flight in the local list instead of showing it.
  building_links::Hooks().harvestEffect = [&](const auto& f) { flights.push_back(f); };
  Items(2, 2);
  window->Open(o);
  window->ClickItem();
  EXPECT_EQ(event->furnitureManager.get(), o);
  // The click alone shows no flight; it waits for the animation's event, sent by name below. The
  // flight carries the same 3000 coins that a removal adds to the balance.
  EXPECT_TRUE(flights.empty());
  event->SendMessage("Event");
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].coins, 3000);
}

}  // namespace
