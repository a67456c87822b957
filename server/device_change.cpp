// Change codes and the device change: a code is kept only as its hash, is
// good once and until it expires.


#include "server/game_server.h"
#include "server/handlers.h"
#include "server/random_text.h"

namespace server::handlers {

namespace {

constexpr int kCodeDigits = 9;
enum ErrorCode { kWrongCode = 1, kExpired = 2 };

std::string UtcText(int64_t seconds) {
  return DateTimeText(seconds) + " UTC";
}

Reply Answer(bool complete, int errorCode) {
  return Json({{"isComplete", complete}, {"errorCode", errorCode}, {"eof", true}});
}

}  // namespace

Reply LoadChangeCode(Call& call) {
  const int64_t expires = Now(call.options) + call.options.changeCodeLife;
  const std::string code = RandomDigits(kCodeDigits);
  // A new code replaces the account's earlier ones.
  if (!call.db.Run("DELETE FROM change_codes WHERE user_id = ?;", {call.account->user_id}) ||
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
  std::optional<int64_t> expires;
  call.db.Run("SELECT expires FROM change_codes WHERE code_hash = ? AND user_id = ? AND used = 0;",
              {Sha256Hex(code), target->user_id}, [&](const Row& s) { expires = s.Int64(0); });
  if (!expires) return Answer(false, kWrongCode);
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
