#pragma once
// The table of every endpoint the game posts to: its path, the form key of
// the device id, whether an account must stand behind that id, the handler,
// its state and the isolation its transaction needs. A new endpoint is one
// row here and one handler.
//
//   const server::Endpoint* e = server::FindEndpoint("/user/updateUserStatus");
//   server::Reply r = e->handler(call);

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/form.h"
#include "server/reply.h"
#include "server/storage.h"

namespace server {

struct Options;

// One request as a handler sees it, inside the request's transaction.
struct Call {
  const Form& form;
  Storage& db;
  const Options& options;
  std::optional<Account> account;  // the account of the device id, when one was sent
  std::string_view path;
};

struct Endpoint {
  enum class Id {
    None,       // no device id is read
    Optional,   // an empty id is a player not yet registered
    Required,   // the id must name an account
    Registers,  // an empty id asks for a new account
  };
  enum class State { Answered, Empty };
  std::string_view path;
  std::string_view idKey;
  Id id;
  Reply (*handler)(Call&);
  State state;
  std::string_view note;  // what fills it, for an empty one the feature that will
  Isolation isolation = Isolation::ReadCommitted;
};

std::span<const Endpoint> Endpoints();
const Endpoint* FindEndpoint(std::string_view path);

}  // namespace server
