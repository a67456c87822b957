// The account's status: registration on the first upload, the status and
// joined uploads, and the status download built from them.

#include <cstdio>
#include <cstdlib>

#include "server/form.h"
#include "server/game_server.h"
#include "server/handlers.h"
#include "server/random_text.h"

namespace server::handlers {

namespace {

// Formatted, not concatenated: GCC 12 misreads a prefix joined to a number.
std::string RegisteredId(int64_t userId) {
  // The longest int64_t is 20 characters with its sign, so with the "R" and the ending zero it
  // needs 22 of these 32 bytes.
  char text[32];
  // User 7 becomes "R100007". The cast makes the argument match %lld on platforms where int64_t is
  // long.
  std::snprintf(text, sizeof text, "R%lld", static_cast<long long>(100000 + userId));
  return text;
}

// Creates the account in two steps, because both the final resistered_id and a deviceId from the
// hook are worked out from the row's number. Returns nullopt when a statement fails, which
// UpdateUserStatus answers with a 503.
std::optional<Account> Register(Call& call) {
  const int64_t now = Now(call.options);
  // The row first, for its number; the ids follow from it.
  const auto userId =
      call.db.Int("INSERT INTO accounts(resistered_id, created) VALUES(?, ?) RETURNING user_id;",
                  {RandomHex(8), now});
  if (!userId) return std::nullopt;
  // A deviceIdFor hook in the options, when set, decides the id from the user's number; otherwise
  // it is random.
  const std::string deviceId =
      call.options.deviceIdFor ? call.options.deviceIdFor(*userId) : RandomHex(16);
  // This replaces the random resistered_id the row was inserted with.
  if (!call.db.Run("UPDATE accounts SET device_id = ?, resistered_id = ? WHERE user_id = ?;",
                   {deviceId, RegisteredId(*userId), *userId}))
    return std::nullopt;
  // Read back from the table, so the caller gets the account as stored, with the columns not set
  // here.
  return call.db.AccountById(*userId);
}

// Keeps one row per user and table: a later upload overwrites the form and its time. The table
// name is joined into the SQL because a name cannot be bound as a parameter, so pass only
// literals, as the callers here do. call.account must be set.
bool Keep(Call& call, std::string_view table, const Form& form) {
  const std::string sql = "INSERT INTO " + std::string(table) +
                          "(user_id, form, updated) VALUES(?, ?, ?) ON CONFLICT(user_id) DO "
                          "UPDATE SET form = excluded.form, updated = excluded.updated;";
  return call.db.Run(sql, {call.account->user_id, Storage::FormText(form), Now(call.options)});
}

// The form last stored by Keep. Without a row the callback does not run and the form stays empty,
// which LoadUserStatusJoin takes as no upload. call.account must be set.
Form Kept(Call& call, std::string_view table) {
  Form out;
  call.db.Run("SELECT form FROM " + std::string(table) + " WHERE user_id = ?;",
              {call.account->user_id}, [&](const Row& s) { out = Storage::TextForm(s.Text(0)); });
  return out;
}

// The pet records of a joined upload ("name_st01_..._st08" joined by "&")
// as the download's pet array.
nlohmann::json Cats(const std::string& text) {
  // Made an array at once, so a player without pets gets [] and not null.
  nlohmann::json cats = nlohmann::json::array();
  if (text.empty()) return cats;
  for (const std::string& record : SplitText(text, '&')) {
    const auto f = SplitText(record, '_');
    // Index 10 is read below, so a record needs eleven fields; a shorter one is left out and the
    // rest still go through.
    if (f.size() < 11) continue;
    auto n = [&](size_t i) { return std::atoi(f[i].c_str()); };
    cats.push_back({{"name", f[0]},
                    {"st01", n(1)},
                    {"st02", n(2)},
                    {"st03", n(3)},
                    {"st04", n(4)},
                    {"st05", n(5)},
                    {"st06", n(6)},
                    {"st07", n(7)},
                    {"no", n(8)},
                    {"useFlag", n(9)},
                    {"st08", n(10)}});
  }
  return cats;
}

// The keys of a joined upload gathered under one member, when it sent the first.
void Group(nlohmann::json& reply, const Form& joined, const char* member,
           std::initializer_list<const char*> keys) {
  // Only the first key decides, so its place in the list matters: without cityExpand the reply has
  // no cityItem at all. The list must not be empty.
  if (!Has(joined, *keys.begin())) return;
  nlohmann::json group = nlohmann::json::object();
  for (const char* key : keys) group[key] = Value(joined, key);
  reply[member] = group;
}

}  // namespace

Reply UpdateUserStatus(Call& call) {
  // This form returns before registration and Keep, so it neither creates an account nor replaces
  // the stored status.
  if (Has(call.form, "delete_flg")) {
    // The phone says it has restored: the server stops asking.
    if (call.account && Value(call.form, "delete_flg") == "0")
      call.db.Run("UPDATE accounts SET delete_flg = 0 WHERE user_id = ?;", {call.account->user_id});
    return Json({{"status", call.account.has_value()}, {"eof", true}});
  }
  int isFirst = 0;
  if (!call.account) {
    // Stored in the call itself, because Keep reads the user from call.account.
    call.account = Register(call);
    if (!call.account) return Refuse(503, "storage unavailable");
    isFirst = 1;
  }
  Account& a = *call.account;
  // While a forced restore is asked for, the backup stays as it is.
  if (!a.delete_flg) {
    // The whole form is kept, and the name is also copied to the account's own column. The name is
    // written only once the form is stored.
    if (!Keep(call, "status", call.form) ||
        !call.db.Run("UPDATE accounts SET user_name = ? WHERE user_id = ?;",
                     {Value(call.form, "user_name"), a.user_id}))
      return Refuse(503, "storage unavailable");
  }
  // An upload skipped for delete_flg is still answered with status true; the delete_flg member is
  // what tells the phone.
  return Json({{"user_id", a.user_id},
               {"deviceId", a.deviceId},
               {"user_name", Value(call.form, "user_name")},
               {"user_state09", 0},
               {"resistered_id", a.resistered_id},
               {"delete_flg", a.delete_flg},
               {"isFirst", isFirst},
               {"isSpAd", 0},
               {"status", true},
               {"eof", true}});
}

Reply LoadUserStatusJoin(Call& call) {
  if (!call.account) return Json({{"status", false}, {"eof", true}});
  const Form status = Kept(call, "status");
  const Form joined = Kept(call, "joined");
  // The status upload is the one that counts: a joined upload alone still gives status false.
  if (status.empty()) return Json({{"status", false}, {"eof", true}});
  nlohmann::json reply = {{"userAchieve", Value(status, "user_achieve")},
                          {"userItems", Value(status, "user_items")},
                          {"userEvent", Value(status, "user_event")},
                          {"userDifficult", Value(status, "user_difficult")},
                          {"userComment", call.account->comment},
                          {"extensionFloor", Value(status, "extension_floor")},
                          {"status", true},
                          {"userCats", Cats(Value(joined, "cat_state"))},
                          {"eof", true}};
  // These keys have the same name in upload and download; obstacle_2 is renamed, so it stands
  // apart.
  for (const char* key : {"kitchen", "table", "decoration", "shop", "order", "sale", "restaurant"})
    reply[key] = Value(joined, key);
  reply["obstacle2"] = Value(joined, "obstacle_2");
  Group(reply, joined, "cityItem",
        {"cityExpand", "cityFood", "cityRecipe", "cityMenu", "cityCookExp", "cityDecorationSeed",
         "cityMission"});
  Group(reply, joined, "cityCollection",
        {"collectionFood", "collectionFoodRank", "collectionRestaurantRank", "collectionLoveRank",
         "collectionCookingRank"});
  return Json(reply);
}

// The account is read without a test, which relies on the endpoint's row being Id::Required. With
// delete_flg set nothing is stored, yet the answer is a success.
Reply UpdateJoinStatus(Call& call) {
  if (!call.account->delete_flg && !Keep(call, "joined", call.form))
    return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

}  // namespace server::handlers
