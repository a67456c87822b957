// The stages players made and posted: the list, a new post, and a play of
// one with its stars and like.

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {
// Lists the newest posted stages, at most kListLength of them, stores new ones and counts the
// plays. InsertPostingStage adds the row, and UpdatePostingStage raises the counters that the list
// then shows. The stage_likes table remembers which player liked which stage, so that repeated
// likes leave the good counter alone.
constexpr int kListLength = 30;
}  // namespace

Reply LosdPostingStageList(Call& call) {
  nlohmann::json list = nlohmann::json::array();
  // The LEFT JOIN keeps a stage whose account row is missing; an inner join would drop it from the
  // list.
  call.db.Run(
      "SELECT p.id, p.user_id, a.user_name, p.play_count, p.star3, p.star2, p.star1, p.good, "
      "p.stage_data FROM posted_stages p LEFT JOIN accounts a ON a.user_id = p.user_id "
      "ORDER BY p.id DESC LIMIT ?;",
      {kListLength}, [&](const Row& s) {
        list.push_back({{"id", s.Int64(0)},
                        {"user_id", s.Int64(1)},
                        {"user_name", s.Text(2)},
                        {"play_count", s.Int64(3)},
                        {"star3", s.Int64(4)},
                        {"star2", s.Int64(5)},
                        {"star1", s.Int64(6)},
                        {"good", s.Int64(7)},
                        {"stage_data", s.Text(8)}});
      });
  return Json({{"stageList", list}});
}

Reply InsertPostingStage(Call& call) {
  const std::string& data = Value(call.form, "stage_data");
  if (data.empty()) return Refuse(400, "malformed form");
  if (!call.db.Run("INSERT INTO posted_stages(user_id, stage_data, posted) VALUES(?, ?, ?);",
                   {call.account->user_id, data, Now(call.options)}))
    return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

Reply UpdatePostingStage(Call& call) {
  if (!Has(call.form, "psId") || !Has(call.form, "star") || !Has(call.form, "good"))
    return Refuse(400, "malformed form");
  const int64_t id = Number(call.form, "psId"), star = Number(call.form, "star");
  // Any value but 1 means no like, so good is 0 or 1 and can be added to the counter as it is.
  int64_t good = Number(call.form, "good") == 1 ? 1 : 0;
  // A like counts once per player and stage.
  if (good && !call.db.Int("INSERT INTO stage_likes(user_id, stage_id) VALUES(?, ?) ON CONFLICT DO "
                           "NOTHING RETURNING stage_id;",
                           {call.account->user_id, id}))
    good = 0;
  // The counters are raised inside the statement, not read and written back, so plays reported at
  // the same time all count. Star is bound three times because each ? takes its own value. With
  // star 2 and a first like, play_count, star2 and good each rise by 1; star 0 counts only as a
  // play, and star 5 goes to star3.
  if (!call.db.Run("UPDATE posted_stages SET play_count = play_count + 1, "
                   "star1 = star1 + CASE WHEN ? = 1 THEN 1 ELSE 0 END, "
                   "star2 = star2 + CASE WHEN ? = 2 THEN 1 ELSE 0 END, "
                   "star3 = star3 + CASE WHEN ? >= 3 THEN 1 ELSE 0 END, "
                   "good = good + ? WHERE id = ?;",
                   {star, star, star, good, id}))
    return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

}  // namespace server::handlers
