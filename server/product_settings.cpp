/*
 * Turns a constant table into JSON settings rows and lays an operator's rows over them.
 * SettingsRows starts from DefaultSettingsRows, drops and appends row by row, and sorts at the
 * end; no state is kept between calls. The first bad row ends the work with nothing returned, so a
 * text is applied whole or not at all.
 */
#include "server/product_settings.h"

#include <algorithm>

namespace server {

namespace {

// The text members must not be null, as ToJson makes JSON strings of them; `what` stays out of the
// JSON.
struct Row {
  int id;
  int volume, priceJp;
  const char *productId, *name, *spriteName, *price, *descriptionJp, *description;
  const char* what;  // for the reader of this table
};

// clang-format off
constexpr Row kRows[] = {
    {109, 0, 0, "", "", "", "", "", "", "the event button"},
    {110, 0, 0, "", "", "", "", "", "", "the weekly and battle event buttons (0 is on)"},
    {112, 0, 0, "", "", "", "", "", "", "the visit button (0: every app version)"},
    {118, 1, 5, "10800", "", "", "", "3", "", "life videos: daily, 5 a day, 3 views fill, 3 h cool-down"},
    {130, 0, 0, "", "", "", "", "", "", "the gacha button"},
    {131, 0, 0, "", "", "", "", "", "", "the invite button"},
    {147, 1, 5, "10", "", "", "", "3", "", "stamina videos: daily, 5 a day, 3 views fill, 10 stamina"},
    {148, 1, 5, "", "", "", "", "3", "", "medicine videos: daily, 5 a day, 3 views fill"},
    {155, 0, 24, "", "", "", "", "1", "", "showroom badge span 24 h; the town's missions on"},
    {156, 3600, 1, "", "3", "", "", "1800", "0", "the prize wheel on: wheel 3, 1 h wait, a diamond clears 30 min"},
};
// clang-format on

nlohmann::json ToJson(const Row& r) {
  return {{"id", r.id},
          {"productId", r.productId},
          {"name", r.name},
          {"spriteName", r.spriteName},
          {"volume", r.volume},
          {"priceJp", r.priceJp},
          {"price", r.price},
          {"descriptionJp", r.descriptionJp},
          {"description", r.description},
          {"deleteFlg", 0},
          {"categoryId", 0}};
}

}  // namespace

nlohmann::json DefaultSettingsRows() {
  nlohmann::json rows = nlohmann::json::array();
  for (const Row& r : kRows) rows.push_back(ToJson(r));
  return rows;
}

std::optional<nlohmann::json> SettingsRows(const std::string& overrides, std::string* why) {
  nlohmann::json rows = DefaultSettingsRows();
  if (overrides.empty()) return rows;
  // With exceptions off, malformed text parses to a discarded value, which is no array either.
  const nlohmann::json file = nlohmann::json::parse(overrides, nullptr, false);
  if (!file.is_array()) {
    if (why) *why = "the settings are not a JSON array of rows";
    return std::nullopt;
  }
  for (const nlohmann::json& row : file) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) {
      if (why) *why = "a settings row has no integer \"id\"";
      return std::nullopt;
    }
    const auto same = [&](const nlohmann::json& r) { return r["id"] == row["id"]; };
    // Erasing first lets a later row win: {"id":130,"volume":1} and then {"id":130} leaves no row
    // 130.
    rows.erase(std::remove_if(rows.begin(), rows.end(), same), rows.end());
    // Rows are swapped whole, not merged: {"id":156,"volume":0} keeps none of the built-in texts.
    if (row.size() > 1) rows.push_back(row);
  }
  // Replacements were appended, so a new 110 sits after 156 until this sort.
  std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a["id"].get<int64_t>() < b["id"].get<int64_t>();
  });
  return rows;
}

}  // namespace server
