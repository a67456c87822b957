#include "engine/ui/callback.h"

namespace engine::ui {

void Callback::Invoke() const {
  if (fn) {
    fn();
    return;
  }
  if (GameObject* t = target.get(); t && method.id() != 0) t->SendMessage(method, arg);
}

void RemapTargets(CallbackList& list, const CloneMap& map) {
  for (Callback& c : list) c.target = map.Map(c.target);
}

void Execute(const CallbackList& list) {
  // By index and a copy of each entry: a call may add to or clear the list.
  for (size_t i = 0; i < list.size(); ++i) {
    Callback c = list[i];
    c.Invoke();
  }
}

}  // namespace engine::ui
