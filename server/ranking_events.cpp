// The results of the ranking events: each upload counts for the current
// event of its kind (set by the operator): a normal or weekly score keeps
// the player's best (an accumulation event sends its total, which only
// grows), a guild result adds its first point, a battle adds its score and,
// when won, a win. Without a current event an upload is refused.

#include <cstdlib>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

enum Kind { kNormal = 0, kWeekly = 1, kGuild = 2, kBattle = 3 };

int IntOf(const Form& form, std::string_view key) {
  return std::atoi(Value(form, key).c_str());
}

std::optional<int64_t> CurrentEvent(Call& call, int kind) {
  return call.db.Int("SELECT event_id FROM ranking_events WHERE kind = ?;", {kind});
}

// Adds one result of the player to the kind's current event.
Reply Record(Call& call, int kind, int best, int points, int wins) {
  const auto event = CurrentEvent(call, kind);
  if (!event) return Refuse(409, "no current event");
  const bool ok = call.db.Run(
      "INSERT INTO event_scores(kind, event_id, user_id, best, points, wins, plays, at) "
      "VALUES(?, ?, ?, ?, ?, ?, 1, ?) ON CONFLICT(kind, event_id, user_id) DO UPDATE SET "
      "best = CASE WHEN excluded.best > event_scores.best THEN excluded.best "
      "ELSE event_scores.best END, points = event_scores.points + excluded.points, "
      "wins = event_scores.wins + excluded.wins, plays = event_scores.plays + 1, "
      "at = excluded.at;",
      {kind, *event, call.account->user_id, best, points, wins, Now(call.options)});
  if (!ok) return Refuse(500, "result not kept");
  return Json({{"status", true}, {"eof", true}});
}

}  // namespace

Reply InsertEventUserScore(Call& call) {
  return Record(call, kNormal, IntOf(call.form, "user_value01"), 0, 0);
}

Reply WInsertUserScore(Call& call) {
  return Record(call, kWeekly, IntOf(call.form, "user_value01"), 0, 0);
}

Reply GuildSendScore(Call& call) {
  return Record(call, kGuild, 0, IntOf(call.form, "point01"), 0);
}

Reply BInsertUserScore(Call& call) {
  const int won = IntOf(call.form, "user_value01") == 1 ? 1 : 0;
  return Record(call, kBattle, 0, IntOf(call.form, "user_value02"), won);
}

}  // namespace server::handlers
