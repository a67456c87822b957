#pragma once
// Test support: a scripted transport in place of the HTTP service. Every
// request a client sends lands in `sent`; the test answers it when it likes.
// The engine reset removes the transport: make the server after it.
//
//   net::ScriptedServer server;          // installed while it lives
//   op->Start();
//   server.last().Reply("{\"eof\":true}");
//   Step();                               // the client sorts the reply

#include <memory>
#include <vector>

#include "net/web_request.h"

namespace net {

class ScriptedServer {
 public:
  ScriptedServer() {
    SetTransport(
        [this](const std::string& url, const platform::http::FormPairs& pairs, float timeout) {
          auto r = std::make_shared<ScriptedRequest>();
          r->url = url;
          r->body = platform::http::EncodeForm(pairs);
          r->timeout = timeout;
          sent.push_back(r);
          return r;
        });
  }
  ~ScriptedServer() { SetTransport(nullptr); }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  ScriptedRequest& last() { return *sent.back(); }

  std::vector<std::shared_ptr<ScriptedRequest>> sent;
};

}  // namespace net
