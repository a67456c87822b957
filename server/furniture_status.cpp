// The furniture status upload: the town's records ("kitchen", "table",
// "decoration", "obstacle_2", "shop", "order", "sale", "restaurant") taken
// into the player's last joined upload, so a status download and a visit
// see them as if they had come with the whole upload.
//
// Rules (the stand-in's own): a record sent replaces the one kept under its
// key; keys not sent, and every other key of the joined upload, stay.

#include <algorithm>
#include <array>
#include <string_view>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr std::array<std::string_view, 8> kFurnitureKeys = {
    "kitchen", "table", "decoration", "obstacle_2", "shop", "order", "sale", "restaurant"};

}  // namespace

Reply UpdateFurnitureStatus(Call& call) {
  if (call.account->delete_flg) return Json({{"status", true}, {"eof", true}});
  Form joined;
  call.db.Run("SELECT form FROM joined WHERE user_id = ?;", {call.account->user_id},
              [&](const Row& r) { joined = Storage::TextForm(r.Text(0)); });
  for (std::string_view key : kFurnitureKeys) {
    if (!Has(call.form, key)) continue;
    const std::string& value = Value(call.form, key);
    auto kept = std::find_if(joined.begin(), joined.end(),
                             [&](const auto& pair) { return pair.first == key; });
    if (kept != joined.end())
      kept->second = value;
    else
      joined.emplace_back(std::string(key), value);
  }
  const bool ok = call.db.Run(
      "INSERT INTO joined(user_id, form, updated) VALUES(?, ?, ?) ON CONFLICT(user_id) DO "
      "UPDATE SET form = excluded.form, updated = excluded.updated;",
      {call.account->user_id, Storage::FormText(joined), Now(call.options)});
  if (!ok) return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

}  // namespace server::handlers
