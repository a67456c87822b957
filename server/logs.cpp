// The history logs: each form kept under its path, for the operator.

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

// Stores a posted form as one row under the request's path, without the device id, and gives the
// same answer as EmptySuccess, which stores nothing. A request without an account is kept too,
// with a null user_id.
Reply KeepLog(Call& call) {
  Form kept;
  for (const auto& pair : call.form)
    if (pair.first != "device_id" && pair.first != "deviceId") kept.push_back(pair);
  const Param user = call.account ? Param(call.account->user_id) : Param(nullptr);
  std::string text = Storage::FormText(kept);
  // The limit applies to the encoded text after the device id is dropped; a text of exactly
  // logMaxBytes still passes.
  if (text.size() > call.options.logMaxBytes) return Refuse(413, "log too large");
  if (!call.db.Run("INSERT INTO logs(path, user_id, form, at) VALUES(?, ?, ?, ?);",
                   {std::string(call.path), user, std::move(text), Now(call.options)}))
    return Refuse(503, "storage unavailable");
  return Json({{"status", true}, {"eof", true}});
}

Reply EmptySuccess(Call&) {
  return Json({{"status", true}, {"eof", true}});
}

}  // namespace server::handlers
