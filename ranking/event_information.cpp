/*
 * Parses an information reply in the shape of its event kind and copies it into one view, so
 * callers need not know the two spellings.
 */
#include "ranking/event_information.h"

namespace event_records {

std::optional<EventInfoView> ReadEventInformation(EventKind kind, JsonOperation& op) {
  EventInfoView view;
  if (kind == EventKind::NormalEvent) {
    auto reply = op.GetJson<EventInformation>();
    if (!reply) return std::nullopt;
    // With neither bean present the view is still returned, holding no event; none is kept for an
    // unreadable reply.
    view.event = reply->EventInfoBean ? reply->EventInfoBean : reply->EventInfoBean2;
    view.currentScore = reply->eventUserValue01;
    view.isTtlStart = reply->isTtlStart;
    view.marketURL = reply->marketURL;
    return view;
  }
  auto reply = op.GetJson<WeeklyEventInformation>();
  if (!reply) return std::nullopt;
  view.event = reply->eventInfoBean ? reply->eventInfoBean : reply->eventInfoBean2;
  // Guild and battle scores come from maxScore2.
  view.currentScore = kind == EventKind::WeeklyEvent ? reply->maxScore : reply->maxScore2;
  view.isTtlStart = reply->isTtlStart;
  view.isSunday = reply->isSunday;
  view.rival = {reply->rivalId, reply->rivalScore, reply->rivalName, reply->rivalCatId,
                reply->rivalBedId};
  return view;
}

}  // namespace event_records
