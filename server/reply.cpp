/*
 * Builds JSON replies; bytes that are not valid UTF-8 are dumped as replacement characters instead
 * of throwing.
 */
#include "server/reply.h"

namespace server {

Reply Json(const nlohmann::json& object) {
  return Reply{200, object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Reply Refuse(int status, std::string_view error) {
  Reply r = Json({{"status", false}, {"eof", false}, {"error", std::string(error)}});
  r.status = status;
  return r;
}

}  // namespace server
