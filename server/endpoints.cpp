/*
 * Maps request paths to the handlers that answer them, in one table fixed at compile time. A row
 * holds the path, the form field that carries the device's id, what the handler expects of the
 * account, the handler and a note; four rows also ask for Serializable isolation. FindEndpoint
 * turns a path into its row or null, and Endpoints hands out the whole table. Both give views of
 * the same constant array, so nothing has to be set up first. A check during the build keeps two
 * rows from sharing a path.
 */
#include "server/endpoints.h"

#include "server/handlers.h"

namespace server {

namespace {

using Id = Endpoint::Id;
using State = Endpoint::State;
using namespace handlers;

// clang-format off
constexpr Endpoint kEndpoints[] = {
    {"/user/updateUserStatus", "device_id", Id::Registers, &UpdateUserStatus, State::Answered, "account registration and status upload"},
    {"/history/insertUserLogin", "device_id", Id::Optional, &KeepLog, State::Answered, "login log"},
    {"/history/insertUserAction", "device_id", Id::Optional, &KeepLog, State::Answered, "action log"},
    {"/history/insertUserAction2", "device_id", Id::Optional, &KeepLog, State::Answered, "pet-got log"},
    {"/history/insertUserAction2_2", "device_id", Id::Optional, &KeepLog, State::Answered, "stage clear and game over log"},
    {"/history/insertUserAction_2", "device_id", Id::Optional, &KeepLog, State::Answered, "test play, album and editor log"},
    {"/user/loadAdStatus", "device_id", Id::Optional, &LoadAdStatus, State::Answered, "ad switches (none set)"},
    {"/user/loadAdStatusById", "", Id::None, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/loadIncentiveFlgResource", "device_id", Id::Optional, &LoadIncentiveFlgResource, State::Answered, "notices"},
    {"/user/checkUtil", "device_id", Id::Optional, &CheckUtil, State::Answered, "the first login of a day, for the login bonus"},
    {"/history/insertUserItems", "device_id", Id::Optional, &KeepLog, State::Answered, "item and currency log"},
    {"/user/requestPresentList", "device_id", Id::Required, &RequestPresentList, State::Answered, "present box list"},
    {"/user/requestPresentHistory", "device_id", Id::Required, &RequestPresentHistory, State::Answered, "present box history"},
    {"/user/requestPresentItem", "device_id", Id::Required, &RequestPresentItem, State::Answered, "receiving a present"},
    {"/user/loadUserStatusJoin", "device_id", Id::Optional, &LoadUserStatusJoin, State::Answered, "status download"},
    {"/user/updateJoinStatus", "device_id", Id::Required, &UpdateJoinStatus, State::Answered, "joined upload"},
    {"/device/loadChangeCode", "device_id", Id::Required, &LoadChangeCode, State::Answered, "change code", Isolation::Serializable},
    {"/device/executeDeviceChange", "device_id", Id::Required, &ExecuteDeviceChange, State::Answered, "device change", Isolation::Serializable},
    {"/user/loadProductInfo", "device_id", Id::Optional, &LoadProductInfo, State::Answered, "start-up settings rows and the six coin packs"},
    {"/referrer/loadAdReferrerType", "device_id", Id::Optional, &LoadAdReferrerType, State::Answered, "referrer types (none set)"},
    {"/battle/updateUserScore2", "device_id", Id::Required, &UpdateUserScore2, State::Answered, "star score per world"},
    {"/battle/loadUserRank2", "device_id", Id::Optional, &LoadUserRank2, State::Answered, "star ranking of a world (house level: none uploaded)"},
    {"/user/loadGaccaList", "device_id", Id::Optional, &LoadGaccaList, State::Answered, "both prize wheels (wheels 1 and 2)"},
    {"/user/loadMstSale2", "device_id", Id::Optional, &LoadMstSale2, State::Answered, "the timed sales and the player's registration time"},
    {"/Post/CheckPost", "deviceId", Id::Required, &CheckPost, State::Answered, "received foods and letters waiting"},
    {"/Post/CheckRequest", "deviceId", Id::Required, &CheckRequest, State::Answered, "foods received for the own requests"},
    {"/Post/CheckLetter", "deviceId", Id::Required, &CheckLetter, State::Answered, "thank-you letters"},
    {"/Post/InsertRequest", "deviceId", Id::Required, &InsertRequest, State::Answered, "item request"},
    {"/Post/GetRequestList", "deviceId", Id::Required, &GetRequestList, State::Answered, "requests of others"},
    {"/Post/ExecuteRequest", "deviceId", Id::Required, &ExecuteRequest, State::Answered, "answering a request", Isolation::Serializable},
    {"/User/SetIconId", "deviceId", Id::Required, &SetIconId, State::Answered, "profile icon pet"},
    {"/User/SetComment", "deviceId", Id::Required, &SetComment, State::Answered, "profile comment"},
    {"/Friend/OpenFriend", "deviceId", Id::Required, &OpenFriend, State::Answered, "friend points and new visitors"},
    {"/Friend/GetFriendList", "deviceId", Id::Required, &GetFriendList, State::Answered, "friend list"},
    {"/Friend/AddFriend", "deviceId", Id::Required, &AddFriend, State::Answered, "adding (mutual) and removing friends"},
    {"/Friend/GetRecommendedFriend", "deviceId", Id::Required, &GetRecommendedFriend, State::Answered, "recommended players"},
    {"/Friend/SearchFriend", "deviceId", Id::Required, &SearchFriend, State::Answered, "players by name"},
    {"/Friend/LoadMstFriendShop", "deviceId", Id::Required, &LoadMstFriendShop, State::Answered, "friend shop"},
    {"/Friend/BuyFriendShop", "deviceId", Id::Required, &BuyFriendShop, State::Answered, "friend shop purchase with friend points"},
    {"/Friend/VisitFriend", "deviceId", Id::Required, &VisitFriend, State::Answered, "visit notice"},
    {"/Friend/StrokeAnimal", "deviceId", Id::Required, &StrokeAnimal, State::Answered, "strokes given on a visit"},
    {"/Friend/CheckVisitedUser", "deviceId", Id::Required, &CheckVisitedUser, State::Answered, "visitors and the points they gave"},
    {"/Friend/GetCityData", "deviceId", Id::Required, &GetCityData, State::Answered, "the visited town from its last uploads"},
    {"/Friend/GetVisitedHistory", "deviceId", Id::Required, &GetVisitedHistory, State::Answered, "towns visited"},
    {"/Friend/GetVoteData", "deviceId", Id::Required, &GetVoteData, State::Answered, "votes of the own floors"},
    {"/Friend/VoteFloor", "deviceId", Id::Required, &VoteFloor, State::Answered, "voting for a friend's floor"},
    {"/Friend/ResetVoteFloor", "deviceId", Id::Required, &ResetVoteFloor, State::Answered, "clearing the votes"},
    {"/Friend/SendStamp", "", Id::None, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/Friend/GetStampData", "deviceId", Id::Required, &GetStampData, State::Answered, "received stamps"},
    {"/Friend/GetVisitor", "deviceId", Id::Required, &GetVisitor, State::Answered, "the visiting pet of an urgent order or the restaurant's guest: another player's, friends first, with its player's name"},
    {"/Friend/FinishVisitor", "deviceId", Id::Required, &FinishVisitor, State::Answered, "an urgent order given"},
    {"/Friend/FinishRestaurantOrder", "deviceId", Id::Required, &FinishVisitor, State::Answered, "a friend's pet served as a restaurant guest: the next guest is another friend's"},
    {"/News/GetNews", "deviceId", Id::Optional, &GetNews, State::Answered, "news"},
    {"/News/SetRead", "deviceId", Id::Required, &SetRead, State::Answered, "news read mark"},
    {"/ExhibitionSale/GetExhibitionSale", "deviceId", Id::Optional, &GetExhibitionSale, State::Answered, "the market's catalogue of decoration sets"},
    {"/ExhibitionSale/InsertHistoryExhibitionSale", "deviceId", Id::Optional, &KeepLog, State::Answered, "market history log"},
    {"/Showroom/GetShowroomData", "deviceId", Id::Required, &GetShowroomData, State::Answered, "one floor of each other player's last town upload"},
    {"/Babyroom/StartNewBaby", "deviceId", Id::Required, &StartNewBaby, State::Answered, "a new baby in the nursery"},
    {"/Babyroom/FinishBabyCare", "deviceId", Id::Required, &FinishBabyCare, State::Answered, "the end of a baby's care"},
    {"/User/SendCrashLog", "deviceId", Id::Optional, &KeepLog, State::Answered, "crash report"},
    {"/Friend/GetStampShop", "deviceId", Id::Required, &GetStampShop, State::Answered, "stamp catalogue and shop"},
    {"/Friend/BuyStampShop", "deviceId", Id::Required, &BuyStampShop, State::Answered, "stamp shop purchase"},
    {"/Friend/SendStamp2", "deviceId", Id::Required, &SendStamp2, State::Answered, "sending a stamp"},
    {"/ad/loadAdTable", "", Id::None, &LoadAdTable, State::Answered, "ad spot table (the TV rows 30 and 31)"},
    {"/battle/insertUserScore", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle/loadDateTime", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle/loadRankingList", "device_id", Id::Optional, &LoadRankingList, State::Answered, "Normal-world stars by country and period"},
    {"/battle/loadStarRankingList", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/updateFurnitureStatus", "device_id", Id::Required, &UpdateFurnitureStatus, State::Answered, "the town's records taken into the last joined upload"},
    {"/user/updateUserDecoration", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/friend/updateUserOuchiInfo", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/friend/loadUserOuchiInfo", "device_id", Id::Required, &LoadUserOuchiInfo, State::Answered, "older house visit"},
    {"/friend/loadOuchiUserList", "device_id", Id::Required, &LoadOuchiUserList, State::Answered, "older house visit list"},
    {"/battle/LoadCurrentEvent", "device_id", Id::Optional, &LoadCurrentEvent, State::Answered, "the normal event: the operator's event and the best so far"},
    {"/battle/LoadEventRewards", "device_id", Id::Optional, &LoadEventRewards, State::Answered, "the normal event's rewards"},
    {"/battle/LoadEventUserRank", "device_id", Id::Optional, &LoadEventUserRank, State::Answered, "normal event ranking (also the map event's leaderboard)"},
    {"/battle/insertEventUserScore", "device_id", Id::Required, &InsertEventUserScore, State::Answered, "normal event score or map progress: the best of the current event"},
    {"/battle_w/loadEventInfo", "device_id", Id::Optional, &WLoadEventInfo, State::Answered, "the weekly event and the best so far"},
    {"/battle_w/loadEventRewards", "device_id", Id::Optional, &WLoadEventRewards, State::Answered, "the weekly event's rewards"},
    {"/battle_w/loadEventUserRank", "device_id", Id::Optional, &WLoadEventUserRank, State::Answered, "weekly event ranking, this week or last week"},
    {"/battle_w/insertUserScore", "device_id", Id::Required, &WInsertUserScore, State::Answered, "weekly event score: the best of the current event"},
    {"/battle_w/loadDateTime", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle/loadBadgeRankingList", "device_id", Id::Optional, &LoadBadgeRankingList, State::Answered, "badge leaderboard (badges are not kept: empty)"},
    {"/battle_3/loadEventInfo", "device_id", Id::Optional, &BLoadEventInfo, State::Answered, "the battle event, the best so far and a rival; begins a battle"},
    {"/battle_3/loadEventRewards", "device_id", Id::Optional, &BLoadEventRewards, State::Answered, "the battle event's rewards"},
    {"/battle_3/loadEventUserRank", "device_id", Id::Optional, &BLoadEventUserRank, State::Answered, "battle event ranking by wins, this week or last week"},
    {"/battle_3/insertUserScore", "device_id", Id::Required, &BInsertUserScore, State::Answered, "battle event result: its score and win added, once per battle begun"},
    {"/battle/loadNadeEsaRank", "device_id", Id::Optional, &LoadNadeEsaRank, State::Answered, "strokes or meals of the last status uploads"},
    {"/facebook/insertFacebook", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/facebook/updateFacebookUser", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/getFBInvitedFriendIdList", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/insertUserFBInvitation", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/updateDeviceTokenStatus", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/getAdId", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/loadWheelGameList", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/updateUserCollection", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/updateDressStatus", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/submitInviteCode", "device_id", Id::Required, &SubmitInviteCode, State::Answered, "invitation code"},
    {"/user/loadInviteRewardList", "device_id", Id::Optional, &LoadInviteRewardList, State::Answered, "invitation rewards and the invitations counted"},
    {"/battle_r/loadEventInfo", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle_r/loadEventRewards", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle_r/loadEventUserRank", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/battle_r/insertUserScore", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/user/losdPostingStageList", "device_id", Id::Optional, &LosdPostingStageList, State::Answered, "user-made stage list"},
    {"/user/insertPostingStage", "device_id", Id::Required, &InsertPostingStage, State::Answered, "posting a user-made stage"},
    {"/user/updatePostingStage", "device_id", Id::Required, &UpdatePostingStage, State::Answered, "playing and liking a user-made stage"},
    {"/guild_2/my", "device_id", Id::Required, &GuildMy, State::Answered, "the player's guild, or the guilds to choose and the founding price (second client)"},
    {"/guild_2/league", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/guild_2/top", "device_id", Id::Required, &GuildTop, State::Answered, "guild list by points (second client)"},
    {"/guild_2/guild", "device_id", Id::Required, &GuildGuild, State::Answered, "a guild and its members (second client)"},
    {"/guild_2/list", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/guild_2/mlist", "device_id", Id::Optional, &EmptySuccess, State::Empty, "empty: nothing in the game sends it"},
    {"/guild_2/pic", "device_id", Id::Required, &GuildPic, State::Answered, "guilds by name (second client)"},
    {"/guild_2/gen", "device_id", Id::Required, &GuildGen, State::Answered, "founding a guild (second client)"},
    {"/guild_2/inj", "device_id", Id::Required, &GuildInj, State::Answered, "joining a guild (second client)"},
    {"/guild_2/wtd", "device_id", Id::Required, &GuildWtd, State::Answered, "leaving the own guild (second client)"},
    {"/guild_2/ing", "device_id", Id::Required, &GuildIng, State::Answered, "nothing changes (second client)"},
    {"/guild_2/rank", "device_id", Id::Required, &GuildRank, State::Answered, "guild ranking (second client)"},
    {"/guild_2/del", "device_id", Id::Required, &GuildDel, State::Answered, "dissolving the own guild (second client)"},
    {"/guild_2/evInfo", "device_id", Id::Optional, &GuildEvInfo, State::Answered, "the guild event, the best so far and a rival"},
    {"/guild_2/loadEventRewards", "device_id", Id::Optional, &GuildLoadEventRewards, State::Answered, "the guild event's rewards"},
    {"/guild_2/loadEventUserRank", "device_id", Id::Optional, &GuildLoadEventUserRank, State::Answered, "guild event ranking by points, this week or last week"},
    {"/guild_2/sendScore", "device_id", Id::Required, &GuildSendScore, State::Answered, "guild event result: its points added"},
    {"/Purchase/GetMstProduct", "deviceId", Id::Optional, &GetMstProduct, State::Answered, "the six diamond packs and the server's time"},
    {"/Takeover/SetTakeoverId", "generateId", Id::Required, &SetTakeoverId, State::Answered, "linking a platform user id"},
    {"/Takeover/GetUserFromTakeoverId", "", Id::None, &GetUserFromTakeoverId, State::Answered, "the account of a link"},
    {"/Takeover/ChangeGenerateId", "generateId", Id::Required, &ChangeGenerateId, State::Answered, "taking over a linked account", Isolation::Serializable},
};
// clang-format on

consteval bool PathsAreDistinct() {
  // Compares every row with every other one. The address test skips the case where a and b are the
  // same row, which would otherwise match itself and fail any table. With a second
  // "/user/checkUtil" row added, a reaches the first, b reaches the second, their paths are equal
  // and the result is false. Each pair is met twice, once from either side, which costs nothing at
  // run time because a consteval function runs only in the compiler.
  for (const Endpoint& a : kEndpoints)
    for (const Endpoint& b : kEndpoints)
      if (&a != &b && a.path == b.path) return false;
  // Reached only when no pair matched. It speaks for the paths alone: a handler may stand behind
  // several rows, as KeepLog does for the logs and FinishVisitor for both an urgent order and a
  // restaurant guest. Near twins pass as well, since "/history/insertUserAction2",
  // "/history/insertUserAction2_2" and "/history/insertUserAction_2" are three different texts,
  // and so are two paths that differ only in the case of a letter.
  return true;
}
// FindEndpoint stops at the first match, so without this check a repeated path would compile and
// its later handler would simply never be called. To change how a path is answered, edit its row;
// a second row for it stops the build here. The check needs the table to stay constexpr, so
// whatever a row holds must be known to the compiler: a handler's address or a literal will do, a
// value read at start-up will not.
static_assert(PathsAreDistinct(), "a path would reach only the first of two rows");

}  // namespace

// The whole table in its written order, for code that has to go through all rows and not look up
// one. When changing a row, keep its Id in step with its handler: UpdateJoinStatus, LoadChangeCode
// and ExecuteDeviceChange use call.account without testing it and are Required, while CheckUtil,
// LoadMstSale2 and LoadUserStatusJoin test it first and can be Optional. UpdateUserStatus is the
// only row that Registers, as it makes the missing account itself. The rows with Id::None name no
// id field.
std::span<const Endpoint> Endpoints() {
  // The array turns into a span that carries its own length, so a row added to the table is
  // included with no change here. Nothing is copied: the span points into an array that lives as
  // long as the program, and a caller may keep it or a pointer to one of its rows without owning
  // or freeing anything. The elements are const, so rows cannot be altered through it, and threads
  // can read them together without a lock.
  return kEndpoints;
}

// Finds a row by its exact text, case included, with nothing trimmed or normalised.
// "/user/checkUtil" is found, while "/User/checkUtil", "/user/checkUtil/" and
// "/user/checkUtil?x=1" are not, so the path has to come without its query. Case matters in this
// table, which has paths under both "/user/" and "/User/" and under both "/friend/" and
// "/Friend/". The argument is only read during the call; the result points into the table and
// stays valid after the caller's string is gone.
const Endpoint* FindEndpoint(std::string_view path) {
  // The loop variable must stay a reference: its address is returned, and with a copy that would
  // be the address of a local gone after the return. The scan goes from the top, so
  // "/user/updateUserStatus" is met at the first comparison and "/Takeover/ChangeGenerateId" at
  // the last. As the paths are distinct, at most one row can match, and the order of the rows
  // changes only the number of comparisons, never the result.
  for (const Endpoint& e : kEndpoints)
    if (e.path == path) return &e;
  // Null means that the path has no row, and a caller must test for it before reading the result.
  // That differs from a path that is known but has no real answer: "/guild_2/league" gives a row
  // marked State::Empty with EmptySuccess as its handler, while "/guild_2/leagues" ends here. An
  // empty path ends here too, since no row has one. There is no default row, so what an unknown
  // path is answered with is left to the caller.
  return nullptr;
}

}  // namespace server
