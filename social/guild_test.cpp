// The guild window as the house builds it, against the game server stand-in.

#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "shell/name_input_window.h"
#include "shop/shop_scenes.h"
#include "social/guild_manager.h"
#include "social/guild_rows.h"
#include "social/guild_scene.h"
#include "social/path_only_fixture.h"
#include "social/visit_manager.h"

namespace {

using Info = GuildManager::Info;
using Data = GuildManager::GuildInfoData;

// Names the guild after its id, so Guild(9, 40) is "G9" with 40 points, and a test can tell from a
// name which entry reached the window.
Data Guild(int id, int point, int nade = 0) {
  Data d;
  d.id = id;
  d.point = point;
  d.nadeNeeded = nade;
  d.name = std::string("G").append(std::to_string(id));
  return d;
}

// Ids count from 1 and names from 0: Members({5, 20}) gives M0 (id 1, 5 points) and M1 (id 2, 20
// points). The guild is G9 with a fixed 40 points, not the sum of its members, and nade is passed
// on as the points it asks of a joiner.
GuildManager::MemberInfo Members(std::vector<int> points, int nade = 0) {
  GuildManager::MemberInfo m;
  for (size_t i = 0; i < points.size(); ++i) {
    GuildManager::MemberInfo::GuildMemberInfo row;
    row.userId = int(i) + 1;
    row.userName = std::string("M").append(std::to_string(i));
    row.tPoint = points[i];
    m.guild_user_List.emplace_back(row);
  }
  m.guild = Guild(9, 40, nade);
  m.guild->members = int(points.size());
  return m;
}

class GuildTest : public PathOnlyTest {
 protected:
  void SetUp() override {
    PathOnlyTest::SetUp();
    ui = engine::ui::UiRoot::Create()->gameObject();
    // The shop windows go into the same tree, because founding a guild without enough diamonds
    // leads to the shop's prompt.
    BuildShopWindows(ui);
    guild = BuildGuildWindow(ui);
    Step();
  }
  std::string Message() { return guild->messageWindow->text(); }
  size_t Sent(const std::string& path) { return game.server().RequestsTo(path).size(); }
  // The flag is taken by reference and read again at each check, so the wait sees the manager
  // clear it. A copy would keep the value from the time of the call.
  void Wait(const bool& flag) {
    StepUntil([&] { return !flag; });
  }
  engine::GameObject* ui = nullptr;
  GuildManager* guild = nullptr;
};

// Each case starts from its own index, so the order of the cases does not matter. The index stays
// within 0 to 3: one step up from 3 gives 0, one down from 0 gives 3, and text that is not a
// number, or no text, leaves it alone.
TEST_F(GuildTest, TheJoinConditionStepsAndWraps) {
  struct Case {
    int from;
    const char* step;
    int index;
  } cases[] = {{3, "1", 0}, {0, "-1", 3}, {1, "1", 2}, {2, "x", 2}, {2, "", 2}};
  for (const Case& c : cases) {
    guild->conditionIndex = c.from;
    guild->ChangeConditionIndex(c.step);
    EXPECT_EQ(guild->conditionIndex, c.index) << c.from << " " << c.step;
  }
  // The index is set directly and the label is read after a frame, so the label has to follow the
  // index without a call to ChangeConditionIndex.
  guild->conditionIndex = 3;
  Step();
  EXPECT_EQ(guild->conditionNumLabel->text(), "1000");
}

// Guilds 2 and 4 tie at 50 points and still get ranks 1 and 2, so a rank is the place in the
// sorted list and is not shared. The order of the tied pair is left open, as only points and ranks
// are compared.
TEST_F(GuildTest, GuildsAreRankedByPoints83Point5Apart) {
  Info reply;
  for (auto [id, point] : {std::pair{1, 10}, {2, 50}, {3, 30}, {4, 50}})
    reply.guild_list.emplace_back(Guild(id, point));
  // An entry without a guild must be dropped: five entries go in and four rows come out.
  reply.guild_list.emplace_back(std::nullopt);
  guild->GuildListEnd(reply);
  ASSERT_EQ(guild->guildInfoList.size(), 4u);
  // The template's own height is the origin for the rows: row 0 lies on it and row 3 lies 250.5
  // below.
  const float y0 = guild->guildInfo->transform().localPosition().y;
  std::vector<int> points, ranks;
  for (size_t i = 0; i < 4; ++i) {
    const GuildInfo& row = *guild->guildInfoList[i];
    points.push_back(row.point);
    ranks.push_back(row.rank);
    EXPECT_EQ(row.gameObject()->name(), "GuildInfo " + std::to_string(i));
    EXPECT_FLOAT_EQ(row.transform().localPosition().y, y0 - 83.5f * float(i));
  }
  EXPECT_EQ(points, (std::vector<int>{50, 50, 30, 10}));
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(guild->dispState, GuildManager::DispState::GuildInfo);
  // The rows are separate objects made from the template, which must itself be hidden or it would
  // show on top of row 0.
  EXPECT_FALSE(guild->guildInfo->gameObject()->activeSelf());
  // dispState changes within the call, while the panels are checked after a frame has run.
  Step();
  EXPECT_TRUE(guild->guildList->activeSelf());
  EXPECT_FALSE(guild->myGuildList->activeSelf());
  EXPECT_TRUE(guild->mainWindow->IsOpen());

  // An empty list is a failure and leaves the rows.
  guild->GuildListEnd(Info{});
  EXPECT_EQ(Message(), "通信に失敗しました。");
  EXPECT_EQ(guild->guildInfoList.size(), 4u);
}

TEST_F(GuildTest, OnlyAGuildWithoutAJoinConditionCanBeJoined) {
  // The members are sorted by points as well, so M1 with 20 comes before M0 with 5 although it was
  // added second.
  guild->GuildMemberListEnd(Members({5, 20}, 100));
  EXPECT_EQ(guild->needPoint, 100);
  EXPECT_EQ(guild->guildId, 9);
  EXPECT_EQ(guild->guildMemberMemberNumLabel->text(), "2/25");
  EXPECT_EQ(guild->guildMemberInfoList[0]->point, 20);
  EXPECT_EQ(guild->dispState, GuildManager::DispState::GuildMemberInfo);
  guild->GuildInj();
  // A few frames pass before the count is checked, so a request sent by mistake would have time to
  // reach the server.
  Settle(5);
  EXPECT_EQ(Message(), "条件を満たしていません！");
  EXPECT_EQ(Sent("/guild_2/inj"), 0u);

  // A new reply replaces the kept condition: needPoint goes from 100 to 0 and the same call to
  // GuildInj now goes through.
  guild->GuildMemberListEnd(Members({5}, 0));
  guild->GuildInj();
  EXPECT_TRUE(guild->guildInjFlag);
  guild->GuildInj();  // busy: not sent twice
  Wait(guild->guildInjFlag);
  const auto sent = game.server().RequestsTo("/guild_2/inj");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form.front().first, "device_id");
  EXPECT_EQ(Form(sent[0], "guild_id"), "9");
  // No such guild on the server: the failure text.
  EXPECT_EQ(Message(), "通信に失敗しました。");
}

// The own meter shows mine / (mine + other) and the other meter shows the rest: 300 against 100
// gives 0.75 and 0.25. With no points on either side the division has no answer, and both meters
// stand at one half.
TEST_F(GuildTest, TheMetersShareThePoints) {
  struct Case {
    int mine, other;
    float share;
  } cases[] = {{300, 100, 0.75f}, {0, 0, 0.5f}, {0, 50, 0}};
  for (const Case& c : cases) {
    guild->myGuildTotalPoint = c.mine;
    guild->otherGuildTotalPoint = c.other;
    Step();
    EXPECT_FLOAT_EQ(guild->myGuildMeterSprite->fillAmount, c.share);
    EXPECT_FLOAT_EQ(guild->otherGuildMeterSprite->fillAmount, 1 - c.share);
  }
  // These labels are read after the last case, where the own total is 0: the plus sign stays even
  // for zero, and no member has been loaded.
  EXPECT_EQ(guild->myGuildTotalPointLabel->text(), "+0");
  EXPECT_EQ(guild->myGuildMemberNumLabel->text(), "0/25");
}

TEST_F(GuildTest, TheFoundingPriceShowsItsCurrency) {
  auto* sprite = guild->createPriceSpriteList[0].get();
  auto* label = guild->createPriceLabelList[0].get();
  // With both prices at zero there is nothing to charge, so the icon and the label are both
  // hidden.
  guild->createCheesePriceNum = 0, guild->createCoinPriceNum = 0;
  Step();
  EXPECT_FALSE(sprite->gameObject()->activeSelf());
  EXPECT_FALSE(label->gameObject()->activeSelf());
  guild->createCoinPriceNum = 500;
  Step();
  EXPECT_TRUE(sprite->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), "x500");
  const std::string coin = sprite->spriteName();
  // The coin price is still 500 here, so this shows that a cheese price wins when both are set.
  // The icon must change with the number.
  guild->createCheesePriceNum = 20;
  Step();
  EXPECT_EQ(label->text(), "x20");
  EXPECT_NE(sprite->spriteName(), coin);
}

TEST_F(GuildTest, APrizeWithoutACupTakesTheCupsPlace) {
  PrizeInfo* prize = guild->prizeInfo.get();
  // Each reference gets a fresh child of the prize object, so all the positions below are in the
  // same local space.
  for (auto* s : {&prize->cupSprite, &prize->prize1Sprite, &prize->prize2Sprite})
    *s =
        engine::ui::CreateChild(prize->gameObject(), "S")->AddComponent<engine::ui::SpriteWidget>();
  // The places are set before Start and serve as the resting layout. Without a cup both prizes
  // move left by the 100 between the cup and the first prize: 0 becomes -100 and 80 becomes -20.
  prize->cupSprite->transform().set_localPosition({-100, 0, 0});
  prize->prize1Sprite->transform().set_localPosition({0, 0, 0});
  prize->prize2Sprite->transform().set_localPosition({80, 0, 0});
  prize->cupPlusLabel =
      engine::ui::CreateChild(prize->gameObject(), "Plus")->AddComponent<engine::ui::Label>();
  prize->Start();
  prize->cupId = -1;
  prize->prize1Category = BuyDiamondWindow::Category::Diamond;
  prize->prize2Category = BuyDiamondWindow::Category::Coin;
  prize->prize1Num = 3;
  prize->Update();
  EXPECT_FALSE(prize->cupSprite->gameObject()->activeSelf());
  EXPECT_TRUE(prize->prize1Sprite->gameObject()->activeSelf());
  EXPECT_TRUE(prize->prize2Sprite->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(prize->prize1Sprite->transform().localPosition().x, -100);
  EXPECT_FLOAT_EQ(prize->prize2Sprite->transform().localPosition().x, -20);
  EXPECT_TRUE(prize->cupPlusLabel->gameObject()->activeSelf());

  // The same object gets its cup back, and the prizes must return to 0 and 80. A shift applied to
  // the current place on each Update would fail here.
  prize->cupId = 5;
  prize->Update();
  EXPECT_EQ(prize->cupSprite->spriteName(), "trophy_gold");
  EXPECT_FLOAT_EQ(prize->prize1Sprite->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(prize->prize2Sprite->transform().localPosition().x, 80);
}

// Opening the check dialog needs a name, and the price is tested later, in GuildGen. That is why
// GuildGen is called directly with no diamonds.
TEST_F(GuildTest, FoundingNeedsANameAndThePrice) {
  guild->OpenCheckMessageGen();
  EXPECT_EQ(Message(), "ギルド名を入力してください。");
  guild->guildGenNameInput->set_value("Cats");
  guild->OpenCheckMessageGen();
  EXPECT_EQ(guild->checkMessageWindow->text(), "ギルドを作成しますか。");
  EXPECT_EQ(guild->checkMessageGuildName->text(), "Cats");

  // Short of the founding price: the shop's prompt, nothing sent.
  owner->data.diamondPoint = 0;
  guild->GuildGen("Cats");
  Settle(5);
  EXPECT_EQ(Sent("/guild_2/gen"), 0u);
  EXPECT_FALSE(guild->guildGenFlag);
}

TEST_F(GuildTest, AFoundingIsPaidOnceTheServerConfirmsIt) {
  const int price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::GuildCreate);
  owner->data.diamondPoint = price + 5;
  // Index 1 stands for a condition of 100 points, and the form must carry those points, not the
  // index.
  guild->conditionIndex = 1;
  guild->GuildGen("Cats");
  EXPECT_EQ(owner->data.diamondPoint, price + 5);  // not before the reply
  Wait(guild->guildGenFlag);
  const auto sent = game.server().RequestsTo("/guild_2/gen");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "name"), "Cats");
  EXPECT_EQ(Form(sent[0], "nade_needed"), "100");
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(Message(), "ギルドを作成しました！");
  // The message drives what follows through methods called by name: once it has opened the main
  // window closes, and once it has closed GuildMy runs. Renaming either method means changing its
  // string too.
  ASSERT_EQ(guild->messageWindow->openFinishMethodList.size(), 1u);
  EXPECT_EQ(guild->messageWindow->openFinishMethodList[0].methodName, "CloseMainWindow");
  ASSERT_EQ(guild->messageWindow->closeFinishMethodList.size(), 1u);
  EXPECT_EQ(guild->messageWindow->closeFinishMethodList[0].methodName, "GuildMy");
}

// GuildGen returns before the reply, so the balance can change in between. One diamond short at
// the reply, nothing is deducted, not even a part, yet the guild counts as founded because the
// server has confirmed it.
TEST_F(GuildTest, ABalanceSpentBeforeTheReplyIsNotDrivenBelowZero) {
  const int price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::GuildCreate);
  owner->data.diamondPoint = price;
  guild->GuildGen("Cats");
  owner->data.diamondPoint = price - 1;  // spent while the request runs
  Wait(guild->guildGenFlag);
  EXPECT_EQ(owner->data.diamondPoint, price - 1);
  EXPECT_EQ(Message(), "ギルドを作成しました！");
  EXPECT_EQ(Sent("/guild_2/gen"), 1u);
}

TEST_F(GuildTest, TheNamingDialogFoundsTheGuild) {
  owner->data.diamondPoint = 100;
  auto* naming = ui->GetComponentInChildren<NameInputWindow>(true);
  ASSERT_NE(naming, nullptr);
  ASSERT_TRUE(naming->guildNameFlag);
  naming->inputName->set_value("Dogs");
  naming->SaveUserName();
  // If the dialog had started no request the flag would already be down and this wait would prove
  // nothing; the count of requests below is the real check.
  Wait(guild->guildGenFlag);
  const auto sent = game.server().RequestsTo("/guild_2/gen");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "name"), "Dogs");
}

// Outside a battle both rows sit 50 higher than the plain spacing. In a battle the first row stays
// at the template's height and the second drops a further 50, to y0 - 133.5.
TEST_F(GuildTest, TheOwnGuildsRowsMove) {
  GuildMemberInfo* base = guild->myGuildMemberInfo.get();
  const float y0 = base->transform().localPosition().y;
  guild->battleFlag = false;
  guild->GuildMyEnd(Members({1, 2}), std::nullopt);
  EXPECT_EQ(guild->dispState, GuildManager::DispState::MyGuild);
  ASSERT_EQ(guild->myGuildMemberInfoList.size(), 2u);
  EXPECT_EQ(guild->myGuildMemberInfoList[1]->gameObject()->name(), "MyGuildMemberInfo 1");
  EXPECT_FLOAT_EQ(guild->myGuildMemberInfoList[0]->transform().localPosition().y, y0 + 50);
  EXPECT_FLOAT_EQ(guild->myGuildMemberInfoList[1]->transform().localPosition().y, y0 - 83.5f + 50);
  EXPECT_EQ(guild->myGuildName, "G9");
  EXPECT_EQ(guild->myGuildMemberNum, 2);

  // The rows are placed from the template again, so the offsets of the first reply must not add to
  // those of the second.
  guild->battleFlag = true;
  guild->GuildMyEnd(Members({1, 2}), std::nullopt);
  EXPECT_FLOAT_EQ(guild->myGuildMemberInfoList[0]->transform().localPosition().y, y0);
  EXPECT_FLOAT_EQ(guild->myGuildMemberInfoList[1]->transform().localPosition().y, y0 - 83.5f - 50);

  // No reply: a failure.
  guild->GuildMyEnd(std::nullopt, std::nullopt);
  EXPECT_EQ(Message(), "通信に失敗しました。");
}

TEST_F(GuildTest, NoGuildAnywhereYetOpensTheFoundingPanel) {
  // A server with no guild at all: the player founds the first one.
  GuildManager::MemberInfo prices;
  prices.ch_needed = 30;
  prices.co_needed = 5000;
  // A reply that has prices but no guild is valid, unlike the missing reply in the test above. The
  // empty list is accepted here too, although GuildListEnd treats one as a failure.
  guild->GuildMyEnd(prices, Info{});
  EXPECT_NE(Message(), "通信に失敗しました。");
  EXPECT_EQ(guild->dispState, GuildManager::DispState::MyGuildGenerate);
  EXPECT_TRUE(guild->choiceGuildInfoList.empty());
  EXPECT_EQ(guild->createCheesePriceNum, 30);
  EXPECT_EQ(guild->createCoinPriceNum, 5000);
}

TEST_F(GuildTest, TheCupTextIsBuiltFromItsKeys) {
  Step();
  // The expected text is put together from the same keys, so the test does not depend on the
  // language in use.
  const auto body = [](const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  };
  EXPECT_EQ(guild->cupTimeLabel->text(), body("142")
                                             .append(":1")
                                             .append(body("143"))
                                             .append("2")
                                             .append(body("254"))
                                             .append("3")
                                             .append(body("269"))
                                             .append("4")
                                             .append(body("144")));
  EXPECT_EQ(guild->cupNameLabel->text(), body("135"));
  // A cup or rank outside the known range gives empty text instead of a wrong name; ranks start at
  // 1.
  EXPECT_EQ(GuildManager::CupName(6), "");
  EXPECT_EQ(GuildRankText(0), "");
  EXPECT_EQ(GuildRankText(2), std::string("2").append(body("145")));
}

TEST_F(GuildTest, AMembersVisitGoesThroughTheOlderHouseVisit) {
  guild->GuildMemberListEnd(Members({5, 20}));
  // Sorting puts M1 first, and M1 has user id 2, which is the id expected in the request at the
  // end.
  GuildMemberInfo* row = guild->guildMemberInfoList[0].get();
  EXPECT_EQ(row->name, "M1");
  row->Visit();  // no visit manager: nothing
  Settle(3);
  EXPECT_TRUE(game.server().RequestsTo("/friend/loadUserOuchiInfo").empty());
  row->visitManager = engine::ui::CreateChild(ui, "VisitManager")->AddComponent<VisitManager>();
  row->Visit();
  // The friend's name is there as soon as Visit returns, while the request has to be waited for.
  EXPECT_EQ(VisitManager::FriendName(), "M1");
  StepUntil([&] { return !game.server().RequestsTo("/friend/loadUserOuchiInfo").empty(); });
  EXPECT_EQ(Form(game.server().RequestsTo("/friend/loadUserOuchiInfo")[0], "ouchi_user_id"), "2");
}

}  // namespace
