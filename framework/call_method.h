#pragma once
// A method to call by name on a scene object, with a text argument: how
// dialogs, buttons and meters report back to whoever the scene wired them to.

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/value.h"

namespace Velkor {

class CallMethod {
 public:
  engine::Ref<engine::GameObject> target;
  std::string methodName;
  std::optional<std::string> stringParam;  // unset: the plain call sends no value

  CallMethod() = default;
  CallMethod(engine::GameObject* target, std::string methodName);
  CallMethod(engine::GameObject* target, std::string methodName, std::string text);

  void Set(engine::GameObject* target, std::string methodName, std::string text);

  // Sends methodName with stringParam.
  void Call() const;
  // Sends methodName with `text` in place of stringParam, for this call only.
  void Call(const std::string& text) const;
  void Call(const char* text) const { Call(std::string(text)); }
  // Sends methodName with the value to the target object (not its children);
  // an empty target or name, or no receiver, does nothing.
  void Call(const engine::Value& value) const;

 private:
  // methodName as interned at a call; interned again only when it changed.
  mutable engine::MessageName interned_;
};

}  // namespace Velkor
