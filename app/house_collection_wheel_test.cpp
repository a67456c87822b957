// The collection wheel in the real house: the bar's gacha button sells a
// spin through the house's buy window; a paid spin takes its price, shows
// the wheel (not the prize wheel) and grants the prize where the board
// stops; a purse short of the price gets the not-enough prompt instead.

#include <gtest/gtest.h>

#include <string>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "framework/java_stand_ins.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/collection_roulette.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

class HouseCollectionWheelTest : public HouseTest {
 protected:
  void SetUp() override {
    StartWith({{"tutorial", 21}, {"coinNum", 1000}, {"diamondPoint", 5}});
    HouseTest::SetUp();
    ASSERT_TRUE(wheel()) << "the house holds the collection wheel";
  }
  // Past the house's own tutorial, an earlier visit's: the gacha button shows;
  // the desktop's answers of the phone: its videos and share apps.
  void BeforeCage() override {
    CageManager::CatTutorialFlag(true);
    JavaStandIns::Install();
  }
  // The game's whole start-up: the bar reads the switches through it.
  void Register() override { RegisterGameStart(); }
  static CollectionRoulette* wheel() { return engine::FindObjectOfType<CollectionRoulette>(); }
  static engine::GameObject* Named(const std::string& name) {
    for (const auto& g : engine::AllGameObjects())
      if (g->name() == name) return g.get();
    return nullptr;
  }
  // The object at `path`: its first name found anywhere, the rest below it.
  static engine::GameObject* AtPath(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* go = Named(path.substr(0, slash));
    if (!go || slash == std::string::npos) return go;
    engine::Transform* t = go->transform().Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = AtPath(path);
    return go && go->activeInHierarchy();
  }
  static bool Open(const std::string& name) {
    engine::GameObject* go = Named(name);
    auto* w = go ? go->GetComponent<MessageWindow>() : nullptr;
    return w && w->IsOpen();
  }
  void Tap(const std::string& name) {
    // A window's opening holds the screen's touch filter for a moment.
    for (int i = 0; i < 400 && Shown("DisplayFillter"); ++i) Step();
    std::string error;
    ASSERT_TRUE(TapObject(name, error)) << error;
    Step(30);
  }
  // The bar's gacha button, then the wheel's spin for coins in its window.
  void BuyASpin() {
    ASSERT_NO_FATAL_FAILURE(Tap("btn_gacha"));
    ASSERT_TRUE(Open("CollectionRouletteLoginWindow")) << "the gacha button opens the wheel";
    ASSERT_NO_FATAL_FAILURE(
        Tap("CollectionRouletteLoginWindow/Window/CollectionRouletteBuyButton"));
  }
  // Steps until the board has dropped in, spins it and steps until it stops.
  void SpinToTheResult() {
    for (int i = 0; i < 400 && !wheel()->rouletteOkFlag; ++i) Step();
    ASSERT_TRUE(wheel()->rouletteOkFlag) << "the wheel dropped in";
    Step();
    ASSERT_NO_FATAL_FAILURE(Tap("CollectionRoulettePanel/StartButton"));
    for (int i = 0; i < 600 && wheel()->RouletteFlag; ++i) Step();
    ASSERT_FALSE(wheel()->RouletteFlag) << "the board stopped";
    ASSERT_TRUE(Open("CollectionGetItemWindow"));
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = AtPath(path);
    auto* label = go ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : "(no label at " + path + ")";
  }
};

TEST_F(HouseCollectionWheelTest, TheGachaButtonSellsASpinForItsPriceAndTheWheelGrantsItsPrize) {
  // One sector besides the price row: 2 diamonds.
  using Row = CollectionRoulette::RouletteList;
  CollectionRoulette::roulette_list() = {Row{0, 1, 0, -1, "", 300, 1, -1, -1},
                                         Row{1, 1, 1, 1, "", 100, 21, -1, 2}};
  SaveData* owner = SaveData::instance();
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  auto* buy = engine::FindObjectOfType<BuyDiamondWindow>();
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(Open("BuyDiamondWindow")) << "the spin is offered in the buy window";
  EXPECT_EQ(buy->itemPrise, 300);
  EXPECT_EQ(buy->currency, 1) << "paid in coins";
  EXPECT_FALSE(Shown("CollectionRoulettePanel")) << "nothing spins before it is paid";

  const int coins = owner->data.coinNum, diamonds = owner->data.diamondPoint;
  ASSERT_NO_FATAL_FAILURE(Tap("BuyDiamondWindow/Window/YesButton"));
  EXPECT_EQ(owner->data.coinNum, coins - 300);
  EXPECT_TRUE(Shown("CollectionRoulettePanel"));
  EXPECT_FALSE(Shown("RoulettePanel")) << "the prize wheel stays closed";
  for (int i = 0; i < 400 && !wheel()->rouletteOkFlag; ++i) Step();
  ASSERT_TRUE(wheel()->rouletteOkFlag) << "the wheel dropped in";
  Step();  // the start button takes taps from the next frame
  EXPECT_EQ(Named("CollectionRoulettePanel")
                ->transform()
                .Find("PricePlate/Num")
                ->gameObject()
                ->GetComponent<engine::ui::Label>()
                ->text(),
            "x300");
  EXPECT_EQ(Named("CollectionRoulettePanel")
                ->transform()
                .Find("CoinPlate/Num")
                ->gameObject()
                ->GetComponent<engine::ui::Label>()
                ->text(),
            std::to_string(coins - 300))
      << "the coins left";

  ASSERT_NO_FATAL_FAILURE(Tap("CollectionRoulettePanel/StartButton"));
  for (int i = 0; i < 600 && wheel()->RouletteFlag; ++i) Step();
  ASSERT_FALSE(wheel()->RouletteFlag) << "the board stopped";
  EXPECT_TRUE(Open("CollectionGetItemWindow"));
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 2);
  EXPECT_EQ(owner->data.coinNum, coins - 300) << "one spin, one price";
}

TEST_F(HouseCollectionWheelTest, APurseShortOfThePriceGetsThePromptAndNoSpin) {
  SaveData* owner = SaveData::instance();
  owner->data.coinNum = 299;
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  ASSERT_NO_FATAL_FAILURE(Tap("BuyDiamondWindow/Window/YesButton"));
  EXPECT_EQ(owner->data.coinNum, 299);
  EXPECT_TRUE(Open("ShopBuyCheckWindow")) << "the not-enough prompt";
  EXPECT_FALSE(Shown("CollectionRoulettePanel"));
  // Its button leads to the coin exchange.
  auto* prompt = Named("ShopBuyCheckWindow")->GetComponent<BuyCheckWindow>();
  ASSERT_TRUE(prompt && prompt->coinShopWindow);
  ASSERT_NO_FATAL_FAILURE(Tap("ShopBuyCheckWindow/Window/ShopButton"));
  EXPECT_TRUE(prompt->coinShopWindow->IsOpen());
}

// The server's list, once it has come, prices the spins of the next visit.
TEST_F(HouseCollectionWheelTest, TheServersPriceRowPricesTheNextVisitsSpins) {
  net::ScriptedRequest* list = nullptr;
  for (auto& r : server().sent)
    if (r->url.find("/user/loadGaccaList") != std::string::npos && !r->isDone()) list = r.get();
  ASSERT_NE(list, nullptr) << "the house asks for the wheels' rows";
  list->Reply(R"({"gacca_list":[)"
              R"({"id":0,"gacca_id":1,"piece_id":0,"piece_weight":-1,"weight":500,"e_cat":1,)"
              R"("e_id":-1,"e_vol":-1},)"
              R"({"id":1,"gacca_id":1,"piece_id":1,"piece_weight":1,"weight":100,"e_cat":1,)"
              R"("e_id":-1,"e_vol":50}],"status":true,"eof":true})");
  Step(3);
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  auto* buy = engine::FindObjectOfType<BuyDiamondWindow>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->itemPrise, 300) << "read when the wheel was made";

  engine::Scenes::LoadScene("Cage");
  Step(60);
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  buy = engine::FindObjectOfType<BuyDiamondWindow>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->itemPrise, 500);
}

// The wheel's window: its text, the video that pays a spin and the spin
// sold for coins.
TEST_F(HouseCollectionWheelTest, TheWindowsTextsAndAWatchedVideoSpinWithoutCoins) {
  using Row = CollectionRoulette::RouletteList;
  CollectionRoulette::roulette_list() = {Row{0, 1, 0, -1, "", 300, 1, -1, -1},
                                         Row{1, 1, 1, 1, "", 100, 21, -1, 2}};
  ASSERT_NO_FATAL_FAILURE(Tap("btn_gacha"));
  ASSERT_TRUE(Open("CollectionRouletteLoginWindow"));
  EXPECT_EQ(Text("CollectionRouletteLoginWindow/Window/Text"),
            "動画を見るとルーレットが1回回せるよ！");
  EXPECT_EQ(Text("CollectionRouletteLoginWindow/Window/CollectionRouletteBuyButton/Caption"),
            "ルーレット");
  EXPECT_FALSE(Shown("CollectionRoulettePanel"));

  SaveData* owner = SaveData::instance();
  const int coins = owner->data.coinNum;
  ASSERT_NO_FATAL_FAILURE(
      Tap("CollectionRouletteLoginWindow/Window/CollectionRouletteVideoButton"));
  // The video plays and pays out; its result comes a frame later.
  for (int i = 0; i < 600 && !Shown("CollectionRoulettePanel"); ++i) Step();
  EXPECT_FALSE(Open("CollectionRouletteLoginWindow")) << "the watched video closes the window";
  EXPECT_TRUE(Shown("CollectionRoulettePanel")) << "and shows the wheel";
  EXPECT_FALSE(Open("BuyDiamondWindow"));
  ASSERT_NO_FATAL_FAILURE(SpinToTheResult());
  EXPECT_EQ(owner->data.coinNum, coins) << "a watched video's spin costs nothing";
}

// A bought spin's prize shared: the share wheel spins once, its own prize
// offers no further share.
TEST_F(HouseCollectionWheelTest, AShareOfAPrizeSpinsTheShareWheelOnce) {
  using Row = CollectionRoulette::RouletteList;
  CollectionRoulette::roulette_list() = {Row{0, 1, 0, -1, "", 300, 1, -1, -1},
                                         Row{1, 1, 1, 1, "", 100, 21, -1, 2},
                                         Row{2, 2, 1, 1, "", 100, 1, -1, 500}};
  JavaStandIns::Device().installedApplications.insert("twitter");  // the share app is there
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  ASSERT_NO_FATAL_FAILURE(Tap("BuyDiamondWindow/Window/YesButton"));
  ASSERT_NO_FATAL_FAILURE(SpinToTheResult());
  ASSERT_TRUE(Shown("CollectionGetItemWindow/Window/CollectionRouletteShareButton"));
  EXPECT_EQ(Text("CollectionGetItemWindow/Window/CollectionRouletteShareButton/Caption"), "シェア");

  SaveData* owner = SaveData::instance();
  const int coins = owner->data.coinNum;
  ASSERT_NO_FATAL_FAILURE(Tap("CollectionGetItemWindow/Window/CollectionRouletteShareButton"));
  EXPECT_FALSE(Open("CollectionGetItemWindow")) << "the share closes the result";
  EXPECT_TRUE(Shown("CollectionRoulettePanel"));
  ASSERT_EQ(wheel()->categoryList.size(), 1u);
  EXPECT_EQ(wheel()->categoryList[0].r_id, 2) << "the share wheel is built";
  ASSERT_NO_FATAL_FAILURE(SpinToTheResult());
  EXPECT_EQ(owner->data.coinNum, coins + 500) << "the share wheel's prize, nothing paid";
  EXPECT_FALSE(Shown("CollectionGetItemWindow/Window/CollectionRouletteShareButton"))
      << "a share spin's prize is not shared for another";
}

TEST_F(HouseCollectionWheelTest, WithoutTheAppAShareSaysSoAndSpinsNothing) {
  using Row = CollectionRoulette::RouletteList;
  CollectionRoulette::roulette_list() = {Row{0, 1, 0, -1, "", 300, 1, -1, -1},
                                         Row{1, 1, 1, 1, "", 100, 21, -1, 2},
                                         Row{2, 2, 1, 1, "", 100, 1, -1, 500}};
  ASSERT_NO_FATAL_FAILURE(BuyASpin());
  ASSERT_NO_FATAL_FAILURE(Tap("BuyDiamondWindow/Window/YesButton"));
  ASSERT_NO_FATAL_FAILURE(SpinToTheResult());
  ASSERT_NO_FATAL_FAILURE(Tap("CollectionGetItemWindow/Window/CollectionRouletteShareButton"));
  EXPECT_TRUE(Open("RouletteShareErrorWindow"));
  EXPECT_EQ(Text("RouletteShareErrorWindow/Window/Text"), "インストールされていません");
  EXPECT_TRUE(Open("CollectionGetItemWindow")) << "the result stays";
  EXPECT_EQ(wheel()->categoryList[0].r_id, 1);
}

}  // namespace
