#include <gtest/gtest.h>

#include "framework/local_notification.h"
#include "platform/java_bridge.h"
#include "shell/shell_fixture.h"

namespace {

using Kind = SaveData::HarvestNotificationType;

class NotificationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell();
    // Leaves no time away to catch up on, which would otherwise change the lives and timers set
    // here.
    D().logoutTime = engine::Clock::NowTicks();
    D().chancePoint = 5;  // no lives notice unless a case asks
    D().pushNotificationFlag = false;
    D().babyNotificationFlag = false;
    // This field holds the kinds switched off, so 0 leaves all of them on.
    D().harvestNotification = 0;
  }
  SaveData::Data& D() { return owner->data; }

  // Scheduled (id, delay) pairs from the Java side's calls.
  std::vector<std::pair<int, int>> Scheduled() {
    std::vector<std::pair<int, int>> out;
    // Argument 0 is the id and argument 5 the delay, after the title, the text and two empty
    // strings.
    for (const auto& call :
         JavaStandIns::Find(JavaStandIns::kLocalNotification)->CallsOf("setNotification"))
      out.emplace_back(std::get<int32_t>(call.args[0]), std::get<int32_t>(call.args[5]));
    return out;
  }
  void Schedule() {
    // Recorded calls pile up, so they are cleared to keep a test's second round apart from its
    // first.
    JavaStandIns::Find(JavaStandIns::kLocalNotification)->ClearCalls();
    manager->SetNotification();
  }
};

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(NotificationTest, LivesAndComeBackReminders) {
  D().chancePoint = 3;
  D().addChanceTimer = 600;
  Schedule();
  EXPECT_EQ(Scheduled(), (Pairs{{1, 2400}})) << "600 + (0 + 4 - 3) x 1800";

  D().chancePoint = 5;
  D().pushNotificationFlag = true;
  Schedule();
  // 259200 s are 3 days and 604800 s are 7 days.
  EXPECT_EQ(Scheduled(), (Pairs{{2, 259200}, {3, 604800}})) << "lives full: no notice 1";

  // Lives are missing here, so only the flag can hold the notice back.
  D().chancePoint = 1;
  D().notificationFlag = true;  // lives notice switched off
  D().pushNotificationFlag = false;
  Schedule();
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationTest, TimerNoticesNeedThreeHundredSecondsAndTheirKindOn) {
  using Cat = ORMAccess::CategoryType;
  // Items and orders already in the record could have running timers and add notices of their own.
  owner->buildingItemList.clear();
  owner->restaurantOrderList.clear();
  owner->AddBuildingItem(Cat::Kitchen, 2, 0, 9999, 5, 9,
                         0);  // cooking: not the idle kitchens' notice
  // One second under the limit of 300; the second round raises it to 300, and notice 4 appears.
  owner->AddBuildingItem(Cat::Kitchen, 3, 0, 299, 0, 0, 0);
  owner->AddBuildingItem(Cat::Table, 13, 0, 500, 0, 0, 0);
  auto order = std::make_shared<SaveData::RestaurantOrder>();
  order->totalTime = 600;
  order->restTime = 400;
  owner->restaurantOrderList.push_back(order);
  D().rouletteVideoTimer = 600;
  Schedule();
  EXPECT_EQ(Scheduled(), (Pairs{{5, 400}, {6, 500}, {7, 600}})) << "299 s: no kitchen notice";

  owner->GetBuildingItem(Cat::Kitchen, 3, 0)->restTime = 300;
  // Switching off one kind must leave the notices of the others alone.
  D().harvestNotification = int(Kind::Roulette);
  Schedule();
  EXPECT_EQ(Scheduled(), (Pairs{{4, 300}, {5, 400}, {6, 500}})) << "roulette switched off";
}

TEST_F(NotificationTest, NurseryNoticeCountsTheSeedsLeft) {
  D().babyNotificationFlag = true;
  D().babySeedNum = 3;
  D().babyCoolTime = 120;
  // Three seeds: 120 s for the running one and 2 x 10800 s for the rest make 21720.
  record_links::Hooks().babyCareCoolTimeSecond = [](int) { return 180 * 60; };
  Schedule();
  EXPECT_EQ(Scheduled(), (Pairs{{8, 21720}}));
  D().babySeedNum = 0;
  Schedule();
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationTest, TextsComeFromTheTableAndPauseThenResumeLeavesNone) {
  D().pushNotificationFlag = true;
  Step();
  engine::Engine::SetApplicationPause(true);
  auto calls = JavaStandIns::Find(JavaStandIns::kLocalNotification)->CallsOf("setNotification");
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(std::get<std::string>(calls[0].args[1]),
            LocalizationCustom::Get("39", LocalizationCustom::LocalizeType::Normal));
  EXPECT_EQ(std::get<std::string>(calls[0].args[2]),
            LocalizationCustom::Get("621", LocalizationCustom::LocalizeType::Normal));
  // Without this the check above would also pass if the lookup just gave back an unknown key.
  EXPECT_NE(std::get<std::string>(calls[0].args[2]), "621") << "the key has a text";
  EXPECT_TRUE(std::get<bool>(calls[0].args[6]));
  EXPECT_EQ(LocalNotification::Ids(), (std::vector<int>{2, 3}));

  engine::Engine::SetApplicationPause(false);
  EXPECT_TRUE(LocalNotification::Ids().empty());
  auto cancels =
      JavaStandIns::Find(JavaStandIns::kLocalNotification)->CallsOf("cancelNotification");
  ASSERT_FALSE(cancels.empty());
  // The last cancel call is the one to read, because start-up cancels too. It must carry both ids
  // in one list.
  EXPECT_EQ(std::get<std::vector<int32_t>>(cancels.back().args[0]), (std::vector<int32_t>{2, 3}));
}

}  // namespace
