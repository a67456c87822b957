#pragma once
// What the server answers: one JSON object, with the HTTP status.
//
//   return server::Json({{"status", true}, {"eof", true}});
//   return server::Refuse(403, "unknown device");

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

Reply Json(const nlohmann::json& object);
// An error status with an object the game's records read as a failure
// ("status" and "eof" false, "error" set).
Reply Refuse(int status, std::string_view error);

}  // namespace server
