#pragma once
// Callback lists of widgets: each entry is a function, or a method name sent
// by name to a target object with an optional argument. The name is
// interned when the entry is made, so a call is a lookup by number.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/value.h"

namespace engine::ui {

struct Callback {
  std::function<void()> fn;
  Ref<GameObject> target;
  MessageName method;
  Value arg;

  Callback() = default;
  Callback(std::function<void()> f) : fn(std::move(f)) {}  // NOLINT
  Callback(GameObject* t, MessageName m, Value a = {}) : target(t), method(m), arg(std::move(a)) {}

  // Nothing for an entry without a function and without a live target.
  void Invoke() const;
};

using CallbackList = std::vector<Callback>;

// After a clone: targets inside the cloned hierarchy become their copies.
void RemapTargets(CallbackList& list, const CloneMap& map);

// Calls every entry in order; entries added by a call run in the same walk.
void Execute(const CallbackList& list);

// Runs the list with `current` (a widget class's "the one whose list is
// running") pointing at `self` meanwhile.
template <class T>
void ExecuteAs(T*& current, T* self, const CallbackList& list) {
  T* before = current;
  current = self;
  Execute(list);
  current = before;
}

}  // namespace engine::ui
