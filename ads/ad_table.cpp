/*
 * Reads, caches and supplies the ad spot table. FromReply turns a downloaded JSON body into a
 * table, ToCacheText flattens its rows to comma-separated text, and FromCacheText rebuilds a table
 * from that text. Readers go through List, which AdTableDefault overrides to offer the built-in
 * rows until a list is set, so Find and ToCacheText work alike on both. The writer and the reader
 * of the cache text must agree on field order and count.
 */
#include "ads/ad_table.h"

#include <charconv>

#include "framework/text_split.h"
#include "platform/json_map.h"
#include "platform/settings.h"

// Pairs each field with its JSON key, so a changed key no longer matches the replies. With an
// `auto` return type the body must stand before the code that uses it.
constexpr auto AdTable::Status::Members() {
  using S = Status;
  using platform::Member;
  return platform::MemberList(Member("id", &S::id), Member("active", &S::active),
                              Member("state01", &S::state01), Member("state02", &S::state02),
                              Member("state03", &S::state03), Member("state04", &S::state04),
                              Member("state05", &S::state05), Member("state06", &S::state06),
                              Member("state07", &S::state07), Member("state08", &S::state08),
                              Member("state09", &S::state09), Member("state10", &S::state10),
                              Member("string01", &S::string01), Member("string02", &S::string02),
                              Member("string03", &S::string03), Member("string04", &S::string04),
                              Member("string05", &S::string05));
}

namespace {

using Status = AdTable::Status;
using RowList = std::vector<std::optional<Status>>;

// Id and active, five weights and five texts: 2 + 5 + 5 = 12. A field added to ToCacheText has to
// be added here and in FromCacheText too.
constexpr int kCacheFields = 12;

struct Reply {
  std::optional<RowList> list;
  bool status = false;
  bool eof = false;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("list", &Reply::list),
                                platform::Member("status", &Reply::status),
                                platform::Member("eof", &Reply::eof));
  }
};

// The whole text must be one number that fits an int: "12" gives 12, while "", "12x" and an
// overflowing value give 0.
int ParseOrZero(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The links' settings, made on first use.
const platform::Setting& Link(char which) {
  static const platform::Setting a(
      "ads.link_other_game",
      "https://play.google.com/store/apps/details?id=com.tarnwick.pelorin2&referrer=pelorin");
  static const platform::Setting b("ads.link_developer",
                                   "https://play.google.com/store/apps/developer?id=tarnwick");
  static const platform::Setting c("ads.link_short_c", "https://tarnwick.example/c");
  static const platform::Setting d("ads.link_short_d", "https://tarnwick.example/d");
  return which == 'A' ? a : which == 'B' ? b : which == 'C' ? c : d;
}

Status Row(int id, int active, std::initializer_list<std::pair<int, int>> weights = {},
           std::string link = "", std::string caption = "") {
  Status s;
  s.id = id;
  s.active = active;
  int* columns[] = {&s.state01, &s.state02, &s.state03, &s.state04, &s.state05,
                    &s.state06, &s.state07, &s.state08, &s.state09, &s.state10};
  // Columns count from 1 and must be 1 to 10: {{1, 21}, {3, 1}} sets state01 to 21 and state03 to
  // 1.
  for (auto [column, weight] : weights) *columns[column - 1] = weight;
  s.string01 = std::move(link);
  s.string02 = std::move(caption);
  return s;
}

}  // namespace

int AdTable::Status::Weight(int column) const {
  const int weights[] = {state01, state02, state03, state04, state05,
                         state06, state07, state08, state09, state10};
  return column >= 1 && column <= 10 ? weights[column - 1] : 0;
}

// The pointer leads into the table's own rows, so it must not be kept once the list is replaced.
const Status* AdTable::Find(int id) const {
  const RowList* rows = List();
  if (!rows) return nullptr;
  for (const auto& r : *rows)
    if (r && r->id == id) return &*r;
  return nullptr;
}

std::string AdTable::ToCacheText(const AdTable* table) {
  const RowList* rows = table ? table->List() : nullptr;
  if (!rows) return "";
  std::string text;
  for (const auto& r : *rows) {
    if (!r) continue;
    for (int n : {r->id, r->active, r->state01, r->state02, r->state03, r->state04, r->state05})
      text += std::to_string(n) + ",";
    for (const std::string* s :
         {&r->string01, &r->string02, &r->string03, &r->string04, &r->string05})
      text += *s + ",";
  }
  // Drops the comma after the last field: one row then has 11 separating commas, which split into
  // its 12 fields.
  if (!text.empty()) text.pop_back();
  return text;
}

std::shared_ptr<AdTable> AdTable::FromCacheText(const std::string& text) {
  if (text.empty()) return nullptr;
  std::vector<std::string_view> f = SplitPieces(text, ",");
  auto table = std::make_shared<AdTable>();
  // Whole rows only: 25 pieces give 2 rows and the odd one is ignored, and fewer than 12 give a
  // table with no rows rather than nullptr.
  const size_t rows = f.size() / kCacheFields;
  for (size_t i = 0; i < rows; ++i) {
    const std::string_view* x = &f[i * kCacheFields];
    Status s;
    int* ints[] = {&s.id, &s.active, &s.state01, &s.state02, &s.state03, &s.state04, &s.state05};
    for (int k = 0; k < 7; ++k) *ints[k] = ParseOrZero(x[k]);
    std::string* texts[] = {&s.string01, &s.string02, &s.string03, &s.string04, &s.string05};
    for (int k = 0; k < 5; ++k) *texts[k] = std::string(x[7 + k]);
    table->list.push_back(std::move(s));
  }
  return table;
}

std::shared_ptr<AdTable> AdTable::FromReply(const std::string& body) {
  auto reply = platform::FromJson<Reply>(body);
  if (!reply) return nullptr;
  auto table = std::make_shared<AdTable>();
  table->status = reply->status;
  table->eof = reply->eof;
  // Without a list, List() gives nullptr, so Find finds nothing and the cache text is empty.
  table->hasList = reply->list.has_value();
  if (reply->list) table->list = std::move(*reply->list);
  return table;
}

const RowList* AdTableDefault::List() const {
  if (hasList) return &list;
  // Built once, at the first call, so the links read from the settings then stay in these rows;
  // Rows() itself asks for them again each time.
  static const RowList rows = AdTableDefault::Rows();
  return &rows;
}

std::vector<std::optional<Status>> AdTableDefault::Rows() {
  const std::string A = ad_links::A(), B = ad_links::B(), C = ad_links::C(), D = ad_links::D();
  // Both rows with a Japanese caption have a partner 1000 ids higher with an English one: 3 and
  // 1003, 14 and 1014.
  std::vector<std::optional<Status>> r = {
      Row(1, 1, {{1, 100}}),
      Row(1001, 1, {{1, 100}}),
      Row(2, 0, {{1, 100}}, A),
      Row(1002, 0, {}, A),
      Row(2002, 0, {}, A),
      Row(3, 0, {{2, 100}}, B, "おすすめ"),
      Row(1003, 0, {{2, 100}}, B, "Apps"),
      Row(4, 1, {{4, 100}}, B),
      Row(1004, 1, {{4, 100}}, B),
      Row(5, 0, {{4, 20}}),
      Row(6, 0),
      Row(7, 0),
      Row(8, 1, {{1, 21}, {3, 1}}, A),
      Row(1008, 1, {{1, 20}}, A),
      Row(9, 0, {{1, 100}}),
      Row(10, 0, {{2, 100}}),
      Row(11, 0, {{4, 100}}),
      Row(12, 0, {{4, 100}}, A),
      Row(13, 0, {{4, 100}}, A),
      Row(14, 0, {{2, 100}}, A, "にゃんこ"),
      Row(1014, 0, {{2, 100}}, A, "Cat"),
      Row(15, 1, {{1, 10}, {3, 1}, {7, 1}}),
      Row(1015, 1, {{1, 10}}),
  };
  for (int id : {16, 1016, 17, 1017, 18, 1018, 19, 1019}) r.push_back(Row(id, 1));
  for (auto row :
       {Row(20, 0, {}, A), Row(1020, 0, {}, A), Row(21, 0, {{4, 100}}), Row(22, 1), Row(1022, 1),
        Row(23, 1, {{4, 100}}, C), Row(24, 0, {{4, 100}}, D), Row(25, 0, {{4, 100}}),
        Row(26, 1, {{1, 10}}), Row(1026, 1, {{1, 10}}), Row(27, 0, {}, A), Row(28, 0), Row(29, 0)})
    r.push_back(std::move(row));
  // Five switched-off rows with id 0 bring the count to 23 + 8 + 13 + 5 = 49.
  for (int i = 0; i < 5; ++i) r.push_back(Row(0, 0));
  return r;
}

namespace ad_links {
std::string A() {
  return Link('A').Get();
}
std::string B() {
  return Link('B').Get();
}
std::string C() {
  return Link('C').Get();
}
std::string D() {
  return Link('D').Get();
}
}  // namespace ad_links
