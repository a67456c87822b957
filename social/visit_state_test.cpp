/*
 * Plays visits through PostManager against a scripted server and checks the static state, the
 * requests sent and the number of Cage loads. Other tests skip the server and check the rows and
 * orders that CityData derives from its fields. A visit runs over several frames, so the tests
 * step until VisitOperation turns false and then settle, which lets the follow-up requests go out.
 * Several tests depend on what one visit leaves behind for the next, so the order of calls inside
 * them matters.
 */
#include "social/social_fixture.h"
#include "state/obstacle_data_list.h"

namespace {

constexpr const char* kCity = "/Friend/GetCityData";
// isFriend arrives as the number 0 and is expected to read as false. The single pet has a name so
// that a test can show it is left out of the rows.
constexpr const char* kTown =
    R"({"userName":"Mina","strokeMax":3,"isFriend":0,"voteRewardNum":2,"sendStampRewardNum":1,)"
    R"("extension":2,"extensionFloor":"1,2","catExtra":[{"catNo":7,"name":"Momo","status03":4}]})";

class VisitStateTest : public SocialTest {
 protected:
  // A visit of B already shown, with strokes given.
  void ShowTownOf(int userId) {
    game.server().ReplyJson(kCity, kTown);
    PostManager::VisitFromUserId(userId);
    StepUntil([&] { return !PostManager::VisitOperation(); });
    Settle(3);
    // FriendManager has a visit flag of its own; copying it here makes both agree before the next
    // visit begins.
    FriendManager::visitMode() = PostManager::VisitMode();
  }
};

TEST_F(VisitStateTest, IdsOfZeroOrBelowDoNothing) {
  // A visit with two strokes is set up so that a stroke report would have something to send. The
  // unchanged count shows that the bad id is refused before any of that is touched.
  FriendManager::visitMode() = true;
  PostManager::UserId() = 4;
  FriendManager::StrokeCount() = 2;
  for (int id : {0, -1}) {
    PostManager::VisitFromUserId(id);
    EXPECT_FALSE(PostManager::VisitOperation());
  }
  Settle();
  EXPECT_TRUE(game.server().RequestsTo(kCity).empty());
  EXPECT_TRUE(game.server().RequestsTo("/Friend/StrokeAnimal").empty());
  EXPECT_EQ(FriendManager::StrokeCount(), 2);
}

TEST_F(VisitStateTest, AReadableTownStartsTheVisit) {
  ShowTownOf(12);
  Settle();
  EXPECT_TRUE(PostManager::VisitMode());
  EXPECT_EQ(PostManager::UserId(), 12);
  EXPECT_EQ(PostManager::StrokeMax(), 3);
  EXPECT_EQ(PostManager::VoteRewardNum(), 2);
  EXPECT_EQ(PostManager::SendStampRewardNum(), 1);
  EXPECT_EQ(PostManager::FriendExtension(), 2);
  EXPECT_EQ(PostManager::FriendExtensionFloor(), "1,2");
  EXPECT_FALSE(PostManager::IsFriend());
  EXPECT_FALSE(PostManager::VoteMode());
  EXPECT_EQ(cageLoads, 1);
  const auto sent = game.server().RequestsTo(kCity);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "userId"), "12");
  // The visit notice and the visit's item log follow.
  const auto notice = game.server().RequestsTo("/Friend/VisitFriend");
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(Form(notice[0], "friendId"), "12");
  const auto log = game.server().RequestsTo("/history/insertUserItems");
  ASSERT_EQ(log.size(), 1u);
}

TEST_F(VisitStateTest, TwoTapsBeforeTheReplySendOneRequest) {
  // The gate holds the reply back, so the second call is sure to come while the first is still
  // running. Id 6 must then leave no trace, neither in the requests nor in UserId.
  game.server().Gate(kCity, testkit::ServerReply{200, kTown});
  PostManager::VisitFromUserId(5);
  PostManager::VisitFromUserId(6);
  Settle(5);
  game.server().OpenGate();
  StepUntil([&] { return !PostManager::VisitOperation(); });
  const auto sent = game.server().RequestsTo(kCity);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "userId"), "5");
  EXPECT_EQ(PostManager::UserId(), 5);
}

TEST_F(VisitStateTest, ARepeatVisitPaysNoStrokes) {
  ShowTownOf(12);
  EXPECT_EQ(PostManager::StrokeMax(), 3);
  // The server offers 3 strokes again, but the id equals the one shown before, so the visit gets
  // 0. The scene is loaded all the same.
  ShowTownOf(12);
  EXPECT_TRUE(PostManager::SameUser());
  EXPECT_EQ(PostManager::StrokeMax(), 0);
  EXPECT_EQ(cageLoads, 2);
}

TEST_F(VisitStateTest, AFailedOrUnreadableTownKeepsTheTownShown) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  // One case fails by status; the other answers 200 with a kitchen field that does not fit the
  // expected type.
  for (const Case& c : {Case{"failed", 500, ""}, Case{"unreadable", 200, R"({"kitchen":5})"}}) {
    SCOPED_TRACE(c.name);
    // The first case ends in town 13, so town 12 has to be shown again before the second.
    ShowTownOf(12);
    const auto shown = PostManager::FriendCityData();
    const int loads = cageLoads;
    FriendManager::StrokeCount() = 3;
    game.server().ReplyStatus(kCity, c.status, c.body);
    PostManager::VisitFromUserId(13);
    StepUntil([&] { return !PostManager::VisitOperation(); });
    Settle();
    EXPECT_EQ(PostManager::UserId(), 12);
    // The refused id 13 must not be remembered as the last town.
    EXPECT_FALSE(PostManager::SameUser());
    EXPECT_EQ(PostManager::FriendCityData(), shown);
    EXPECT_TRUE(PostManager::VisitMode());
    EXPECT_EQ(cageLoads, loads);
    // The strokes of the shown town were reported all the same.
    const auto strokes = game.server().RequestsTo("/Friend/StrokeAnimal");
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(Form(strokes.back(), "friendId"), "12");
    EXPECT_EQ(Form(strokes.back(), "strokeCount"), "3");
    // B's first real visit after the failure is not a repeat.
    game.server().ReplyJson(kCity, kTown);
    PostManager::VisitFromUserId(13);
    StepUntil([&] { return !PostManager::VisitOperation(); });
    EXPECT_EQ(PostManager::UserId(), 13);
    // Had the failed attempt counted as a visit, this would be a repeat and the value would be 0.
    EXPECT_EQ(PostManager::StrokeMax(), 3);
  }
}

TEST_F(VisitStateTest, ObstaclesComeFromTheLayoutLessTheRemovedOnes) {
  PostManager::CityData city;
  city.obstacle = {{99, 1, 0, 0, 0, 0, 0, 0, 0}};
  // While obstacle2 is empty, the rows come from the obstacle list itself: one entry, one row.
  EXPECT_EQ(city.GetUserItemList(4).size(), 1u);
  // Item 21 with the identity numbers 3 and 7 is marked as removed.
  city.obstacle2 = "21&3_7";
  int named = 0;
  for (const ObstacleData& o : ObstacleDataList)
    if (o.itemNo == 21 && (o.identityNo == 3 || o.identityNo == 7)) ++named;
  // Makes sure the layout really holds both obstacles; otherwise the size minus 2 below would
  // prove nothing.
  ASSERT_EQ(named, 2);
  const auto rows = city.GetUserItemList(4);
  EXPECT_EQ(rows.size(), ObstacleDataList.size() - 2);
  for (const auto& r : rows) {
    // Once obstacle2 is set, the layout replaces the obstacle list, so its item 99 is gone.
    EXPECT_NE(r.item_id, 99);
    EXPECT_FALSE(r.item_id == 21 && (r.state03 == 3 || r.state03 == 7));
    EXPECT_EQ(r.category_id, 4);
  }
  PostManager::CityData empty;
  // With neither field filled there are no rows, rather than the whole layout.
  EXPECT_TRUE(empty.GetUserItemList(4).empty());
}

TEST_F(VisitStateTest, CoursesJoinTheirOrderByIdentityNo) {
  // Rows that share state01 and state02 belong to one order: the pair 3, 1 has two courses and the
  // pair 4, 1 has one, which makes two orders. The courses are given in reverse so that the
  // sorting shows.
  auto city = platform::FromJson<PostManager::CityData>(
      R"({"restaurant":[{"itemId":8,"identityNo":2,"state01":3,"state02":1,"state06":30},)"
      R"({"itemId":8,"identityNo":1,"state01":3,"state02":1,"state06":20},)"
      R"({"itemId":9,"identityNo":1,"state01":4,"state02":1}]})");
  ASSERT_TRUE(city);
  city->CreateRestaurantOrder();
  ASSERT_EQ(city->restaurantOrderList.size(), 2u);
  const SaveData::RestaurantOrder* order = city->GetRestaurantOrder(3, 1);
  ASSERT_NE(order, nullptr);
  ASSERT_EQ(order->restaurantItemList.size(), 2u);
  EXPECT_EQ(order->restaurantItemList[0].indexId, 1);
  EXPECT_EQ(order->restaurantItemList[1].indexId, 2);
  // The state06 values of the two courses are added: 20 + 30.
  EXPECT_EQ(order->totalTime, 50);
  // A pair with no order gives null, so callers have to check the result.
  EXPECT_EQ(city->GetRestaurantOrder(5, 1), nullptr);
}

TEST_F(VisitStateTest, PetRowsCarryNoName) {
  auto city = platform::FromJson<PostManager::CityData>(kTown);
  ASSERT_TRUE(city);
  // Category 1 is built from catExtra: catNo becomes item_id and status03 becomes state03, while
  // the name is left unset.
  const auto rows = city->GetUserItemList(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item_id, 7);
  EXPECT_EQ(rows[0].state03, 4);
  EXPECT_FALSE(rows[0].name.has_value());
  EXPECT_TRUE(city->GetUserItemList(6).empty());
}

TEST_F(VisitStateTest, TheFriendWindowReopensOnceAfterTheVisit) {
  // Starts as true, so the check below proves that the hook was called with false.
  bool ranking = true;
  social_links::Hooks().setRankingAutoOpen = [&](bool on) { ranking = on; };
  PostManager::SetAutoOpen(PostManager::WindowType::Friend);
  EXPECT_TRUE(FriendManager::AutoOpen());
  EXPECT_FALSE(PostManager::AutoOpen());
  EXPECT_FALSE(ranking);
  // The first start uses up the auto-open flag; the second must find it cleared.
  for (int start = 0; start < 2; ++start) {
    engine::GameObject::Create("FriendManager")->AddComponent<FriendManager>();
    Settle();
  }
  const auto opened = game.server().RequestsTo("/Friend/OpenFriend");
  int withStamp = 0;
  // Only requests with getStamp "1" are counted, each comparison adding 0 or 1, so other openings
  // would not disturb the result.
  for (const auto& r : opened) withStamp += Form(r, "getStamp") == "1";
  EXPECT_EQ(withStamp, 1);
  EXPECT_FALSE(FriendManager::AutoOpen());
}

}  // namespace
