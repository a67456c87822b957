// The post office: food requests to other players, answers, the foods the
// requesters receive, thank-you letters to the helpers, and the icon pet.
//
// Rules (the stand-in's own): a request lasts 21600 s and a slot holds one
// unanswered request (a new one replaces it). Other players see the open
// requests of everyone but themselves, oldest first, at most 20. An answer
// gives the requester the food at his next CheckRequest and the helper a
// letter from the requester worth 100 coins and 1 diamond. A player may
// answer kDailyAnswers[slotCount] requests a day. ExecuteRequest gives
// result 1 for a done answer, 2 for a request answered or run out, 3 when
// today's answers are used up and 0 for an unknown or own request.
// Reading the received foods or the letters counts them as delivered.

#include <cstdlib>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr int64_t kRequestSeconds = 21600;
constexpr int kRewardCoin = 100, kRewardDiamond = 1;
constexpr int kRequestListMax = 20;
constexpr int kDailyAnswers[] = {3, 3, 5, 10};

enum Result { Unknown = 0, Done = 1, Gone = 2, LimitReached = 3 };

Reply Answer(nlohmann::json object) {
  object["status"] = true;
  object["eof"] = true;
  return Json(object);
}

int64_t Me(Call& call) {
  return call.account->user_id;
}
int64_t IntOf(const Form& form, std::string_view key) {
  return Number(form, key);
}
int64_t Day(Call& call) {
  return Now(call.options) / 86400;
}

int IconOf(Call& call, int64_t userId) {
  return int(call.db.Int("SELECT icon_id FROM icons WHERE user_id = ?;", {userId}).value_or(1));
}

// One entry of the post lists: the other player and the item or reward.
nlohmann::json Entry(Call& call, int64_t otherId) {
  const auto other = call.db.AccountById(otherId);
  return {{"userId", otherId},
          {"userName", other ? other->user_name : ""},
          {"iconId", IconOf(call, otherId)},
          {"requestId", 0},
          {"mstId", 0},
          {"slotId", 0},
          {"coin", 0},
          {"diamond", 0}};
}

// Request rows as entries; the query gives id, the other player, the item
// and the slot.
nlohmann::json RequestEntries(Call& call, std::string_view sql, const Params& params, bool reward) {
  struct Request {
    int64_t id, other, mst, slot;
  };
  std::vector<Request> rows;
  call.db.Run(sql, params, [&](const Row& r) {
    rows.push_back({r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3)});
  });
  nlohmann::json list = nlohmann::json::array();
  for (const Request& r : rows) {
    nlohmann::json e = Entry(call, r.other);
    e["requestId"] = r.id, e["mstId"] = r.mst, e["slotId"] = r.slot;
    if (reward) e["coin"] = kRewardCoin, e["diamond"] = kRewardDiamond;
    list.push_back(std::move(e));
  }
  return list;
}

// The foods answered for the player's requests and not yet received.
nlohmann::json Received(Call& call, bool take) {
  nlohmann::json list = RequestEntries(
      call,
      "SELECT id, answered_by, mst_id, slot_id FROM post_requests WHERE user_id = ? AND "
      "answered_by <> 0 AND received = 0 ORDER BY id;",
      {Me(call)}, false);
  if (take)
    call.db.Run(
        "UPDATE post_requests SET received = 1 WHERE user_id = ? AND answered_by <> 0 AND "
        "received = 0;",
        {Me(call)});
  return list;
}

// The player's unread thank-you letters.
nlohmann::json Letters(Call& call, bool take) {
  nlohmann::json list = nlohmann::json::array();
  struct Letter {
    int64_t sender, coin, diamond;
  };
  std::vector<Letter> rows;
  call.db.Run(
      "SELECT sender_id, coin, diamond FROM post_letters WHERE receiver_id = ? AND seen = 0 "
      "ORDER BY id;",
      {Me(call)}, [&](const Row& r) {
        rows.push_back({r.Int64(0), r.Int64(1), r.Int64(2)});
      });
  for (const Letter& l : rows) {
    nlohmann::json e = Entry(call, l.sender);
    e["coin"] = l.coin, e["diamond"] = l.diamond;
    list.push_back(std::move(e));
  }
  if (take)
    call.db.Run("UPDATE post_letters SET seen = 1 WHERE receiver_id = ? AND seen = 0;", {Me(call)});
  return list;
}

// Answers left today, one entry per slot count.
nlohmann::json DailyLimit(Call& call) {
  const int64_t used =
      call.db
          .Int("SELECT COUNT(*) FROM post_requests WHERE answered_by = ? AND answer_day = ?;",
               {Me(call), Day(call)})
          .value_or(0);
  nlohmann::json list = nlohmann::json::array();
  for (int n : kDailyAnswers) list.push_back(std::max<int64_t>(0, n - used));
  return list;
}

int LimitFor(Call& call, int64_t slotCount) {
  const nlohmann::json list = DailyLimit(call);
  if (slotCount < 0 || slotCount >= int(list.size())) return 0;
  return list[size_t(slotCount)].get<int>();
}

}  // namespace

Reply CheckPost(Call& call) {
  return Answer({{"request", Received(call, false)}, {"letter", Letters(call, false)}});
}

Reply CheckRequest(Call& call) {
  return Answer({{"request", Received(call, true)}, {"letter", Letters(call, false)}});
}

Reply CheckLetter(Call& call) {
  return Answer({{"letter", Letters(call, true)}});
}

Reply InsertRequest(Call& call) {
  const int64_t mstId = IntOf(call.form, "mstId"), slotId = IntOf(call.form, "slotId");
  if (mstId <= 0 || slotId < 1 || slotId > 4) return Refuse(400, "no such request");
  call.db.Run("DELETE FROM post_requests WHERE user_id = ? AND slot_id = ? AND answered_by = 0;",
              {Me(call), slotId});
  call.db.Run("INSERT INTO post_requests(user_id, mst_id, slot_id, at) VALUES(?, ?, ?, ?);",
              {Me(call), mstId, slotId, Now(call.options)});
  return Answer({{"result", 1}});
}

Reply GetRequestList(Call& call) {
  const nlohmann::json list = RequestEntries(
      call,
      "SELECT id, user_id, mst_id, slot_id FROM post_requests WHERE user_id <> ? AND "
      "answered_by = 0 AND at > ? ORDER BY at, id LIMIT ?;",
      {Me(call), Now(call.options) - kRequestSeconds, kRequestListMax}, true);
  return Answer({{"request", list}, {"dailyLimit", DailyLimit(call)}});
}

Reply ExecuteRequest(Call& call) {
  const int64_t id = IntOf(call.form, "requestId");
  const int64_t slotCount = IntOf(call.form, "slotCount");
  int64_t owner = 0, answeredBy = 0, at = 0;
  call.db.Run("SELECT user_id, answered_by, at FROM post_requests WHERE id = ?;", {id},
              [&](const Row& r) { owner = r.Int64(0), answeredBy = r.Int64(1), at = r.Int64(2); });
  int result = Done;
  if (owner == 0 || owner == Me(call))
    result = Unknown;
  else if (answeredBy != 0 || at <= Now(call.options) - kRequestSeconds)
    result = Gone;
  else if (LimitFor(call, slotCount) <= 0)
    result = LimitReached;
  // Answered in one statement: of two answers at once, one finds it open.
  if (result == Done &&
      !call.db.Int("UPDATE post_requests SET answered_by = ?, answer_day = ? WHERE id = ? AND "
                   "answered_by = 0 RETURNING id;",
                   {Me(call), Day(call), id}))
    result = Gone;
  if (result == Done) {
    call.db.Run(
        "INSERT INTO post_letters(receiver_id, sender_id, coin, diamond, at) "
        "VALUES(?, ?, ?, ?, ?);",
        {Me(call), owner, kRewardCoin, kRewardDiamond, Now(call.options)});
  }
  return Answer({{"result", result}, {"dailyLimit", DailyLimit(call)}});
}

Reply SetIconId(Call& call) {
  call.db.Run(
      "INSERT INTO icons(user_id, icon_id) VALUES(?, ?) ON CONFLICT(user_id) DO UPDATE SET "
      "icon_id = excluded.icon_id;",
      {Me(call), IntOf(call.form, "iconId")});
  return Answer({{"result", 1}});
}

}  // namespace server::handlers
