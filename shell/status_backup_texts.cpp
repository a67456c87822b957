/*
 * Turns rows of the player's tables into compact backup texts and reads some of them back. The
 * position of a field is its only label, so a Join function and its Parse counterpart must change
 * together. A record that doesn't parse is logged and dropped while the rest go on, but a star
 * text is taken whole or not at all.
 */
#include "shell/status_backup_texts.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/debug.h"
#include "framework/text_split.h"
#include "shell/name_input_window.h"
#include "state/counter_text.h"

namespace status_texts {
namespace {

// One piece as a decimal integer; nothing when it is not one.
std::optional<int> Decimal(std::string_view piece) {
  if (piece.empty() || piece.find('_') != std::string_view::npos) return std::nullopt;
  auto values = counter_text::ReadStrict(piece);
  // ReadStrict returns a list, and a field must hold exactly one number.
  if (!values || values->size() != 1) return std::nullopt;
  return values->front();
}

// Fields joined with "_", records with "&".
std::string Join(const std::vector<std::vector<std::string>>& records) {
  // Records {1, 2} and {3} become "1_2&3".
  std::string out;
  for (size_t r = 0; r < records.size(); ++r) {
    if (r) out += '&';
    for (size_t f = 0; f < records[r].size(); ++f) {
      if (f) out += '_';
      out += records[r][f];
    }
  }
  return out;
}

// Matters when the last field is empty: "7_0_" becomes "7_0". Only the end of the whole text is
// trimmed, so earlier records keep their trailing separator.
std::string DropTrailingSeparators(std::string text) {
  while (!text.empty() && text.back() == '_') text.pop_back();
  return text;
}

std::string N(int v) {
  return std::to_string(v);
}

// Cuts a text into its records' fields; a record with fewer than `minFields`
// fields, or a non-decimal one among the first `numbers`, is skipped.
template <class F>
std::vector<Record> Parse(std::string_view text, const char* what, size_t minFields, size_t numbers,
                          F&& fill) {
  std::vector<Record> out;
  if (text.empty()) return out;
  for (std::string_view part : SplitPieces(text, "&")) {
    // A doubled or trailing "&" is passed over without a warning.
    if (part.empty()) continue;
    const auto fields = SplitPieces(part, "_");
    std::vector<int> values;
    for (size_t i = 0; i < numbers && i < fields.size(); ++i) {
      const auto v = Decimal(fields[i]);
      // Stopping here leaves fewer values than `numbers`, which the check below turns into a
      // skipped record.
      if (!v) break;
      values.push_back(*v);
    }
    if (fields.size() < minFields || values.size() < numbers) {
      Debug::LogWarning(std::string("backup ") + what + " record skipped: " + std::string(part));
      continue;
    }
    Record r;
    // From here `values` holds exactly `numbers` entries, so the fill functions index it without
    // checks.
    fill(r, values, fields);
    out.push_back(std::move(r));
  }
  return out;
}

// A name in a record: the naming dialog's separator filter.
std::string Clean(std::optional<std::string> name) {
  return UIInputCheckIllegal::CheckIllegalReflect(name);
}

}  // namespace

// The name leads and a number ends each record, so an empty name shows as a leading "_" and
// nothing needs trimming.
std::string JoinCats(const std::vector<Tbl_User_Item>& rows) {
  std::vector<std::vector<std::string>> records;
  for (const Tbl_User_Item& r : rows)
    records.push_back({Clean(r.name), N(r.state01), N(r.state02), N(r.state03), N(r.state04),
                       N(r.state05), N(r.state06), N(r.state07), N(r.item_id), N(r.use_flag),
                       N(r.state08)});
  return Join(records);
}

// ParseItems reads these ten fields by position. state04, state05 and the name are not carried.
std::string JoinItems(const std::vector<Tbl_User_Item>& rows) {
  std::vector<std::vector<std::string>> records;
  for (const Tbl_User_Item& r : rows)
    records.push_back({N(r.item_id), N(r.state03), N(r.use_flag), N(r.state01), N(r.state02),
                       N(r.state08), N(r.state06), N(r.state07), N(r.state09), N(r.state10)});
  return DropTrailingSeparators(Join(records));
}

// Twelve numbers, then the name. An empty name in the last record leaves a trailing "_", which is
// dropped, and ParseRestaurant accepts the shorter record.
std::string JoinRestaurant(const std::vector<Tbl_User_Item>& rows) {
  std::vector<std::vector<std::string>> records;
  for (const Tbl_User_Item& r : rows)
    records.push_back({N(r.item_id), N(r.use_flag), N(r.state01), N(r.state02), N(r.state03),
                       N(r.state04), N(r.state05), N(r.state06), N(r.state07), N(r.state08),
                       N(r.state09), N(r.state10), Clean(r.name)});
  return DropTrailingSeparators(Join(records));
}

std::string JoinObstacleRemoval(const std::vector<Tbl_User_Item>& rows) {
  // The map and the set sort the ids and merge repeated rows, so the text doesn't depend on row
  // order.
  std::map<int, std::set<int>> cleared;
  for (const Tbl_User_Item& r : rows)
    if (r.use_flag == -1) cleared[r.item_id].insert(r.state03);
  std::string out;
  // Here "," parts the items and "&" parts an item id from its identities: item 5 with 7 and 2,
  // then item 8 with 1, gives "5&2_7,8&1".
  for (const auto& [itemId, identities] : cleared) {
    if (!out.empty()) out += ',';
    out += N(itemId) + '&';
    bool first = true;
    for (int identity : identities) {
      if (!first) out += '_';
      out += N(identity);
      first = false;
    }
  }
  return out;
}

// One digit per entry with no separator: {3, 2} gives "32". Entries must lie in 0 to 9, as 10
// would read back as two.
std::string JoinStars(const std::vector<int>& stars) {
  std::string out;
  for (int s : stars) out += N(s);
  return out;
}

std::vector<Record> ParseItems(std::string_view text) {
  // All ten numbers are required; further fields are ignored.
  return Parse(text, "item", 10, 10, [](Record& r, const std::vector<int>& v, const auto&) {
    r.item_id = v[0];
    r.state03 = v[1];
    r.use_flag = v[2];
    r.state01 = v[3];
    r.state02 = v[4];
    r.state08 = v[5];
    r.state06 = v[6];
    r.state07 = v[7];
    r.state09 = v[8];
    r.state10 = v[9];
  });
}

std::vector<Record> ParseRestaurant(std::string_view text) {
  return Parse(text, "restaurant", 12, 12,
               [](Record& r, const std::vector<int>& v, const auto& fields) {
                 r.item_id = v[0];
                 r.use_flag = v[1];
                 int* states[] = {&r.state01, &r.state02, &r.state03, &r.state04, &r.state05,
                                  &r.state06, &r.state07, &r.state08, &r.state09, &r.state10};
                 // The pointers run in state order, so v[2] goes to state01 and v[11] to state10.
                 for (int i = 0; i < 10; ++i) *states[i] = v[2 + i];
                 // The name is optional; without a thirteenth field it keeps the record's default.
                 if (fields.size() > 12) r.name = std::string(fields[12]);
               });
}

// An empty text is a valid empty list, unlike the nullopt for a bad one.
std::optional<std::vector<int>> ParseStars(std::string_view text) {
  std::vector<int> out;
  for (char c : text) {
    if (c < '0' || c > '9') {
      Debug::LogWarning("backup star text skipped: " + std::string(text));
      // Leaving out one bad character would shift every later star, so the whole text is refused.
      return std::nullopt;
    }
    out.push_back(c - '0');
  }
  return out;
}

}  // namespace status_texts
