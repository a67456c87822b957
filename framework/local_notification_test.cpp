#include <gtest/gtest.h>

#include "framework/bridge_test_fixture.h"
#include "framework/local_notification.h"
#include "platform/prefs.h"

namespace bridge_test {

using platform::PlayerPrefs;

class LocalNotificationTest : public BridgeTest {
 protected:
  static std::string Stored() { return PlayerPrefs::GetString(LocalNotification::IdsKey); }
  static platform::java::StandIn& Java() {
    return *JavaStandIns::Find(JavaStandIns::kLocalNotification);
  }
  static void Schedule(int id) {
    // A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(LocalNotification::SetNotificationAndroid(id, "t", "x", "", "", 60, true));
  }
};

TEST_F(LocalNotificationTest, IdsAsOneJoinedText) {
  Schedule(1);
  Schedule(2);
  Schedule(2);  // stored once
  Schedule(3);
  EXPECT_EQ(Stored(), "1,2,3");
  ASSERT_TRUE(LocalNotification::CancelLocalNotification(2));
  EXPECT_EQ(Stored(), "1,3");
  // Saved: a new process reads the list back.
  engine::Engine::Reset();
  JavaStandIns::Install();
  EXPECT_EQ(LocalNotification::Ids(), (std::vector<int>{1, 3}));
  // The scheduled notifications outlive the reset, as they would on a device, while the record of
  // calls starts empty.
  auto kept = JavaStandIns::Notifications();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].id, 1);
  EXPECT_EQ(kept[0].delaySeconds, 60);
  EXPECT_TRUE(kept[0].timestamp);

  auto set = Java().CallsOf("setNotification");
  EXPECT_TRUE(set.empty());  // the reset made a new stand-in
}

TEST_F(LocalNotificationTest, ScheduleSendsSevenValues) {
  Schedule(4);
  auto args = *LastCall(JavaStandIns::kLocalNotification, "setNotification");
  EXPECT_TRUE(args == (platform::java::Args{int32_t(4), "t", "x", "", "", int32_t(60), true}))
      << Text(args);
}

TEST_F(LocalNotificationTest, UnknownCancelCallsJavaButWritesNothing) {
  Schedule(1);
  // A change left unsaved shows whether the cancel saved the store.
  PlayerPrefs::SetString("probe", "unsaved");
  // Java is called even for an id that is not listed, but RemoveIds finds nothing to remove and so
  // does not save.
  ASSERT_TRUE(LocalNotification::CancelLocalNotification(9));
  EXPECT_EQ(Java().CallsOf("cancelNotification").size(), 1u);
  EXPECT_EQ(Stored(), "1");
  engine::Engine::Reset();
  // Had the cancel saved the store, the probe would have been saved with it and would still be
  // here.
  EXPECT_FALSE(PlayerPrefs::HasKey("probe"));
  EXPECT_EQ(Stored(), "1");
}

TEST_F(LocalNotificationTest, CancelAll) {
  // Nothing stored: an empty array, and the key stays absent.
  ASSERT_TRUE(LocalNotification::CancelAllLocalNotifications());
  auto args = *LastCall(JavaStandIns::kLocalNotification, "cancelNotification");
  EXPECT_TRUE(args == platform::java::Args{std::vector<int32_t>{}}) << Text(args);
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalNotification::IdsKey));

  Schedule(5);
  Schedule(1);
  ASSERT_TRUE(LocalNotification::CancelAllLocalNotifications());
  args = *LastCall(JavaStandIns::kLocalNotification, "cancelNotification");
  // The ids go out in the order they were scheduled, not sorted.
  EXPECT_TRUE(args == (platform::java::Args{std::vector<int32_t>{5, 1}})) << Text(args);
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalNotification::IdsKey));
  EXPECT_TRUE(JavaStandIns::Notifications().empty());
}

TEST_F(LocalNotificationTest, FailingCallLeavesTheList) {
  Schedule(1);
  JavaStandIns::Fail(JavaStandIns::kLocalNotification, "setNotification");
  EXPECT_FALSE(LocalNotification::SetNotificationAndroid(2, "t", "x", "", "", 5, true));
  // The failure lasts for both cancels below, the single one and the one for all.
  JavaStandIns::Fail(JavaStandIns::kLocalNotification, "cancelNotification");
  EXPECT_FALSE(LocalNotification::CancelLocalNotification(1));
  EXPECT_FALSE(LocalNotification::CancelAllLocalNotifications());
  EXPECT_EQ(Stored(), "1");
  // Now binding the class fails, the other way for a call to go wrong; the list must survive this
  // too.
  platform::java::Registry::Clear();  // no Java side at all
  EXPECT_FALSE(LocalNotification::CancelAllLocalNotifications());
  EXPECT_EQ(Stored(), "1");
}

TEST_F(LocalNotificationTest, DamagedPartIsSkippedSoTheRestIsCancelled) {
  // The second part is no number and the third is empty; neither may keep 1 and 3 from being
  // cancelled.
  PlayerPrefs::SetString(LocalNotification::IdsKey, "1,x,,3");
  EXPECT_EQ(LocalNotification::Ids(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(DevLogged("skipped the stored id \"x\""));
  ASSERT_TRUE(LocalNotification::CancelAllLocalNotifications());
  auto args = *LastCall(JavaStandIns::kLocalNotification, "cancelNotification");
  EXPECT_TRUE(args == (platform::java::Args{std::vector<int32_t>{1, 3}})) << Text(args);
}

TEST_F(LocalNotificationTest, SampleButtons) {
  auto* sample = Make<LocalNotificationSample>("Sample");
  sample->RemoveLast();  // index 0: no call
  EXPECT_TRUE(Java().calls().empty());
  // Once by name through the method table and once directly, so the index reaches 2.
  sample->gameObject()->SendMessage("Set");
  sample->Set();
  auto args = *LastCall(JavaStandIns::kLocalNotification, "setNotification");
  EXPECT_TRUE(args == (platform::java::Args{int32_t(2), "title : 2", "text : 2", "sub Text : 2",
                                            "info : 2", int32_t(5), true}))
      << Text(args);
  // Cancels id 2, the current index, and leaves id 1 for RemoveAll.
  sample->RemoveLast();
  EXPECT_EQ(Stored(), "1");
  sample->RemoveAll();
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalNotification::IdsKey));
}

}  // namespace bridge_test
