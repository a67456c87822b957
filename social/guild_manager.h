/*
 * Holds everything the guild window knows: references to its widgets, the last replies, the
 * figures drawn from them and the choices made so far. BuildGuildWindow fills most of the scene
 * references, and buttons then reach the request methods by their text names. A request has a busy
 * flag of its own, and its outcome comes back through the matching End method where one is
 * declared. The nested data structs describe the replies by pairing text keys with fields, apart
 * from the row classes that put the same figures on screen.
 */
#pragma once
// GuildManager: the guild window. It lists the guilds the server ranks,
// finds guilds by name, shows a guild's members, joins a guild whose join
// condition is 0, founds a guild (paying the founding price once the
// server has confirmed it) and shows the player's own guild against its
// rival. Every request goes through the second client, one busy flag each.
//
//   guild->GuildPic("Cats");        // a search
//   guild->GuildGen("My guild");    // the naming dialog sends "GuildGen"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "net/form_value.h"
#include "platform/members.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"

class GuildInfo;
class GuildMemberInfo;
class PrizeInfo;

class GuildManager : public engine::Behaviour {
 public:
  // Values 0 to 4 follow the order of the five panel references guildList to leagueList. None is
  // -1, outside that range, and Max is the number of real panels, so a new panel goes before Max
  // and moves it up by one.
  enum class DispState {
    None = -1,
    GuildInfo = 0,
    GuildMemberInfo = 1,
    MyGuildGenerate = 2,
    MyGuild = 3,
    LeagueList = 4,
    Max = 5
  };
  // Counts from 1, not 0, to match the range CupName and CupSpriteName accept. A list filled in
  // cup order therefore holds cup n at index n - 1.
  enum class CupType { Wood = 1, Iron = 2, Copper = 3, Silver = 4, Gold = 5 };

  // One guild as a reply describes it. Members() pairs a text key with a field, so a field added
  // here is not part of that description until it has an entry there too.
  struct GuildInfoData {
    int id = 0, rank = 0, level = 0;
    std::string name;
    int point = 0, exp = 0, master = 0, members = 0, nadeNeeded = 0;
    std::string insertDatetime;
    static constexpr auto Members() {
      using G = GuildInfoData;
      return platform::MemberList(
          platform::Member("id", &G::id), platform::Member("rank", &G::rank),
          platform::Member("level", &G::level), platform::Member("name", &G::name),
          platform::Member("point", &G::point), platform::Member("exp", &G::exp),
          platform::Member("master", &G::master), platform::Member("members", &G::members),
          platform::Member("nadeNeeded", &G::nadeNeeded),
          platform::Member("insertDatetime", &G::insertDatetime));
    }
  };
  struct Info {
    // The entries are optional, so a list that is not empty can still hold empty places. Test an
    // entry before reading it, and don't take the list's size for the number of guilds.
    std::vector<std::optional<GuildInfoData>> guild_list;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("guild_list", &Info::guild_list));
    }
  };
  // A guild with its members and the standing against its rival. Inside this struct the name
  // GuildMemberInfo means the nested data struct; elsewhere in GuildManager it means the row class
  // declared above.
  struct MemberInfo {
    struct GuildMemberInfo {
      int userId = 0;
      std::string userName;
      int catId = 0, bedId = 0, ikusei = 0, cPoint = 0, tPoint = 0;
      static constexpr auto Members() {
        using M = GuildMemberInfo;
        return platform::MemberList(
            platform::Member("userId", &M::userId), platform::Member("userName", &M::userName),
            platform::Member("catId", &M::catId), platform::Member("bedId", &M::bedId),
            platform::Member("ikusei", &M::ikusei), platform::Member("cPoint", &M::cPoint),
            platform::Member("tPoint", &M::tPoint));
      }
    };
    // Spelled with a capital L, unlike guild_list in Info. The key in Members() carries the same
    // spelling, so a rename of the field must leave the key text alone.
    std::vector<std::optional<GuildMemberInfo>> guild_user_List;
    // Optional apart from the member list: a reply may carry members and no guild, so check it
    // before reading its name or points.
    std::optional<GuildInfoData> guild;
    int bt_reward = 0, current_point = 0;
    std::string rival_name;
    int rival_point = 0, ch_needed = 0, co_needed = 0;
    static constexpr auto Members() {
      using M = MemberInfo;
      return platform::MemberList(platform::Member("guild_user_List", &M::guild_user_List),
                                  platform::Member("guild", &M::guild),
                                  platform::Member("bt_reward", &M::bt_reward),
                                  platform::Member("current_point", &M::current_point),
                                  platform::Member("rival_name", &M::rival_name),
                                  platform::Member("rival_point", &M::rival_point),
                                  platform::Member("ch_needed", &M::ch_needed),
                                  platform::Member("co_needed", &M::co_needed));
    }
  };

  static constexpr int MaxMember = 25;
  static constexpr float InfoDistanceY = 83.5f;
  static constexpr float MemberInfoDistanceY = 83.5f;
  static constexpr float DescriptionObjDiffY = 105.0f;
  static constexpr float myGuilddrageAreaObjDiffY = 96.5f;
  static constexpr float MyGuildDisplacePosY = 50.0f;
  // conditionIndex selects from this list, so the valid indexes are 0 to 3 and index 2 means 500.
  // The starting index 0 gives condition 0.
  static constexpr int ConditionList[] = {0, 100, 500, 1000};

  // The cup's name (text keys 135 to 139) and picture; empty outside 1 to 5.
  static std::string CupName(int cupId);
  // Static, so the scene and PrizeInfo can ask without a window. PrizeInfo::Update takes an empty
  // result as "no cup" and moves the prizes into the free place, so the empty result outside 1 to
  // 5 must stay.
  static std::string CupSpriteName(int cupId);

  // ---- scene data
  bool battleFlag = false;
  // Three separate windows: the main one carries the panels, the second a plain text, and the
  // third a question with the guild's name and an OK button that calls GuildGen.
  engine::Ref<MessageWindow> mainWindow, messageWindow, checkMessageWindow;
  engine::Ref<engine::ui::Label> checkMessageGuildName;
  engine::Ref<engine::ui::TextInput> guildNameInput, guildGenNameInput;
  // Declared in the order of DispState 0 to 4. The scene creates all five switched off.
  engine::Ref<engine::GameObject> guildList, guildMemberList, myGuildGenerate, myGuildList,
      leagueList;
  // guildInfo is a template row that the scene leaves inactive; the rows built from replies are
  // kept in the lists further down. choiceGuildInfo sits in the founding panel.
  engine::Ref<GuildInfo> guildInfo, choiceGuildInfo;
  engine::Ref<GuildMemberInfo> guildMemberInfo, myGuildMemberInfo, leagueMemberInfo;
  engine::Ref<PrizeInfo> prizeInfo;
  engine::Ref<engine::ui::Label> guildMemberGuildNameLabel, guildMemberPointLabel,
      guildMemberMemberNumLabel, guildMemberNeedLabel;
  std::vector<engine::Ref<engine::ui::Label>> myGuildNameLabelList;
  engine::Ref<engine::ui::Label> otherGuildNameLabel, myGuildTotalPointLabel,
      otherGuildTotalPointLabel;
  engine::Ref<engine::ui::SpriteWidget> myGuildMeterSprite, otherGuildMeterSprite, prizeSprite;
  engine::Ref<engine::ui::Label> prizeNumLabel;
  // Sprite and label at the same index belong to one price. The scene adds one of each, so index 0
  // is the pair to use, and a further price needs an entry in both lists.
  std::vector<engine::Ref<engine::ui::SpriteWidget>> createPriceSpriteList;
  std::vector<engine::Ref<engine::ui::Label>> createPriceLabelList;
  engine::Ref<engine::ui::Label> myGuildPointLabel, myGuildMemberNumLabel;
  // Filled in cup order from cup 1, so the frame of cupId 3 is at index 2. Subtract 1 before
  // indexing.
  std::vector<engine::Ref<engine::ui::SpriteWidget>> cupFrameList;
  engine::Ref<engine::ui::Label> cupNameLabel, cupTimeLabel, conditionNumLabel;
  engine::Ref<engine::GameObject> vsObject, topPlayerObject, otherPlayerObject, descriptionObject,
      myGuildDragAreaObject;
  engine::Ref<engine::ui::Panel> myGuildDragPanel;
  engine::Ref<engine::GameObject> diamondShopButton;
  engine::Ref<BuyDiamondButton> myGuildCreateButton;
  engine::Color cupSelectColor = engine::Color::white();

  // ---- working state
  DispState dispState = DispState::None;
  int needPoint = 0;
  int guildId = -1;
  // Each stays empty until a reply is stored in it, which keeps "nothing held yet" apart from a
  // reply with an empty list.
  std::optional<Info> info, picInfo, choiceInfo;
  std::optional<MemberInfo> memberInfo;
  std::vector<engine::Ref<GuildInfo>> guildInfoList, choiceGuildInfoList;
  std::vector<engine::Ref<GuildMemberInfo>> guildMemberInfoList, myGuildMemberInfoList,
      leagueMemberInfoList;
  std::vector<engine::Ref<PrizeInfo>> prizeInfooList;
  std::string myGuildName, otherGuildName;
  int myGuildTotalPoint = 0, otherGuildTotalPoint = 0, myGuildPoint = 0, myGuildMemberNum = 0;
  int createCheesePriceNum = 0, createCoinPriceNum = 0;
  int cupId = 1;
  BuyDiamondWindow::Category prizeCategory = BuyDiamondWindow::Category::None;
  int prizeItemId = -1, prizeNum = 0;
  int conditionIndex = 0;
  // One flag for each of the ten request names, so one request under way need not block another.
  // PlainRequest receives its flag as a pointer to member, which lets one body serve several
  // requests.
  bool guildListFlag = false, guildPickFlag = false, guildMemberListFlag = false,
       guildGenFlag = false, guildInjFlag = false, guildMyFlag = false, guildDelFlag = false,
       guildWtdFlag = false, guildIngFlag = false, guildRankFlag = false;
  std::vector<engine::Ref<engine::GameObject>> dispObject;
  engine::Vector3 descriptionDefaultPos{}, myGuilddrageAreaDefaultPos{}, pos{};

  // ---- requests
  void GuildList();
  void GuildPic();
  void GuildPic(const std::string& name);
  // The id travels as text; the rows convert theirs with std::to_string. Inside the body the
  // parameter hides the guildId field, so reaching the field takes this->guildId.
  void GuildMemberList(const std::string& guildId);
  void GuildGen();
  void GuildGen(const std::string& name);
  void GuildInj();
  void GuildInj(const std::string& guildId);
  void GuildMy();
  void GuildDel();
  void GuildWtd();
  void GuildIng(const std::string& offId);
  void GuildRank();

  // ---- window entries
  void OpenCheckMessageGen();
  // The text is a step, not an index: the two arrow buttons send "-1" and "1". From index 1, where
  // the condition is 100, "1" leads to 500 and "-1" to 0.
  void ChangeConditionIndex(const std::string& numString);
  void OpenMainWindow();
  void CloseMainWindow();
  void OpenMessageWindow(const std::string& text);
  void OpenCheckMessageWindow(const std::string& text);
  // The join condition chosen now (0 for an index out of range).
  int Condition() const;

  // ---- replies (none: the request failed or did not read)
  void GuildListEnd(const std::optional<Info>& reply);
  void GuildPicEnd(const std::optional<Info>& reply);
  void GuildMemberListEnd(const std::optional<MemberInfo>& reply);
  void GuildGenEnd(bool ok);
  void GuildInjEnd(bool ok);
  // Takes two replies, and either can be empty without the other, so each needs its own check.
  void GuildMyEnd(const std::optional<MemberInfo>& members, const std::optional<Info>& guilds);

  void Start() override;
  void Update() override;
  // The scene names its button targets as text, such as "GuildMy" or "ChangeConditionIndex". A
  // renamed method needs its table entry and those texts kept in step.
  const engine::MethodTable* GetMethods() const override;

 private:
  // The button entries: a text argument, or none for the window's own field.
  void GuildPicEntry(const engine::Value& name);
  // One text name serves two callers: the naming dialog supplies the guild's name, while the check
  // window's OK button sends no argument. The Value parameter lets one entry take both.
  void GuildGenEntry(const engine::Value& name);
  void GuildInjEntry(const engine::Value& id);
  void PlainRequest(bool GuildManager::*flag, const std::string& url,
                    std::vector<net::FormValue> pairs, const char* operation);
  // Rows of guilds from a reply; false when it holds none.
  bool BuildGuildRows(const Info& reply, GuildInfo* base, std::vector<engine::Ref<GuildInfo>>& rows,
                      DispState panel);
  // Rows of members; false when the reply holds none.
  bool BuildMemberRows(const MemberInfo& reply, GuildMemberInfo* base, const std::string& name,
                       std::vector<engine::Ref<GuildMemberInfo>>& rows);
  void ChainToMyGuild(const std::string& text);
  void Fail(const char* operation);
  void UpdateOwnGuild();
  void UpdatePrices();
};
