#pragma once
// The game's call record: a target object, a method name and a text argument.
// Lists of these are filled by the scene and sent in order, so the board, the
// stage and the shop report their events without knowing who listens.
//
//   CallMethod hook(stage, "RestTouchDecrement", "");
//   hook.Send();      // with its own text
//   hook.Send("1");   // with another text, this send only
//
// Only the target is checked: an empty method name is still sent and reaches
// no method. (Velkor::CallMethod is the framework's separate twin.)

#include <string>

#include "engine/core/game_object.h"

class CallMethod {
 public:
  engine::Ref<engine::GameObject> target;
  std::string methodName;
  std::string stringParam;

  CallMethod() = default;
  CallMethod(engine::GameObject* target, std::string methodName, std::string stringParam);

  // Send(stringParam).
  void Send() const;
  // Sends methodName with `text` to the target's components; a gone or unset
  // target, or one without the method, does nothing.
  void Send(const std::string& text) const;

 private:
  // methodName as interned at a send; interned again only when it changed.
  const engine::MessageName& Interned() const;
  mutable engine::MessageName interned_;
  // stringParam as the value Send() passes, made again only when it changed.
  mutable std::string paramText_;
  mutable engine::Value param_{std::string()};
};
