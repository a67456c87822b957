/*
 * Funnels the forms of the call into the overload taking an engine::Value, which checks target and
 * name before it sends.
 */
#include "framework/call_method.h"

namespace Velkor {

// The text is set to an empty string, not left unset, so Call() sends "" rather than no value.
CallMethod::CallMethod(engine::GameObject* t, std::string name)
    : target(t), methodName(std::move(name)), stringParam(std::string()) {}

CallMethod::CallMethod(engine::GameObject* t, std::string name, std::string text)
    : target(t), methodName(std::move(name)), stringParam(std::move(text)) {}

void CallMethod::Set(engine::GameObject* t, std::string name, std::string text) {
  target = t;
  methodName = std::move(name);
  stringParam = std::move(text);
}

void CallMethod::Call() const {
  Call(stringParam ? engine::Value(*stringParam) : engine::Value());
}

void CallMethod::Call(const std::string& text) const {
  Call(engine::Value(text));
}

void CallMethod::Call(const engine::Value& value) const {
  if (!target || methodName.empty()) return;
  // methodName is public and may change between calls, so the cached name is compared first.
  if (interned_.text() != methodName) interned_ = engine::MessageName(methodName);
  target->SendMessage(interned_, value);
}

}  // namespace Velkor
