/*
 * Posts event results as forms and keeps a score in the preferences until its reply comes.
 * SaveScore decides whether a score is worth sending, stores it, then hands it to Send, whose
 * success callback removes the stored copy. ResendUnsent feeds a stored score back through
 * SaveScore when KindState holds the event id it was stored under. Guild and battle results go
 * through Send with no stored copy, and the Event1 progress has a request and a flag of its own.
 */
#include "ranking/event_score_upload.h"

#include <cstdio>

#include "engine/core/clock.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "stages/world_manager.h"

namespace event_upload {

namespace {

using platform::PlayerPrefs;

struct Hooks {
  PlaySteps steps;
};

std::string Number(int n) {
  return std::to_string(n);
}

// Sends `form` to the kind's score endpoint; the kind's flag comes back on
// success, and `arrived` runs then.
void Send(EventKind kind, const std::string& url, JsonOperation::Pairs form,
          std::function<void()> arrived = nullptr) {
  // Cleared before the request starts; only the success callback sets it, so a failed request
  // leaves it false.
  KindState(kind).SaveSuccess = false;
  JsonManager::Create(
      url,
      [kind, arrived](JsonOperation&) {
        KindState(kind).SaveSuccess = true;
        if (arrived) arrived();
      },
      nullptr, nullptr, form)
      ->Start();
}

// Score and event id are written together, because ResendUnsent drops a score whose event does not
// match.
void KeepUnsent(EventKind kind, int score) {
  PlayerPrefs::SetInt(UnsentScoreKey(kind), score);
  PlayerPrefs::SetInt(UnsentEventKey(kind), KindState(kind).EventId);
  PlayerPrefs::Save();
}

void ForgetUnsent(EventKind kind) {
  PlayerPrefs::DeleteKey(UnsentScoreKey(kind));
  PlayerPrefs::DeleteKey(UnsentEventKey(kind));
  PlayerPrefs::Save();
}

}  // namespace

PlaySteps& PlayHooks() {
  return ResetStatic<Hooks>().steps;
}

// Every kind but WeeklyEvent gets the NormalEvent keys, so a guild or battle kind passed to
// SaveScore would overwrite the NormalEvent's kept score.
std::string UnsentScoreKey(EventKind kind) {
  return kind == EventKind::WeeklyEvent ? "WeeklyEventUnsentScore" : "EventUnsentScore";
}
std::string UnsentEventKey(EventKind kind) {
  return kind == EventKind::WeeklyEvent ? "WeeklyEventUnsentEventId" : "EventUnsentEventId";
}

std::string LoginDatetime() {
  const engine::DateTime d = engine::Clock::DateFromTicks(engine::Clock::NowTicks());
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                d.minute, d.second);
  return text;
}

void SaveScore(EventKind kind, int score) {
  const PlaySteps& play = PlayHooks();
  const bool accumulation = play.accumulationEventFlag && play.accumulationEventFlag();
  EventKindState& s = KindState(kind);
  if (!accumulation && s.CurrentScore >= score) {
    // The server holds as much already: nothing is left to send again.
    if (PlayerPrefs::GetInt(UnsentScoreKey(kind), -1) == score) ForgetUnsent(kind);
    return;
  }
  // Stored before the request starts, so quitting before the reply does not lose the score.
  KeepUnsent(kind, score);
  const std::string url =
      kind == EventKind::WeeklyEvent ? URL::WInsertUserScore() : URL::InsertEventUserScore();
  Send(kind, url,
       {"device_id", Global::deviceId, "user_value01", Number(score), "user_value02", "0",
        "user_value03", "0", "user_value04", "0", "user_value05", "0", "login_datetime",
        LoginDatetime()},
       [kind, score] {
         // A later score may have been stored while this one was under way: if 6000 was kept after
         // 5200 was sent, the reply to 5200 must leave 6000 in place.
         if (PlayerPrefs::GetInt(UnsentScoreKey(kind), -1) == score) ForgetUnsent(kind);
       });
  SetRankListNull(kind);
}

void SaveGuildResult(int point01, int point02) {
  Send(EventKind::GuildEvent, URL::GuildSendScore(),
       {"device_id", Global::deviceId, "point01", Number(point01), "point02", Number(point02)});
  SetRankListNull(EventKind::GuildEvent);
}

void SaveBattleResult(int score, bool win) {
  const PlaySteps& play = PlayHooks();
  const int rival = play.enemyId ? play.enemyId() : 0;
  // Here user_value01 carries the win and user_value02 the score, whereas SaveScore puts the score
  // in user_value01.
  Send(EventKind::BattleEvent, URL::BInsertUserScore(),
       {"device_id", Global::deviceId, "user_value01", win ? "1" : "0", "user_value02",
        Number(score), "user_value03", "0", "user_value04", "0", "user_value05", "0",
        "battle_user_id", Number(rival), "login_datetime", LoginDatetime()});
  SetRankListNull(EventKind::BattleEvent);
}

void SaveOldEventStars() {
  // A separate flag, so this upload does not disturb the SaveSuccess of a NormalEvent score.
  KindState(EventKind::NormalEvent).SaveSuccessOldMap = false;
  using Mode = WorldManager::Mode;
  JsonManager::Create(
      URL::InsertEventUserScore(),
      [](JsonOperation&) { KindState(EventKind::NormalEvent).SaveSuccessOldMap = true; }, nullptr,
      nullptr,
      {"device_id", Global::deviceId, "user_value01",
       Number(WorldManager::getStageStarsNum(Mode::Event1)), "user_value02",
       Number(WorldManager::GetStageStarsCount(Mode::Event1)), "user_value03", "0", "user_value04",
       "0", "user_value05", "0", "login_datetime", LoginDatetime()})
      ->Start();
}

void ResendUnsent(EventKind kind) {
  if (kind != EventKind::NormalEvent && kind != EventKind::WeeklyEvent) return;
  const int event = KindState(kind).EventId;
  // A negative id means no current event; the kept score then stays for a later start.
  if (event < 0 || !PlayerPrefs::HasKey(UnsentScoreKey(kind))) return;
  // The default of -1 cannot equal an event id that passed the test above, so a score without a
  // stored event is dropped too.
  if (PlayerPrefs::GetInt(UnsentEventKey(kind), -1) != event) {
    ForgetUnsent(kind);  // an event that is over
    return;
  }
  SaveScore(kind, PlayerPrefs::GetInt(UnsentScoreKey(kind)));
}

}  // namespace event_upload
