/*
 * Turns endpoint names, host settings and paths into request addresses. Most getters look up a
 * table row at compile time and pass it to At, which sends the row's path through Api or PathOnly
 * according to its host field. Purchase and Takeover skip the table and go straight to Api, while
 * AssetBundle builds on FileServer. The class keeps no state of its own; the settings are read in
 * url.cpp whenever an address is built.
 */
#pragma once
// Server addresses: one getter per endpoint, and the hosts. Each call builds
// its text anew, so a changed setting shows at once. Hosts are reached by
// https with verification; plain http only for a loopback host (127.0.0.0/8,
// ::1), such as the game server that scripts/play.sh starts.
//
// Paths, clients and device-id keys come from the endpoint table
// (net/endpoint_table.h). Endpoints on the API host answer the full address.
// The older families (events, some leaderboards, guilds, invitations,
// user-made stages, old house visits) are paths alone; the setting
// "net.path_only_base" (empty by default) is put in front of them, so with no
// base those requests fail.

#include <string>
#include <string_view>

#include "net/endpoint_table.h"

// Used through its static members only; there is nothing to construct or set up before the first
// call.
class URL {
  // Being consteval, the lookup has to finish during compilation, so the name must be a constant
  // and no search is left for run time. The reference it returns must therefore point at an object
  // with static storage, which is why At can take it without a copy.
  static consteval const net::Endpoint& Row(std::string_view property) {
    return net::EndpointRow(property);
  }

 public:
  // Setting keys and their defaults.
  static constexpr const char* kApiHostKey = "net.api_host";
  // These key strings are what a setting is looked up by. Changing one means that values stored
  // under the old key are no longer found.
  static constexpr const char* kFileHostKey = "net.file_host";
  // This key has no default constant beside it; url.cpp passes its default directly where the
  // setting is made.
  static constexpr const char* kPathOnlyBaseKey = "net.path_only_base";
  // The defaults carry no scheme because Base adds it. A setting may also hold a port or a path,
  // since Base keeps everything after the host, but it should not end in a slash: the paths joined
  // to it bring their own.
  static constexpr const char* kDefaultApiHost = "api.pelorin.jp";
  static constexpr const char* kDefaultFileHost = "files.pelorin.jp";

  // Hosts.
  static std::string AWSMain();
  // Ends in a slash, so callers append a relative name without a leading one, as AssetBundle does.
  static std::string FileServer();
  // Follows the file host setting through FileServer and keeps the trailing slash, so a bundle
  // name can be appended directly.
  static std::string AssetBundle() { return FileServer() + "AssetBundles/Android/"; }
  // A market: link is opened by the store app on Android, not fetched by a request client, so
  // neither the host settings nor Base apply to it.
  static std::string StoreURL() { return "market://details?id=com.tarnwick.pelorin"; }
  // "GetMstProduct": the diamond shop's catalogue (main client, key "deviceId").
  static std::string Purchase(std::string_view action) {
    // The action is appended as given, without escaping and without a table row, so a misspelt
    // action compiles and shows only when the request is made.
    return Api("/Purchase/") + std::string(action);
  }
  // "GetUserFromTakeoverId", "SetTakeoverId", "ChangeGenerateId".
  static std::string Takeover(std::string_view action) {
    // Built like Purchase: the action becomes the last part of the path and is not checked against
    // the table.
    return Api("/Takeover/") + std::string(action);
  }

  // Endpoints on the API host.
  static std::string UpdateUserStatus() { return At(Row("UpdateUserStatus")); }
  // In these getters the string, not the function name, selects the row. A new endpoint needs its
  // table row first, then a getter that passes the same name.
  static std::string InsertUserLogin() { return At(Row("InsertUserLogin")); }
  // The next four getters have names that differ only in a 2 or an underscore, yet each asks for
  // its own row. Check the whole name when choosing between them.
  static std::string InsertUserAction() { return At(Row("InsertUserAction")); }
  static std::string InsertUserAction2() { return At(Row("InsertUserAction2")); }
  static std::string InsertUserAction2_2() { return At(Row("InsertUserAction2_2")); }
  static std::string InsertUserAction_2() { return At(Row("InsertUserAction_2")); }
  static std::string LoadAdStatus() { return At(Row("LoadAdStatus")); }
  static std::string LoadAdStatusById() { return At(Row("LoadAdStatusById")); }
  static std::string LoadIncentiveFlgResource() { return At(Row("LoadIncentiveFlgResource")); }
  static std::string UtilFlags() { return At(Row("UtilFlags")); }
  static std::string InsertUserItems() { return At(Row("InsertUserItems")); }
  static std::string RequestPresentList() { return At(Row("RequestPresentList")); }
  static std::string RequestPresentHistory() { return At(Row("RequestPresentHistory")); }
  static std::string RequestPresentItem() { return At(Row("RequestPresentItem")); }
  // Service::LoadUserStatusZephyl12 downloads the status from this address; the two names do not
  // match, so search for both when changing either.
  static std::string LoadUserStatusJoin() { return At(Row("LoadUserStatusJoin")); }
  static std::string UpdateJoinStatus() { return At(Row("UpdateJoinStatus")); }
  // Service sends only the device id here; the request that carries the codes goes to
  // DeviceExecuteDeviceChange.
  static std::string DeviceLoadChangeCode() { return At(Row("DeviceLoadChangeCode")); }
  static std::string DeviceExecuteDeviceChange() { return At(Row("DeviceExecuteDeviceChange")); }
  static std::string LoadProductInfo() { return At(Row("LoadProductInfo")); }
  static std::string LoadAdReferrerType() { return At(Row("LoadAdReferrerType")); }
  // Has a row of its own, apart from InsertUserScore in the path-only group below.
  static std::string UpdateUserScore2() { return At(Row("UpdateUserScore2")); }
  static std::string LoadUserRank2() { return At(Row("LoadUserRank2")); }
  static std::string LoadGaccaList() { return At(Row("LoadGaccaList")); }
  static std::string LoadMstSale() { return At(Row("LoadMstSale")); }
  static std::string CheckPost() { return At(Row("CheckPost")); }
  static std::string CheckRequest() { return At(Row("CheckRequest")); }
  static std::string CheckLetter() { return At(Row("CheckLetter")); }
  static std::string InsertRequest() { return At(Row("InsertRequest")); }
  static std::string GetRequestList() { return At(Row("GetRequestList")); }
  static std::string ExecuteRequest() { return At(Row("ExecuteRequest")); }
  static std::string SetIconId() { return At(Row("SetIconId")); }
  static std::string SetComment() { return At(Row("SetComment")); }
  static std::string OpenFriend() { return At(Row("OpenFriend")); }
  static std::string GetFriendList() { return At(Row("GetFriendList")); }
  static std::string AddFriend() { return At(Row("AddFriend")); }
  static std::string GetRecommendedFriend() { return At(Row("GetRecommendedFriend")); }
  static std::string SearchFriend() { return At(Row("SearchFriend")); }
  static std::string LoadMstFriendShop() { return At(Row("LoadMstFriendShop")); }
  static std::string BuyFriendShop() { return At(Row("BuyFriendShop")); }
  static std::string VisitFriend() { return At(Row("VisitFriend")); }
  static std::string StrokeAnimal() { return At(Row("StrokeAnimal")); }
  static std::string CheckVisitedUser() { return At(Row("CheckVisitedUser")); }
  static std::string FGetCityData() { return At(Row("FGetCityData")); }
  static std::string GetVisitedHistory() { return At(Row("GetVisitedHistory")); }
  static std::string GetVoteData() { return At(Row("GetVoteData")); }
  static std::string VoteFloor() { return At(Row("VoteFloor")); }
  static std::string ResetVoteFloor() { return At(Row("ResetVoteFloor")); }
  // SendStamp2 further down is a separate row, so a change to this one does not reach it.
  static std::string SendStamp() { return At(Row("SendStamp")); }
  static std::string GetStampData() { return At(Row("GetStampData")); }
  static std::string GetVisitor() { return At(Row("GetVisitor")); }
  static std::string FinishVisitor() { return At(Row("FinishVisitor")); }
  static std::string FinishRestaurantOrder() { return At(Row("FinishRestaurantOrder")); }
  static std::string GetNews() { return At(Row("GetNews")); }
  static std::string SetRead() { return At(Row("SetRead")); }
  static std::string GetExhibitionSale() { return At(Row("GetExhibitionSale")); }
  // Same pattern as its neighbours, only wrapped for length.
  static std::string InsertHistoryExhibitionSale() {
    return At(Row("InsertHistoryExhibitionSale"));
  }
  static std::string GetShowroomData() { return At(Row("GetShowroomData")); }
  static std::string StartNewBaby() { return At(Row("StartNewBaby")); }
  static std::string FinishBabyCare() { return At(Row("FinishBabyCare")); }
  static std::string SendCrashLog() { return At(Row("SendCrashLog")); }
  static std::string GetStampShop() { return At(Row("GetStampShop")); }
  static std::string BuyStampShop() { return At(Row("BuyStampShop")); }
  static std::string SendStamp2() { return At(Row("SendStamp2")); }
  static std::string LoadAdTable() { return At(Row("LoadAdTable")); }

  // Endpoints given by path alone.
  static std::string InsertUserScore() { return At(Row("InsertUserScore")); }
  // The grouping is for readers only. At goes by the host field of the row, so moving an endpoint
  // to the API host means changing its table row, not moving its getter.
  static std::string LoadDateTime() { return At(Row("LoadDateTime")); }
  static std::string LoadRankingList() { return At(Row("LoadRankingList")); }
  static std::string LoadStarRankingList() { return At(Row("LoadStarRankingList")); }
  static std::string UpdateFurnitureStatus() { return At(Row("UpdateFurnitureStatus")); }
  static std::string UpdateDecorationStatus() { return At(Row("UpdateDecorationStatus")); }
  static std::string UpdateUserOuchiInfo() { return At(Row("UpdateUserOuchiInfo")); }
  static std::string LoadUserOuchiInfo() { return At(Row("LoadUserOuchiInfo")); }
  static std::string LoadOuchiUserList() { return At(Row("LoadOuchiUserList")); }
  static std::string LoadCurrentEvent() { return At(Row("LoadCurrentEvent")); }
  // The event getters come in parallel sets: this name returns with the prefixes W, B and Guild,
  // each with its own row. A change to one set leaves the others as they are.
  static std::string LoadEventRewards() { return At(Row("LoadEventRewards")); }
  static std::string LoadEventUserRank() { return At(Row("LoadEventUserRank")); }
  static std::string InsertEventUserScore() { return At(Row("InsertEventUserScore")); }
  static std::string WLoadEventInfo() { return At(Row("WLoadEventInfo")); }
  static std::string WLoadEventRewards() { return At(Row("WLoadEventRewards")); }
  static std::string WLoadEventUserRank() { return At(Row("WLoadEventUserRank")); }
  static std::string WInsertUserScore() { return At(Row("WInsertUserScore")); }
  // A different row from LoadDateTime above; the prefix is part of the lookup name.
  static std::string WLoadDateTime() { return At(Row("WLoadDateTime")); }
  static std::string LoadBadgeRankingList() { return At(Row("LoadBadgeRankingList")); }
  static std::string BLoadEventInfo() { return At(Row("BLoadEventInfo")); }
  static std::string BLoadEventRewards() { return At(Row("BLoadEventRewards")); }
  static std::string BLoadEventUserRank() { return At(Row("BLoadEventUserRank")); }
  static std::string BInsertUserScore() { return At(Row("BInsertUserScore")); }
  static std::string LoadNadeEsaRank() { return At(Row("LoadNadeEsaRank")); }
  static std::string InsertFacebook() { return At(Row("InsertFacebook")); }
  static std::string UpdateFacebookUser() { return At(Row("UpdateFacebookUser")); }
  static std::string GetFBAlreadyInvitedIds() { return At(Row("GetFBAlreadyInvitedIds")); }
  static std::string InsertFBInvitation() { return At(Row("InsertFBInvitation")); }
  static std::string InsertDeviceToken() { return At(Row("InsertDeviceToken")); }
  static std::string GetAdId() { return At(Row("GetAdId")); }
  static std::string LoadWheelGameList() { return At(Row("LoadWheelGameList")); }
  static std::string UpdateUserCollection() { return At(Row("UpdateUserCollection")); }
  static std::string UpdateDressStatus() { return At(Row("UpdateDressStatus")); }
  static std::string SubmitInviteCode() { return At(Row("SubmitInviteCode")); }
  static std::string LoadInviteRewardList() { return At(Row("LoadInviteRewardList")); }
  static std::string LoadCurrentRace() { return At(Row("LoadCurrentRace")); }
  static std::string LoadRaceRewards() { return At(Row("LoadRaceRewards")); }
  static std::string LoadRaceUserRank() { return At(Row("LoadRaceUserRank")); }
  static std::string InsertRaceUserScore() { return At(Row("InsertRaceUserScore")); }
  // The lookup name is spelled exactly as the getter is. Changing the spelling in the string needs
  // the same change in the table, or the lookup no longer names the same row.
  static std::string LosdPostingStageList() { return At(Row("LosdPostingStageList")); }
  static std::string InsertPostingStage() { return At(Row("InsertPostingStage")); }
  static std::string UpdatePostingStage() { return At(Row("UpdatePostingStage")); }
  static std::string GuildMy() { return At(Row("GuildMy")); }
  static std::string GuildLeague() { return At(Row("GuildLeague")); }
  static std::string GuildTop() { return At(Row("GuildTop")); }
  static std::string GuildGuild() { return At(Row("GuildGuild")); }
  // GuildList and GuildMList differ by one letter and ask for different rows.
  static std::string GuildList() { return At(Row("GuildList")); }
  static std::string GuildMList() { return At(Row("GuildMList")); }
  static std::string GuildPic() { return At(Row("GuildPic")); }
  static std::string GuildGen() { return At(Row("GuildGen")); }
  static std::string GuildDel() { return At(Row("GuildDel")); }
  static std::string GuildInj() { return At(Row("GuildInj")); }
  static std::string GuildWtd() { return At(Row("GuildWtd")); }
  static std::string GuildIng() { return At(Row("GuildIng")); }
  static std::string GuildRank() { return At(Row("GuildRank")); }
  static std::string GuildEvInfo() { return At(Row("GuildEvInfo")); }
  static std::string GuildLoadEventRewards() { return At(Row("GuildLoadEventRewards")); }
  static std::string GuildLoadEventUserRank() { return At(Row("GuildLoadEventUserRank")); }
  // Takes no arguments, like the other table getters: the values of a request travel in its pairs,
  // not in the address.
  static std::string GuildSendScore() { return At(Row("GuildSendScore")); }

  // Whether a host ("127.0.0.1:8080", "[::1]") is this machine's loopback.
  static bool IsLoopbackHost(std::string_view host);

 private:
  // The address with its scheme: http for a loopback host, else https.
  static std::string Base(std::string_view address);
  // Joins host and path with nothing between them, so the path must begin with a slash, as
  // "/Purchase/" does.
  static std::string Api(std::string_view path);
  // With an empty base the path comes back unchanged, without scheme or host; otherwise the base
  // gets its scheme from Base and the path follows it.
  static std::string PathOnly(std::string_view path);
  // The one place where a table row becomes text. It runs at each call, although the row was found
  // at compile time, because the host settings can change while the program runs.
  static std::string At(const net::Endpoint& e) {
    // Any host value other than Api takes the path-only way, so a further value added to the enum
    // would land there until it gets a branch of its own.
    return e.host == net::Endpoint::Host::Api ? Api(e.path) : PathOnly(e.path);
  }
};
