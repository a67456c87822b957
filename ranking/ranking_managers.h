#pragma once
// The four event kinds under the class names the rest of the game knows
// them by, with what stage play hands over (the results to upload) and
// reads (the best known score), and the star leaderboard.
//
//   if (EventRankingManager::CurrentScore() < score) ...
//   WeeklyEventRankingManager::SaveUserEventData(score);
//
// The windows themselves are EventRankingWindow components, one per kind.

#include <string>
#include <vector>

#include "framework/reset_static.h"
#include "ranking/event_kind.h"
#include "ranking/event_ranking_window.h"
#include "ranking/event_score_upload.h"
#include "ranking/ranking_manager.h"  // the star leaderboard, also read by the stage result

// The statics of one kind.
template <EventKind K>
class RankingFamily {
 public:
  static constexpr EventKind kKind = K;
  static EventKindState& State() { return KindState(K); }
  static int& EventId() { return State().EventId; }
  static int& EventIdTemp() { return State().EventIdTemp; }
  static int& CurrentScore() { return State().CurrentScore; }
  static bool& SaveSuccess() { return State().SaveSuccess; }
  // True while the kind's balloon preference differs from EventId; setting
  // it stores EventId there.
  static bool EventBaloonFlag() { return EventRankingWindow::EventBaloonFlag(K); }
  static void SetEventBaloonFlag() { EventRankingWindow::SetEventBaloonFlag(K); }
  // The results handed to SaveUserEventData in this process, in order.
  static std::vector<int>& SavedScores() { return State().handed; }
};

class EventRankingManager : public RankingFamily<EventKind::NormalEvent> {
 public:
  // The current event's present rewards; empty until a reward list arrives.
  static std::vector<EventRewardBean>& eventReward() { return State().rewardBeans; }
  static std::string& MarketURL() { return State().MarketURL; }
  static bool& SaveSuccessOldMap() { return State().SaveSuccessOldMap; }
  static void SaveUserEventData(int score) {
    SavedScores().push_back(score);
    event_upload::SaveScore(kKind, score);
  }
  // The Event1 world's progress.
  static void SaveUserOldEventStarsNum() {
    ++ResetStatic<OldStars>().sent;
    event_upload::SaveOldEventStars();
  }
  // Map progress uploads asked for in this process.
  static int OldStarsSent() { return ResetStatic<OldStars>().sent; }

 private:
  struct OldStars {
    int sent = 0;
  };
};

class WeeklyEventRankingManager : public RankingFamily<EventKind::WeeklyEvent> {
 public:
  static void SaveUserEventData(int score) {
    SavedScores().push_back(score);
    event_upload::SaveScore(kKind, score);
  }
};

class BattleEventRankingManager : public RankingFamily<EventKind::BattleEvent> {
 public:
  static void SaveUserEventData(int score, bool win) {
    SavedScores().push_back(score);
    ResetStatic<Wins>().wins.push_back(win);
    event_upload::SaveBattleResult(score, win);
  }
  // Whether each handed-over battle was won, in order.
  static const std::vector<bool>& SavedWins() { return ResetStatic<Wins>().wins; }

 private:
  struct Wins {
    std::vector<bool> wins;
  };
};

class GuildEventRankingManager : public RankingFamily<EventKind::GuildEvent> {
 public:
  static void SaveUserEventData(int point01, int point02) {
    SavedScores().push_back(point01);
    event_upload::SaveGuildResult(point01, point02);
  }
};
