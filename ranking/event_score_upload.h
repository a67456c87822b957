#pragma once
// The uploads of event results: a NormalEvent or WeeklyEvent score (only an
// accumulation total or a score above the best known is sent), a guild or a
// battle result (always sent), and the map event's progress on the Event1
// maps. Each upload drops the kind's cached rankings (the map progress
// keeps them) and marks the kind unsent until its success arrives.
//
//   event_upload::SaveScore(EventKind::WeeklyEvent, 5200);
//   event_upload::ResendUnsent(EventKind::NormalEvent);   // at the window's start
//
// A NormalEvent or WeeklyEvent score that has not arrived is kept with its
// event in the preferences, so a restart sends it again at the kind's next
// window start for that event (unless the server already holds as much).
// Guild and battle results are never sent again: each adds to the server's
// points and carries no event id, so a second send could count a play twice.

#include <functional>
#include <string>

#include "ranking/event_kind.h"

namespace event_upload {

// What the uploads read of stage play above them; false and 0 until it
// registers.
struct PlaySteps {
  std::function<bool()> accumulationEventFlag;  // the scores of the event add up
  std::function<int()> enemyId;                 // the rival of a battle
};
PlaySteps& PlayHooks();

// NormalEvent or WeeklyEvent.
void SaveScore(EventKind kind, int score);
void SaveGuildResult(int point01, int point02);
void SaveBattleResult(int score, bool win);
// The Event1 world's stars and stages cleared, to the NormalEvent.
void SaveOldEventStars();
// Sends the kind's kept unsent score again when it belongs to the current
// event; the score test of SaveScore applies.
void ResendUnsent(EventKind kind);

// The preference keys of a kind's unsent score and its event.
std::string UnsentScoreKey(EventKind kind);
std::string UnsentEventKey(EventKind kind);
// The device's local date and time as "yyyy-MM-dd HH:mm:ss".
std::string LoginDatetime();

}  // namespace event_upload
