#pragma once
// Callback lists of widgets: each entry is a function, or a method name sent
// by name to a target object with an optional argument.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/value.h"

namespace engine::ui {

struct Callback {
  std::function<void()> fn;
  Ref<GameObject> target;
  std::string method;
  Value arg;

  Callback() = default;
  Callback(std::function<void()> f) : fn(std::move(f)) {}  // NOLINT
  Callback(GameObject* t, std::string m, Value a = {})
      : target(t), method(std::move(m)), arg(std::move(a)) {}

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
