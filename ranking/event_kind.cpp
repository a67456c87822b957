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
  return ResetStatic<Kinds>().kinds[size_t(kind)];
}

void SetRankListNull(EventKind kind) {
  EventKindState& s = KindState(kind);
  s.eventRankList.reset();
  s.eventRankListLastWeek.reset();
  if (IsWeeklyKind(kind)) RankingManager::badgeRankList().reset();
}
