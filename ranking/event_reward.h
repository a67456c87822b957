#pragma once
// The reward list of an event, member names as the wire keys: the
// NormalEvent sends it as "EventRewardBeanList", the weekly kinds as
// "eventRewardList". A reward that is null reads as none.
//
//   auto reply = op.GetJson<EventReward>();
//   for (auto& r : *reply->Rewards(normal)) if (r) ... r->presentCatId ...

#include <optional>
#include <string>
#include <vector>

#include "platform/members.h"

namespace event_records {

struct EventRewardDto {
  int id = 0;
  std::string eventId;
  int rankingCatId = 0;
  int rankingStatus01 = 0;  // -1: the icon is tinted black
  int ptNeededStart = 0, ptNeededEnd = 0;
  int presentCatId = 0;
  int presentId = 0;
  int presentVolume = 0;
  std::string description, descriptionEn;
  static constexpr auto Members() {
    using D = EventRewardDto;
    using platform::Member;
    return platform::MemberList(
        Member("id", &D::id), Member("eventId", &D::eventId),
        Member("rankingCatId", &D::rankingCatId), Member("rankingStatus01", &D::rankingStatus01),
        Member("ptNeededStart", &D::ptNeededStart), Member("ptNeededEnd", &D::ptNeededEnd),
        Member("presentCatId", &D::presentCatId), Member("presentId", &D::presentId),
        Member("presentVolume", &D::presentVolume), Member("description", &D::description),
        Member("descriptionEn", &D::descriptionEn));
  }
};

struct EventReward {
  using List = std::optional<std::vector<std::optional<EventRewardDto>>>;
  List EventRewardBeanList;  // NormalEvent
  List eventRewardList;      // the weekly kinds
  // The list in the NormalEvent's or the weekly kinds' spelling; none when
  // the reply has no array.
  const List& Rewards(bool normalEvent) const {
    return normalEvent ? EventRewardBeanList : eventRewardList;
  }
  static constexpr auto Members() {
    using platform::Member;
    return platform::MemberList(Member("EventRewardBeanList", &EventReward::EventRewardBeanList),
                                Member("eventRewardList", &EventReward::eventRewardList));
  }
};

}  // namespace event_records
