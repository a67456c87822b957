#include "shell/call_method.h"

#include <utility>

CallMethod::CallMethod(engine::GameObject* t, std::string name, std::string text)
    : target(t), methodName(std::move(name)), stringParam(std::move(text)) {}

void CallMethod::Send() const {
  Send(stringParam);
}

void CallMethod::Send(const std::string& text) const {
  engine::GameObject* go = target.get();
  if (!go) return;
  if (interned_.text() != methodName) interned_ = engine::MessageName(methodName);
  go->SendMessage(interned_, engine::Value(text));
}
