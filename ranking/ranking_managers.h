#pragma once
// What the stage result uses of the star ranking and the four event ranking
// families. The families are stand-ins: the best score and the scores handed over,
// kept for the ranking screens to come. The families' score paths have no
// host, so nothing is posted yet.
//
//   if (EventRankingManager::CurrentScore() < score) ...
//   WeeklyEventRankingManager::SaveUserEventData(score);

#include <vector>

#include "framework/reset_static.h"
#include "ranking/ranking_manager.h"  // the star leaderboard, also read by the stage result

// The statics of one family; back to 0 and empty at the engine reset.
template <class Family>
class RankingFamily {
 public:
  struct State {
    int currentScore = 0;
    std::vector<int> saved;  // the scores handed to SaveUserEventData, in order
  };
  static int& CurrentScore() { return ResetStatic<State>().currentScore; }
  static std::vector<int>& SavedScores() { return ResetStatic<State>().saved; }
};

// One row of an event's reward list.
struct EventRewardBean {
  int ptNeededEnd = 0;
  int presentCatId = 0;
  int presentId = 0;
  int presentVolume = 0;
};

class EventRankingManager : public RankingFamily<EventRankingManager> {
 public:
  // The current event's id; -1 while none is loaded.
  static int& EventId() { return ResetStatic<Current>().eventId; }
  // The current event's rewards; empty until the event screens load one.
  static std::vector<EventRewardBean>& eventReward() { return ResetStatic<Rewards>().list; }
  static void SaveUserEventData(int score) { SavedScores().push_back(score); }
  // The old event map's stars; counted only.
  static void SaveUserOldEventStarsNum() { ++ResetStatic<OldStars>().sent; }
  static int OldStarsSent() { return ResetStatic<OldStars>().sent; }

 private:
  struct OldStars {
    int sent = 0;
  };
  struct Current {
    int eventId = -1;
  };
  struct Rewards {
    std::vector<EventRewardBean> list;
  };
};

class WeeklyEventRankingManager : public RankingFamily<WeeklyEventRankingManager> {
 public:
  static void SaveUserEventData(int score) { SavedScores().push_back(score); }
};

class BattleEventRankingManager : public RankingFamily<BattleEventRankingManager> {
 public:
  static void SaveUserEventData(int score, bool win) {
    SavedScores().push_back(score);
    ResetStatic<Wins>().wins.push_back(win);
  }
  static const std::vector<bool>& SavedWins() { return ResetStatic<Wins>().wins; }

 private:
  struct Wins {
    std::vector<bool> wins;
  };
};

class GuildEventRankingManager : public RankingFamily<GuildEventRankingManager> {
 public:
  static void SaveUserEventData(int score, int /*second*/) { SavedScores().push_back(score); }
};
