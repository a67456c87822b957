// Two players at one game server, their records in turn: A founds a guild,
// B finds it by name and joins it, and both load it as their own; B enters
// A's registered id as an invite code and A's invitations count it.

#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "shop/shop_scenes.h"
#include "social/guild_manager.h"
#include "social/guild_rows.h"
#include "social/guild_scene.h"
#include "social/invite_manager.h"
#include "social/invite_scene.h"
#include "social/path_only_fixture.h"

namespace {

class TwoPlayersGuildTest : public PathOnlyTest {
 protected:
  GuildManager* Window() {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    BuildShopWindows(ui);
    GuildManager* g = BuildGuildWindow(ui);
    Step();
    return g;
  }
  void Wait(const bool& flag) {
    StepUntil([&] { return !flag; });
  }
  std::vector<std::string> MemberNames(const GuildManager& g) {
    std::vector<std::string> names;
    for (const auto& row : g.myGuildMemberInfoList) names.push_back(row->name);
    return names;
  }
};

TEST_F(TwoPlayersGuildTest, BFindsAndJoinsAsGuild) {
  const std::string a = Global::deviceId;  // "Me"
  const std::string b = Register("Bea");

  // A has no guild yet, and the server none at all: the founding panel
  // opens with no guild to join, not a failure.
  GuildManager* g = Window();
  g->GuildMy();
  Wait(g->guildMyFlag);
  EXPECT_NE(g->messageWindow->text(), "通信に失敗しました。");
  EXPECT_EQ(g->dispState, GuildManager::DispState::MyGuildGenerate);
  EXPECT_TRUE(g->choiceGuildInfoList.empty());
  EXPECT_TRUE(g->mainWindow->openFlag());

  // A founds "Cat Club" at condition 0 and loads it as his own.
  owner->data.diamondPoint = 50;
  g->guildGenNameInput->set_value("Cat Club");
  g->GuildGen();
  Wait(g->guildGenFlag);
  EXPECT_EQ(g->messageWindow->text(), "ギルドを作成しました！");
  g->GuildMy();
  Wait(g->guildMyFlag);
  EXPECT_EQ(g->dispState, GuildManager::DispState::MyGuild);
  EXPECT_EQ(g->myGuildName, "Cat Club");
  EXPECT_EQ(MemberNames(*g), (std::vector<std::string>{"Me"}));

  // B searches by name and sees A's guild.
  Global::deviceId = b;
  g = Window();
  g->GuildMy();
  Wait(g->guildMyFlag);
  EXPECT_EQ(g->dispState, GuildManager::DispState::MyGuildGenerate);
  ASSERT_EQ(g->choiceGuildInfoList.size(), 1u);
  EXPECT_GT(g->createCheesePriceNum + g->createCoinPriceNum, 0);
  g->guildNameInput->set_value("Cat");
  g->GuildPic();
  Wait(g->guildPickFlag);
  ASSERT_EQ(g->guildInfoList.size(), 1u);
  GuildInfo* row = g->guildInfoList[0].get();
  EXPECT_EQ(row->name, "Cat Club");
  EXPECT_EQ(row->members, 1);
  EXPECT_EQ(row->nadeNeeded, 0);

  // Its members, then the join; the success chains into the own guild.
  row->GuildMList();
  Wait(g->guildMemberListFlag);
  EXPECT_EQ(g->guildMemberGuildNameLabel->text(), "Cat Club");
  g->GuildInj();
  Wait(g->guildInjFlag);
  EXPECT_EQ(g->messageWindow->text(), "ギルドに加入しました！");
  Settle(40);  // the message has opened (and closed the guild window)
  g->messageWindow->Close();
  StepUntil([&] { return g->guildMyFlag; });
  Wait(g->guildMyFlag);
  EXPECT_EQ(g->dispState, GuildManager::DispState::MyGuild);
  EXPECT_EQ(g->myGuildName, "Cat Club");
  EXPECT_EQ(g->myGuildMemberNum, 2);

  // A sees both.
  Global::deviceId = a;
  g = Window();
  g->GuildMy();
  Wait(g->guildMyFlag);
  EXPECT_EQ(g->myGuildName, "Cat Club");
  auto names = MemberNames(*g);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Me"}));

  // A search that matches nothing.
  g->GuildPic("Dogs");
  Wait(g->guildPickFlag);
  EXPECT_EQ(g->messageWindow->text(), "条件に合うギルドが\n見つかりませんでした");
}

TEST_F(TwoPlayersGuildTest, BEntersAsRegisteredIdAndAsListCountsIt) {
  const std::string a = Global::deviceId;
  const std::string aCode = game.AccountOf(a)->resistered_id;
  const std::string b = Register("Bea");
  const auto load = [&](const std::string& device) {
    Global::deviceId = device;
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    InviteManager* invite = BuildInviteWindow(ui);
    StepUntil([&] { return invite->loadRewardList.has_value(); });
    return invite;
  };
  EXPECT_EQ(load(a)->loadRewardList->invite_num, 0);

  InviteManager* invite = load(b);
  invite->SubmitInviteCode(aCode);
  StepUntil([&] { return !invite->access; });
  EXPECT_TRUE(owner->data.inviteCodeFlag);
  EXPECT_EQ(invite->errorLabel->text(),
            LocalizationCustom::Get("262", LocalizationCustom::LocalizeType::Normal));
  // A second entry is refused by the server.
  owner->data.inviteCodeFlag = false;
  invite->SubmitInviteCode(aCode);
  StepUntil([&] { return !invite->access; });
  EXPECT_EQ(invite->errorLabel->text(),
            LocalizationCustom::Get("260", LocalizationCustom::LocalizeType::Normal));

  EXPECT_EQ(load(a)->loadRewardList->invite_num, 1);
  EXPECT_EQ(load(b)->loadRewardList->invite_num, 0);
}

}  // namespace
