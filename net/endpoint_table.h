/*
 * Holds the server's endpoints as one compile-time array and lets code pick a row by its getter's
 * name. The rows are constants with static storage, so a lookup costs nothing at run time and the
 * reference it returns stays valid for the whole program. A check over the array runs in every
 * source file that includes this header, and the lookup relies on it, because it stops at the
 * first row that matches. A wrong name or a doubled row therefore ends the build instead of
 * sending a request to the wrong place.
 */
#pragma once
// The endpoint table: for each URL getter its path, whether it sits on the API
// host or is a path alone, the request client its callers use and the form
// key under which they send the device id ("" when none is sent).

#include <string_view>

namespace net {

// A plain aggregate that the rows fill by position, so the order of the fields is part of the
// table's format. Swapping host and client in a row fails to compile, as they are separate scoped
// enums, but swapping property with path, or idKey with calledBy, compiles without a word because
// these are all string views. A new field belongs at the end: rows that don't name it then get its
// default, while a field put in the middle shifts the values of every row.
struct Endpoint {
  // Scoped, so a value has to be written with its enum's name. The namespace around the rows has
  // short aliases for this enum and the next, which keeps the rows readable; only the array is
  // brought out into net, and the aliases stay behind.
  enum class Host { Api, PathOnly };
  // Path-only rows name the client their callers would use, also those without
  // a caller; None marks the API-host endpoints that nothing calls.
  enum class Client { None, Main, Second };

  // The lookup key, compared exactly and with regard to case. Close names are separate rows:
  // InsertUserAction, InsertUserAction2, InsertUserAction2_2 and InsertUserAction_2 each have
  // their own path. Like the other text fields it views a string literal, so it owns nothing and
  // can't dangle. A row built from a temporary string would break that.
  std::string_view property;  // the URL getter
  // Starts with a slash and carries no scheme or host, in rows of both host kinds. It can't be
  // derived from the getter's name: LoadMstSale goes to /user/loadMstSale2, FGetCityData to
  // /Friend/GetCityData and LoadCurrentRace to /battle_r/loadEventInfo. Letter case varies too, as
  // in /user/checkUtil beside /User/SetIconId, so a path must be kept exactly as written. Nothing
  // here checks that two rows have different paths.
  std::string_view path;
  // Tells a user of the row whether path belongs on the API host or is all there is. The rows keep
  // the two kinds apart, Api first and PathOnly after them, but the lookup doesn't depend on that
  // order.
  Host host;
  // A value other than None doesn't prove that the endpoint is in use: LoadDateTime names Main and
  // still has no caller. Nor does the client settle the form key. GetNews goes through Main with
  // "deviceId", while GuildMy goes through Second with "device_id", so both fields have to be read
  // from the row.
  Client client;
  // The spelling has to match the row, as both "device_id" and "deviceId" occur. In the present
  // rows that send an id, "deviceId" goes with paths whose first part is capitalised, such as
  // /News/GetNews, and "device_id" with lower-case ones, such as /user/loadAdStatus. An empty key
  // doesn't mean an unused endpoint: LoadAdTable has one and is called through Second.
  std::string_view idKey;
  // A note for readers, which neither the check nor the lookup below looks at. The text "no
  // caller" is only a convention, so it has to be updated by hand when a call is added or removed,
  // together with client if that was None.
  std::string_view calledBy;
};

namespace endpoint_rows {
using Host = Endpoint::Host;
using Client = Endpoint::Client;
// clang-format off
inline constexpr Endpoint kEndpoints[] = {
    {"UpdateUserStatus", "/user/updateUserStatus", Host::Api, Client::Main, "device_id", "status backup"},
    {"InsertUserLogin", "/history/insertUserLogin", Host::Api, Client::Main, "device_id", "login log (app shell)"},
    {"InsertUserAction", "/history/insertUserAction", Host::Api, Client::Main, "device_id", "action log (coins from stage ads, pet sale, video rewards, visits, shares, play lock)"},
    {"InsertUserAction2", "/history/insertUserAction2", Host::Api, Client::Main, "device_id", "action log of a new pet (player record)"},
    {"InsertUserAction2_2", "/history/insertUserAction2_2", Host::Api, Client::Main, "device_id", "action log of stage clear and game over"},
    {"InsertUserAction_2", "/history/insertUserAction_2", Host::Api, Client::Main, "device_id", "action log of failed test plays, album, obstacles, stage editor"},
    {"LoadAdStatus", "/user/loadAdStatus", Host::Api, Client::Main, "device_id", "advertisement settings at start-up"},
    {"LoadAdStatusById", "/user/loadAdStatusById", Host::Api, Client::None, "", "no caller"},
    {"LoadIncentiveFlgResource", "/user/loadIncentiveFlgResource", Host::Api, Client::Main, "device_id", "server notices (app shell)"},
    {"UtilFlags", "/user/checkUtil", Host::Api, Client::Main, "device_id", "login bonus"},
    {"InsertUserItems", "/history/insertUserItems", Host::Api, Client::Main, "device_id", "item and currency log (stage boosters, continue, shops)"},
    {"RequestPresentList", "/user/requestPresentList", Host::Api, Client::Main, "device_id", "present box list"},
    {"RequestPresentHistory", "/user/requestPresentHistory", Host::Api, Client::Main, "device_id", "present box history"},
    {"RequestPresentItem", "/user/requestPresentItem", Host::Api, Client::Main, "device_id", "receiving a present"},
    {"LoadUserStatusJoin", "/user/loadUserStatusJoin", Host::Api, Client::Main, "device_id", "status restore"},
    {"UpdateJoinStatus", "/user/updateJoinStatus", Host::Api, Client::Main, "device_id", "upload of pets, furniture and town items (app shell)"},
    {"DeviceLoadChangeCode", "/device/loadChangeCode", Host::Api, Client::Main, "device_id", "device change code"},
    {"DeviceExecuteDeviceChange", "/device/executeDeviceChange", Host::Api, Client::Main, "device_id", "device change"},
    {"LoadProductInfo", "/user/loadProductInfo", Host::Api, Client::Main, "device_id", "start-up server settings (diamond shop)"},
    {"LoadAdReferrerType", "/referrer/loadAdReferrerType", Host::Api, Client::Main, "device_id", "install referrer type (app shell)"},
    {"UpdateUserScore2", "/battle/updateUserScore2", Host::Api, Client::Main, "device_id", "star leaderboard score"},
    {"LoadUserRank2", "/battle/loadUserRank2", Host::Api, Client::Main, "device_id", "star, hard-stage and house-level leaderboards"},
    {"LoadGaccaList", "/user/loadGaccaList", Host::Api, Client::Main, "device_id", "both prize wheels"},
    {"LoadMstSale", "/user/loadMstSale2", Host::Api, Client::Main, "device_id", "timed sales"},
    {"CheckPost", "/Post/CheckPost", Host::Api, Client::Second, "deviceId", "post office"},
    {"CheckRequest", "/Post/CheckRequest", Host::Api, Client::Second, "deviceId", "post office"},
    {"CheckLetter", "/Post/CheckLetter", Host::Api, Client::Second, "deviceId", "thank-you letters"},
    {"InsertRequest", "/Post/InsertRequest", Host::Api, Client::Second, "deviceId", "item request"},
    {"GetRequestList", "/Post/GetRequestList", Host::Api, Client::Second, "deviceId", "requests of others"},
    {"ExecuteRequest", "/Post/ExecuteRequest", Host::Api, Client::Second, "deviceId", "answering a request"},
    {"SetIconId", "/User/SetIconId", Host::Api, Client::Second, "deviceId", "profile icon"},
    {"SetComment", "/User/SetComment", Host::Api, Client::Second, "deviceId", "profile comment"},
    {"OpenFriend", "/Friend/OpenFriend", Host::Api, Client::Second, "deviceId", "friends window"},
    {"GetFriendList", "/Friend/GetFriendList", Host::Api, Client::Second, "deviceId", "friend list"},
    {"AddFriend", "/Friend/AddFriend", Host::Api, Client::Second, "deviceId", "adding and removing friends"},
    {"GetRecommendedFriend", "/Friend/GetRecommendedFriend", Host::Api, Client::Second, "deviceId", "recommended friends"},
    {"SearchFriend", "/Friend/SearchFriend", Host::Api, Client::Second, "deviceId", "friend search"},
    {"LoadMstFriendShop", "/Friend/LoadMstFriendShop", Host::Api, Client::Second, "deviceId", "friend shop"},
    {"BuyFriendShop", "/Friend/BuyFriendShop", Host::Api, Client::Second, "deviceId", "friend shop purchase with friend points"},
    {"VisitFriend", "/Friend/VisitFriend", Host::Api, Client::Second, "deviceId", "visiting a friend's town"},
    {"StrokeAnimal", "/Friend/StrokeAnimal", Host::Api, Client::Second, "deviceId", "stroking a friend's pet"},
    {"CheckVisitedUser", "/Friend/CheckVisitedUser", Host::Api, Client::Second, "deviceId", "visitors' letters"},
    {"FGetCityData", "/Friend/GetCityData", Host::Api, Client::Second, "deviceId", "visiting from the post office"},
    {"GetVisitedHistory", "/Friend/GetVisitedHistory", Host::Api, Client::Second, "deviceId", "visit history"},
    {"GetVoteData", "/Friend/GetVoteData", Host::Api, Client::Second, "deviceId", "popularity votes"},
    {"VoteFloor", "/Friend/VoteFloor", Host::Api, Client::Second, "deviceId", "voting for a friend's floor"},
    {"ResetVoteFloor", "/Friend/ResetVoteFloor", Host::Api, Client::Second, "deviceId", "clearing the votes"},
    {"SendStamp", "/Friend/SendStamp", Host::Api, Client::None, "", "no caller"},
    {"GetStampData", "/Friend/GetStampData", Host::Api, Client::Second, "deviceId", "received stamps"},
    {"GetVisitor", "/Friend/GetVisitor", Host::Api, Client::Main, "deviceId", "restaurant guests from friends, emergency orders"},
    {"FinishVisitor", "/Friend/FinishVisitor", Host::Api, Client::Main, "deviceId", "emergency orders"},
    {"FinishRestaurantOrder", "/Friend/FinishRestaurantOrder", Host::Api, Client::Main, "deviceId", "restaurant result"},
    {"GetNews", "/News/GetNews", Host::Api, Client::Main, "deviceId", "news window"},
    {"SetRead", "/News/SetRead", Host::Api, Client::Main, "deviceId", "news read mark"},
    {"GetExhibitionSale", "/ExhibitionSale/GetExhibitionSale", Host::Api, Client::Second, "deviceId", "market of furniture sets"},
    {"InsertHistoryExhibitionSale", "/ExhibitionSale/InsertHistoryExhibitionSale", Host::Api, Client::Second, "deviceId", "market history log"},
    {"GetShowroomData", "/Showroom/GetShowroomData", Host::Api, Client::Second, "deviceId", "showroom"},
    {"StartNewBaby", "/Babyroom/StartNewBaby", Host::Api, Client::Second, "deviceId", "nursery"},
    {"FinishBabyCare", "/Babyroom/FinishBabyCare", Host::Api, Client::Second, "deviceId", "nursery"},
    {"SendCrashLog", "/User/SendCrashLog", Host::Api, Client::Main, "deviceId", "crash report at start-up"},
    {"GetStampShop", "/Friend/GetStampShop", Host::Api, Client::Second, "deviceId", "stamp shop and stamp sending"},
    {"BuyStampShop", "/Friend/BuyStampShop", Host::Api, Client::Second, "deviceId", "stamp shop"},
    {"SendStamp2", "/Friend/SendStamp2", Host::Api, Client::Second, "deviceId", "sending a stamp"},
    {"LoadAdTable", "/ad/loadAdTable", Host::Api, Client::Second, "", "ad spot table"},
    {"InsertUserScore", "/battle/insertUserScore", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadDateTime", "/battle/loadDateTime", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadRankingList", "/battle/loadRankingList", Host::PathOnly, Client::Main, "device_id", "leaderboard list"},
    {"LoadStarRankingList", "/battle/loadStarRankingList", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"UpdateFurnitureStatus", "/user/updateFurnitureStatus", Host::PathOnly, Client::Main, "device_id", "furniture status upload (its only caller never sends it)"},
    {"UpdateDecorationStatus", "/user/updateUserDecoration", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"UpdateUserOuchiInfo", "/friend/updateUserOuchiInfo", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadUserOuchiInfo", "/friend/loadUserOuchiInfo", Host::PathOnly, Client::Main, "device_id", "older house visit"},
    {"LoadOuchiUserList", "/friend/loadOuchiUserList", Host::PathOnly, Client::Main, "device_id", "older house visit list"},
    {"LoadCurrentEvent", "/battle/LoadCurrentEvent", Host::PathOnly, Client::Main, "device_id", "event ranking"},
    {"LoadEventRewards", "/battle/LoadEventRewards", Host::PathOnly, Client::Main, "device_id", "event ranking"},
    {"LoadEventUserRank", "/battle/LoadEventUserRank", Host::PathOnly, Client::Main, "device_id", "event ranking, leaderboards"},
    {"InsertEventUserScore", "/battle/insertEventUserScore", Host::PathOnly, Client::Main, "device_id", "event ranking"},
    {"WLoadEventInfo", "/battle_w/loadEventInfo", Host::PathOnly, Client::Main, "device_id", "weekly event ranking"},
    {"WLoadEventRewards", "/battle_w/loadEventRewards", Host::PathOnly, Client::Main, "device_id", "weekly event ranking"},
    {"WLoadEventUserRank", "/battle_w/loadEventUserRank", Host::PathOnly, Client::Main, "device_id", "weekly event ranking"},
    {"WInsertUserScore", "/battle_w/insertUserScore", Host::PathOnly, Client::Main, "device_id", "weekly event ranking"},
    {"WLoadDateTime", "/battle_w/loadDateTime", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadBadgeRankingList", "/battle/loadBadgeRankingList", Host::PathOnly, Client::Main, "device_id", "badge leaderboard"},
    {"BLoadEventInfo", "/battle_3/loadEventInfo", Host::PathOnly, Client::Main, "device_id", "battle event ranking"},
    {"BLoadEventRewards", "/battle_3/loadEventRewards", Host::PathOnly, Client::Main, "device_id", "battle event ranking"},
    {"BLoadEventUserRank", "/battle_3/loadEventUserRank", Host::PathOnly, Client::Main, "device_id", "battle event ranking"},
    {"BInsertUserScore", "/battle_3/insertUserScore", Host::PathOnly, Client::Main, "device_id", "battle event ranking"},
    {"LoadNadeEsaRank", "/battle/loadNadeEsaRank", Host::PathOnly, Client::Main, "device_id", "stroke leaderboard"},
    {"InsertFacebook", "/facebook/insertFacebook", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"UpdateFacebookUser", "/facebook/updateFacebookUser", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"GetFBAlreadyInvitedIds", "/user/getFBInvitedFriendIdList", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"InsertFBInvitation", "/user/insertUserFBInvitation", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"InsertDeviceToken", "/user/updateDeviceTokenStatus", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"GetAdId", "/user/getAdId", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadWheelGameList", "/user/loadWheelGameList", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"UpdateUserCollection", "/user/updateUserCollection", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"UpdateDressStatus", "/user/updateDressStatus", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"SubmitInviteCode", "/user/submitInviteCode", Host::PathOnly, Client::Main, "device_id", "invitation code"},
    {"LoadInviteRewardList", "/user/loadInviteRewardList", Host::PathOnly, Client::Main, "device_id", "invitation rewards"},
    {"LoadCurrentRace", "/battle_r/loadEventInfo", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadRaceRewards", "/battle_r/loadEventRewards", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LoadRaceUserRank", "/battle_r/loadEventUserRank", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"InsertRaceUserScore", "/battle_r/insertUserScore", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"LosdPostingStageList", "/user/losdPostingStageList", Host::PathOnly, Client::Main, "device_id", "user-made stage list"},
    {"InsertPostingStage", "/user/insertPostingStage", Host::PathOnly, Client::Main, "device_id", "posting a user-made stage"},
    {"UpdatePostingStage", "/user/updatePostingStage", Host::PathOnly, Client::Main, "device_id", "liking a user-made stage"},
    {"GuildMy", "/guild_2/my", Host::PathOnly, Client::Second, "device_id", "the player's guild (second client)"},
    {"GuildLeague", "/guild_2/league", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"GuildTop", "/guild_2/top", Host::PathOnly, Client::Second, "device_id", "guild list (second client)"},
    {"GuildGuild", "/guild_2/guild", Host::PathOnly, Client::Second, "device_id", "guild members (second client)"},
    {"GuildList", "/guild_2/list", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"GuildMList", "/guild_2/mlist", Host::PathOnly, Client::Main, "device_id", "no caller"},
    {"GuildPic", "/guild_2/pic", Host::PathOnly, Client::Second, "device_id", "guild window, by guild name (second client)"},
    {"GuildGen", "/guild_2/gen", Host::PathOnly, Client::Second, "device_id", "a new guild, by name (second client)"},
    {"GuildDel", "/guild_2/del", Host::PathOnly, Client::Second, "device_id", "guild window (second client)"},
    {"GuildInj", "/guild_2/inj", Host::PathOnly, Client::Second, "device_id", "guild window, by guild id (second client)"},
    {"GuildWtd", "/guild_2/wtd", Host::PathOnly, Client::Second, "device_id", "guild window (second client)"},
    {"GuildIng", "/guild_2/ing", Host::PathOnly, Client::Second, "device_id", "guild window, by guild id (second client)"},
    {"GuildRank", "/guild_2/rank", Host::PathOnly, Client::Second, "device_id", "guild ranking (second client)"},
    {"GuildEvInfo", "/guild_2/evInfo", Host::PathOnly, Client::Main, "device_id", "guild event ranking"},
    {"GuildLoadEventRewards", "/guild_2/loadEventRewards", Host::PathOnly, Client::Main, "device_id", "guild event ranking"},
    {"GuildLoadEventUserRank", "/guild_2/loadEventUserRank", Host::PathOnly, Client::Main, "device_id", "guild event ranking"},
    {"GuildSendScore", "/guild_2/sendScore", Host::PathOnly, Client::Main, "device_id", "guild event score"},
};
// clang-format on
}  // namespace endpoint_rows

using endpoint_rows::kEndpoints;

// Compares every row with every other by getter name and gives false at the first pair that
// agrees. Being consteval it can't be called at run time, so the nested loops cost build time
// only. That work grows with the square of the row count, and compilers limit the steps of one
// constant evaluation, which matters if the table becomes very much longer.
consteval bool PropertiesAreDistinct() {
  // The loops go by reference because a row is told from itself by its address. With copies the
  // addresses would always differ, every row would match itself, and the check would fail for any
  // table that isn't empty. Each pair is met twice, once from either side, which does no harm.
  for (const Endpoint& a : kEndpoints)
    for (const Endpoint& b : kEndpoints)
      if (&a != &b && a.property == b.property) return false;
  // Reached only when no two different rows share a name; an empty table would pass as well.
  return true;
}
// Suppose SendStamp2 were renamed to SendStamp. A lookup of that name would stop at the earlier
// SendStamp row, which has client None and no form key, and the later row could no longer be
// reached. This assertion turns such a slip into a build error wherever the header is included.
static_assert(PropertiesAreDistinct(), "a getter would find only the first of two rows");

// The row of a URL getter; an unknown name does not compile.
consteval const Endpoint& EndpointRow(std::string_view property) {
  // Walks the rows in order and returns a reference into the array, not a copy. The loop variable
  // has to stay a reference, since a copy would be gone when the function returns. For example,
  // "GetNews" gives the row with path /News/GetNews and client Main, whereas "getNews" matches
  // nothing and falls through to the throw.
  for (const Endpoint& e : kEndpoints)
    if (e.property == property) return e;
  // Never thrown at run time. A constant evaluation that reaches a throw is ill-formed, so the
  // compiler rejects the call, and many compilers show this line in their message. For the same
  // reason the name passed in has to be a compile-time constant; one read from a file or put
  // together while the program runs can't be looked up here.
  throw "no such endpoint";
}

}  // namespace net
