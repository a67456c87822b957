#pragma once
// The four kinds of ranking events and the state each kind keeps for the
// whole process: the current event, the best known score, the cached
// rankings and whether the last score upload arrived.
//
//   KindState(EventKind::WeeklyEvent).CurrentScore = reply.maxScore;
//   SetRankListNull(EventKind::WeeklyEvent);   // both weeks and the badge list

#include <cstdint>
#include <optional>
#include <vector>

#include <string>

#include "ranking/event_reward.h"
#include "ranking/rank_list.h"

enum class EventKind { NormalEvent = 0, WeeklyEvent = 1, GuildEvent = 2, BattleEvent = 3 };

// One reward of the NormalEvent as the map's stage icons read it.
struct EventRewardBean {
  int ptNeededEnd = 0;
  int presentCatId = 0;
  int presentId = 0;
  int presentVolume = 0;
};

struct EventKindState {
  int EventId = -1;                // none while -1
  int EventIdTemp = -1;            // the event whose rankings and rewards are cached
  int CurrentScore = 0;            // the player's best known score in the current event
  bool SaveSuccess = true;         // the last score upload arrived, or none was sent
  bool SaveSuccessOldMap = false;  // NormalEvent: the last map progress upload arrived
  // NormalEvent: its one list; the weekly kinds: this week and last week.
  std::optional<ranking_records::RankListEvent> eventRankList, eventRankListLastWeek;
  int64_t successTime = 0;  // local ticks of the last ranking's arrival
  std::optional<event_records::EventReward> eventReward;  // the cached reward list
  std::vector<EventRewardBean> rewardBeans;               // NormalEvent: the same, present rows
  std::string MarketURL;    // NormalEvent: the store link of the last information
  std::vector<int> handed;  // the results stage play handed over in this process
};

// The state of a kind; back to the start values at the engine reset.
EventKindState& KindState(EventKind kind);

// WeeklyEvent, GuildEvent and BattleEvent: rankings of this and last week.
constexpr bool IsWeeklyKind(EventKind kind) {
  return kind != EventKind::NormalEvent;
}

// Caches the kind's reward list (none drops it).
void SetEventReward(EventKind kind, std::optional<event_records::EventReward> reward);

// Drops the kind's cached rankings; a weekly kind also drops the star
// leaderboards' badge list.
void SetRankListNull(EventKind kind);
