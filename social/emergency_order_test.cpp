// The visiting pet's urgent order: the amounts and the reward in single
// precision, when an order is made, giving it against the stand-in, and
// the order across restarts.

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "social/emergency_order_manager.h"
#include "social/social_fixture.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;
using E = EmergencyOrderManager;

// For a ceiling of stock times one fraction, no exact fraction gives both 3 of 20 and 16 of 100 at
// draw 0: the first allows at most 0.15, the second needs more. The pair holds only through
// single-precision rounding, so moving the calculation to double would change an amount. A stock
// of 1 gives 1 at both ends of the draw.
TEST(EmergencyOrderAmounts, AmountsAreCeilOfSinglePrecisionProducts) {
  struct Case {
    int stock;
    float r;
    int need;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{20, 0, 3}, Case{20, 1, 5},
                        Case{100, 0, 16}, Case{100, 1, 25}})
    EXPECT_EQ(E::NeedNum(c.stock, c.r), c.need) << c.stock << " " << c.r;
}

// The expected values fit id / 6 rounded with ties going to the even number: 3 gives 0.5 and so 0,
// 9 gives 1.5 and so 2, 15 gives 2.5 and so 2, 21 gives 3.5 and so 4. Rounding halves up would
// make items 3 and 15 pay one coin more.
TEST(EmergencyOrderAmounts, CoinsPerUnitRoundHalvesToEven) {
  struct Case {
    int id, coins;
  };
  for (const Case& c : {Case{3, 0}, Case{4, 1}, Case{9, 2}, Case{15, 2}, Case{21, 4}, Case{6, 1}})
    EXPECT_EQ(E::CoinPerUnit(c.id), c.coins) << c.id;
}

// Builds the order UI over a small item table and replaces the game's surroundings with hooks. Bea
// is registered before the UI exists, so the first visitor request already has an account to find.
class EmergencyOrderTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
    // Items 1 to 21: 9, 15 and 21 foods, the others recipes.
    owner->mstItemList.clear();
    for (int id = 1; id <= 21; ++id) {
      Mst_Item item;
      item.id = id;
      // Item 3 also leaves a remainder of 3, so the second condition is what keeps it a recipe.
      item.category = int(id % 6 == 3 && id > 3 ? Category::food : Category::recipe);
      owner->mstItemList.push_back(item);
    }
    owner->LoadMstItemList();
    owner->data.cityFood = "";
    owner->LoadItemCityList();
    owner->data.emergencyOrderOutTimer = 0;
    auto& hooks = social_links::Hooks();
    // The hooks read the fixture's members at each call, so a test can change paper or tables
    // midway without installing them again. Any paper type other than Friend is answered with
    // false.
    hooks.paperFlag = [this](social_links::PaperTutorialType t) {
      return paper && t == social_links::PaperTutorialType::Friend;
    };
    hooks.tableNum = [this] { return tables; };
    // The visiting pet is only recorded here; a visitor of 0 stands for no pet, which is also what
    // the delete hook leaves behind.
    hooks.createVisitorCat = [this](int kind, const std::string& name) {
      visitor = kind, visitorName = name;
    };
    hooks.deleteVisitorCat = [this] { visitor = 0; };
    me = Global::deviceId;
    bea = Register("Bea");
    ui = engine::ui::UiRoot::Create()->gameObject();
    BuildEmergencyOrder(ui);
    order = ui->transform()
                .Find("EmergencyOrderManager")
                ->gameObject()
                ->GetComponent<EmergencyOrderManager>();
  }
  void Stock(int id, int n) { owner->AddItemCity(Category::food, id, n, false); }
  int StockOf(int id) { return owner->GetItemCityNumFromItemId(id); }
  size_t Sent(const std::string& path) { return game.server().RequestsTo(path).size(); }
  // The start's visitor request answered.
  void Started() {
    // The step comes before the wait so that the component can start its request. Read any
    // earlier, isConnect could still be false and end the wait at once.
    Step();
    StepUntil([&] { return !order->isConnect; });
  }
  bool Shown() { return order->button->activeSelf(); }

  std::string me, bea;
  bool paper = true;
  int tables = 1, visitor = 0;
  std::string visitorName;
  engine::GameObject* ui = nullptr;
  EmergencyOrderManager* order = nullptr;
};

// The larger stock is added first and must become the first item. The second item is left to the
// draw, so the test accepts its absence and checks it only when present.
TEST_F(EmergencyOrderTest, AVisitorComesWithAnOrderForTheFoodsInStock) {
  Stock(15, 20);
  Stock(9, 1);
  Started();
  EXPECT_EQ(order->emergencyUserName, "Bea");
  // The visitor's name is known once the request is answered; the order itself is looked for one
  // step later.
  Step();
  const SaveData::Data& d = owner->data;
  ASSERT_GT(d.emergencyOrderAnimalId, 0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(d.emergencyOrderUserId, game.game().AccountOf(bea)->user_id);
  EXPECT_EQ(d.emergencyUserName.value_or(""), "Bea");
  // The tolerance of one second leaves room for the timer running down during the steps.
  EXPECT_NEAR(d.emergencyOrderOutTimer, 3600, 1);
  EXPECT_EQ(d.emergencyOrderMstItemId1, 15) << "the larger stock first";
  // A stock of 20 allows 3 to 5, the two ends checked for NeedNum above.
  EXPECT_GE(d.emergencyOrderNeedNum1, 3);
  EXPECT_LE(d.emergencyOrderNeedNum1, 5);
  if (d.emergencyOrderMstItemId2 != 0) {
    EXPECT_EQ(d.emergencyOrderMstItemId2, 9);
    EXPECT_EQ(d.emergencyOrderNeedNum2, 1);
  }
  EXPECT_EQ(visitor, d.emergencyOrderAnimalId);
  EXPECT_EQ(visitorName, "Bea");
  EXPECT_FALSE(E::IsCheck());
  // With a default of -1, a result of 0 proves that the key was written and not merely missing.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(E::VisitorCheckKey, -1), 0);
  Step();  // the time shows while the button does
  EXPECT_FALSE(order->buttonTimeLabel->text().empty());
  EXPECT_EQ(order->buttonPetSprite->spriteName(),
            "chara_" + std::to_string(d.emergencyOrderAnimalId) + "_1");
}

// Several seeds vary the draw while the stock stays at 1, so the amount must be 1 each time and no
// second food can appear.
TEST_F(EmergencyOrderTest, AnOnlyFoodOfOneIsAskedForOnceWhateverTheDraw) {
  Stock(21, 1);
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    engine::Random::Seed(seed);
    owner->EmergencyOrderReset();
    // Cleared after the reset, because a running wait would hold back the next order.
    owner->data.emergencyOrderInTimer = 0;
    // Started is not called here, so the visitor's id is set by hand instead of coming from a
    // reply.
    order->emergencyUserId = 5;
    order->UpdateOrder();
    EXPECT_EQ(owner->data.emergencyOrderMstItemId1, 21);
    EXPECT_EQ(owner->data.emergencyOrderNeedNum1, 1);
    EXPECT_EQ(owner->data.emergencyOrderMstItemId2, 0);
    EXPECT_EQ(owner->data.emergencyOrderNeedNum2, 0);
  }
}

TEST_F(EmergencyOrderTest, NoVisitorBelowLevelThreeWithoutTableOrPaperOrWhileVisiting) {
  Stock(9, 10);
  Started();
  struct Case {
    const char* what;
    int exp, tables;
    bool paper, visiting;
    float inTimer;
  };
  // Each row breaks one condition and keeps the others met, so a refusal can be put down to that
  // condition alone.
  for (const Case& c :
       {Case{"level 2", 100, 1, true, false, 0}, Case{"no table", 300, 0, true, false, 0},
        Case{"no paper", 300, 1, false, false, 0}, Case{"visiting", 300, 1, true, true, 0},
        Case{"waiting", 300, 1, true, false, 10}}) {
    owner->data.trainingExp = c.exp;
    // The level is dropped whenever the experience changes, so that it is worked out again from
    // the new value.
    owner->level.reset();
    tables = c.tables, paper = c.paper;
    PostManager::VisitMode() = c.visiting;
    owner->data.emergencyOrderInTimer = c.inTimer;
    EXPECT_FALSE(order->UpdateOrder()) << c.what;
    EXPECT_EQ(owner->data.emergencyOrderAnimalId, 0) << c.what;
  }
  // The remaining state is put back to values that permit an order. The last row left a wait of
  // 10, which would otherwise still refuse it.
  PostManager::VisitMode() = false;
  owner->data.trainingExp = 300;
  owner->level.reset();
  tables = 1, paper = true;
  owner->data.emergencyOrderInTimer = 0;
  // This success shows that the refusals above came from the changed conditions and not from the
  // setup.
  EXPECT_TRUE(order->UpdateOrder());
  // No food in stock: no order.
  owner->EmergencyOrderReset();
  owner->data.emergencyOrderInTimer = 0;
  owner->SetItemCity(Category::food, 9, 0, false);
  EXPECT_FALSE(order->UpdateOrder());
}

TEST_F(EmergencyOrderTest, GivingPaysCoinsAndALifeAndStartsTheWait) {
  Stock(9, 10);
  Stock(15, 10);
  Started();
  SaveData::Data& d = owner->data;
  // Fixed amounts replace whatever was drawn, which makes the reward exact: 4 * 2 + 3 * 2 = 14
  // coins.
  d.emergencyOrderMstItemId1 = 9, d.emergencyOrderNeedNum1 = 4;   // 2 a unit
  d.emergencyOrderMstItemId2 = 15, d.emergencyOrderNeedNum2 = 3;  // 2 a unit
  d.emergencyOrderAnimalId = 7, d.emergencyOrderOutTimer = 100;
  d.emergencyOrderUserId = int(game.game().AccountOf(bea)->user_id);
  d.coinNum = 50, d.chancePoint = 2;
  order->OpenEmergencyOrder();
  EXPECT_TRUE(E::IsCheck());
  // The default of 0 means that the 1 can only come from a written key.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(E::VisitorCheckKey, 0), 1);
  EXPECT_EQ(order->coinLabelList[0]->text(), "x14");
  EXPECT_EQ(order->needLabel2->text(), "x3");
  EXPECT_EQ(order->stockLabel1->text(), "10");
  EXPECT_EQ(order->foodIcon1->spriteName(), "item_9");
  // Counted beforehand, because the start has already sent a visitor request and the wait below
  // must notice a further one.
  const size_t visitors = Sent("/Friend/GetVisitor");
  order->Check();
  // The second call must be ignored while the first is under way; the single FinishVisitor request
  // checked below proves it.
  order->Check();  // while it runs
  // Both conditions are needed: isConnect alone could be false before the follow-up visitor
  // request has gone out.
  StepUntil([&] { return !order->isConnect && Sent("/Friend/GetVisitor") > visitors; });
  Settle();
  const auto finish = game.server().RequestsTo("/Friend/FinishVisitor");
  ASSERT_EQ(finish.size(), 1u);
  EXPECT_EQ(Form(finish[0], "visitorId"), std::to_string(game.game().AccountOf(bea)->user_id));
  EXPECT_TRUE(order->successWindow->openFlag());
  EXPECT_FALSE(order->autoClose);
  EXPECT_EQ(StockOf(9), 6);
  EXPECT_EQ(StockOf(15), 7);
  EXPECT_EQ(d.coinNum, 64);
  EXPECT_EQ(d.chancePoint, 3);
  EXPECT_EQ(d.emergencyOrderAnimalId, 0);
  EXPECT_EQ(d.emergencyOrderUserId, 0);
  // The wait starts at 1080 seconds, and the steps since then may have used up a little of it.
  EXPECT_GT(d.emergencyOrderInTimer, 1079.0f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(visitor, 0);
  // Both foods share one record: user_state01 holds the second food's id, the next two fields the
  // amounts 4 and 3, and the coins go from 50 to 64.
  const auto log = game.server().RequestsTo("/history/insertUserItems");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(Form(log[0], "item_category"), "95");
  EXPECT_EQ(Form(log[0], "coin_type"), "9");
  EXPECT_EQ(Form(log[0], "user_state01"), "15");
  EXPECT_EQ(Form(log[0], "user_state02"), "4");
  EXPECT_EQ(Form(log[0], "user_state03"), "3");
  EXPECT_EQ(Form(log[0], "coin_usage"), "14");
  EXPECT_EQ(Form(log[0], "coin_after"), "64");
}

TEST_F(EmergencyOrderTest, NotEnoughFoodOrAFailedFinishKeepsTheOrder) {
  Stock(9, 2);
  Started();
  SaveData::Data& d = owner->data;
  d.emergencyOrderMstItemId1 = 9, d.emergencyOrderNeedNum1 = 3;
  // No account is registered under 99, so the server turns down the later finish request.
  d.emergencyOrderAnimalId = 7, d.emergencyOrderOutTimer = 100, d.emergencyOrderUserId = 99;
  order->Check();
  EXPECT_TRUE(order->failureWindow->openFlag());
  // Time is allowed to pass first, so that a request sent late would still be counted.
  Settle(3);
  EXPECT_EQ(Sent("/Friend/FinishVisitor"), 0u);

  // The need now equals the stock of 2, which is enough, so this time the request is sent.
  d.emergencyOrderNeedNum1 = 2;
  const int coins = d.coinNum;
  order->Check();  // visitor 99 is unknown: refused
  StepUntil([&] { return !order->isConnect; });
  EXPECT_EQ(Sent("/Friend/FinishVisitor"), 1u);
  // Food and coins change hands only after the server accepts, so a refusal leaves the order,
  // stock and coins as they were.
  EXPECT_EQ(d.emergencyOrderAnimalId, 7);
  EXPECT_EQ(StockOf(9), 2);
  EXPECT_EQ(d.coinNum, coins);
}

TEST_F(EmergencyOrderTest, AnOrderOutlivesARestartUnlessItRanOutMeanwhile) {
  Stock(9, 10);
  Started();
  Step();
  ASSERT_GT(owner->data.emergencyOrderAnimalId, 0);
  order->OpenEmergencyOrder();
  owner->data.emergencyOrderOutTimer = 3600;
  // The time away comes off the remaining time: 3600 - 1000.5 = 2599.5. The label drops the
  // fraction, and 2599 seconds are 43 minutes and 19 seconds.
  owner->MinusEmergencyOrder(1000.5f);  // away for 1000.5 s
  EXPECT_GT(owner->data.emergencyOrderAnimalId, 0);
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderOutTimer, 2599.5f);
  order->UpdateOrder();
  EXPECT_EQ(order->timeLabel->text(), "Only 00:43:19 left");
  // This is some 400 seconds more than was left. The excess is not taken off the new wait, which
  // starts at its full 1080.
  owner->MinusEmergencyOrder(3000);  // ran out while away
  EXPECT_EQ(owner->data.emergencyOrderAnimalId, 0);
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderInTimer, 1080);
  EXPECT_FALSE(order->UpdateOrder());
  EXPECT_FALSE(order->orderWindow->openFlag()) << "closed by itself";
  EXPECT_FALSE(Shown());
  EXPECT_EQ(visitor, 0);
}

TEST_F(EmergencyOrderTest, TheOpenedMarkIsReadAtTheStart) {
  // The UI is already built, but its start runs with the first step, so the key can still be set
  // here. Clearing the static flag imitates a new process that has only the saved key.
  platform::PlayerPrefs::SetInt(E::VisitorCheckKey, 1);
  E::IsCheck() = false;
  Started();
  EXPECT_TRUE(E::IsCheck());
  // A running order only shows its pet; no visitor is asked for.
  owner->data.emergencyOrderUserId = 4, owner->data.emergencyOrderAnimalId = 6;
  owner->data.emergencyUserName = "Kai";
  order->GetVisitor();
  EXPECT_FALSE(order->isConnect);
  EXPECT_EQ(visitor, 6);
  EXPECT_EQ(visitorName, "Kai");
}

}  // namespace
