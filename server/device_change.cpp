// Change codes and the device change: a code is kept only as its hash, is
// good once and until it expires.

#include <vector>

#include "server/game_server.h"
#include "server/handlers.h"
#include "server/random_text.h"

namespace server::handlers {

namespace {

constexpr int kCodeDigits = 9;
// Wrong codes for one account within the window that stop further tries
// until its code expires (or its owner makes a new one).
constexpr int kWrongTries = 5;
constexpr int64_t kTryWindow = 600;
enum ErrorCode { kWrongCode = 1, kExpired = 2 };

std::string UtcText(int64_t seconds) {
  return DateTimeText(seconds) + " UTC";
}

Reply Answer(bool complete, int errorCode) {
  return Json({{"isComplete", complete}, {"errorCode", errorCode}, {"eof", true}});
}

// Whether kWrongTries of the account's wrong tries fell within one window.
bool Guessed(Call& call, int64_t userId) {
  std::vector<int64_t> at;
  call.db.Run("SELECT at FROM change_code_tries WHERE user_id = ? ORDER BY at;", {userId},
              [&](const Row& r) { at.push_back(r.Int64(0)); });
  for (size_t i = kWrongTries - 1; i < at.size(); ++i)
    if (at[i] - at[i - (kWrongTries - 1)] < kTryWindow) return true;
  return false;
}

}  // namespace

Reply LoadChangeCode(Call& call) {
  const int64_t expires = Now(call.options) + call.options.changeCodeLife;
  const std::string code = RandomDigits(kCodeDigits);
  // A new code replaces the account's earlier ones and the tries at them.
  if (!call.db.Run("DELETE FROM change_codes WHERE user_id = ?;", {call.account->user_id}) ||
      !call.db.Run("DELETE FROM change_code_tries WHERE user_id = ?;", {call.account->user_id}) ||
      !call.db.Run("INSERT INTO change_codes(code_hash, user_id, expires) VALUES(?, ?, ?);",
                   {Sha256Hex(code), call.account->user_id, expires}))
    return Refuse(503, "storage unavailable");
  return Json(
      {{"newDeviceChangeCode", code}, {"expirationDatetime", UtcText(expires)}, {"eof", true}});
}

Reply ExecuteDeviceChange(Call& call) {
  const auto target = call.db.AccountByRegisteredId(Value(call.form, "invitation_code"));
  const std::string& code = Value(call.form, "change_code");
  if (!target || code.empty()) return Answer(false, kWrongCode);
  // The tries at one account are held one at a time, so none slips past the count.
  if (!call.db.LockAccount(target->user_id)) return Refuse(503, "storage unavailable");
  if (Guessed(call, target->user_id)) {
    if (call.options.log)
      call.options.log("change code refused: too many wrong codes for " + target->resistered_id);
    return Answer(false, kWrongCode);
  }
  std::optional<int64_t> expires;
  call.db.Run("SELECT expires FROM change_codes WHERE code_hash = ? AND user_id = ? AND used = 0;",
              {Sha256Hex(code), target->user_id}, [&](const Row& s) { expires = s.Int64(0); });
  if (!expires) {
    // Kept although the answer is a refusal: the request's reply is no error.
    call.db.Run("INSERT INTO change_code_tries(user_id, at) VALUES(?, ?);",
                {target->user_id, Now(call.options)});
    return Answer(false, kWrongCode);
  }
  if (Now(call.options) > *expires) return Answer(false, kExpired);
  // The new phone's id now names the moved account, and only it; the old
  // phone's id names nothing.
  const bool moved =
      call.db.Run("UPDATE change_codes SET used = 1 WHERE user_id = ?;", {target->user_id}) &&
      call.db.Run("UPDATE accounts SET device_id = NULL WHERE device_id = ?;",
                  {call.account->deviceId}) &&
      call.db.Run("UPDATE accounts SET device_id = ? WHERE user_id = ?;",
                  {call.account->deviceId, target->user_id});
  if (!moved) return Refuse(503, "storage unavailable");
  return Answer(true, 0);
}

}  // namespace server::handlers
