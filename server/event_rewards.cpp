// The rewards of an ended ranking event, sent through the present box: when
// the operator puts another event in place of a kind's current one, each
// reward of the ended event ("rewards" of its record) goes to every player
// whose rank lies in its range ("ptNeededStart" to "ptNeededEnd", from 1;
// an end of 0 or less reaches the last rank), with its name as the message.
// The ranks are those of the event's ranking: normal and weekly by the
// best, guild by points, battle by wins, then the earlier result.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/handlers.h"

namespace server {

namespace {

struct Ended {
  int64_t id = 0;
  nlohmann::json rewards;
};

}  // namespace

void GiveEndedEventRewards(Storage& db, int kind, int64_t nextEventId, int64_t now) {
  std::optional<Ended> ended;
  db.Run("SELECT event_id, info FROM ranking_events WHERE kind = ?;", {kind}, [&](const Row& r) {
    const nlohmann::json info = nlohmann::json::parse(r.Text(1), nullptr, false);
    ended = Ended{r.Int64(0), info.is_object() ? info.value("rewards", nlohmann::json::array())
                                               : nlohmann::json::array()};
  });
  if (!ended || ended->id == nextEventId || !ended->rewards.is_array()) return;
  const char* value = kind == 2 ? "points" : kind == 3 ? "wins" : "best";
  std::vector<int64_t> ranked;
  db.Run(std::string("SELECT user_id FROM event_scores WHERE kind = ? AND event_id = ? ORDER BY ") +
             value + " DESC, at ASC, user_id ASC;",
         {kind, ended->id}, [&](const Row& r) { ranked.push_back(r.Int64(0)); });
  for (const nlohmann::json& reward : ended->rewards) {
    if (!reward.is_object()) continue;
    const auto number = [&](const char* key) {
      const auto it = reward.find(key);
      return it != reward.end() && it->is_number_integer() ? it->get<int64_t>() : int64_t(0);
    };
    const int64_t first = std::max<int64_t>(1, number("ptNeededStart"));
    const int64_t last = number("ptNeededEnd") > 0 ? number("ptNeededEnd") : int64_t(ranked.size());
    const std::string message = reward.value("description", "");
    for (int64_t rank = first; rank <= last && rank <= int64_t(ranked.size()); ++rank)
      db.Run(
          "INSERT INTO presents(user_id, sender_id, present_type, element_id, element_volume, "
          "message, at) VALUES(?, 0, ?, ?, ?, ?, ?);",
          {ranked[size_t(rank - 1)], number("presentCatId"), number("presentId"),
           number("presentVolume"), message, now});
  }
}

}  // namespace server
