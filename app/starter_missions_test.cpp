// The town's starter missions in the real house: a stamp sent, a request
// posted, the wheel played and the login bonus taken count their missions
// through the features themselves, and every feature below the town
// reaches the counter through the hook the game registers.

#include <gtest/gtest.h>

#include <string>

#include "app/house_test_fixture.h"
#include "shop/roulette_manager.h"
#include "shop/shop_hooks.h"
#include "social/post_office.h"
#include "social/send_stamp_manager.h"
#include "social/visit_flags.h"
#include "state/save_data.h"
#include "town/city_mission_manager.h"

namespace {

using Type = CityMissionManager::MissionType;

class StarterMissionsTest : public HouseTest {
 protected:
  void SetUp() override {
    // Past the town tutorial, the starter missions begun.
    StartWith({{"tutorial", 21}, {"isStartMission", 1}});
    HouseTest::SetUp();
  }
  static int Progress(Type type) {
    const CityMissionManager::CityMission* m = CityMissionManager::GetCityMission(int(type));
    return m ? CityMissionManager::GetProgress(m->id) : -1;
  }
  // The first request to a URL holding `path` that waits for its answer.
  net::ScriptedRequest* Waiting(const std::string& path) {
    for (auto& r : server().sent)
      if (r->url.find(path) != std::string::npos && !r->isDone()) return r.get();
    return nullptr;
  }
};

TEST_F(StarterMissionsTest, EveryFeatureBelowTheTownReachesTheCounter) {
  const struct {
    shop_hooks::CityMissionType sent;
    Type counted;
  } cases[] = {
      {shop_hooks::CityMissionType::SendStamp, Type::SendStamp},
      {shop_hooks::CityMissionType::RequestPost, Type::RequestPost},
      {shop_hooks::CityMissionType::PlayRoulette, Type::PlayRoulette},
      {shop_hooks::CityMissionType::Login, Type::Login},
  };
  const auto& count = shop_hooks::Hooks().cityMissionProgress;
  ASSERT_TRUE(count) << "the game registers the town's counter";
  for (const auto& c : cases) {
    const int before = Progress(c.counted);
    ASSERT_GE(before, 0);
    count(c.sent, 1);
    EXPECT_EQ(Progress(c.counted), before + 1) << int(c.counted);
  }
}

// A stamp counts for the town when it is sent from a visited friend's town.
TEST_F(StarterMissionsTest, AStampSentOnAVisitCountsTheStampMission) {
  SendStampManager* stamps = engine::FindObjectOfType<SendStampManager>();
  ASSERT_NE(stamps, nullptr);
  PostManager::VisitMode() = true;
  stamps->replyUserId = 42;
  stamps->currentStamp = 1;
  stamps->SendStamp();
  net::ScriptedRequest* sent = Waiting("/Friend/SendStamp2");
  ASSERT_NE(sent, nullptr);
  sent->Reply(R"({"friendPoint":0,"visitedFlag":0,"receiveReward":0,"friendInfo":[],)"
              R"("status":true,"eof":true})");
  Step(3);
  PostManager::VisitMode() = false;
  EXPECT_EQ(Progress(Type::SendStamp), 1);
}

// A request posted at the post office: a slot, a dish, the post.
TEST_F(StarterMissionsTest, ARequestPostedCountsTheRequestMission) {
  PostManager* post = engine::FindObjectOfType<PostManager>();
  SaveData* owner = SaveData::instance();
  ASSERT_NE(post, nullptr);
  post->OpenRequestWindow();
  RequestItemRow* slot = nullptr;
  for (auto& row : post->requestItemList)
    if (row && !row->lockFlag && !slot) slot = row.get();
  ASSERT_NE(slot, nullptr) << "the first slot is open";
  post->Select(slot);
  const Mst_Item* dish = owner->GetMstItem(ORMAccessMst::MstItemCategory::food, 1);
  ASSERT_NE(dish, nullptr);
  post->SelectFood(*dish);
  post->Request();
  net::ScriptedRequest* sent = Waiting("/Post/InsertRequest");
  ASSERT_NE(sent, nullptr) << "the request goes to the server";
  EXPECT_EQ(Progress(Type::RequestPost), 0) << "not before the server took it";
  sent->Reply(R"({"status":true,"eof":true})");
  Step(3);
  EXPECT_EQ(Progress(Type::RequestPost), 1);
}

TEST_F(StarterMissionsTest, TheLoginBonusTakenCountsTheLogin) {
  net::ScriptedRequest* check = Waiting("/user/checkUtil");
  ASSERT_NE(check, nullptr) << "the house asks whether this is the day's first login";
  EXPECT_EQ(Progress(Type::Login), 0);
  check->Reply(R"({"bonus_flg":1,"is_renzoku":1,"status":true,"eof":true})");
  Step(3);
  EXPECT_EQ(Progress(Type::Login), 1);
}

TEST_F(StarterMissionsTest, TheWheelPlayedCountsOnceAndGrantsItsPrize) {
  RouletteManager* wheel = engine::FindObjectOfType<RouletteManager>();
  ASSERT_NE(wheel, nullptr);
  // One sector of wheel 1: 100 coins.
  RouletteManager::roulette_list() = {{1, 1, 10, 1, 1, "", 1, 0, 100, 0}};
  SaveData* owner = SaveData::instance();
  const int coins = owner->data.coinNum;
  wheel->UnityAdsResult();
  for (int i = 0; i < 400 && !wheel->rouletteOkFlag; ++i) Step();
  ASSERT_TRUE(wheel->rouletteOkFlag) << "the wheel dropped in";
  wheel->CatStart();
  for (int i = 0; i < 600 && wheel->RouletteFlag; ++i) Step();
  ASSERT_FALSE(wheel->RouletteFlag) << "the board stopped";
  EXPECT_EQ(owner->data.coinNum, coins + 100);
  EXPECT_EQ(Progress(Type::PlayRoulette), 1);
}

}  // namespace
