// The visiting pets' urgent orders: which other player's pet comes to a
// town, and the order given to it.
//
// Rules (the stand-in's own): the visitor is another player, friends
// before others, the one whose pet finished the fewest orders in this town,
// then the newest account. FinishVisitor records the order for that
// visitor; it refuses the player himself and unknown players.

#include <cstdlib>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

Reply GetVisitor(Call& call) {
  const int64_t me = call.account->user_id;
  nlohmann::json list = nlohmann::json::array();
  int64_t visitor = 0;
  call.db.Run(
      "SELECT a.user_id FROM accounts a WHERE a.user_id <> ? ORDER BY "
      "(SELECT COUNT(*) FROM friends f WHERE f.user_id = ? AND f.friend_id = a.user_id) DESC, "
      "(SELECT COUNT(*) FROM visitor_orders v WHERE v.user_id = ? AND v.visitor_id = a.user_id), "
      "a.user_id DESC LIMIT 1;",
      {me, me, me}, [&](const Row& r) { visitor = r.Int64(0); });
  if (const auto a = visitor ? call.db.AccountById(visitor) : std::nullopt) {
    const int64_t icon =
        call.db.Int("SELECT icon_id FROM icons WHERE user_id = ?;", {visitor}).value_or(1);
    list.push_back({{"friendId", visitor},
                    {"friendName", a->user_name},
                    {"iconId", icon},
                    {"isFriend", 0},
                    {"isVisit", 0}});
  }
  return Json({{"status", true},
               {"eof", true},
               {"friendPoint", 0},
               {"visitedFlag", 0},
               {"receiveReward", 0},
               {"friendInfo", list},
               {"int1", 0},
               {"int2", 0}});
}

Reply FinishVisitor(Call& call) {
  const int64_t me = call.account->user_id;
  const int64_t visitor = Number(call.form, "visitorId");
  if (visitor == me || !call.db.AccountById(visitor)) return Refuse(404, "no such visitor");
  call.db.Run("INSERT INTO visitor_orders(user_id, visitor_id, at) VALUES(?, ?, ?);",
              {me, visitor, Now(call.options)});
  return Json({{"status", true}, {"eof", true}, {"result", 1}});
}

}  // namespace server::handlers
