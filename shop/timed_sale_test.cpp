// The timed sale: which row is offered where and when, its discount, rest
// time and items, the counters of the player's sale row, the purchase, the
// product sale through the diamond catalogue, and the server's list.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "shell/shell_links.h"
#include "shop/daily_loop_fixture.h"
#include "shop/sale_manager.h"
#include "shop/shop_links.h"

namespace {

using Reply = SaleManager::MstSaleList;

// Tests feed sale lists straight into the manager, which then picks a row, starts its rest time
// and shows the button. SetUp stands in the Cage scene, so a test about another scene has to
// switch before the list is loaded, since the row is chosen at that moment.
class TimedSaleTest : public DailyLoopTest {
 protected:
  void SetUp() override {
    DailyLoopTest::SetUp();
    InScene("Cage");
    // The list comes from each test, not from the request.
    shell_links::Hooks().visitMode = [] { return true; };
  }
  // A diamond sale at 70 instead of 100 that lasts an hour and grants 500 diamonds and 3 lives.
  // With no loop set it is a one-time sale; tests change single fields from here.
  static Mst_Sale Row(int id, int before = 100, int after = 70) {
    Mst_Sale s;
    s.id = id;
    s.before = before;
    s.after = after;
    s.item_info = "21_1_500,5_1_3";
    s.sale_time = 3600;
    return s;
  }
  // Wires by hand the objects the manager writes to. The sale button starts hidden, so Shown is
  // true only if the manager turned it on. Three sets of sprite, name and number labels leave room
  // for three items.
  SaleManager* Manager() {
    auto* go = engine::GameObject::Create("SaleManager");
    auto* m = go->AddComponent<SaleManager>();
    m->saleButton = engine::GameObject::Create("SaleButton", &go->transform());
    m->saleButton->SetActive(false);
    m->restTimeButtonLabel = LabelOn(m->saleButton.get(), "Rest");
    m->messageWindow = WindowOn("SaleWindow");
    m->successWindow = WindowOn("SaleSuccess");
    m->offLabel = LabelOn(go, "Off");
    m->restTimeLabel = LabelOn(go, "RestTime");
    for (int i = 0; i < 3; ++i) {
      m->spriteList.emplace_back(SpriteOn(go, "Sprite"));
      m->nameList.emplace_back(LabelOn(go, "Name"));
      m->numList.emplace_back(LabelOn(go, "Num"));
    }
    return m;
  }
  // A manager that took this list, the player registered `days` ago.
  SaleManager* Offered(std::vector<Mst_Sale> list, int days = 0) {
    SaleManager* m = Manager();
    Reply reply;
    reply.mstSaleList = std::move(list);
    reply.insertTime = "2026-12-01 10:00:00";
    // The server's clock is set to the registration plus the days plus one minute: 3 days gives
    // 2026-12-04 10:01:00. Counting in ticks lets month and year ends carry over, and tests on end
    // times must reckon with the extra minute.
    const int64_t base = engine::Clock::TicksFromDate({2026, 12, 1, 10, 0, 0});
    const engine::DateTime now = engine::Clock::DateFromTicks(
        base + int64_t(days) * engine::Clock::kTicksPerDay + 60 * engine::Clock::kTicksPerSecond);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    reply.nowTime = text;
    m->LoadMstSaleListSuccess(reply);
    return m;
  }
  // Returns a copy of the stored sale row, so it has to be asked for again after each change. It
  // is empty when the player has no row for the id, which is why some tests assert it before
  // reading fields.
  std::optional<Tbl_User_Item> SaleRow(int id) {
    for (const Tbl_User_Item& r : access->GetDataItemList(ORMAccess::CategoryType::Sale))
      if (r.item_id == id) return r;
    return std::nullopt;
  }
  static bool Shown(SaleManager* m) { return m->saleButton->activeSelf(); }
};

// As a 32-bit float 0.8 is stored slightly above its value, so 100 times one minus it falls just
// under 20 and is cut to 19. 0.7 and 0.9 are stored slightly below and give 30 and 10. A price
// before of 0 yields 0% instead of a division by zero.
TEST_F(TimedSaleTest, TheDiscountIsWhat32BitFloatsGive) {
  struct Case {
    int before, after;
    const char* off;
  };
  for (const Case& c : {Case{100, 70, "30%OFF"}, Case{100, 80, "19%OFF"}, Case{100, 90, "10%OFF"},
                        Case{0, 50, "0%OFF"}}) {
    SCOPED_TRACE(c.after);
    SaleManager* m = Offered({Row(1, c.before, c.after)});
    ASSERT_TRUE(m->sale);
    EXPECT_EQ(m->offLabel->text(), c.off);
  }
}

TEST_F(TimedSaleTest, ItemTextsAreReadAsThePartsOfEachEntry) {
  using Cat = BuyDiamondWindow::Category;
  // Four of the eight entries survive. The empty one, the one with two parts, the one with an
  // empty middle part and the one without a single number are dropped, while x_2_y is kept because
  // one part is a number.
  const auto items = SaleManager::ParseItems("21_1_500,,5_1_3,a_b_c,1_2,48_12_4,x_2_y,7__1");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].category, Cat::Diamond);
  EXPECT_EQ(items[0].itemNum, 500);
  EXPECT_EQ(items[1].category, Cat::LifeUp);
  EXPECT_EQ(items[1].itemNum, 3);
  EXPECT_EQ(items[2].category, Cat::Food);
  EXPECT_EQ(items[2].itemNo, 12);
  EXPECT_EQ(items[2].itemNum, 4);
  EXPECT_EQ(items[3].category, Cat::AdFree);  // "x" reads 0 beside the number 2
  EXPECT_EQ(items[3].itemNo, 2);
}

// In the Cage scene a row with scene 1 or 0 is taken, and one with scene 2 is passed over even
// when it comes first in the list. A row whose need_ver is 46 is passed over as well.
TEST_F(TimedSaleTest, TheSceneOfARowDecidesWhereItIsOffered) {
  Mst_Sale stage = Row(1), cage = Row(2), both = Row(3);
  stage.scene = 2;
  cage.scene = 1;
  both.scene = 0;
  EXPECT_EQ(Offered({stage, cage})->sale->id, 2);
  EXPECT_EQ(Offered({stage, both})->sale->id, 3);
  Mst_Sale newer = Row(4);
  newer.need_ver = 46;
  EXPECT_FALSE(Offered({stage, newer})->sale);
  EXPECT_FALSE(Shown(Offered({stage})));
}

TEST_F(TimedSaleTest, ABoughtOneTimeSaleIsNeverOfferedAgainAndThePurchaseSurvivesARestart) {
  Global::deviceId = "dev-1";
  owner->data.diamondPoint = 100;
  owner->data.chancePoint = 0;
  SaleManager* m = Offered({Row(7)});
  ASSERT_TRUE(Shown(m));
  m->Buy();
  // 100 diamonds less the price of 70 leave 30, and the 500 granted make 530.
  EXPECT_EQ(Diamonds(), 530);
  EXPECT_EQ(owner->data.chancePoint, 3);
  EXPECT_TRUE(m->successWindow->IsOpen());
  const auto log = ItemLogs(1);
  ASSERT_EQ(log.size(), 1u);
  // The logged balances bracket the price after the grant: 530 is what the player ends with and
  // 600 is 530 plus the 70 paid, not the 100 held before the purchase.
  EXPECT_EQ(log[0].form, LogForm("90", "0", "7", "70", "600", "530", "21", "5", "0"));
  // The purchase ends the sale's timer, so no rest time is left for the id.
  EXPECT_EQ(owner->GetSaleRestTime(7), nullptr);
  // Reading after a restart shows that the balance and the sale row were stored, not just changed
  // in memory. In the row state08 counts purchases and state06 holds the price paid.
  Restart();
  EXPECT_EQ(Diamonds(), 530);
  ASSERT_TRUE(SaleRow(7));
  EXPECT_EQ(SaleRow(7)->state08, 1);
  EXPECT_EQ(SaleRow(7)->state06, 70);
  EXPECT_EQ(SaleRow(7)->state07, 1);
  SaleManager* again = Offered({Row(7)});
  EXPECT_FALSE(again->sale);
  again->SaveUserSale(7, 1, 0, 0, 0);  // a second purchase counts on from the row
  EXPECT_EQ(SaleRow(7)->state08, 2);
}

// One diamond short of the price. The sale row already exists because the offer itself wrote it,
// so its purchase count can be read and must still be 0.
TEST_F(TimedSaleTest, TooFewDiamondsGrantAndRecordNothing) {
  owner->data.diamondPoint = 69;
  SaleManager* m = Offered({Row(7)});
  m->Buy();
  EXPECT_EQ(Diamonds(), 69);
  EXPECT_EQ(SaleRow(7)->state08, 0);
  EXPECT_FALSE(m->successWindow->IsOpen());
}

TEST_F(TimedSaleTest, AOneTimeSaleWhoseRestRanOutIsNeverOfferedAgain) {
  // Stores a row by hand that was shown once and never bought, with -1 as its rest in state01.
  // That mark alone must keep the one-time sale away.
  access->InsertDataItem(ORMAccess::CategoryType::Sale, 7, -1, 3600, 0, 0, 0, 70, 1, 0, 1, 0,
                         ORMAccess::UseFlagType::Get);
  EXPECT_FALSE(Offered({Row(7)})->sale);
}

TEST_F(TimedSaleTest, ARepeatingSaleComesBackEveryPeriodFromItsDay) {
  Mst_Sale weekly = Row(3);
  // The condition starts the sale on day 3 and the loop brings it back 7 days later, so day 3 is
  // cycle 1 and day 10 is cycle 2. Day 2 comes too early.
  weekly.loop = 7;
  weekly.conditions_1 = 1;
  weekly.conditions_1_num = 3;
  EXPECT_FALSE(Offered({weekly}, 2)->sale);
  SaleManager* first = Offered({weekly}, 3);
  ASSERT_TRUE(first->sale);
  EXPECT_EQ(first->identityNo, 1);
  EXPECT_EQ(owner->GetSaleRestTime(3)->identityNo, 1);
  EXPECT_FALSE(Offered({weekly}, 4)->sale);  // the timer of cycle 1 still runs
  // Cycle 1 over: the timer raised the stored cycle to 2.
  owner->RemoveSaleRestTime(3, true);
  EXPECT_EQ(SaleRow(3)->state03, 2);
  // The stored cycle is now 2, so day 3, which still belongs to cycle 1, offers nothing. Day 10
  // reaches cycle 2 and the sale returns.
  EXPECT_FALSE(Offered({weekly}, 3)->sale);
  SaleManager* second = Offered({weekly}, 10);
  ASSERT_TRUE(second->sale);
  EXPECT_EQ(second->identityNo, 2);
  Mst_Sale noDay = weekly;
  noDay.conditions_1 = 2;  // a repeating row needs the day condition
  EXPECT_FALSE(Offered({noDay}, 10)->sale);
}

TEST_F(TimedSaleTest, WithoutADurationTheSaleRunsToItsEnd) {
  Mst_Sale open = Row(4);
  // With no duration the rest is counted from the server's clock to end_time: 10:01:00 to 11:01:00
  // is 3600 seconds. The stored rest in state01 stays 0.
  open.sale_time = 0;
  open.end_time = "2026-12-01 11:01:00";  // an hour after the server's time
  SaleManager* m = Offered({open});
  ASSERT_TRUE(Shown(m));
  EXPECT_DOUBLE_EQ(m->restTime, 3600);
  EXPECT_EQ(m->restTimeButtonLabel->text(), "01:00:00");
  EXPECT_EQ(SaleRow(4)->state01, 0);
  // A fresh id keeps the counters of row 4 out of the second case, where the end lies before the
  // server's clock.
  open.id = 5;
  open.end_time = "2026-12-01 09:00:00";
  EXPECT_FALSE(Shown(Offered({open})));
}

// 90061 seconds are one day, one hour, one minute and one second, of which just the day is shown.
// 86399.5 is cut, not rounded, so the clock never reads 24:00:00.
TEST_F(TimedSaleTest, TheRestShowsDaysFromOneDayOnElseTheClock) {
  EXPECT_EQ(SaleManager::TimeText(90061), "1日");
  EXPECT_EQ(SaleManager::TimeText(3723), "01:02:03");
  EXPECT_EQ(SaleManager::TimeText(86399.5), "23:59:59");
}

// state09 counts showings and goes from 1 to 2, while state10 marks that the window has opened by
// itself and stays 1. On the later load the button still shows, but the player has to open the
// window.
TEST_F(TimedSaleTest, AForcedSaleOpensByItselfOnlyAtItsFirstShowing) {
  Mst_Sale forced = Row(6);
  forced.forcing = 1;
  SaleManager* first = Offered({forced});
  EXPECT_TRUE(first->messageWindow->IsOpen());
  EXPECT_EQ(SaleRow(6)->state09, 1);
  EXPECT_EQ(SaleRow(6)->state10, 1);
  EXPECT_EQ(SaleRow(6)->state02, 3600);
  SaleManager* later = Offered({forced});
  EXPECT_TRUE(Shown(later));
  EXPECT_FALSE(later->messageWindow->IsOpen());
  EXPECT_EQ(SaleRow(6)->state09, 2);
  EXPECT_EQ(SaleRow(6)->state10, 1);
}

TEST_F(TimedSaleTest, NothingIsOfferedBeforeTheTownTutorialIsOver) {
  owner->data.tutorial = 20;
  EXPECT_FALSE(Offered({Row(1)})->sale);
}

TEST_F(TimedSaleTest, AProductSaleCreditsItsPackAndItsItems) {
  shell_links::Hooks().visitMode = nullptr;
  Global::deviceId.clear();  // a player the server has not registered yet
  RegisterShopLinks();       // the app shell credits packs through the shop
  auto* shop = engine::GameObject::Create("DiamondShop")->AddComponent<DiamondShop>();
  Mst_Sale product = Row(8, 0, 0);
  product.product_id = "diamond_2";
  product.item_info = "11_1_2";
  SaleManager* m = Manager();
  // The shop has to be set before the list is loaded, since a product row waits for the shop's
  // catalogue; that is why Offered, which loads at once, is not used here.
  m->diamondShop = shop;
  Reply reply;
  reply.mstSaleList = {product};
  reply.nowTime = reply.insertTime = "2026-12-01 10:00:00";
  m->LoadMstSaleListSuccess(reply);
  EXPECT_FALSE(Shown(m));  // until the catalogue knows the pack
  StepUntil([&] { return Shown(m); });
  // Zeroed only after the wait, so that 55 diamonds and 2 hammers can come from nothing but the
  // pack and the row's item text. With no purchase window wired up, Buy completes at once.
  owner->data.diamondPoint = 0;
  owner->data.hammerPoint = 0;
  m->Buy();
  EXPECT_EQ(Diamonds(), 55);
  EXPECT_EQ(owner->data.hammerPoint, 2);
  EXPECT_EQ(owner->data.isPurchase, 1);
}

TEST_F(TimedSaleTest, AProductSaleIsBoughtOnlyThroughThePurchaseSheetAtItsPrice) {
  shell_links::Hooks().visitMode = nullptr;
  Global::deviceId.clear();
  Global::country = "JP";
  RegisterShopLinks();
  auto* shop = engine::GameObject::Create("DiamondShop")->AddComponent<DiamondShop>();
  MessageWindow* sheet = WindowOn("PurchaseWindow");
  sheet->textMesh = LabelOn(sheet->window.get(), "Text");
  // With a purchase window in place, Buy stops at the question, and the grant waits for PurchaseOk
  // or PurchaseCancel.
  shop->purchaseWindow = sheet;
  Mst_Sale product = Row(8, 0, 0);
  product.product_id = "diamond_2";  // 55 diamonds for 600 yen
  product.item_info = "11_1_2";
  SaleManager* m = Manager();
  m->diamondShop = shop;
  m->successWindow->textMesh = LabelOn(m->successWindow->window.get(), "Text");
  Reply reply;
  reply.mstSaleList = {product};
  reply.nowTime = reply.insertTime = "2026-12-01 10:00:00";
  m->LoadMstSaleListSuccess(reply);
  StepUntil([&] { return Shown(m); });
  owner->data.diamondPoint = 0;
  owner->data.hammerPoint = 0;

  // The sheet asks for the price; nothing is granted before its answer.
  m->Buy();
  EXPECT_TRUE(sheet->openFlag());
  EXPECT_EQ(sheet->text(), "ダイヤ55個を\n￥600で購入しますか？");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(owner->data.hammerPoint, 0);
  // Cancelled: the store's failure grants and records nothing.
  shop->PurchaseCancel();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(owner->data.hammerPoint, 0);
  EXPECT_EQ(owner->data.isPurchase, 0);
  // A cancelled sale may have a row from being shown, so a missing row and a purchase count of 0
  // are both accepted.
  EXPECT_FALSE(SaleRow(8) && SaleRow(8)->state08 > 0) << "not bought";
  EXPECT_FALSE(m->successWindow->openFlag());
  // Bought: the pack and the items, and the thanks say what was paid.
  m->Buy();
  shop->PurchaseOk();
  EXPECT_EQ(Diamonds(), 55);
  EXPECT_EQ(owner->data.hammerPoint, 2);
  EXPECT_EQ(owner->data.isPurchase, 1);
  ASSERT_TRUE(SaleRow(8));
  EXPECT_EQ(SaleRow(8)->state08, 1);
  EXPECT_TRUE(m->successWindow->openFlag());
  EXPECT_EQ(m->successWindow->text(), "￥600で\n購入しました！");
}

// The thanks name the currency that was paid: 70 diamonds here, against the yen price for a
// product sale.
TEST_F(TimedSaleTest, ADiamondSalesThanksSayTheDiamondsPaid) {
  SaleManager* m = Offered({Row(4, 100, 70)});
  m->successWindow->textMesh = LabelOn(m->successWindow->window.get(), "Text");
  owner->data.diamondPoint = 100;
  m->Buy();
  EXPECT_EQ(Diamonds(), 100 - 70 + 500);
  EXPECT_EQ(m->successWindow->text(), "ダイヤ70個で\n購入しました！");
}

// The first request, with an empty device id, registers the player who is then asked for as dev-1.
// Three days later insertTime must still be the moment of registration, while nowTime follows the
// server's clock.
TEST_F(TimedSaleTest, TheServerSendsItsSalesWithTheRegistrationTime) {
  game.SetNow(1767261600);  // 2026-01-01 10:00:00
  game.game().Handle({"POST", "/user/updateUserStatus", "device_id="});
  game.SetNow(1767261600 + 3 * 86400);
  const server::Reply r = game.game().Handle({"POST", "/user/loadMstSale2", "device_id=dev-1"});
  auto reply = nlohmann::json::parse(r.body);
  EXPECT_EQ(reply["insertTime"], "2026-01-01 10:00:00");
  EXPECT_EQ(reply["nowTime"], "2026-01-04 10:00:00");
  ASSERT_EQ(reply["mstSaleList"].size(), 3u);
  EXPECT_EQ(reply["mstSaleList"][1]["loop"], 7);
  EXPECT_EQ(reply["mstSaleList"][2]["product_id"], "diamond_2");
}

// The server's sales are the house's: the house offers one, the puzzle
// scene none, so no sale button stands over a stage's board.
TEST_F(TimedSaleTest, TheServersSalesShowInTheHouseAndNotInTheStage) {
  game.SetNow(1767261600);  // 2026-01-01 10:00:00
  game.game().Handle({"POST", "/user/updateUserStatus", "device_id="});
  game.SetNow(1767261600 + 3 * 86400);
  const server::Reply r = game.game().Handle({"POST", "/user/loadMstSale2", "device_id=dev-1"});
  // Parsing the server's real reply into the manager's own type also checks that the field names
  // on both sides agree.
  const std::optional<Reply> reply = platform::FromJson<Reply>(r.body);
  ASSERT_TRUE(reply);
  owner->data.totalLoginDay = 3;
  for (const char* scene : {"Cage", "Stage"}) {
    SCOPED_TRACE(scene);
    InScene(scene);
    // A fresh manager for each scene keeps the sale chosen in the house from carrying over into
    // the stage. The sale itself is checked beside the button, so a sale that was chosen but
    // merely hidden would fail.
    SaleManager* m = Manager();
    m->LoadMstSaleListSuccess(*reply);
    EXPECT_EQ(Shown(m), std::string(scene) == "Cage");
    EXPECT_EQ(m->sale.has_value(), std::string(scene) == "Cage");
  }
}

}  // namespace
