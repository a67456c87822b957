// The prize wheel: the draws, the landing inside the drawn sector, the
// pointer's bound rule, the pay-off, when a prize is granted, and a wheel
// without sectors.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "shop/daily_mission_manager.h"
#include "shop/roulette_manager.h"
#include "shop/roulette_scenes.h"
#include "shop/shop_fixture.h"
#include "shop/shop_hooks.h"
#include "shop/shop_links.h"

namespace {

using Row = RouletteManager::Category;
using Cat = BuyDiamondWindow::Category;

// Builds one row of the prize list. weight counts when a sector is drawn and pieceWeight when a
// row is drawn within its sector; rows with the same gacca and piece share a sector. The category
// is stored as a plain int, as the list has it.
Row Prize(int id, int gacca, int piece, int weight, int pieceWeight, Cat cat, int itemId, int vol,
          int rare = 0) {
  Row r;
  r.id = id;
  r.gacca_id = gacca;
  r.piece_id = piece;
  r.weight = weight;
  r.piece_weight = pieceWeight;
  r.e_cat = int(cat);
  r.e_id = itemId;
  r.e_vol = vol;
  r.rare = rare;
  return r;
}

// Sets up a wheel on a built board, with helpers that step it through the drop-in and a spin. The
// tests reach into the wheel's fields directly to start from the state they need.
class PrizeWheelTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RegisterShopLinks();
    // A fixed seed repeats the same draws in every run, so the tests that count hits do not pass
    // or fail by chance.
    engine::Random::Seed(11);
    auto* ui = engine::ui::UiRoot::Create();
    wheel = engine::ui::CreateChild(ui->gameObject(), "RouletteManager")
                ->AddComponent<RouletteManager>();
    BuildWheelBoard(ui->gameObject(), wheel);
    wheel->buyDiamondButtonDummy = Button(Type::Max);
  }
  // Builds wheel 1 and steps until its drop-in has ended.
  void BuildArmed(std::vector<Row> rows) {
    // The list is filled before CreateTarget, which builds its sectors from it.
    RouletteManager::roulette_list() = std::move(rows);
    wheel->ShowPanel();
    wheel->CreateTarget(1);
    // The limit of 400 steps turns a wheel that never arms into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 400 && !wheel->rouletteOkFlag; ++i) Step();
    // A failed ASSERT leaves this helper only, not the test that called it, so the test runs on
    // and may report further failures.
    ASSERT_TRUE(wheel->rouletteOkFlag);
  }
  void SpinToStop() {
    for (int i = 0; i < 2000 && wheel->RouletteFlag; ++i) Step();
    ASSERT_FALSE(wheel->RouletteFlag);
  }
  float BoardAngle() const { return wheel->board->transform().localEulerAngles().z; }

  RouletteManager* wheel = nullptr;
};

// The weights add up to 100, so the expected shares are 0.5, 0.3 and 0.2. Over 20000 draws the
// spread is below 0.004, which leaves the margin of 0.02 wide enough.
TEST_F(PrizeWheelTest, SectorsAreDrawnByWeightAndWeightZeroNever) {
  int hits[3] = {};
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++hits[*roulette::DrawSector({50, 30, 20})];
  EXPECT_NEAR(hits[0] / double(n), 0.5, 0.02);
  EXPECT_NEAR(hits[1] / double(n), 0.3, 0.02);
  EXPECT_NEAR(hits[2] / double(n), 0.2, 0.02);
  for (int i = 0; i < 2000; ++i) EXPECT_NE(roulette::DrawSector({5, 0, 5}), 1);
  // With no weight at all there is no sector to name, so the draw returns an empty optional and
  // callers must test it.
  EXPECT_FALSE(roulette::DrawSector({0, 0, 0}).has_value());
}

// Weights 3 and 1 give row 0 a share of 3 / 4. Unlike the draw of a sector, this one always names
// a row, and weights of zero fall back to row 0.
TEST_F(PrizeWheelTest, ThePrizeOfASectorIsDrawnByPieceWeight) {
  int first = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) first += roulette::DrawRow({3, 1}) == 0;
  EXPECT_NEAR(first / double(n), 0.75, 0.02);
  EXPECT_EQ(roulette::DrawRow({0, 0}), 0) << "no row taken: row 0";
}

// Of seven rows, 1, 6 and 7 are kept. Rows 1 and 7 share piece 1 and become one sector, and row 6
// makes the other.
TEST_F(PrizeWheelTest, RowsTheAppCannotUseAreDroppedAndSectorsGroupByKey) {
  // Gives the player pet 7, the prize of row 2, so that row is dropped as already owned.
  owner->tbl_user_catList.push_back([] {
    Tbl_User_Item pet;
    pet.item_id = 7;
    return pet;
  }());
  BuildArmed({Prize(1, 1, 1, 10, 1, Cat::Coin, 0, 100), Prize(2, 1, 2, 10, 1, Cat::Cat, 7, 0),
              Prize(3, 1, 3, 10, 1, Cat::Coin, 0, 5, 46), Prize(4, 1, 0, 10, 1, Cat::Coin, 0, 5),
              Prize(5, 2, 4, 10, 1, Cat::Coin, 0, 5), Prize(6, 1, 5, 30, 1, Cat::Diamond, 0, 2),
              Prize(7, 1, 1, 99, 1, Cat::Coin, 0, 200)});
  ASSERT_EQ(wheel->categoryList.size(), 2u) << "owned pet, version 46, key 0, wheel 2 dropped";
  // Row 7 joins the same sector with a weight of 99, which neither replaces the 10 nor adds to it.
  EXPECT_EQ(wheel->categoryList[0].weight, 10) << "a sector takes its first row's weight";
  EXPECT_EQ(wheel->categoryList[1].e_cat, int(Cat::Diamond));
  EXPECT_EQ(wheel->targetList.size(), 2u);
}

// Only sector 2 has a weight, so the draw is certain. The pointer's fraction grows as the angle
// falls, so sector 2, from 0.5 to 0.75 of the turn, lies between 180 and 90 degrees. Its prize is
// 10 * (2 + 1) = 30 coins.
TEST_F(PrizeWheelTest, FourSectorsWithSectorTwoDrawnStopBetween90And180FromAnyStart) {
  std::vector<Row> rows;
  for (int k = 0; k < 4; ++k)
    rows.push_back(Prize(k + 1, 1, k + 1, k == 2 ? 1 : 0, 1, Cat::Coin, 0, 10 * (k + 1)));
  BuildArmed(rows);
  // The starts include one inside the target sector's bounds, one just short of a full turn and a
  // negative one, since the stop must not depend on where the board stood.
  for (float z0 : {0.0f, 37.5f, 90.0f, 200.2f, 359.9f, -45.0f}) {
    SCOPED_TRACE(z0);
    wheel->board->transform().set_localEulerAngles({0, 0, z0});
    const int coins = owner->data.coinNum;
    // The drop-in ran once in BuildArmed, so the flag is set by hand for each further spin.
    wheel->rouletteOkFlag = true;
    wheel->CatStart();
    SpinToStop();
    EXPECT_GE(BoardAngle(), 90.0f);
    EXPECT_LE(BoardAngle(), 180.0f);
    EXPECT_EQ(wheel->targetNo, 2);
    EXPECT_EQ(owner->data.coinNum, coins + 30) << "the prize of sector 2";
  }
  // Drawn at the sector's lower edge, the board stops on that edge itself:
  // the offset and the slowing turn whole turns.
  wheel->board->transform().set_localEulerAngles({0, 0, 0});
  // Skips the draw and gives the angle directly, which makes the exact stop predictable: half a
  // turn, or 180 degrees.
  wheel->BeginSpin(roulette::SectorAngle(2, 4, 0));
  SpinToStop();
  // Adding two whole turns keeps the value positive before fmod, and an angle that differs by
  // whole turns compares equal.
  EXPECT_NEAR(std::fmod(BoardAngle() + 720.0f, 360.0f), 180.0f, 0.1f);
}

// Four sectors start at 0, 0.25, 0.5 and 0.75. A fraction exactly on a start belongs to the sector
// that begins there, so 0.5 is sector 2 and 0.49 is still sector 1.
TEST_F(PrizeWheelTest, ThePointerReadsTheBoardAndTheLaterSectorWinsABound) {
  const std::vector<float> starts = roulette::SectorStarts(4);
  EXPECT_FLOAT_EQ(roulette::PointerFraction(270), 0.25f);
  EXPECT_FLOAT_EQ(roulette::PointerFraction(0), 0);
  // The angle -89.96 is 270.04 in a full turn; rounded to a tenth it is 270.0, and (360 - 270) /
  // 360 = 0.25.
  EXPECT_FLOAT_EQ(roulette::PointerFraction(-89.96f), 0.25f) << "270.04 reads 270.0";
  EXPECT_EQ(roulette::SectorAt(0.25f, starts), 1);
  EXPECT_EQ(roulette::SectorAt(0.5f, starts), 2);
  EXPECT_EQ(roulette::SectorAt(0.49f, starts), 1);
  // A full turn stays in the last sector and does not wrap round to sector 0.
  EXPECT_EQ(roulette::SectorAt(1.0f, starts), 3);
  EXPECT_EQ(roulette::SectorAt(0, starts), 0);
}

// The price is the wait divided by the rate, rounded up: 3600 / 1800 is 2, 1801 / 1800 is also 2,
// and a single second costs 1. No wait or a rate of 0 gives no offer, so the division never meets
// a zero.
TEST_F(PrizeWheelTest, ThePayOfferAsksTheCeilingAndRestsForTwoSpinsAfterAPayment) {
  struct Case {
    float wait;
    int rate;
    std::optional<int> ask;
  };
  const Case cases[] = {{3600, 1800, 2},
                        {1801, 1800, 2},
                        {1, 1800, 1},
                        {0, 1800, std::nullopt},
                        {600, 0, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(RouletteManager::PayOffer(c.wait, 0, c.rate), c.ask) << c.wait;
  EXPECT_FALSE(RouletteManager::PayOffer(3600, 1, 1800)) << "a spin still to go";

  owner->data.diamondPoint = 10;
  owner->data.rouletteVideoTimer = 3600;
  // Sets the price directly instead of going through the offer. ClickOk then takes 2 of the 10
  // diamonds, ends the wait and sets the counter to 2, the value that holds back further offers.
  wheel->payValue = 2;
  wheel->ClickOk();
  EXPECT_EQ(owner->data.diamondPoint, 8);
  EXPECT_EQ(owner->data.rouletteVideoTimer, 0);
  EXPECT_EQ(owner->data.rouletteVideoShorter, 2);
  EXPECT_EQ(ItemLogs(1).back().form, LogForm("-1", "1002", "0", "2", "10", "8", "3600", "0", "0"));
}

// One diamond against a price of 2: the payment is refused as a whole, with neither the balance
// nor the timer touched.
TEST_F(PrizeWheelTest, TooFewDiamondsLeaveTheWaitAsItWas) {
  owner->data.diamondPoint = 1;
  owner->data.rouletteVideoTimer = 3600;
  wheel->payValue = 2;
  wheel->ClickOk();
  EXPECT_EQ(owner->data.diamondPoint, 1);
  EXPECT_EQ(owner->data.rouletteVideoTimer, 3600);
}

// Coins are added inside EnterItem, and the spin ends there. A kitchen is handed over by
// EndFinish, and AnimationNow stays true until then.
TEST_F(PrizeWheelTest, CoinsAreGrantedAtTheStopAKitchenOnlyAfterTheResultCloses) {
  std::vector<std::pair<shop_hooks::CityMissionType, int>> city;
  shop_hooks::Hooks().cityMissionProgress = [&](shop_hooks::CityMissionType t, int n) {
    city.emplace_back(t, n);
  };
  // The wait that the stop puts on the timer, checked as 600 below.
  DiamondShopPrefs::kPelorinRouletteTime.Set(600);
  owner->data.coinNum = 100;
  owner->data.diamondPoint = 5;
  // The sector and the target are set by hand, so EnterItem pays a known prize without a spin.
  wheel->categoryList = {Prize(9, 1, 1, 40, 1, Cat::Coin, 0, 50)};
  wheel->targetNo = 0;
  RouletteManager::AnimationNow() = true;
  wheel->EnterItem();
  EXPECT_EQ(owner->data.coinNum, 150);
  EXPECT_EQ(owner->data.rouletteVideoTimer, 600);
  EXPECT_FALSE(RouletteManager::AnimationNow());
  ASSERT_EQ(DailyMissionManager::Asked().size(), 1u);
  EXPECT_EQ(DailyMissionManager::Asked()[0].type, DailyMissionManager::MissionType::PlayRoulette);
  EXPECT_EQ(city.size(), 1u);
  EXPECT_EQ(ItemLogs(1).back().form, LogForm("1", "1001", "0", "9", "40", "5", "50", "100", "150"));

  // The id matches the item id 3 of the prize below, and the player's kitchen list must hold it
  // for the grant to find it.
  Mst_Building kitchen;
  kitchen.id = 3;
  kitchen.category = 1;
  owner->kitchenList = {kitchen};
  wheel->categoryList = {Prize(4, 1, 1, 10, 1, Cat::Kitchen, 3, 0)};
  RouletteManager::AnimationNow() = true;
  wheel->EnterItem();
  EXPECT_TRUE(Rows(2).empty()) << "nothing before the result closes";
  EXPECT_TRUE(RouletteManager::AnimationNow());
  wheel->EndFinish();
  EXPECT_EQ(Rows(2).size(), 1u);
  EXPECT_FALSE(RouletteManager::AnimationNow());
}

// The one row belongs to wheel 5, so the wheel being opened gets no sectors. TouchStart has to
// clear AnimationNow and hide the wheel, or the player would be left with a spin that cannot end.
TEST_F(PrizeWheelTest, AWheelWithoutSectorsClosesAndNothingSpins) {
  RouletteManager::roulette_list() = {Prize(1, 5, 1, 10, 1, Cat::Coin, 0, 100)};
  RouletteManager::UnityAdsOK() = true;
  wheel->TouchStart();
  EXPECT_FALSE(RouletteManager::AnimationNow());
  EXPECT_FALSE(wheel->activeFalseObject->activeSelf());
  // A start on the empty wheel must be ignored, since there is no sector to draw.
  wheel->CatStart();
  EXPECT_FALSE(wheel->RouletteFlag);
  Step(5);
  // No spin took place, so no new wait begins and no prize is logged.
  EXPECT_EQ(owner->data.rouletteVideoTimer, 0);
  EXPECT_TRUE(game.server().RequestsTo("/history/insertUserItems").empty());
}

// Both wheels have one row, and the diamond in the single sector shows that wheel 2's was taken.
// The counter of 2 is unchanged, so a share spin does not use up the rest that follows a payment.
TEST_F(PrizeWheelTest, AShareSpinUsesWheelTwoAndLeavesTheCounterAlone) {
  owner->data.rouletteVideoShorter = 2;
  RouletteManager::roulette_list() = {Prize(1, 1, 1, 10, 1, Cat::Coin, 0, 100),
                                      Prize(2, 2, 1, 10, 1, Cat::Diamond, 0, 3)};
  wheel->TwitterSuccsess();
  ASSERT_EQ(wheel->categoryList.size(), 1u);
  EXPECT_EQ(wheel->categoryList[0].e_cat, int(Cat::Diamond));
  EXPECT_EQ(owner->data.rouletteVideoShorter, 2);
  EXPECT_FALSE(RouletteManager::AnimationNow());
}

TEST_F(PrizeWheelTest, TheServerListArrivesWithBothWheels) {
  Global::deviceId.clear();  // a player not registered yet
  RouletteManager::LoadRoulettePelorin();
  // The list loads in the background, so the test steps until the flag reports it before reading
  // any rows.
  StepUntil([] { return RouletteManager::RouletteBonusFlag(); });
  bool one = false, two = false;
  for (const Row& r : RouletteManager::roulette_list()) {
    one = one || r.gacca_id == 1;
    two = two || r.gacca_id == 2;
  }
  EXPECT_TRUE(one && two);
}

// The server's settings name the video wheel: a wheel of its own, neither
// the collection wheel (1) nor the share spin's (2), and a video spin shows
// only its rows.
TEST_F(PrizeWheelTest, AVideoSpinShowsTheVideoWheelsOwnRowsFromTheServer) {
  Global::deviceId.clear();  // a player not registered yet
  DiamondShop::LoadProductInfo();
  RouletteManager::LoadRoulettePelorin();
  // The prize list and the settings come from two separate loads in no fixed order; the wheel's id
  // is read only when both have arrived.
  StepUntil(
      [] { return RouletteManager::RouletteBonusFlag() && DiamondShop::PelorinRouletteActive(); });
  const int video = DiamondShop::PelorinRouletteGaccaId();
  EXPECT_NE(video, 1) << "wheel 1 is the collection wheel's";
  EXPECT_NE(video, 2) << "wheel 2 is the share spin's";
  std::set<int> rows;
  for (const Row& r : RouletteManager::roulette_list())
    if (r.gacca_id == video && r.piece_id >= 1) rows.insert(r.id);
  ASSERT_FALSE(rows.empty()) << "the server lists the video wheel's rows";

  wheel->UnityAdsResult();
  ASSERT_FALSE(wheel->categoryList.empty());
  // Each sector keeps its first row, so comparing its id with the collected set traces it back to
  // the server's list.
  for (const Row& sector : wheel->categoryList) {
    EXPECT_EQ(sector.gacca_id, video);
    EXPECT_TRUE(rows.count(sector.id)) << "row " << sector.id << " is not the video wheel's";
    EXPECT_NE(sector.e_cat, int(Cat::Collection)) << "no collectible of the collection wheel";
  }
}

}  // namespace
