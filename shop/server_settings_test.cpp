// The start-up settings: built-in defaults, the rows of a reply, the texts
// read as lists, and what a failed or unreadable reply leaves.

#include <gtest/gtest.h>

#include "shell/contact_manager.h"
#include "shop/coin_shop.h"
#include "shop/shop_fixture.h"

namespace {

using Row = DiamondShop::ProductInfo::ProductData;

class ServerSettingsTest : public ShopTest {
 protected:
  static Row R(int id, int volume = 0, int priceJp = 0) {
    Row r;
    r.id = id;
    r.volume = volume;
    r.priceJp = priceJp;
    return r;
  }
  static void Apply(std::vector<Row> others, std::vector<Row> coins = {}) {
    DiamondShop::InitFlag();
    DiamondShop::ProductInfo info;
    info.othersList = std::move(others);
    info.coinList = std::move(coins);
    DiamondShop::ApplyProductInfo(info);
  }
  // Loads the settings from the server, which answers `json`, until `applied`.
  template <class F>
  void Load(const std::string& json, F&& applied) {
    game.server().ReplyJson("/user/loadProductInfo", json);
    DiamondShop::LoadProductInfo();
    StepUntil(applied);
  }
};

TEST_F(ServerSettingsTest, WithNoReplyTheBuiltInDefaultsHold) {
  EXPECT_EQ(DiamondShop::HeartPrice(), 25);
  EXPECT_TRUE(DiamondShop::HeartPriceTypeDiamond());
  EXPECT_EQ(DiamondShop::AdDispStage(), 99999);
  EXPECT_TRUE(DiamondShop::FreeStage());
  EXPECT_TRUE(DiamondShop::FreeStroke());
  EXPECT_FALSE(DiamondShop::BannerDisp()) << "not on the stage, and 99999 stages to clear";
  for (bool on : {DiamondShop::EventButtonActive(), DiamondShop::WeeklyEventButtonActive(),
                  DiamondShop::BattleEventButtonActive(), DiamondShop::DifficultStageButtonActive(),
                  DiamondShop::VisitButtonActive(), DiamondShop::InviteButtonFlag(),
                  DiamondShop::FacebookFlag()})
    EXPECT_FALSE(on);
  EXPECT_TRUE(DiamondShop::GachaButtonFlag());
  EXPECT_EQ(DiamondShop::ShowroomNoticeSpan(), -1);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::LifeUp), 25);
  EXPECT_EQ(DiamondShop::FeelingExpAndCoin().exp, 1);
  EXPECT_EQ(DiamondShop::FeelingExpAndCoin().coin, 1);
}

TEST_F(ServerSettingsTest, TheVisitButtonNeedsAVersionOfAtMost45) {
  for (auto [volume, on] : {std::pair{0, true}, {45, true}, {46, false}}) {
    Apply({R(112, volume)});
    EXPECT_EQ(DiamondShop::VisitButtonActive(), on) << volume;
  }
}

TEST_F(ServerSettingsTest, TheBannerSwitchIsDecidedByCountry) {
  struct Case {
    const char* country;
    int volume, priceJp;
    std::string price;
    bool on;
  };
  const Case cases[] = {
      {"JP", 1, 0, "0", false}, {"JP", 0, 1, "1", true}, {"TW", 1, 0, "1", true},
      {"tw", 0, 1, "0", false}, {"US", 1, 1, "0", true}, {"US", 0, 0, "1", false},
  };
  for (const Case& c : cases) {
    Global::country = c.country;
    Row r = R(132, c.volume, c.priceJp);
    r.price = c.price;
    Apply({r});
    EXPECT_EQ(DiamondShop::kBannerDisp.Get(), c.on) << c.country << " " << c.volume;
  }
  DiamondShop::kBannerDisp.Set(true);
  Row r = R(132);
  r.price = "x";  // not a number: the switch stays as it was
  Apply({r});
  EXPECT_TRUE(DiamondShop::kBannerDisp.Get());
}

TEST_F(ServerSettingsTest, APriceRowSetsThePriceTheCurrencyAndTheSale) {
  Row r = R(143, 30, 1);
  r.deleteFlg = 2;
  Apply({r});
  EXPECT_EQ(DiamondShop::HeartPrice(), 30);
  EXPECT_FALSE(DiamondShop::HeartPriceTypeDiamond());
  EXPECT_TRUE(DiamondShop::HeartSale());
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::LifeUp), 30);
  EXPECT_EQ(BuyDiamondButton::GetCurrencyTypeSpriteName(Type::LifeUp), "coin");
  Apply({R(146, 40, 0)});
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::ContinueTicket), 40);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::EventContinueTicket), 40);
}

TEST_F(ServerSettingsTest, TheWheelStaysOffForANewerVersion) {
  Row r = R(156, 600, 1);
  r.description = "46";
  r.name = "3";
  Apply({r});
  EXPECT_FALSE(DiamondShop::PelorinRouletteActive());
  EXPECT_EQ(DiamondShop::PelorinRouletteTime(), 600);
  EXPECT_EQ(DiamondShop::PelorinRouletteGaccaId(), 3);
  r.description = "45";
  Apply({r});
  EXPECT_TRUE(DiamondShop::PelorinRouletteActive());
}

TEST_F(ServerSettingsTest, TheSupportAddressAndTheStaminaTimeComeFromTheirRows) {
  Row contact = R(122);
  contact.descriptionJp = "help@example.com";
  Apply({contact, R(123, 0, 900)});
  EXPECT_TRUE(ContactManager::ContactFlag());
  EXPECT_EQ(ContactManager::MAIL_ADRESS(), "help@example.com");
  EXPECT_EQ(owner->data.staminaTime, 900);
  Apply({});
  EXPECT_FALSE(ContactManager::ContactFlag()) << "a switch the next reply lacks goes off";
}

TEST_F(ServerSettingsTest, PairingTimesAreReadFromTheirText) {
  int time = -1, magni = -1;
  DiamondShop::GetMixTime(3, time, magni);
  EXPECT_EQ(time, 1);
  EXPECT_EQ(magni, 10);
  DiamondShop::kMixTime.Set("8_100&x_50&&3");
  DiamondShop::GetMixTime(0, time, magni);
  EXPECT_EQ(DiamondShop::switches().magniTimeList,
            (std::vector<DiamondShop::MagniTime>{{8, 100}, {0, 50}}));
  DiamondShop::GetMixTime(2, time, magni);
  EXPECT_EQ(time, 0);
  EXPECT_EQ(magni, 0);
}

TEST_F(ServerSettingsTest, LoginBonusDaysAreReadFromTheirText) {
  DiamondShop::SetLoginBonusList();
  const auto& days = DiamondShop::switches().LoginBonusItemList;
  ASSERT_EQ(days.size(), 7u);
  EXPECT_FALSE(days[0].diamond);
  EXPECT_EQ(days[0].itemNum, 100);
  EXPECT_EQ(days[6].itemNum, 300);
  EXPECT_EQ(days[6].des, "+200");
  DiamondShop::kLoginBonusItemString.Set("0_5_a_b&1_2_c&_3_d_e");
  DiamondShop::SetLoginBonusList();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_TRUE(days[0].diamond);
  EXPECT_EQ(days[0].itemNum, 5);
  EXPECT_EQ(days[0].desEn, "b");
}

TEST_F(ServerSettingsTest, ACoinListReplacesThePacksAndSkipsNegativeOnes) {
  Row a = R(1, 6000, 20), b = R(2, -5, 10), c = R(3, 9000, 30);
  c.deleteFlg = 2;
  Apply({}, {a, b, c});
  const auto& packs = CoinShop::coinInfoList();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[1].num, 9000);
  EXPECT_EQ(packs[1].valueJP, 30);
  EXPECT_TRUE(DiamondShop::CoinSaleFlag());
  Apply({});
  EXPECT_EQ(CoinShop::coinInfoList().size(), 2u) << "an empty list keeps the packs";
}

TEST_F(ServerSettingsTest, AReplyIsAppliedAndAnUnreadableOneResetsOnlyTheSwitches) {
  Load(R"({"othersList": [{"id": 109}, {"id": 143, "volume": 30, "priceJp": 0}]})",
       [] { return DiamondShop::EventButtonActive(); });
  EXPECT_EQ(DiamondShop::HeartPrice(), 30);
  Load(R"({"othersList": "not a list"})", [] { return !DiamondShop::EventButtonActive(); });
  EXPECT_EQ(DiamondShop::HeartPrice(), 30);
  EXPECT_EQ(BuyDiamondButton::GetPrice(Type::LifeUp), 30);
}

}  // namespace
