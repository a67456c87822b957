#include "shell/call_method.h"

#include <utility>

CallMethod::CallMethod(engine::GameObject* t, std::string name, std::string text)
    : target(t), methodName(std::move(name)), stringParam(std::move(text)) {}

const engine::MessageName& CallMethod::Interned() const {
  if (interned_.text() != methodName) interned_ = engine::MessageName(methodName);
  return interned_;
}

// The name and the value go to the handlers by reference: a record must
// outlive its own send, as the lists that hold records already must.
void CallMethod::Send() const {
  engine::GameObject* go = target.get();
  if (!go) return;
  if (paramText_ != stringParam) {
    paramText_ = stringParam;
    param_ = engine::Value(stringParam);
  }
  go->SendMessage(Interned(), param_);
}

void CallMethod::Send(const std::string& text) const {
  engine::GameObject* go = target.get();
  if (!go) return;
  go->SendMessage(Interned(), engine::Value(text));
}
