#pragma once
// Server addresses: one getter per endpoint, and the hosts. Each call builds
// its text anew, so a changed setting or SDK level shows at once.
//
// Endpoints on the API host answer the full address. The older families
// (events, some leaderboards, guilds, invitations, user-made stages, old house
// visits) are paths alone; the setting "net.path_only_base" (empty by default) is
// put in front of them, so with no base those requests fail.

#include <string>
#include <string_view>

class URL {
 public:
  // Setting keys and their defaults.
  static constexpr const char* kApiHostKey = "net.api_host";
  static constexpr const char* kFileHostKey = "net.file_host";
  static constexpr const char* kPathOnlyBaseKey = "net.path_only_base";
  static constexpr const char* kDefaultApiHost = "api.pelorin.jp";
  static constexpr const char* kDefaultFileHost = "files.pelorin.jp";

  // Hosts.
  static std::string AWSMain();
  static std::string FileServer();
  static std::string AssetBundle() { return FileServer() + "AssetBundles/Android/"; }
  static std::string StoreURL() { return "market://details?id=com.tarnwick.pelorin"; }
  static std::string Purchase(std::string_view action) {
    return Api("/Purchase/") + std::string(action);
  }
  static std::string Takeover(std::string_view action) {
    return Api("/Takeover/") + std::string(action);
  }

  // Endpoints on the API host.
  static std::string UpdateUserStatus() { return Api("/user/updateUserStatus"); }
  static std::string InsertUserLogin() { return Api("/history/insertUserLogin"); }
  static std::string InsertUserAction() { return Api("/history/insertUserAction"); }
  static std::string InsertUserAction2() { return Api("/history/insertUserAction2"); }
  static std::string InsertUserAction2_2() { return Api("/history/insertUserAction2_2"); }
  static std::string InsertUserAction_2() { return Api("/history/insertUserAction_2"); }
  static std::string LoadAdStatus() { return Api("/user/loadAdStatus"); }
  static std::string LoadAdStatusById() { return Api("/user/loadAdStatusById"); }
  static std::string LoadIncentiveFlgResource() { return Api("/user/loadIncentiveFlgResource"); }
  static std::string UtilFlags() { return Api("/user/checkUtil"); }
  static std::string InsertUserItems() { return Api("/history/insertUserItems"); }
  static std::string RequestPresentList() { return Api("/user/requestPresentList"); }
  static std::string RequestPresentHistory() { return Api("/user/requestPresentHistory"); }
  static std::string RequestPresentItem() { return Api("/user/requestPresentItem"); }
  static std::string LoadUserStatusJoin() { return Api("/user/loadUserStatusJoin"); }
  static std::string UpdateJoinStatus() { return Api("/user/updateJoinStatus"); }
  static std::string DeviceLoadChangeCode() { return Api("/device/loadChangeCode"); }
  static std::string DeviceExecuteDeviceChange() { return Api("/device/executeDeviceChange"); }
  static std::string LoadProductInfo() { return Api("/user/loadProductInfo"); }
  static std::string LoadAdReferrerType() { return Api("/referrer/loadAdReferrerType"); }
  static std::string UpdateUserScore2() { return Api("/battle/updateUserScore2"); }
  static std::string LoadUserRank2() { return Api("/battle/loadUserRank2"); }
  static std::string LoadGaccaList() { return Api("/user/loadGaccaList"); }
  static std::string LoadMstSale() { return Api("/user/loadMstSale2"); }
  static std::string CheckPost() { return Api("/Post/CheckPost"); }
  static std::string CheckRequest() { return Api("/Post/CheckRequest"); }
  static std::string CheckLetter() { return Api("/Post/CheckLetter"); }
  static std::string InsertRequest() { return Api("/Post/InsertRequest"); }
  static std::string GetRequestList() { return Api("/Post/GetRequestList"); }
  static std::string ExecuteRequest() { return Api("/Post/ExecuteRequest"); }
  static std::string SetIconId() { return Api("/User/SetIconId"); }
  static std::string SetComment() { return Api("/User/SetComment"); }
  static std::string OpenFriend() { return Api("/Friend/OpenFriend"); }
  static std::string GetFriendList() { return Api("/Friend/GetFriendList"); }
  static std::string AddFriend() { return Api("/Friend/AddFriend"); }
  static std::string GetRecommendedFriend() { return Api("/Friend/GetRecommendedFriend"); }
  static std::string SearchFriend() { return Api("/Friend/SearchFriend"); }
  static std::string LoadMstFriendShop() { return Api("/Friend/LoadMstFriendShop"); }
  static std::string BuyFriendShop() { return Api("/Friend/BuyFriendShop"); }
  static std::string VisitFriend() { return Api("/Friend/VisitFriend"); }
  static std::string StrokeAnimal() { return Api("/Friend/StrokeAnimal"); }
  static std::string CheckVisitedUser() { return Api("/Friend/CheckVisitedUser"); }
  static std::string FGetCityData() { return Api("/Friend/GetCityData"); }
  static std::string GetVisitedHistory() { return Api("/Friend/GetVisitedHistory"); }
  static std::string GetVoteData() { return Api("/Friend/GetVoteData"); }
  static std::string VoteFloor() { return Api("/Friend/VoteFloor"); }
  static std::string ResetVoteFloor() { return Api("/Friend/ResetVoteFloor"); }
  static std::string SendStamp() { return Api("/Friend/SendStamp"); }
  static std::string GetStampData() { return Api("/Friend/GetStampData"); }
  static std::string GetVisitor() { return Api("/Friend/GetVisitor"); }
  static std::string FinishVisitor() { return Api("/Friend/FinishVisitor"); }
  static std::string FinishRestaurantOrder() { return Api("/Friend/FinishRestaurantOrder"); }
  static std::string GetNews() { return Api("/News/GetNews"); }
  static std::string SetRead() { return Api("/News/SetRead"); }
  static std::string GetExhibitionSale() { return Api("/ExhibitionSale/GetExhibitionSale"); }
  static std::string InsertHistoryExhibitionSale() {
    return Api("/ExhibitionSale/InsertHistoryExhibitionSale");
  }
  static std::string GetShowroomData() { return Api("/Showroom/GetShowroomData"); }
  static std::string StartNewBaby() { return Api("/Babyroom/StartNewBaby"); }
  static std::string FinishBabyCare() { return Api("/Babyroom/FinishBabyCare"); }
  static std::string SendCrashLog() { return Api("/User/SendCrashLog"); }
  static std::string GetStampShop() { return Api("/Friend/GetStampShop"); }
  static std::string BuyStampShop() { return Api("/Friend/BuyStampShop"); }
  static std::string SendStamp2() { return Api("/Friend/SendStamp2"); }
  static std::string LoadAdTable() { return Api("/ad/loadAdTable"); }

  // Endpoints given by path alone.
  static std::string InsertUserScore() { return PathOnly("/battle/insertUserScore"); }
  static std::string LoadDateTime() { return PathOnly("/battle/loadDateTime"); }
  static std::string LoadRankingList() { return PathOnly("/battle/loadRankingList"); }
  static std::string LoadStarRankingList() { return PathOnly("/battle/loadStarRankingList"); }
  static std::string UpdateFurnitureStatus() { return PathOnly("/user/updateFurnitureStatus"); }
  static std::string UpdateDecorationStatus() { return PathOnly("/user/updateUserDecoration"); }
  static std::string UpdateUserOuchiInfo() { return PathOnly("/friend/updateUserOuchiInfo"); }
  static std::string LoadUserOuchiInfo() { return PathOnly("/friend/loadUserOuchiInfo"); }
  static std::string LoadOuchiUserList() { return PathOnly("/friend/loadOuchiUserList"); }
  static std::string LoadCurrentEvent() { return PathOnly("/battle/LoadCurrentEvent"); }
  static std::string LoadEventRewards() { return PathOnly("/battle/LoadEventRewards"); }
  static std::string LoadEventUserRank() { return PathOnly("/battle/LoadEventUserRank"); }
  static std::string InsertEventUserScore() { return PathOnly("/battle/insertEventUserScore"); }
  static std::string WLoadEventInfo() { return PathOnly("/battle_w/loadEventInfo"); }
  static std::string WLoadEventRewards() { return PathOnly("/battle_w/loadEventRewards"); }
  static std::string WLoadEventUserRank() { return PathOnly("/battle_w/loadEventUserRank"); }
  static std::string WInsertUserScore() { return PathOnly("/battle_w/insertUserScore"); }
  static std::string WLoadDateTime() { return PathOnly("/battle_w/loadDateTime"); }
  static std::string LoadBadgeRankingList() { return PathOnly("/battle/loadBadgeRankingList"); }
  static std::string BLoadEventInfo() { return PathOnly("/battle_3/loadEventInfo"); }
  static std::string BLoadEventRewards() { return PathOnly("/battle_3/loadEventRewards"); }
  static std::string BLoadEventUserRank() { return PathOnly("/battle_3/loadEventUserRank"); }
  static std::string BInsertUserScore() { return PathOnly("/battle_3/insertUserScore"); }
  static std::string LoadNadeEsaRank() { return PathOnly("/battle/loadNadeEsaRank"); }
  static std::string InsertFacebook() { return PathOnly("/facebook/insertFacebook"); }
  static std::string UpdateFacebookUser() { return PathOnly("/facebook/updateFacebookUser"); }
  static std::string GetFBAlreadyInvitedIds() { return PathOnly("/user/getFBInvitedFriendIdList"); }
  static std::string InsertFBInvitation() { return PathOnly("/user/insertUserFBInvitation"); }
  static std::string InsertDeviceToken() { return PathOnly("/user/updateDeviceTokenStatus"); }
  static std::string GetAdId() { return PathOnly("/user/getAdId"); }
  static std::string LoadWheelGameList() { return PathOnly("/user/loadWheelGameList"); }
  static std::string UpdateUserCollection() { return PathOnly("/user/updateUserCollection"); }
  static std::string UpdateDressStatus() { return PathOnly("/user/updateDressStatus"); }
  static std::string SubmitInviteCode() { return PathOnly("/user/submitInviteCode"); }
  static std::string LoadInviteRewardList() { return PathOnly("/user/loadInviteRewardList"); }
  static std::string LoadCurrentRace() { return PathOnly("/battle_r/loadEventInfo"); }
  static std::string LoadRaceRewards() { return PathOnly("/battle_r/loadEventRewards"); }
  static std::string LoadRaceUserRank() { return PathOnly("/battle_r/loadEventUserRank"); }
  static std::string InsertRaceUserScore() { return PathOnly("/battle_r/insertUserScore"); }
  static std::string LosdPostingStageList() { return PathOnly("/user/losdPostingStageList"); }
  static std::string InsertPostingStage() { return PathOnly("/user/insertPostingStage"); }
  static std::string UpdatePostingStage() { return PathOnly("/user/updatePostingStage"); }
  static std::string GuildMy() { return PathOnly("/guild_2/my"); }
  static std::string GuildLeague() { return PathOnly("/guild_2/league"); }
  static std::string GuildTop() { return PathOnly("/guild_2/top"); }
  static std::string GuildGuild() { return PathOnly("/guild_2/guild"); }
  static std::string GuildList() { return PathOnly("/guild_2/list"); }
  static std::string GuildMList() { return PathOnly("/guild_2/mlist"); }
  static std::string GuildPic() { return PathOnly("/guild_2/pic"); }
  static std::string GuildGen() { return PathOnly("/guild_2/gen"); }
  static std::string GuildDel() { return PathOnly("/guild_2/del"); }
  static std::string GuildInj() { return PathOnly("/guild_2/inj"); }
  static std::string GuildWtd() { return PathOnly("/guild_2/wtd"); }
  static std::string GuildIng() { return PathOnly("/guild_2/ing"); }
  static std::string GuildRank() { return PathOnly("/guild_2/rank"); }
  static std::string GuildEvInfo() { return PathOnly("/guild_2/evInfo"); }
  static std::string GuildLoadEventRewards() { return PathOnly("/guild_2/loadEventRewards"); }
  static std::string GuildLoadEventUserRank() { return PathOnly("/guild_2/loadEventUserRank"); }
  static std::string GuildSendScore() { return PathOnly("/guild_2/sendScore"); }

 private:
  static std::string Scheme();
  static std::string Api(std::string_view path);
  static std::string PathOnly(std::string_view path);
};
