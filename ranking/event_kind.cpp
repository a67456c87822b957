/*
 * Keeps one resettable state per event kind and updates each cache together with what is derived
 * from it.
 */
#include "ranking/event_kind.h"

#include <array>

#include "framework/reset_static.h"
#include "ranking/ranking_manager.h"

namespace {
struct Kinds {
  std::array<EventKindState, 4> kinds;
};
}  // namespace

EventKindState& KindState(EventKind kind) {
  // The enum value is the index, so the values must stay 0 to 3.
  return ResetStatic<Kinds>().kinds[size_t(kind)];
}

void SetRankListNull(EventKind kind) {
  EventKindState& s = KindState(kind);
  s.eventRankList.reset();
  s.eventRankListLastWeek.reset();
  if (IsWeeklyKind(kind)) RankingManager::badgeRankList().reset();
}

void SetEventReward(EventKind kind, std::optional<event_records::EventReward> reward) {
  EventKindState& s = KindState(kind);
  // Cleared first, so passing none also empties the beans.
  s.rewardBeans.clear();
  if (reward && reward->Rewards(kind == EventKind::NormalEvent))
    for (const auto& r : *reward->Rewards(kind == EventKind::NormalEvent))
      if (r)
        s.rewardBeans.push_back({r->ptNeededEnd, r->presentCatId, r->presentId, r->presentVolume});
  // Moved last, because the loop still reads it.
  s.eventReward = std::move(reward);
}
