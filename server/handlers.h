#pragma once
// The endpoint handlers, one group per file; the table in endpoints.cpp
// says which path each one answers.

#include "server/endpoints.h"

namespace server::handlers {

// account.cpp
Reply UpdateUserStatus(Call& call);
Reply LoadUserStatusJoin(Call& call);
Reply UpdateJoinStatus(Call& call);
// furniture_status.cpp
Reply UpdateFurnitureStatus(Call& call);
// device_change.cpp
Reply LoadChangeCode(Call& call);
Reply ExecuteDeviceChange(Call& call);
// takeover.cpp
Reply SetTakeoverId(Call& call);
Reply GetUserFromTakeoverId(Call& call);
Reply ChangeGenerateId(Call& call);
// logs.cpp: the form is kept under the path, without the device id.
Reply KeepLog(Call& call);
// notices.cpp
Reply LoadIncentiveFlgResource(Call& call);
Reply GetNews(Call& call);
Reply SetRead(Call& call);
Reply LoadAdStatus(Call& call);
Reply LoadAdReferrerType(Call& call);
// posted_stages.cpp
Reply LosdPostingStageList(Call& call);
Reply InsertPostingStage(Call& call);
Reply UpdatePostingStage(Call& call);
// shop.cpp
Reply LoadProductInfo(Call& call);
Reply GetMstProduct(Call& call);
// daily_loop.cpp
Reply CheckUtil(Call& call);
Reply LoadMstSale2(Call& call);
// "yyyy-MM-dd HH:mm:ss" of seconds since 1970, universal time.
std::string DateTimeText(int64_t seconds);
// wheels.cpp
Reply LoadGaccaList(Call& call);
Reply LoadAdTable(Call& call);
// friends.cpp
Reply OpenFriend(Call& call);
Reply GetFriendList(Call& call);
Reply AddFriend(Call& call);
Reply GetRecommendedFriend(Call& call);
Reply SearchFriend(Call& call);
Reply VisitFriend(Call& call);
Reply StrokeAnimal(Call& call);
Reply CheckVisitedUser(Call& call);
Reply GetVisitedHistory(Call& call);
Reply GetCityData(Call& call);
Reply LoadMstFriendShop(Call& call);
Reply BuyFriendShop(Call& call);
Reply GetVoteData(Call& call);
Reply VoteFloor(Call& call);
Reply ResetVoteFloor(Call& call);
Reply GetStampShop(Call& call);
Reply BuyStampShop(Call& call);
Reply SendStamp2(Call& call);
Reply GetStampData(Call& call);
Reply SetComment(Call& call);
Reply LoadOuchiUserList(Call& call);
Reply LoadUserOuchiInfo(Call& call);
// post.cpp
Reply CheckPost(Call& call);
Reply CheckRequest(Call& call);
Reply CheckLetter(Call& call);
Reply InsertRequest(Call& call);
Reply GetRequestList(Call& call);
Reply ExecuteRequest(Call& call);
Reply SetIconId(Call& call);
// presents.cpp
Reply RequestPresentList(Call& call);
Reply RequestPresentHistory(Call& call);
Reply RequestPresentItem(Call& call);
// visitors.cpp
Reply GetVisitor(Call& call);
Reply FinishVisitor(Call& call);
// showroom.cpp
Reply GetShowroomData(Call& call);
// ranking.cpp
// The pairs of the player's last status upload; none before one.
Form StatusPairs(Call& call, int64_t userId);
Reply UpdateUserScore2(Call& call);
Reply LoadUserRank2(Call& call);
Reply LoadRankingList(Call& call);
Reply LoadBadgeRankingList(Call& call);
Reply LoadNadeEsaRank(Call& call);
// ranking_events.cpp
Reply InsertEventUserScore(Call& call);
Reply WInsertUserScore(Call& call);
Reply GuildSendScore(Call& call);
Reply BInsertUserScore(Call& call);
Reply LoadCurrentEvent(Call& call);
Reply WLoadEventInfo(Call& call);
Reply GuildEvInfo(Call& call);
Reply BLoadEventInfo(Call& call);
Reply LoadEventRewards(Call& call);
Reply WLoadEventRewards(Call& call);
Reply GuildLoadEventRewards(Call& call);
Reply BLoadEventRewards(Call& call);
Reply LoadEventUserRank(Call& call);
Reply WLoadEventUserRank(Call& call);
Reply GuildLoadEventUserRank(Call& call);
Reply BLoadEventUserRank(Call& call);
// The nursery (server/babyroom.cpp).
Reply StartNewBaby(Call& call);
Reply FinishBabyCare(Call& call);
// The market (server/exhibition_sale.cpp).
Reply GetExhibitionSale(Call& call);
// guild.cpp
// A success with the members every record of the guild and invite windows
// reads ("status" and "eof" true).
Reply GuildAnswer(nlohmann::json object);
Reply GuildTop(Call& call);
Reply GuildPic(Call& call);
Reply GuildGuild(Call& call);
Reply GuildGen(Call& call);
Reply GuildInj(Call& call);
Reply GuildMy(Call& call);
Reply GuildDel(Call& call);
Reply GuildWtd(Call& call);
Reply GuildIng(Call& call);
Reply GuildRank(Call& call);
// invite.cpp
Reply LoadInviteRewardList(Call& call);
Reply SubmitInviteCode(Call& call);
// An endpoint whose feature has not landed: the success every record reads
// as nothing to show.
Reply EmptySuccess(Call& call);

}  // namespace server::handlers

namespace server {

// event_rewards.cpp: before a kind's current event gives way to
// `nextEventId`, its rewards go to the players ranked for them.
void GiveEndedEventRewards(Storage& db, int kind, int64_t nextEventId, int64_t now);

}  // namespace server
