// The login bonus: the server's day (first login once a day, consecutive
// or not), the calendar's cells and today's credit, the day change's chain,
// the pet variant, and the replies that grant nothing.

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shell/main_manager.h"
#include "shell/news_manager.h"
#include "shell/ui_notice.h"
#include "shop/daily_loop_fixture.h"
#include "shop/daily_mission_manager.h"
#include "shop/login_bonus.h"
#include "shop/shop_hooks.h"
#include "state/diamond_shop_prefs.h"

namespace {

// Seconds in a day. The tests write a moment as a day number times kDay plus some seconds, so
// moving to another day is a change of the factor.
constexpr int64_t kDay = 86400;

class LoginBonusTest : public DailyLoopTest {
 protected:
  // Makes the player known to the server before a bonus asks, puts the clock one hour into day 100
  // and empties both currencies, so that a balance in a test is exactly what was credited.
  void SetUp() override {
    DailyLoopTest::SetUp();
    // A player the server knows.
    game.game().Handle({"POST", "/user/updateUserStatus", "device_id="});
    Global::deviceId = "dev-1";
    game.SetNow(100 * kDay + 3600);
    owner->data.coinNum = 0;
    owner->data.diamondPoint = 0;
  }
  // Builds a bonus with its scene data filled in by hand; nothing is asked until a step runs its
  // Start, so the fields may still be set after AddComponent. No logo is given, so Update takes
  // the fade as finished and opens the window at once.
  LoginBonus* Bonus(bool cat = false, int rows = 1) {
    auto* go = engine::GameObject::Create(cat ? "CatLoginBonus" : "LoginBonus");
    auto* b = go->AddComponent<LoginBonus>();
    b->catBonusFlag = cat;
    b->bonusTotalY = rows;
    b->loginBonusPanel = engine::GameObject::Create("Panel", &go->transform());
    b->messageWindow = WindowOn("Calendar");
    b->itemLabel = LabelOn(go, "Item");
    b->getItemNumLabel = LabelOn(go, "Num");
    b->continueLabel = LabelOn(go, "Continue");
    b->totalLabel = LabelOn(go, "Total");
    auto* cell = engine::GameObject::Create("BonusBase", &go->transform());
    auto* base = cell->AddComponent<LoginBonusBase>();
    base->icon = SpriteOn(cell, "Icon");
    base->frame = SpriteOn(cell, "Frame");
    base->check = engine::GameObject::Create("Check", &cell->transform());
    base->filter = engine::GameObject::Create("Filter", &cell->transform());
    b->bonusBase = base;
    b->_newsManager = engine::GameObject::Create("News")->AddComponent<NewsManager>();
    return b;
  }
  // A bonus asks at its first frame; steps until its reply was handled.
  LoginBonus* Asked() {
    LoginBonus* b = Bonus();
    // The handler stores the reply first and finishes the credit in the same call, so once the
    // flag has a value the whole grant has been made.
    StepUntil([&] { return b->loginBonusFlag.has_value(); });
    return b;
  }
  // The index is the day's place in the list, counted from 0; at() throws when the calendar has no
  // such cell.
  LoginBonusBase* Cell(LoginBonus* b, int k) { return b->bonusList.at(size_t(k)).get(); }
};

// The pairs are compared in order, so the test fixes the order of the form's fields as well as
// their values.
TEST_F(LoginBonusTest, TheRequestSendsTheDeviceTheVersionAndTheCountryInLowerCase) {
  Asked();
  const auto requests = game.server().RequestsTo("/user/checkUtil");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].form,
            (Pairs{{"device_id", "dev-1"}, {"app_ver", "45"}, {"country_code", "jp"}}));
}

// With no list set the seven built-in days make one row of seven cells. The first day credits 100
// coins and marks cell 0; the same day asked again after a restart credits nothing.
TEST_F(LoginBonusTest, TheFirstLoginOfADayCreditsDayOneAndASecondThatDayNothing) {
  LoginBonus* b = Asked();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(owner->data.continueLoginTotal, 1);
  EXPECT_EQ(owner->data.totalLoginDay, 1);
  ASSERT_EQ(b->bonusList.size(), 7u);
  EXPECT_TRUE(Cell(b, 0)->check->activeSelf());
  EXPECT_EQ(Cell(b, 0)->frame->spriteName(), "login_bonus_frame_2");
  EXPECT_FALSE(Cell(b, 1)->check->activeSelf());
  EXPECT_EQ(Cell(b, 6)->icon->spriteName(), "coin");
  EXPECT_EQ(Cell(b, 6)->gameObject()->name(), "bonus_6_0");
  EXPECT_FALSE(b->bonusBase->gameObject()->activeSelf());
  EXPECT_EQ(b->getItemNumLabel->text(), "x100");
  for (int i = 0; i < 90; ++i) Step();  // the logo fades in, then the calendar opens
  EXPECT_TRUE(b->messageWindow->IsOpen());
  // Reads the player back from what was saved, so the 100 coins below prove that the credit itself
  // wrote the save.
  Restart();
  EXPECT_EQ(Coins(), 100);  // saved with the credit

  Asked();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(owner->data.totalLoginDay, 1);
}

// Eight days in a row, from day 100 to day 107, each asked at two hours past its start. Day 7 is
// the last built-in entry with 300, and day 8 wraps to (8 - 1) % 7 = 0.
TEST_F(LoginBonusTest, DaySevenCreditsThreeHundredAndDayEightTheFirstCellAgain) {
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    game.SetNow((99 + day) * kDay + 7200);
    // Emptied before each day, so the balance is that day's credit and not the sum so far.
    owner->data.coinNum = 0;
    LoginBonus* b = Asked();
    EXPECT_EQ(owner->data.continueLoginTotal, day);
    EXPECT_EQ(Coins(), day == 7 ? 300 : 100);
    EXPECT_TRUE(Cell(b, (day - 1) % 7)->check->activeSelf());
  }
}

// Logins on days 100, 101 and 103 give streaks of 1, 2 and 1, while the total goes 1, 2, 3. The
// last credit is that of the first cell again.
TEST_F(LoginBonusTest, ABrokenStreakStartsAtOneWhileTheTotalGrows) {
  Asked();
  game.SetNow(101 * kDay);
  Asked();
  EXPECT_EQ(owner->data.continueLoginTotal, 2);
  game.SetNow(103 * kDay);  // a day left out
  owner->data.coinNum = 0;
  LoginBonus* b = Asked();
  EXPECT_EQ(LoginBonus::continueFlag(), 0);
  EXPECT_EQ(owner->data.continueLoginTotal, 1);
  EXPECT_EQ(owner->data.totalLoginDay, 3);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Cell(b, 0)->check->activeSelf());
}

TEST_F(LoginBonusTest, TheNewDayResetsTheDailyCountersAndStartsTheDay) {
  auto& d = owner->data;
  // The counters start at 3, so the sum of 0 checked later shows that the new day cleared the four
  // of them.
  d.friendStrokeGetNum = d.facebookInviteNum = d.raceDaily = d.dailySupportNum = 3;
  DiamondShop::SetUnityAdsDaily(DiamondShop::HeartType::Life, 2);
  MainManager::set_NewsLaterDay(2);
  std::vector<std::pair<shop_hooks::CityMissionType, int>> town;
  std::vector<bool> album;
  // The hooks record their calls in the local vectors by reference, so the counts below show each
  // was called exactly once.
  shop_hooks::Hooks().cityMissionProgress = [&](shop_hooks::CityMissionType t, int n) {
    town.emplace_back(t, n);
  };
  shop_hooks::Hooks().setAlbumReward = [&](bool on) { album.push_back(on); };
  // Set to 0 so that any other value afterwards can come from the missions drawn for the new day.
  d.missionId1 = 0;
  Asked();
  EXPECT_EQ(d.friendStrokeGetNum + d.facebookInviteNum + d.raceDaily + d.dailySupportNum, 0);
  EXPECT_EQ(DiamondShop::GetUnityAdsDaily(DiamondShop::HeartType::Life), 0);
  EXPECT_EQ(MainManager::NewsLaterDay(), 1);
  EXPECT_EQ(album, std::vector<bool>{true});
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Album), 1);
  ASSERT_EQ(town.size(), 1u);
  EXPECT_EQ(town[0].first, shop_hooks::CityMissionType::Login);
  EXPECT_EQ(town[0].second, 1);
  EXPECT_NE(d.missionId1, 0);  // the day's missions drawn
  EXPECT_TRUE(LoginBonus::isBonus());
  // A granted day returns before the news check; the news waits for the calendar's close, which
  // this test never calls.
  EXPECT_EQ(game.server().RequestsTo("/News/GetNews").size(), 0u);
}

// The first bonus uses up the day's grant, then a fixed reply says there is none. The second bonus
// fetches the news and the third finds it already opened.
TEST_F(LoginBonusTest, NoBonusOpensTheNewsOnceARun) {
  Asked();
  game.server().ReplyJson("/user/checkUtil", R"({"bonus_flg": 0, "is_renzoku": 1})");
  Asked();
  EXPECT_EQ(Coins(), 100);
  StepUntil([&] { return NewsManager::InitializeOpen(); });
  EXPECT_EQ(game.server().RequestsTo("/News/GetNews").size(), 1u);
  Asked();
  // Gives a wrong second request time to reach the server before the count is checked again.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(game.server().RequestsTo("/News/GetNews").size(), 1u);
}

// A text stands where a number belongs. The callback then passes on a default reply with bonus_flg
// 0, so loginBonusFlag is still set, Asked ends, and neither coins nor total move.
TEST_F(LoginBonusTest, AReplyThatCannotBeReadIsNoBonus) {
  game.server().ReplyJson("/user/checkUtil", R"({"bonus_flg": "yes"})");
  Asked();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(owner->data.totalLoginDay, 0);
}

TEST_F(LoginBonusTest, ThePetVariantShowsOncePerGrantAndAsksNothing) {
  // Built before any grant of the run, so isBonus is false and its panel stays hidden.
  LoginBonus* early = Bonus(true);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(early->loginBonusPanel->activeSelf());
  Asked();
  EXPECT_EQ(owner->data.totalLoginDayCat, 0);
  EXPECT_EQ(Coins(), 100);
  LoginBonus* cat = Bonus(true);
  // Counted before the pet variant takes its first step, so that a request of its own would show
  // up as a difference.
  const size_t asked = game.server().RequestsTo("/user/checkUtil").size();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(game.server().RequestsTo("/user/checkUtil").size(), asked);
  EXPECT_TRUE(cat->loginBonusPanel->activeSelf());
  EXPECT_EQ(owner->data.continueLoginTotalCat, 1);
  EXPECT_EQ(owner->data.totalLoginDayCat, 1);
  EXPECT_TRUE(cat->bonusList.at(0)->check->activeSelf()) << "today's cell";
  EXPECT_EQ(Coins(), 100) << "the day is paid once, by the normal variant";
  // The showing above cleared isBonus, so a further pet bonus stays hidden until the next grant.
  LoginBonus* again = Bonus(true);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(again->loginBonusPanel->activeSelf());
  EXPECT_EQ(Coins(), 100);
}

// The house entered again the same day: the pet variant shows, and neither
// it nor the normal variant pays again, on a coin day or a diamond day.
TEST_F(LoginBonusTest, EnteringTheHouseAgainTheSameDayPaysNothingMore) {
  struct Case {
    const char* name;
    bool diamond;
  };
  for (const Case& t : {Case{"coins", false}, Case{"diamonds", true}}) {
    SCOPED_TRACE(t.name);
    // The cases lie a hundred days apart, so the second one gets a grant of its own from the
    // server.
    game.SetNow((t.diamond ? 200 : 100) * kDay + 3600);
    owner->data.coinNum = owner->data.diamondPoint = 0;
    // The flag belongs to the run and not to an object, so it would otherwise carry over from the
    // case before.
    LoginBonus::isBonus() = false;
    // One day of 5 coins or 5 diamonds.
    platform::PlayerPrefs::SetString("LoginBonusItemKey", t.diamond ? "0_5_a_b" : "1_5_a_b");
    auto paid = [&] { return t.diamond ? owner->data.diamondPoint : owner->data.coinNum; };
    // The house as it builds them: the pet variant first, then the normal one.
    Bonus(true);
    // The pet variant built just before starts while isBonus is still false and shows nothing;
    // this bonus then grants the day and sets the flag for the first visit.
    Asked();
    EXPECT_EQ(paid(), 5);
    for (int visit = 0; visit < 2; ++visit) {
      LoginBonus* cat = Bonus(true);
      LoginBonus* normal = Asked();
      // Confirms that the server gave no new day, so a changed balance could only come from paying
      // the same day twice.
      ASSERT_EQ(normal->loginBonusFlag->bonus_flg, 0);
      EXPECT_EQ(cat->loginBonusPanel->activeSelf(), visit == 0) << "shown once per grant";
      EXPECT_EQ(paid(), 5) << "visit " << visit + 2;
    }
  }
}

// The entry has no numbers where the kind and amount belong, so no day is left and InitLoginBonus
// falls back to its own seven.
TEST_F(LoginBonusTest, AListWithNoUsableDayTakesTheSevenBuiltInDays) {
  platform::PlayerPrefs::SetString("LoginBonusItemKey", "x_y_ _ ");
  LoginBonus* b = Asked();
  ASSERT_EQ(b->bonusList.size(), 7u);
  EXPECT_EQ(Coins(), 100);
}

// The row count of 0 is raised to 1, so two days make two columns. An entry starting with 0 is a
// diamond day and one starting with 1 a coin day; today is the first, worth 5 diamonds.
TEST_F(LoginBonusTest, ServerDaysWithDiamondsAndARowCountBelowOne) {
  platform::PlayerPrefs::SetString("LoginBonusItemKey", "0_5_a_b&1_200_c_d");
  LoginBonus* b = Bonus(false, 0);
  StepUntil([&] { return !b->bonusList.empty(); });
  EXPECT_EQ(b->bonusList.size(), 2u);
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Cell(b, 0)->icon->spriteName(), "diamond");
  EXPECT_EQ(Cell(b, 1)->icon->spriteName(), "coin");
}

// The streak goes from 6 to 7, which is index 6, but two rows of 7 / 2 = 3 columns reach index 5
// at most. The day is counted, yet presentBonus is never called.
TEST_F(LoginBonusTest, ADayWithoutACellCreditsNothing) {
  owner->data.continueLoginTotal = 6;
  game.server().ReplyJson("/user/checkUtil", R"({"bonus_flg": 1, "is_renzoku": 1})");
  LoginBonus* b = Bonus(false, 2);  // seven days in two rows of three
  StepUntil([&] { return !b->bonusList.empty(); });
  EXPECT_EQ(b->bonusList.size(), 6u);
  EXPECT_EQ(owner->data.continueLoginTotal, 7);
  EXPECT_EQ(Coins(), 0);
}

// Step 20 is below the limit of 21, so the first bonus returns from its Start and does not ask
// later either. Step 22 passes although it is not the exact step.
TEST_F(LoginBonusTest, TheGateIsTheFinishedTownTutorialOrAnyStepPastIt) {
  owner->data.tutorial = 20;
  Bonus();
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(game.server().RequestsTo("/user/checkUtil").size(), 0u);
  owner->data.tutorial = 22;
  Asked();
  EXPECT_EQ(Coins(), 100);
}

// The two texts share their frame and differ in the currency's name and the amount put into it.
TEST_F(LoginBonusTest, TheBonusTextsNameTheCurrency) {
  EXPECT_EQ(LoginBonus::GetCoinText(100), "今日のボーナス：コインを100プレゼント！");
  EXPECT_EQ(LoginBonus::GetDiamondText(5), "今日のボーナス：ダイヤを5プレゼント！");
}

}  // namespace
