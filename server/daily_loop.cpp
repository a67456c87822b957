// The day's answers: the first login of a day for the login bonus (a day is
// a whole day of universal time) and the timed sales with the player's
// registration time.

#include <ctime>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr int64_t kDay = 86400;

int64_t DayOf(int64_t seconds) {
  return seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
}

// One sale row with every member the game's record names.
nlohmann::json Sale(int id, int scene, const std::string& productId, const std::string& items,
                    int before, int after, int condition, int conditionNum, int loop, int forcing,
                    int saleTime, const std::string& titleJp, const std::string& titleEn,
                    const std::string& endTime) {
  return {{"id", id},
          {"active_flag", 1},
          {"scene", scene},
          {"sales_img", 1},
          {"product_id", productId},
          {"item_info", items},
          {"before", before},
          {"after", after},
          {"conditions_1", condition},
          {"conditions_1_num", conditionNum},
          {"conditions_2", 0},
          {"conditions_2_num", 0},
          {"conditions_3", 0},
          {"conditions_3_num", 0},
          {"loop", loop},
          {"forcing", forcing},
          {"need_ver", 45},
          {"sale_time", saleTime},
          {"title_jp", titleJp},
          {"title_en", titleEn},
          {"start_time", ""},
          {"end_time", endTime}};
}

}  // namespace

std::string DateTimeText(int64_t seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

Reply CheckUtil(Call& call) {
  nlohmann::json reply = {
      {"bonus_flg", 0}, {"is_renzoku", 0}, {"roulette_haba_type", 1}, {"eof", true}};
  // A device the server does not know has no days to count.
  if (!call.account) return Json(reply);
  const int64_t now = Now(call.options);
  int64_t logins = 0, last = 0;
  if (!call.db.Run("SELECT count(*), max(at) FROM logs WHERE path = ? AND user_id = ?;",
                   {std::string(call.path), call.account->user_id}, [&](const Row& r) {
                     logins = r.Int64(0);
                     last = r.Int64(1);
                   }))
    return Refuse(503, "storage unavailable");
  const int64_t today = DayOf(now);
  if (logins > 0 && DayOf(last) >= today) return Json(reply);
  Form kept;
  for (const auto& pair : call.form)
    if (pair.first != "device_id") kept.push_back(pair);
  if (!call.db.Run("INSERT INTO logs(path, user_id, form, at) VALUES(?, ?, ?, ?);",
                   {std::string(call.path), call.account->user_id, Storage::FormText(kept), now}))
    return Refuse(503, "storage unavailable");
  reply["bonus_flg"] = 1;
  reply["is_renzoku"] = logins > 0 && DayOf(last) == today - 1 ? 1 : 0;
  return Json(reply);
}

Reply LoadMstSale2(Call& call) {
  const int64_t now = Now(call.options);
  const int64_t registered =
      call.account
          ? call.db.Int("SELECT created FROM accounts WHERE user_id = ?;", {call.account->user_id})
                .value_or(now)
          : now;
  nlohmann::json list = nlohmann::json::array();
  // The sales are the house's (scene 1): none stands over a stage's board.
  constexpr int kHouse = 1;
  // A one-time set of boosters in the house from the third login day.
  list.push_back(Sale(1, kHouse, "", "11_1_3,15_1_3,16_1_3", 100, 70, 2, 3, 0, 1, 3 * kDay,
                      "はじめてセール", "Welcome sale", ""));
  // Lives every seven days from the third day after registration.
  list.push_back(Sale(2, kHouse, "", "5_1_5", 50, 30, 1, 3, 7, 0, kDay, "", "", ""));
  // Boosters that come with a diamond pack, for a player who never bought one.
  list.push_back(Sale(3, kHouse, "diamond_2", "11_1_2,12_1_2", 0, 0, 6, 0, 0, 0, 0, "", "",
                      DateTimeText(now + 30 * kDay)));
  return Json({{"mstSaleList", list},
               {"insertTime", DateTimeText(registered)},
               {"nowTime", DateTimeText(now)},
               {"status", true},
               {"eof", true}});
}

}  // namespace server::handlers
