/*
 * Converts an event reply into the ranked list shape of the other leaderboards, and words a list
 * position by language, with RankPosition handing English over to Ordinal.
 */
#include "ranking/rank_list.h"

#include "shell/localization_custom.h"

namespace ranking_records {

std::optional<RankList> ToRankList(const RankListEvent& reply) {
  RankList list;
  for (const auto& row : reply.EventUserRankDtoList) {
    if (!row) continue;
    Rank rank;
    rank.rankNo = row->userRank;
    rank.point = row->userValue;
    rank.point2 = row->userValue2;
    rank.userName = row->userName;
    rank.countryCode = row->countryCode;
    rank.insertTime = row->updateDatetime;
    list.rankList.emplace_back(std::move(rank));
  }
  // An own row alone does not make a list: without a present entry the own rank is not even looked
  // at.
  if (list.rankList.empty()) return std::nullopt;
  if (const auto& self = reply.SelfUserRankDto) {
    list.selfRank = self->userRank;
    list.selfScore = self->userValue;
    list.selfScore2 = self->userValue2;
  } else {
    list.selfRank = -1;
  }
  return list;
}

std::string RankPosition(int position) {
  using Slot = LocalizationCustom::LocalizeType;
  if (LocalizationCustom::GetLanguage(Slot::Normal) == "English") return Ordinal(position);
  return LocalizationCustom::Format("RankPosition", Slot::Normal, {std::to_string(position)});
}

std::string Ordinal(int position) {
  // The last two digits rule out the teens first: 112 has tens 12 and stays "112th", while 122 has
  // tens 22 and ones 2 and becomes "122nd".
  const int tens = position % 100, ones = position % 10;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (ones == 1) suffix = "st";
    if (ones == 2) suffix = "nd";
    if (ones == 3) suffix = "rd";
  }
  return std::to_string(position) + suffix;
}

}  // namespace ranking_records
