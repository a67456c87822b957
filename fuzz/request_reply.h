#pragma once
// One request of a request client answered with the fuzz input: the first
// byte chooses a reply or a failed transfer, the rest is the body. The
// client sorts it, reads it as records and logs it.

#include "fuzz/fuzz_support.h"
#include "net/json_objects.h"
#include "net/scripted_server.h"

namespace fuzz {

template <class Manager, class Operation>
void AnswerRequest(const uint8_t* data, size_t size) {
  if (size == 0) return;
  Start();
  net::ScriptedServer server;
  engine::GameObject::Create("JsonManager")->template AddComponent<Manager>();
  auto read = [](Operation& op) {
    (void)op.template GetJson<UtilityJsonObject>();
    (void)op.template GetJson<CommonJsonObject>();
    op.DebugLog();
  };
  auto op = Manager::Create("https://host/a", read, read, nullptr,
                            {"device_id", "id", "user_name", "tama"});
  op->Start();
  engine::Engine::Step();
  const std::string body = Text(data + 1, size - 1);
  if (!server.sent.empty()) {
    if (data[0] & 1)
      server.last().Fail("HTTP/1.1 500 Internal Server Error", body);
    else
      server.last().Reply(body);
  }
  engine::Engine::StepFrames(2);
  engine::Engine::Reset();
}

}  // namespace fuzz
