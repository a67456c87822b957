// The star leaderboards: the star scores players upload per category (2 the
// Normal world, 1 the Difficult world; the house level, 3, has no upload),
// ranked by stars, then stages cleared, then the earlier upload; the world
// list ranks the Normal world's scores of one country over a period; the
// stroke list ranks the strokes (or meals) of the players' last status
// uploads. Badges are not kept by the server, so the badge list is empty.

#include <algorithm>
#include <cstdlib>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr size_t kListMax = 100;
constexpr int64_t kDay = 86400;

struct Entry {
  int64_t userId = 0;
  int point = 0, point2 = 0;
  int64_t at = 0;
};

int64_t IntOf(const Form& form, std::string_view key) {
  return Number(form, key);
}

int IconOf(Call& call, int64_t userId) {
  return int(call.db.Int("SELECT icon_id FROM icons WHERE user_id = ?;", {userId}).value_or(0));
}

// The list in rank order with the caller's own place, score and second value.
Reply Ranked(Call& call, std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.point != b.point) return a.point > b.point;
    if (a.point2 != b.point2) return a.point2 > b.point2;
    if (a.at != b.at) return a.at < b.at;
    return a.userId < b.userId;
  });
  const int64_t me = call.account ? call.account->user_id : 0;
  nlohmann::json list = nlohmann::json::array();
  int selfRank = 0, selfScore = 0, selfScore2 = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.userId == me) {
      selfRank = int(i) + 1;
      selfScore = e.point;
      selfScore2 = e.point2;
    }
    if (i >= kListMax) continue;
    const auto account = call.db.AccountById(e.userId);
    list.push_back({{"rankNo", int(i) + 1},
                    {"userId", e.userId},
                    {"iconId", IconOf(call, e.userId)},
                    {"point", e.point},
                    {"point2", e.point2},
                    {"userName", account ? account->user_name : ""},
                    {"countryCode", Value(StatusPairs(call, e.userId), "country_code")},
                    {"insertTime", DateTimeText(e.at)}});
  }
  return Json({{"rankList", std::move(list)},
               {"selfRank", selfRank},
               {"selfScore", selfScore},
               {"selfScore2", selfScore2}});
}

std::vector<Entry> Scores(Call& call, int category) {
  std::vector<Entry> out;
  call.db.Run("SELECT user_id, score, score2, at FROM star_scores WHERE category_id = ?;",
              {category}, [&](const Row& r) {
                out.push_back({r.Int64(0), int(r.Int64(1)), int(r.Int64(2)), r.Int64(3)});
              });
  return out;
}

}  // namespace

Form StatusPairs(Call& call, int64_t userId) {
  Form out;
  call.db.Run("SELECT form FROM status WHERE user_id = ?;", {userId},
              [&](const Row& r) { out = Storage::TextForm(r.Text(0)); });
  return out;
}

Reply UpdateUserScore2(Call& call) {
  const int64_t category = IntOf(call.form, "category_id");
  if (category != 1 && category != 2) return Refuse(400, "unknown category");
  const bool ok = call.db.Run(
      "INSERT INTO star_scores(user_id, category_id, score, score2, at) VALUES(?, ?, ?, ?, ?) "
      "ON CONFLICT(user_id, category_id) DO UPDATE SET score = excluded.score, "
      "score2 = excluded.score2, at = excluded.at;",
      {call.account->user_id, category, IntOf(call.form, "user_score"),
       IntOf(call.form, "user_score2"), Now(call.options)});
  if (!ok) return Refuse(500, "score not kept");
  return Json({{"status", true}, {"eof", true}});
}

Reply LoadUserRank2(Call& call) {
  return Ranked(call, Scores(call, IntOf(call.form, "category_id")));
}

Reply LoadRankingList(Call& call) {
  const std::string& country = Value(call.form, "country_code");
  const int64_t period = IntOf(call.form, "period");  // 0 all, 1 today, 2 yesterday
  const int64_t today = Now(call.options) / kDay;
  std::vector<Entry> kept;
  for (const Entry& e : Scores(call, 2)) {
    if (period == 1 && e.at / kDay != today) continue;
    if (period == 2 && e.at / kDay != today - 1) continue;
    if (!country.empty() && Value(StatusPairs(call, e.userId), "country_code") != country) continue;
    kept.push_back(e);
  }
  return Ranked(call, std::move(kept));
}

Reply LoadBadgeRankingList(Call& call) {
  return Ranked(call, {});
}

Reply LoadNadeEsaRank(Call& call) {
  const char* key = IntOf(call.form, "category_id") == 2 ? "user_state14" : "user_state13";
  std::vector<Entry> entries;
  std::vector<std::pair<int64_t, int64_t>> players;
  call.db.Run("SELECT user_id, updated FROM status;", {},
              [&](const Row& r) { players.emplace_back(r.Int64(0), r.Int64(1)); });
  for (const auto& [userId, updated] : players) {
    const int count = std::atoi(Value(StatusPairs(call, userId), key).c_str());
    if (count > 0) entries.push_back({userId, count, 0, updated});
  }
  return Ranked(call, std::move(entries));
}

}  // namespace server::handlers
