#pragma once
// The start-up settings rows ("othersList" of "/user/loadProductInfo"): one
// built-in table that switches on the prize wheel, the events, invitations,
// the town's missions and the rewarded videos, and an operator's file that
// changes it row by row.
//
//   std::string why;
//   auto rows = server::SettingsRows(fileText, &why);   // none: why says
//
// A file is a JSON array of rows with the members of a settings row; a row
// replaces the built-in row of its "id" (or is added), and a row that holds
// nothing but its "id" takes that row away.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace server {

// The built-in rows, in id order.
nlohmann::json DefaultSettingsRows();

// The built-in rows changed by `overrides` (empty: none). None, with the
// reason in `why`, when `overrides` is not an array of objects with an
// integer "id".
std::optional<nlohmann::json> SettingsRows(const std::string& overrides, std::string* why);

}  // namespace server
