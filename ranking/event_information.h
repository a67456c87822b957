#pragma once
// The event information reply of each kind, member names as the wire keys:
// the NormalEvent spells its members apart from the three weekly kinds, and
// the guild and battle replies add the rival. Both read into one view.
//
//   std::optional<EventInfoView> info = ReadEventInformation(kind, op);
//   if (info && info->event) ... info->event->eventId ...

#include <optional>
#include <string>

#include "net/json_manager.h"
#include "platform/members.h"
#include "ranking/event_kind.h"

namespace event_records {
using platform::Member;
using platform::MemberList;

// One event. A text the reply leaves out or sends as null is none.
struct EventInfoDto {
  int eventId = 0;
  std::string eventName;
  int rankingType01 = 0;
  int rankingType02 = 0;  // event type, or the rival's base score
  int rankingType03 = 0;  // map stage number, or the rival's score range
  int eventState01 = 9, eventState02 = 9, eventState03 = 60, eventState04 = 5;
  std::string eventStartDatetime, eventEndDatetime;
  std::string ttlStartDatetime, ttlEndDatetime, ttlStartDatetimeEn, ttlEndDatetimeEn;
  std::optional<std::string> description01, description02, description03;
  int rewardFlag = 0;
  int activeFlag = 0;
  std::string eventNameEn;
  std::optional<std::string> description01En, description02En, description03En;
  static constexpr auto Members() {
    using D = EventInfoDto;
    return MemberList(
        Member("eventId", &D::eventId), Member("eventName", &D::eventName),
        Member("rankingType01", &D::rankingType01), Member("rankingType02", &D::rankingType02),
        Member("rankingType03", &D::rankingType03), Member("eventState01", &D::eventState01),
        Member("eventState02", &D::eventState02), Member("eventState03", &D::eventState03),
        Member("eventState04", &D::eventState04),
        Member("eventStartDatetime", &D::eventStartDatetime),
        Member("eventEndDatetime", &D::eventEndDatetime),
        Member("ttlStartDatetime", &D::ttlStartDatetime),
        Member("ttlEndDatetime", &D::ttlEndDatetime),
        Member("ttlStartDatetimeEn", &D::ttlStartDatetimeEn),
        Member("ttlEndDatetimeEn", &D::ttlEndDatetimeEn),
        Member("description01", &D::description01), Member("description02", &D::description02),
        Member("description03", &D::description03), Member("rewardFlag", &D::rewardFlag),
        Member("activeFlag", &D::activeFlag), Member("eventNameEn", &D::eventNameEn),
        Member("description01En", &D::description01En),
        Member("description02En", &D::description02En),
        Member("description03En", &D::description03En));
  }
};

// The NormalEvent's reply.
struct EventInformation {
  std::optional<EventInfoDto> EventInfoBean, EventInfoBean2;
  int eventUserValue01 = 0;
  int isTtlStart = 0;
  std::string marketURL, marketURLiOS;
  static constexpr auto Members() {
    using E = EventInformation;
    return MemberList(
        Member("EventInfoBean", &E::EventInfoBean), Member("EventInfoBean2", &E::EventInfoBean2),
        Member("eventUserValue01", &E::eventUserValue01), Member("isTtlStart", &E::isTtlStart),
        Member("marketURL", &E::marketURL), Member("marketURLiOS", &E::marketURLiOS));
  }
};

// The weekly kinds' reply; the guild and battle ones carry the rival.
struct WeeklyEventInformation {
  std::optional<EventInfoDto> eventInfoBean, eventInfoBean2;
  int maxScore = 0, maxScore2 = 0;
  int isTtlStart = 0;
  int isSunday = 0;
  int rivalId = 0, rivalScore = 0;
  std::string rivalName;
  int rivalCatId = 0, rivalBedId = 0;
  static constexpr auto Members() {
    using W = WeeklyEventInformation;
    return MemberList(Member("eventInfoBean", &W::eventInfoBean),
                      Member("eventInfoBean2", &W::eventInfoBean2),
                      Member("maxScore", &W::maxScore), Member("maxScore2", &W::maxScore2),
                      Member("isTtlStart", &W::isTtlStart), Member("isSunday", &W::isSunday),
                      Member("rivalId", &W::rivalId), Member("rivalScore", &W::rivalScore),
                      Member("rivalName", &W::rivalName), Member("rivalCatId", &W::rivalCatId),
                      Member("rivalBedId", &W::rivalBedId));
  }
};

// The rival of a guild or battle stage.
struct Rival {
  int id = 0, score = 0;
  std::string name;
  int catId = 0, bedId = 0;
};

// What the window reads of either reply.
struct EventInfoView {
  std::optional<EventInfoDto> event;  // the first bean, else the second
  int currentScore = 0;               // by kind: eventUserValue01, maxScore or maxScore2
  int isTtlStart = 0;
  int isSunday = 0;  // NormalEvent: 0
  std::string marketURL;
  Rival rival;
};

// The reply of the kind's information request; none when it is unreadable.
std::optional<EventInfoView> ReadEventInformation(EventKind kind, JsonOperation& op);

}  // namespace event_records
