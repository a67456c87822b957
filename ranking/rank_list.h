#pragma once
// The leaderboard replies, member names as the wire keys: the ranked list
// of every leaderboard but the event one, and the event list, which reads
// into the same shape. A list entry that is null reads as none.
//
//   auto list = op.GetJson<RankList>();
//   std::optional<RankList> shown = ToRankList(*op.GetJson<RankListEvent>());

#include <optional>
#include <string>
#include <vector>

#include "platform/members.h"

namespace ranking_records {
using platform::Member;
using platform::MemberList;

struct Rank {
  int rankNo = 0;
  int userId = 0;
  int iconId = 0;  // the pet shown as the player's icon; none at 0 or less
  int point = 0;
  int point2 = 0;  // stages cleared in the star lists
  std::string userName, countryCode, insertTime;
  static constexpr auto Members() {
    return MemberList(Member("rankNo", &Rank::rankNo), Member("userId", &Rank::userId),
                      Member("iconId", &Rank::iconId), Member("point", &Rank::point),
                      Member("point2", &Rank::point2), Member("userName", &Rank::userName),
                      Member("countryCode", &Rank::countryCode),
                      Member("insertTime", &Rank::insertTime));
  }
};

struct RankList {
  using Rank = ranking_records::Rank;
  std::vector<std::optional<Rank>> rankList;  // best first
  int selfRank = 0;                           // unranked at 0 or less
  int selfScore = 0;
  int selfScore2 = 0;
  static constexpr auto Members() {
    return MemberList(
        Member("rankList", &RankList::rankList), Member("selfRank", &RankList::selfRank),
        Member("selfScore", &RankList::selfScore), Member("selfScore2", &RankList::selfScore2));
  }
};

// One row of the event list; the own row has the same members.
struct EventUserRank {
  std::string deviceId;
  int userRank = 0;
  std::string userName, countryCode, updateDatetime;
  int userValue = 0, userValue2 = 0;
  static constexpr auto Members() {
    using E = EventUserRank;
    return MemberList(Member("deviceId", &E::deviceId), Member("userRank", &E::userRank),
                      Member("userName", &E::userName), Member("countryCode", &E::countryCode),
                      Member("updateDatetime", &E::updateDatetime),
                      Member("userValue", &E::userValue), Member("userValue2", &E::userValue2));
  }
};

// The NormalEvent spells its members "SelfUserRankDto" and
// "EventUserRankDtoList", the weekly kinds "selfRankDto" and "eventRankList".
struct RankListEvent {
  using SelfRank = EventUserRank;
  using EventUserRankList = EventUserRank;
  using Entries = std::vector<std::optional<EventUserRankList>>;
  std::optional<SelfRank> SelfUserRankDto, selfRankDto;
  Entries EventUserRankDtoList, eventRankList;
  const std::optional<SelfRank>& Self(bool normalEvent) const {
    return normalEvent ? SelfUserRankDto : selfRankDto;
  }
  const Entries& List(bool normalEvent) const {
    return normalEvent ? EventUserRankDtoList : eventRankList;
  }
  static constexpr auto Members() {
    using R = RankListEvent;
    return MemberList(Member("SelfUserRankDto", &R::SelfUserRankDto),
                      Member("EventUserRankDtoList", &R::EventUserRankDtoList),
                      Member("selfRankDto", &R::selfRankDto),
                      Member("eventRankList", &R::eventRankList));
  }
};

// The event list as a ranked list: one rank per present row (no user id and
// no icon), the own rank, score and second value or -1, 0, 0 without an own
// row. None when no row is present.
std::optional<RankList> ToRankList(const RankListEvent& reply);

// The list position from 1 as the rows read it: 1st, 2nd, 3rd, 4th, 11th,
// 12th, 13th, 21st, ...
std::string Ordinal(int position);
// The list position in the player's language: the ordinal in English, the
// localisation table's "RankPosition" ("{0}位") otherwise.
std::string RankPosition(int position);

}  // namespace ranking_records
