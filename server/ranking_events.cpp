// The results of the ranking events: each upload counts for the current
// event of its kind (set by the operator): a normal or weekly score keeps
// the player's best (an accumulation event sends its total, which only
// grows), a guild result adds its first point, a battle adds its score and,
// when won, a win. Without a current event an upload is refused.
//
// A battle is begun by the battle event's information (the game asks for
// it each time its battle window starts, and only from there can a battle
// be played): it opens one battle for the player in the current event, and
// the first result after it closes it. A result with no battle open is
// answered as kept and counts nothing.
//
// The rankings list the results of the current event (the weekly kinds'
// last week: the event numbered one below), best first: normal and weekly
// by their best, guild by points, battle by wins, then the earlier result.
// Only the player's own entry carries a device id.
//
// The operator's event is a JSON object: the event's own fields as the
// windows read them, and "isTtlStart" (1 unless given), "isSunday" (1
// unless given), "marketURL", "rewards" (the reward list) and a fixed rival
// ("rivalId", "rivalScore", "rivalName", "rivalCatId", "rivalBedId"). Without
// a fixed rival a guild or battle player meets the other player of the event
// whose best is nearest above their own (the best below when none is above).

#include <cstdlib>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

enum Kind { kNormal = 0, kWeekly = 1, kGuild = 2, kBattle = 3 };

int64_t IntOf(const Form& form, std::string_view key) {
  return Number(form, key);
}

std::optional<int64_t> CurrentEvent(Call& call, int kind) {
  return call.db.Int("SELECT event_id FROM ranking_events WHERE kind = ?;", {kind});
}

// Adds one result of the player to the kind's current event.
Reply Record(Call& call, int kind, int64_t best, int64_t points, int64_t wins) {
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

constexpr const char* kExtras[] = {"isTtlStart", "isSunday",  "marketURL",  "rewards",   "rivalId",
                                   "rivalScore", "rivalName", "rivalCatId", "rivalBedId"};

struct Event {
  int64_t id = 0;
  nlohmann::json info = nlohmann::json::object();
};

std::optional<Event> Current(Call& call, int kind) {
  std::optional<Event> out;
  call.db.Run("SELECT event_id, info FROM ranking_events WHERE kind = ?;", {kind},
              [&](const Row& r) {
                Event e{r.Int64(0), nlohmann::json::parse(r.Text(1), nullptr, false)};
                if (!e.info.is_object()) e.info = nlohmann::json::object();
                out = std::move(e);
              });
  return out;
}

int64_t Best(Call& call, int kind, int64_t event) {
  if (!call.account) return 0;
  return call.db
      .Int("SELECT best FROM event_scores WHERE kind = ? AND event_id = ? AND user_id = ?;",
           {kind, event, call.account->user_id})
      .value_or(0);
}

// The event as its window reads it: the operator's fields without the
// reply-level ones, its id, active unless told otherwise.
nlohmann::json Bean(const Event& e) {
  nlohmann::json bean = e.info;
  for (const char* key : kExtras) bean.erase(key);
  bean["eventId"] = e.id;
  if (!bean.contains("activeFlag")) bean["activeFlag"] = 1;
  return bean;
}

int InfoInt(const Event& e, const char* key, int fallback) {
  const auto it = e.info.find(key);
  return it != e.info.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void AddRival(Call& call, int kind, const Event& e, nlohmann::json& reply) {
  reply["rivalId"] = 0;
  reply["rivalScore"] = 0;
  reply["rivalName"] = "";
  reply["rivalCatId"] = 0;
  reply["rivalBedId"] = 0;
  if (e.info.contains("rivalId")) {
    for (const char* key : {"rivalId", "rivalScore", "rivalName", "rivalCatId", "rivalBedId"})
      if (e.info.contains(key)) reply[key] = e.info[key];
    return;
  }
  if (!call.account) return;
  const int64_t own = Best(call, kind, e.id);
  const char* pick[] = {
      "SELECT s.user_id, s.best, a.user_name FROM event_scores s JOIN accounts a ON a.user_id = "
      "s.user_id WHERE s.kind = ? AND s.event_id = ? AND s.user_id <> ? AND s.best >= ? "
      "ORDER BY s.best ASC, s.at ASC LIMIT 1;",
      "SELECT s.user_id, s.best, a.user_name FROM event_scores s JOIN accounts a ON a.user_id = "
      "s.user_id WHERE s.kind = ? AND s.event_id = ? AND s.user_id <> ? AND s.best < ? "
      "ORDER BY s.best DESC, s.at ASC LIMIT 1;"};
  for (const char* sql : pick) {
    bool found = false;
    call.db.Run(sql, {kind, e.id, call.account->user_id, own}, [&](const Row& r) {
      found = true;
      reply["rivalId"] = r.Int64(0);
      reply["rivalScore"] = r.Int64(1);
      reply["rivalName"] = r.Text(2);
      reply["rivalCatId"] = 1;
      reply["rivalBedId"] = 1;
    });
    if (found) return;
  }
}

Reply Information(Call& call, int kind) {
  const auto e = Current(call, kind);
  nlohmann::json reply = {{"status", true}, {"eof", true}};
  const int ttl = e ? InfoInt(*e, "isTtlStart", 1) : 0;
  if (kind == kNormal) {
    if (e) reply["EventInfoBean"] = Bean(*e);
    reply["eventUserValue01"] = e ? Best(call, kind, e->id) : 0;
    reply["isTtlStart"] = ttl;
    reply["marketURL"] = e ? e->info.value("marketURL", "") : "";
    return Json(reply);
  }
  if (e) reply["eventInfoBean"] = Bean(*e);
  const int64_t best = e ? Best(call, kind, e->id) : 0;
  reply["maxScore"] = best;
  reply["maxScore2"] = best;
  reply["isTtlStart"] = ttl;
  reply["isSunday"] = e ? InfoInt(*e, "isSunday", 1) : 0;
  if (e && (kind == kGuild || kind == kBattle)) AddRival(call, kind, *e, reply);
  if (e && kind == kBattle && call.account)
    call.db.Run(
        "INSERT INTO battle_starts(user_id, event_id, at) VALUES(?, ?, ?) "
        "ON CONFLICT(user_id, event_id) DO UPDATE SET at = excluded.at;",
        {call.account->user_id, e->id, Now(call.options)});
  return Json(reply);
}

// The rewards of the current event when the asked event is it; none else.
Reply Rewards(Call& call, int kind) {
  const auto e = Current(call, kind);
  nlohmann::json list = nlohmann::json::array();
  if (e && Value(call.form, "event_id") == std::to_string(e->id) && e->info.contains("rewards") &&
      e->info["rewards"].is_array())
    list = e->info["rewards"];
  return Json({{"status", true},
               {"eof", true},
               {kind == kNormal ? "EventRewardBeanList" : "eventRewardList", list}});
}

constexpr int kRankMax = 100;

Reply Ranking(Call& call, int kind) {
  const auto e = Current(call, kind);
  const bool normal = kind == kNormal;
  nlohmann::json list = nlohmann::json::array();
  nlohmann::json self;
  if (e) {
    const int64_t event = !normal && Value(call.form, "type_id") == "1" ? e->id - 1 : e->id;
    const char* value = kind == kGuild ? "points" : kind == kBattle ? "wins" : "best";
    const std::string sql = std::string("SELECT s.user_id, s.") + value +
                            ", s.at, a.user_name, a.device_id FROM event_scores s JOIN accounts "
                            "a ON a.user_id = s.user_id WHERE s.kind = ? AND s.event_id = ? "
                            "ORDER BY s." +
                            value + " DESC, s.at ASC, s.user_id ASC;";
    const int64_t me = call.account ? call.account->user_id : 0;
    int rank = 0;
    std::vector<std::pair<int64_t, nlohmann::json>> rows;
    call.db.Run(sql, {kind, event}, [&](const Row& r) {
      nlohmann::json entry = {{"deviceId", ""},
                              {"userRank", ++rank},
                              {"userName", r.Text(3)},
                              {"countryCode", ""},
                              {"updateDatetime", DateTimeText(r.Int64(2))},
                              {"userValue", r.Int64(1)},
                              {"userValue2", 0}};
      if (r.Int64(0) == me) {
        entry["deviceId"] = r.Text(4);
        self = entry;
      }
      if (rank <= kRankMax) rows.emplace_back(r.Int64(0), std::move(entry));
    });
    for (auto& [userId, entry] : rows) {
      entry["countryCode"] = Value(StatusPairs(call, userId), "country_code");
      if (userId == me) self["countryCode"] = entry["countryCode"];
      list.push_back(std::move(entry));
    }
  }
  nlohmann::json reply = {{"status", true}, {"eof", true}};
  reply[normal ? "EventUserRankDtoList" : "eventRankList"] = std::move(list);
  if (!self.is_null()) reply[normal ? "SelfUserRankDto" : "selfRankDto"] = std::move(self);
  return Json(reply);
}

}  // namespace

Reply LoadEventUserRank(Call& call) {
  return Ranking(call, kNormal);
}
Reply WLoadEventUserRank(Call& call) {
  return Ranking(call, kWeekly);
}
Reply GuildLoadEventUserRank(Call& call) {
  return Ranking(call, kGuild);
}
Reply BLoadEventUserRank(Call& call) {
  return Ranking(call, kBattle);
}

Reply LoadCurrentEvent(Call& call) {
  return Information(call, kNormal);
}
Reply WLoadEventInfo(Call& call) {
  return Information(call, kWeekly);
}
Reply GuildEvInfo(Call& call) {
  return Information(call, kGuild);
}
Reply BLoadEventInfo(Call& call) {
  return Information(call, kBattle);
}
Reply LoadEventRewards(Call& call) {
  return Rewards(call, kNormal);
}
Reply WLoadEventRewards(Call& call) {
  return Rewards(call, kWeekly);
}
Reply GuildLoadEventRewards(Call& call) {
  return Rewards(call, kGuild);
}
Reply BLoadEventRewards(Call& call) {
  return Rewards(call, kBattle);
}

Reply InsertEventUserScore(Call& call) {
  return Record(call, kNormal, IntOf(call.form, "user_value01"), 0, 0);
}

Reply WInsertUserScore(Call& call) {
  return Record(call, kWeekly, IntOf(call.form, "user_value01"), 0, 0);
}

Reply GuildSendScore(Call& call) {
  const int64_t point = IntOf(call.form, "point01");
  return Record(call, kGuild, point, point, 0);
}

Reply BInsertUserScore(Call& call) {
  const int won = IntOf(call.form, "user_value01") == 1 ? 1 : 0;
  const int64_t score = IntOf(call.form, "user_value02");
  const auto event = CurrentEvent(call, kBattle);
  if (!event) return Refuse(409, "no current event");
  // One result per battle begun: the one statement closes it, so of two
  // results at once only one finds it open.
  if (!call.db.Int("DELETE FROM battle_starts WHERE user_id = ? AND event_id = ? "
                   "RETURNING event_id;",
                   {call.account->user_id, *event}))
    return Json({{"status", true}, {"eof", true}});
  return Record(call, kBattle, score, score, won);
}

}  // namespace server::handlers
