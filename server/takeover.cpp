// Links between an account and a platform's user id. Only a sign-in
// provider could prove that the caller is that platform user, and the
// server has none: a link is never made, and a lookup never names an
// account, so no device id goes to a caller who merely knows a user id.

#include "server/handlers.h"

namespace server::handlers {

Reply SetTakeoverId(Call&) {
  return Json({{"eof", true}, {"error", "no sign-in provider"}});
}

Reply GetUserFromTakeoverId(Call&) {
  return Json({{"deviceId", ""}, {"eof", true}});
}

Reply ChangeGenerateId(Call&) {
  return Json({{"eof", true}, {"error", "not linked"}});
}

}  // namespace server::handlers
