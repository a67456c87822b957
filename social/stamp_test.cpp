/*
 * Tests the stamp features from the sending list through the shop to the received list, mostly by
 * filling the shared catalogue cache directly and calling the reply steps without a server. The
 * fixture builds bare cells and windows with only the parts a test needs. Where timing or the
 * request itself matters, the tests use the fake server and step the game until it settles.
 */
#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "shop/daily_mission_manager.h"
#include "shop/shop_hooks.h"
#include "social/friend_shop_item.h"
#include "social/send_stamp_manager.h"
#include "social/social_fixture.h"
#include "social/stamp_item.h"
#include "social/stamp_list_item.h"
#include "social/stamp_shop_window.h"

namespace {

using friend_records::StampDto;
using friend_records::StampShopDto;
using friend_records::StampShopJson;

StampDto Stamp(int id, int isDefault, int needVer = 1) {
  StampDto s;
  s.id = id;
  s.isDefault = isDefault;
  s.needVer = needVer;
  return s;
}
// The defaults describe a row costing 100 of currency 0, which the shop charges as coins.
StampShopDto Row(int id, const std::string& stamps, int needVer, int moneyType = 0,
                 int money = 100) {
  StampShopDto r;
  r.id = id;
  r.stampId = stamps;
  r.needVer = needVer;
  r.moneyType = moneyType;
  r.money = money;
  return r;
}

class StampTest : public SocialTest {
 protected:
  // The base fixture is set up first; the links and the UI root that the helpers attach their
  // objects to come after it.
  void SetUp() override {
    SocialTest::SetUp();
    RegisterSocialLinks();
    ui = engine::ui::UiRoot::Create()->gameObject();
  }
  // Swaps in a whole new catalogue, so nothing from an earlier call in the same test remains.
  void Cache(std::vector<StampDto> stamps, std::vector<int> bought,
             std::vector<StampShopDto> rows = {}) {
    auto cache = std::make_shared<StampShopJson>();
    for (auto& s : stamps) cache->stampList.emplace_back(s);
    cache->buyStampList = std::move(bought);
    for (auto& r : rows) cache->stampShopList.emplace_back(r);
    StampShopWindow::StampShopData() = cache;
  }
  // Serves as the template that the windows clone. The price label and currency sprite are left
  // unset, as no test here reads them.
  StampItem* Cell(engine::GameObject* parent) {
    engine::GameObject* go = engine::ui::CreateChild(parent, "Cell");
    auto* cell = go->AddComponent<StampItem>();
    cell->stampParent = engine::ui::CreateChild(go, "StampParent");
    cell->checkMark = engine::ui::CreateChild(go, "Check");
    return cell;
  }
  SendStampManager* Sender() {
    auto* send = engine::ui::CreateChild(ui, "SendStampManager")->AddComponent<SendStampManager>();
    send->stampItemBase = Cell(ui);
    send->stampParent = engine::ui::CreateChild(ui, "Preview");
    return send;
  }
  // The shown cells' ids, in order.
  template <class Cells>
  static std::vector<int> Shown(const Cells& cells) {
    std::vector<int> ids;
    for (const auto& c : cells)
      if (c && c->gameObject()->activeSelf()) ids.push_back(c->id);
    return ids;
  }
  engine::GameObject* ui = nullptr;
};

// Stamp 2 is both a default and a bought one, yet it must appear once: 1 and 2 come from the
// defaults, and only 5 is added from the bought list. The first cell's stamp becomes the chosen
// one and alone carries the check mark.
TEST_F(StampTest, TheSendListHoldsTheDefaultsThenTheBoughtOnes) {
  Cache({Stamp(1, 1), Stamp(2, 1), Stamp(5, 0)}, {2, 5});
  SendStampManager* send = Sender();
  send->CreateStampList();
  EXPECT_EQ(Shown(send->stampItemList), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(send->currentStamp, 1);
  for (const auto& c : send->stampItemList)
    EXPECT_EQ(c->checkMark->activeSelf(), c->id == 1) << c->id;
  // Each cell holds its stamp's picture.
  for (const auto& c : send->stampItemList) EXPECT_EQ(c->stampParent->transform().childCount(), 1);
}

// Stamp 2 needs version 46 and is left out without leaving a gap between 1 and 3.
TEST_F(StampTest, ATooNewStampTakesNoCell) {
  Cache({Stamp(1, 1), Stamp(2, 1, 46), Stamp(3, 1)}, {});
  SendStampManager* send = Sender();
  send->CreateStampList();
  EXPECT_EQ(Shown(send->stampItemList), (std::vector<int>{1, 3}));
}

// The first send has no chosen stamp and must make no request. The second part calls twice while
// the first request is still waiting.
TEST_F(StampTest, SendingTwiceQuicklySendsOnceAndNothingWithoutAStamp) {
  SendStampManager* send = Sender();
  send->replyUserId = 2;
  send->SendStamp();
  Settle();
  EXPECT_TRUE(game.server().RequestsTo("/Friend/SendStamp2").empty());
  send->currentStamp = 3;
  // The gate holds the reply back, so the second call surely comes while the first is in flight.
  // It must be set before the sends and opened before waiting for isConnect to clear, or the wait
  // would not end.
  game.server().Gate("/Friend/SendStamp2", testkit::ServerReply{200, R"({"friendPoint":0})"});
  send->SendStamp();
  send->SendStamp();
  Settle(3);
  game.server().OpenGate();
  StepUntil([&] { return !send->isConnect; });
  const auto sent = game.server().RequestsTo("/Friend/SendStamp2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "stampId"), "3");
  EXPECT_EQ(Form(sent[0], "friendId"), "2");
}

// The receiver, 9, is also the owner of the house being visited. Besides setting the reward number
// to -1, a finished send must drop the catalogue cache and count once for the city mission and
// once for the daily mission.
TEST_F(StampTest, SendingToTheVisitedOwnerHidesTheStampButton) {
  PostManager::UserId() = 9;
  PostManager::VisitMode() = true;
  PostManager::SendStampRewardNum() = 10;
  int townMission = 0;
  shop_hooks::Hooks().cityMissionProgress = [&](shop_hooks::CityMissionType t, int n) {
    if (t == shop_hooks::CityMissionType::SendStamp) townMission += n;
  };
  Cache({Stamp(1, 1)}, {});
  SendStampManager* send = Sender();
  send->replyUserId = 9;
  send->ApplySend(friend_records::FriendInfoJson{});
  EXPECT_EQ(PostManager::SendStampRewardNum(), -1);
  EXPECT_EQ(StampShopWindow::StampShopData(), nullptr);
  EXPECT_EQ(townMission, 1);
  ASSERT_EQ(DailyMissionManager::Asked().size(), 1u);
  EXPECT_EQ(DailyMissionManager::Asked()[0].type, DailyMissionManager::MissionType::SendStamp);
}

// Row 9 leads with version 45, then 3 and 7 share version 40 and go by id. Row 5 is dropped for
// needing version 46 and row 6 for its unknown currency 3, although both have a valid stamp.
TEST_F(StampTest, ShopRowsAreListedByVersionThenId) {
  Cache({Stamp(12, 0), Stamp(11, 0), Stamp(4, 0)}, {},
        {Row(7, "12", 40), Row(3, "11", 40), Row(9, "4", 45), Row(5, "4", 46), Row(6, "4", 40, 3)});
  auto* shop = engine::ui::CreateChild(ui, "StampShop")->AddComponent<StampShopWindow>();
  shop->stampItemBase = Cell(ui);
  shop->CreateList();
  EXPECT_EQ(Shown(shop->stampItemList), (std::vector<int>{9, 3, 7}));
}

// The unreadable "x" is skipped rather than ending the list. The cell takes the first number, 12,
// as its stamp, while its id is the shop row's 1.
TEST_F(StampTest, StampIdTextsReadTheirNumbers) {
  EXPECT_EQ(StampShopWindow::ConvertToIntList("12,x,13"), (std::vector<int>{12, 13}));
  EXPECT_TRUE(StampShopWindow::ConvertToIntList("").empty());
  Cache({Stamp(12, 0)}, {}, {Row(1, "12,x,13", 1)});
  StampItem* cell = Cell(ui);
  ASSERT_TRUE(cell->InitializeShop(*StampShopWindow::GetStampShopDto(1)));
  EXPECT_EQ(cell->stampId, 12);
  EXPECT_EQ(cell->id, 1);
}

// 99 coins against a price of 100 must fail the local check, send nothing and leave isConnect
// clear.
TEST_F(StampTest, TooFewCoinsOpenNoRequestAndTheButtonWorksAgain) {
  owner->data.coinNum = 99;
  Cache({Stamp(12, 0)}, {}, {Row(1, "12", 1, 0, 100)});
  auto* shop = engine::ui::CreateChild(ui, "StampShop")->AddComponent<StampShopWindow>();
  shop->stampParent = engine::ui::CreateChild(ui, "Preview");
  shop->ClickStampItem(1);
  shop->ClickBuyButton();
  Settle();
  EXPECT_FALSE(shop->isConnect);
  EXPECT_TRUE(game.server().RequestsTo("/Friend/BuyStampShop").empty());
  // Exactly the price is enough, and the same chosen row can be bought without clicking its cell
  // again.
  owner->data.coinNum = 100;
  shop->ClickBuyButton();
  StepUntil([&] { return !game.server().RequestsTo("/Friend/BuyStampShop").empty(); });
}

// Calls the reply step directly with a copy of the cache as the server's answer, so 500 - 100 must
// leave 400.
TEST_F(StampTest, ACoinPurchaseIsChargedAndSavedAtOnce) {
  owner->data.coinNum = 500;
  Cache({Stamp(12, 0)}, {}, {Row(1, "12", 1, 0, 100)});
  auto* shop = engine::ui::CreateChild(ui, "StampShop")->AddComponent<StampShopWindow>();
  shop->currentStampShop = *StampShopWindow::GetStampShopDto(1);
  auto reply = std::make_shared<StampShopJson>(*StampShopWindow::StampShopData());
  reply->resultId = 1;
  shop->ApplyBuy(reply);
  EXPECT_EQ(owner->data.coinNum, 400);
  // Read back from the saved record, not the live one.
  SaveData::Data saved = owner->data;
  // Spoils the live balance before loading, so 400 can come back only from what ApplyBuy saved.
  owner->data.coinNum = 0;
  owner->Load();
  EXPECT_EQ(owner->data.coinNum, 400);
  (void)saved;
  // A refused purchase charges nothing.
  reply->resultId = 2;
  // The chosen row is still set from the first purchase, so without the result check this call
  // would charge again and leave 300.
  shop->ApplyBuy(reply);
  EXPECT_EQ(owner->data.coinNum, 400);
}

// The four ages cover each branch: 30 s is raised to 1 minute, 3 h 20 min rounds down to 3 hours,
// 10 January to 10 May is 120 days and stops at 99, and 5 days is shown as it is.
TEST_F(StampTest, AgesReadInMinutesHoursAndDays) {
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  const std::string now = "2026-05-10 12:00:00";
  auto age = [&](const char* sent) { return StampListItem::AgeText(sent, now); };
  // A number, then the text of a key (appended: GCC 12 misreads a joined prefix).
  const auto then = [](const std::string& number, const char* key) {
    return std::string(number).append(
        LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal));
  };
  EXPECT_EQ(age("2026-05-10 11:59:30"), then("1", "922"));
  EXPECT_EQ(age("2026-05-10 08:40:00"), then("3", "923"));
  EXPECT_EQ(
      age("2026-01-10 12:00:00"),
      LocalizationCustom::Get("926", LocalizationCustom::LocalizeType::Normal) + then("99", "925"));
  EXPECT_EQ(age("2026-05-05 12:00:00"), then("5", "924"));
}

// Two of the three rows come from sender 4, and both must lose their reply button, while sender 5
// keeps his. The reward marks go off on all three rows, whoever sent the stamp.
TEST_F(StampTest, AReplyUpdatesEveryRowAndOnlyTheSendersReplyButton) {
  auto* friends = engine::GameObject::Create("Friends")->AddComponent<FriendManager>();
  for (int sender : {4, 5, 4}) {
    auto* row = engine::ui::CreateChild(ui, "Row")->AddComponent<StampListItem>();
    row->replyButton = engine::ui::CreateChild(row->gameObject(), "Reply");
    row->replyReward = engine::ui::CreateChild(row->gameObject(), "Reward");
    friend_records::StampDataDto entry;
    entry.sendUserId = sender;
    row->stampDataDto = entry;
    friends->stampListItemList.emplace_back(row);
  }
  // Names the sender being answered; FinishSendReply is not passed the id, so it must be set
  // first.
  friends->friendIdWork = 4;
  friends->FinishSendReply(false, 130);
  for (const auto& row : friends->stampListItemList) {
    EXPECT_FALSE(row->replyReward->activeSelf());
    EXPECT_EQ(row->replyButton->activeSelf(), row->stampDataDto->sendUserId != 4);
  }
}

// Rows are reused rather than destroyed: after five and then three entries the list still holds
// five rows, but only three are active.
TEST_F(StampTest, AShorterReceivedListHidesTheRowsLeftOver) {
  auto* friends = engine::GameObject::Create("Friends")->AddComponent<FriendManager>();
  auto* base = engine::ui::CreateChild(ui, "StampListItem")->AddComponent<StampListItem>();
  base->stampParent = engine::ui::CreateChild(base->gameObject(), "StampParent");
  friends->stampListItemBase = base;
  auto list = [](int n) {
    friend_records::StampDataJo jo;
    for (int i = 0; i < n; ++i) {
      friend_records::StampDataDto d;
      d.sendUserId = i + 1;
      // Differs from a new row's stampId of 0, so each row really puts up a picture under its
      // stampParent.
      d.stampId = 2;
      jo.stampData.emplace_back(d);
    }
    return jo;
  };
  friends->ApplyStampList(list(5));
  friends->ApplyStampList(list(3));
  int shown = 0;
  for (const auto& row : friends->stampListItemList) shown += row->gameObject()->activeSelf();
  EXPECT_EQ(friends->stampListItemList.size(), 5u);
  EXPECT_EQ(shown, 3);
}

}  // namespace
