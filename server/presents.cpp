// The present box: presents waiting for a player, taking one, and the
// history of those taken.
//
// Rules (the stand-in's own): a present is given by the operator (or a
// test) through GameServer::GivePresent. The waiting list is oldest first;
// the history newest taken first, at most 50. A present is taken once: a
// second take, or one of another player's presents, is refused, so the
// game grants nothing.

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr int kHistoryMax = 50;

nlohmann::json PresentList(Call& call, std::string_view sql, const Params& params) {
  nlohmann::json list = nlohmann::json::array();
  call.db.Run(sql, params, [&](const Row& r) {
    list.push_back({{"id", r.Int64(0)},
                    {"userId", call.account->user_id},
                    {"senderId", r.Int64(1)},
                    {"presentType", r.Int64(2)},
                    {"elementId", r.Int64(3)},
                    {"elementVolume", r.Int64(4)},
                    {"isPending", 0},
                    {"userMessage", r.Text(5)},
                    {"insertDatetime", DateTimeText(r.Int64(6))},
                    {"presentGetTime", r.Int64(7) ? DateTimeText(r.Int64(7)) : ""}});
  });
  return list;
}

Reply Presents(nlohmann::json list) {
  return Json({{"status", true}, {"eof", true}, {"page_max", 1}, {"present_list", list}});
}

constexpr const char* kColumns =
    "SELECT id, sender_id, present_type, element_id, element_volume, message, at, got_at "
    "FROM presents WHERE user_id = ? AND ";

}  // namespace

Reply RequestPresentList(Call& call) {
  return Presents(PresentList(call, std::string(kColumns) + "got_at = 0 ORDER BY id;",
                              {call.account->user_id}));
}

Reply RequestPresentHistory(Call& call) {
  return Presents(PresentList(
      call, std::string(kColumns) + "got_at <> 0 ORDER BY got_at DESC, id DESC LIMIT ?;",
      {call.account->user_id, kHistoryMax}));
}

Reply RequestPresentItem(Call& call) {
  const int64_t id = Number(call.form, "present_id");
  // Taken in one statement: of two takes at once, one finds it waiting.
  const auto taken = call.db.Int(
      "UPDATE presents SET got_at = ? WHERE id = ? AND user_id = ? AND got_at = 0 RETURNING id;",
      {std::max<int64_t>(1, Now(call.options)), id, call.account->user_id});
  if (!taken) return Refuse(404, "no such present");
  return Json({{"status", true}, {"eof", true}, {"result", 1}});
}

}  // namespace server::handlers

namespace server {

bool GameServer::GivePresent(int64_t userId, const Present& present) {
  Lease db = Take();
  return db &&
         db->Run(
             "INSERT INTO presents(user_id, sender_id, present_type, element_id, element_volume, "
             "message, at) VALUES(?, ?, ?, ?, ?, ?, ?);",
             {userId, present.senderId, present.presentType, present.elementId,
              present.elementVolume, present.message, Now(options_)});
}

}  // namespace server
