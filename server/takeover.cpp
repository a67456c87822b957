// Links between an account and a platform's user id, and taking an account
// over through such a link.

#include <cstdlib>

#include "server/handlers.h"

namespace server::handlers {

namespace {

std::optional<Account> Linked(Call& call) {
  std::optional<int64_t> userId;
  call.db.Run("SELECT user_id FROM takeovers WHERE takeover_type = ? AND takeover_id = ?;",
              {Value(call.form, "takeoverType"), Value(call.form, "takeoverId")},
              [&](const Row& s) { userId = s.Int64(0); });
  if (!userId) return std::nullopt;
  return call.db.AccountById(*userId);
}

Reply AccountReply(const std::optional<Account>& a, Call& call) {
  if (!a || a->deviceId.empty()) return Json({{"deviceId", ""}, {"eof", true}});
  Form status;
  call.db.Run("SELECT form FROM status WHERE user_id = ?;", {a->user_id},
              [&](const Row& s) { status = Storage::TextForm(s.Text(0)); });
  return Json({{"deviceId", a->deviceId},
               {"userName", Value(status, "user_name")},
               {"iconId", std::atoi(Value(status, "icon_id").c_str())},
               {"eof", true}});
}

}  // namespace

Reply SetTakeoverId(Call& call) {
  if (Value(call.form, "takeoverId").empty()) return Refuse(400, "no takeover id");
  if (!call.db.Run("INSERT INTO takeovers(takeover_type, takeover_id, user_id) VALUES(?, ?, ?) "
                   "ON CONFLICT(takeover_type, takeover_id) DO UPDATE SET user_id = "
                   "excluded.user_id;",
                   {Value(call.form, "takeoverType"), Value(call.form, "takeoverId"),
                    call.account->user_id}))
    return Refuse(503, "storage unavailable");
  return Json({{"eof", true}});
}

Reply GetUserFromTakeoverId(Call& call) {
  return AccountReply(Linked(call), call);
}

Reply ChangeGenerateId(Call& call) {
  auto linked = Linked(call);
  if (!linked) return Json({{"eof", true}, {"error", "not linked"}});
  // The phone asking takes over the linked account.
  if (linked->user_id != call.account->user_id) {
    if (!call.db.Run("UPDATE accounts SET device_id = NULL WHERE user_id = ?;",
                     {call.account->user_id}) ||
        !call.db.Run("UPDATE accounts SET device_id = ? WHERE user_id = ?;",
                     {call.account->deviceId, linked->user_id}))
      return Refuse(503, "storage unavailable");
    linked->deviceId = call.account->deviceId;
  }
  return AccountReply(linked, call);
}

}  // namespace server::handlers
