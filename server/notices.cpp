// What the operator tells the players: the notices of the moment, the news
// with each player's read marks, and the ad switches (none yet).

#include <cstdlib>

#include "server/handlers.h"

namespace server::handlers {

// Reads the operator's notices and news from the store and answers them as JSON lists. SetRead
// writes the news_read rows that GetNews turns into each item's isRead for the same player. The
// two ad handlers touch no storage and answer empty lists.
Reply LoadIncentiveFlgResource(Call& call) {
  nlohmann::json list = nlohmann::json::array();
  call.db.Run("SELECT attributes FROM notices ORDER BY id;", {}, [&](const Row& s) {
    // With exceptions off, a text that does not parse gives a discarded value, which is no object;
    // such a row is left out and the others are still sent.
    auto notice = nlohmann::json::parse(s.Text(0), nullptr, false);
    if (notice.is_object()) list.push_back(std::move(notice));
  });
  return Json({{"incentive_list", list}});
}

Reply GetNews(Call& call) {
  nlohmann::json news = nlohmann::json::array();
  // Without an account the news is still listed, with the read marks looked up for user 0.
  const int64_t userId = call.account ? call.account->user_id : 0;
  call.db.Run(
      "SELECT id, active, sort, titleJp, titleEn, textJp, textEn, imageId, updateVer, "
      "CASE WHEN EXISTS(SELECT 1 FROM news_read r WHERE r.user_id = ? AND r.news_id = news.id) "
      "THEN 1 ELSE 0 END "
      "FROM news WHERE active = 1 ORDER BY sort, id;",
      {userId}, [&](const Row& s) {
        news.push_back({{"id", s.Int64(0)},
                        {"active", s.Int64(1)},
                        {"sort", s.Int64(2)},
                        {"titleJp", s.Text(3)},
                        {"titleEn", s.Text(4)},
                        {"textJp", s.Text(5)},
                        {"textEn", s.Text(6)},
                        {"imageId", s.Int64(7)},
                        {"updateVer", s.Int64(8)},
                        {"isRead", s.Int64(9)}});
      });
  return Json({{"news", news}});
}

Reply SetRead(Call& call) {
  if (Value(call.form, "mstId").empty()) return Refuse(400, "malformed form");
  const int64_t newsId = Number(call.form, "mstId");
  // Reading the same news twice hits the conflict clause, which adds no second row and still
  // counts as success.
  if (!call.db.Run("INSERT INTO news_read(user_id, news_id) VALUES(?, ?) ON CONFLICT DO NOTHING;",
                   {call.account->user_id, newsId}))
    return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

Reply LoadAdStatus(Call&) {
  return Json({{"adList", nlohmann::json::array()}});
}

Reply LoadAdReferrerType(Call&) {
  return Json({{"referrerTypeList", nlohmann::json::array()}});
}

}  // namespace server::handlers
