#pragma once
// What the event windows set in stage play and the stage select above them:
// the play flags of an event and the rival of a guild or battle stage. The
// hooks do nothing until the game registers them.
//
//   event_play::Hooks().setFlag(event_play::Flag::GuildFlag, false);

#include <functional>

#include "ranking/event_information.h"

namespace event_play {

enum class Flag {
  WeeklyEvent,            // StageModeManager.WeeklyEvent
  BattleFlag,             // StageModeManager.BattleFlag
  GuildFlag,              // StageModeManager.GuildFlag
  AccumulationEventFlag,  // StageModeManager.AccumulationEventFlag
  StageEventFlag,         // StageSelectManager.StageEventFlag
};

struct Links {
  std::function<void(Flag, bool)> setFlag;
  // StageModeManager's EnemyScore, EnemyId, EnemyName, EnemyCatNo, EnemyBedNo.
  std::function<void(const event_records::Rival&)> setRival;
};
// Back to none at the engine reset.
Links& Hooks();

void SetFlag(Flag flag, bool on);
void SetRival(const event_records::Rival& rival);

}  // namespace event_play
