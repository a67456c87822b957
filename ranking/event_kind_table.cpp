/*
 * Holds the fixed settings of the four event kinds and finds a row by its kind.
 */
#include "ranking/event_kind_table.h"

#include "net/url.h"
#include "shell/header.h"

namespace {

using header_links::FingerType;

// Must stay -1, the value Accepts tests for.
constexpr int kAny = -1;

// Rows stand in the order of EventKind. In the masks 0b111 takes types 0, 1 and 2, while 0b101
// refuses type 1, since 0b101 >> 1 & 1 is 0.
const EventKindRow kRows[] = {
    {"EventRankingManager", &URL::LoadCurrentEvent, &URL::LoadEventUserRank, &URL::LoadEventRewards,
     false, 6, 0b111, true, true, false, false, 471, FingerType::NormalEvent, "EventBaloonFlagKey",
     &Header::EventWindowStartOpen},
    {"WeeklyEventRankingManager", &URL::WLoadEventInfo, &URL::WLoadEventUserRank,
     &URL::WLoadEventRewards, false, 9, 0b101, false, true, false, true, 478,
     FingerType::WeeklyEvent, "WeeklyEventBaloonFlagKey", &Header::WeeklyEventWindowStartOpen},
    {"GuildEventRankingManager", &URL::GuildEvInfo, &URL::GuildLoadEventUserRank,
     &URL::GuildLoadEventRewards, true, 15, kAny, false, false, true, true, 478,
     FingerType::GuildEvent, "GuildEventBaloonFlagKey", &Header::GuildEventWindowStartOpen},
    {"BattleEventRankingManager", &URL::BLoadEventInfo, &URL::BLoadEventUserRank,
     &URL::BLoadEventRewards, false, 15, kAny, false, false, true, true, 478,
     FingerType::BattleEvent, "BattleEventBaloonFlagKey", &Header::BattleEventWindowStartOpen},
};

}  // namespace

const EventKindRow& KindRow(EventKind kind) {
  // Not range-checked: a new kind needs its row first.
  return kRows[size_t(kind)];
}
