/*
 * Splits a recipe's need_level text at its underscores and turns the first two parts into the
 * numbers the two accessors return.
 */
#include "state/master_records.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {
// The two "_"-separated numbers of need_level; 0 for a missing or bad part.
std::array<int, 2> NeedLevelParts(const std::optional<std::string>& text) {
  if (!text) return {0, 0};
  size_t sep = text->find('_');
  if (sep == std::string::npos) return {0, 0};
  // A second underscore ends the level, so "3_12_9" gives 3 and 12.
  size_t end = text->find('_', sep + 1);
  auto number = [](std::string_view part) {
    int v = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The whole part must be digits with an optional minus: "12" gives 12, but "12a", " 12", an
    // empty part or one too big for int gives 0.
    return ec == std::errc() && p == part.data() + part.size() ? v : 0;
  };
  std::string_view all(*text);
  return {number(all.substr(0, sep)),
          number(all.substr(sep + 1,
                            end == std::string::npos ? std::string_view::npos : end - sep - 1))};
}
}  // namespace

int Mst_Recipe::NeedLevel() const {
  return NeedLevelParts(need_level)[1];
}
int Mst_Recipe::CookingCategory() const {
  return NeedLevelParts(need_level)[0];
}
