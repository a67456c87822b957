// Two players at one game server, their records in turn: they befriend,
// visit, stroke, vote and exchange stamps.

#include "engine/ui/ui_root.h"
#include "social/send_stamp_manager.h"
#include "social/social_fixture.h"
#include "social/stamp_list_item.h"
#include "social/stamp_shop_window.h"
#include "social/visit_header.h"

namespace {

// Plays both sides through one client against one server. Global::deviceId names the player who
// acts, so switching it between a and b changes sides, and the statics of PostManager and
// FriendManager carry over from one side to the other.
class TwoPlayersVisitTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Links the social hooks before any request, since code such as SetAutoOpen and ChangeVoteMode
    // reaches other windows through them.
    RegisterSocialLinks();
    a = Global::deviceId;  // "Me"
    b = Register("Bea");
    // %2C is an encoded comma, so the stored list reads "1,2", the text the visit must bring back.
    Post("/user/updateUserStatus", "device_id=" + b + "&user_name=Bea&extension_floor=1%2C2");
    // Bea's town: a kitchen, a table and four pets.
    Post("/user/updateJoinStatus",
         "device_id=" + b + "&kitchen=3_1_0_10_20_0_0_0_0_0&table=5_1_0_-40_60_1_0_0_0_0" +
             "&cat_state=Momo_0_0_1_0_1_20_0_7_0_0%26Kuro_0_0_2_0_1_5_0_3_0_0%26Sora_0_0_3_0_1_0_0_"
             "4_0_0%26Hana_0_0_4_0_1_0_0_9_0_0");
    // The plus signs and %27 decode to "Welcome to Bea's town".
    Post("/User/SetComment", "deviceId=" + b + "&comment=Welcome+to+Bea%27s+town");
    aId = game.AccountOf(a)->user_id;
    bId = game.AccountOf(b)->user_id;
  }
  // Sends a form straight to the game, past the client code. ASSERT_EQ needs a function returning
  // void, and a failure leaves this helper alone, not its caller.
  void Post(const std::string& path, const std::string& body) {
    ASSERT_EQ(game.game().Handle({"POST", path, body}).status, 200) << path;
  }
  // The friend window of the house now shown, kept through scene loads.
  FriendManager* Friends() {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    auto* f = engine::ui::CreateChild(ui, "FriendManager")->AddComponent<FriendManager>();
    // Gives the three lists a row each to build from; the stamp list needs its own row type.
    for (auto* base : {&f->myListItemBase, &f->searchItemBase, &f->letterItemBase})
      *base = engine::ui::CreateChild(ui, "Row")->AddComponent<MyListItem>();
    f->stampListItemBase = engine::ui::CreateChild(ui, "StampRow")->AddComponent<StampListItem>();
    f->addFriendPointLabel =
        engine::ui::CreateChild(ui, "Gained")->AddComponent<engine::ui::Label>();
    return f;
  }
  // Keeps list order and skips rows without a friend record, so comparing with {bId} checks the
  // ids and their order.
  std::vector<int> Ids(const std::vector<engine::Ref<MyListItem>>& rows) {
    std::vector<int> ids;
    for (const auto& r : rows)
      if (r && r->friendInfoDto) ids.push_back(r->friendInfoDto->friendId);
    return ids;
  }
  void Visit(int userId) {
    PostManager::VisitFromUserId(userId);
    // The flag is set inside VisitFromUserId and cleared by either callback, so this wait also
    // ends after a failed request. Callers therefore check VisitMode themselves.
    StepUntil([] { return !PostManager::VisitOperation(); });
    Settle(3);
    // FriendManager keeps a visit flag of its own, copied here by hand.
    FriendManager::visitMode() = PostManager::VisitMode();
  }
  std::string a, b;
  int aId = 0, bId = 0;
};

TEST_F(TwoPlayersVisitTest, TheyBefriendVisitAndExchangeStamps) {
  // A finds B by name and adds her.
  FriendManager* f = Friends();
  f->OpenSearch("Bea");
  StepUntil([&] { return !f->openWindow; });
  ASSERT_EQ(Ids(f->searchItemList), (std::vector<int>{bId}));
  f->searchItemList[0]->AddFriend();
  StepUntil([&] { return !f->addFriend; });
  f->OpenMyList();
  StepUntil([&] { return !f->openWindow; });
  EXPECT_EQ(Ids(f->myListItemList), (std::vector<int>{bId}));
  // The same window now asks as B: one AddFriend by A must show on both lists.
  Global::deviceId = b;
  f->OpenMyList();
  StepUntil([&] { return !f->openWindow; });
  EXPECT_EQ(Ids(f->myListItemList), (std::vector<int>{aId}));

  // A visits B: her buildings, pets and comment.
  Global::deviceId = a;
  Visit(bId);
  ASSERT_TRUE(PostManager::VisitMode());
  // Refers into the object FriendCityData holds, so it is good only until another town replaces
  // it.
  const auto& town = *PostManager::FriendCityData();
  EXPECT_EQ(town.GetUserName(), "Bea");
  EXPECT_EQ(town.GetUserComment(), "Welcome to Bea's town");
  ASSERT_EQ(town.GetUserItemList(2).size(), 1u);
  // Kitchen row: x 10 from the posted "3_1_0_10_20" arrives as state01.
  EXPECT_EQ(town.GetUserItemList(2)[0].state01, 10);
  // Table row: the 1 after "-40_60" is r, which arrives as state08.
  EXPECT_EQ(town.GetUserItemList(3)[0].state08, 1);
  const auto pets = town.GetUserItemList(1);
  ASSERT_EQ(pets.size(), 4u);
  // Momo's ninth field is 7, the pet's kind, which becomes item_id.
  EXPECT_EQ(pets[0].item_id, 7);
  EXPECT_TRUE(PostManager::IsFriend());
  EXPECT_EQ(PostManager::StrokeMax(), 4);
  EXPECT_EQ(PostManager::FriendExtensionFloor(), "1,2");

  // Strokes 4 pets, votes, stamps, returns.
  FriendManager::StrokeCount() += 4;
  engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
  auto* header = engine::ui::CreateChild(ui, "VisitHeader")->AddComponent<VisitHeader>();
  header->voteFloorId = 2;
  header->VoteFloor();
  StepUntil([&] { return !header->isConnect; });
  // The reply handler marks the vote as spent with -1.
  EXPECT_EQ(PostManager::VoteRewardNum(), -1);
  auto* send = engine::ui::CreateChild(ui, "SendStampManager")->AddComponent<SendStampManager>();
  send->ClickHeaderStampButton();
  StepUntil([&] { return !send->isConnect; });
  // ApplyVote has just dropped the shop record, so a record here was filled in after the vote.
  ASSERT_NE(StampShopWindow::StampShopData(), nullptr);
  send->currentStamp = 2;
  send->SendStamp();
  StepUntil([&] { return !send->isConnect; });
  EXPECT_EQ(PostManager::SendStampRewardNum(), -1);
  header->ReturnMyHome();
  Settle(3);
  const auto strokes = game.server().RequestsTo("/Friend/StrokeAnimal");
  // Visit also calls StrokeAnimal on its way in, with UserId 0. A single request shows that call
  // sent nothing.
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(Form(strokes[0], "strokeCount"), "4");
  EXPECT_FALSE(PostManager::VisitMode());

  // B sees A among her visitors, with the points of the visit and strokes.
  Global::deviceId = b;
  // ReturnMyHome clears PostManager's flag, not this copy, which Visit left true.
  FriendManager::visitMode() = false;
  f = Friends();
  f->OpenLetter();
  StepUntil([&] { return !f->letterConnect; });
  EXPECT_EQ(Ids(f->letterItemList), (std::vector<int>{aId}));
  // 5 for the day's first visit and 1 for each of the 4 strokes.
  EXPECT_EQ(f->addFriendPointLabel->text(), "x9");
  // Her votes: floor 2 once.
  Global::deviceId = b;
  // Reads the stored votes from the game itself, so the check does not rest on client state.
  const auto votes = nlohmann::json::parse(
      game.game().Handle({"POST", "/Friend/GetVoteData", "deviceId=" + b}).body);
  ASSERT_EQ(votes["voteFloor"].size(), 1u);
  EXPECT_EQ(votes["voteFloor"][0]["floorId"], 2);

  // B answers A's stamp.
  f->OpenStampList();
  StepUntil([&] { return !f->openWindow; });
  ASSERT_EQ(f->stampListItemList.size(), 1u);
  StampListItem* row = f->stampListItemList[0].get();
  EXPECT_EQ(row->stampDataDto->sendUserId, aId);
  EXPECT_EQ(row->stampDataDto->stampId, 2);
  // The house was loaded again on the way home: a window of the new one.
  engine::GameObject* home = engine::ui::UiRoot::Create()->gameObject();
  auto* reply = engine::ui::CreateChild(home, "Reply")->AddComponent<SendStampManager>();
  f->sendStampManager = reply;
  // An empty record stands in for a fetched shop, so the pointer is set before the reply starts.
  StampShopWindow::StampShopData() = std::make_shared<friend_records::StampShopJson>();
  row->ClickReply();
  reply->currentStamp = 3;
  reply->SendStamp();
  StepUntil([&] { return !reply->isConnect; });
  const auto answers = game.server().RequestsTo("/Friend/SendStamp2");
  // Both players' stamps are counted: index 0 is A's, index 1 is B's answer, addressed to the
  // sender of the row.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(Form(answers[1], "friendId"), std::to_string(aId));

  // B visits A.
  Visit(aId);
  EXPECT_TRUE(PostManager::VisitMode());
  EXPECT_EQ(PostManager::UserId(), aId);
  EXPECT_EQ(PostManager::FriendCityData()->GetUserName(), "Me");
}

}  // namespace
