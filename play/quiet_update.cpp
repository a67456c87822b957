#include "play/quiet_update.h"

#include "engine/core/game_object.h"

void QuietUpdate::Awake() {
  engine::due::Add(this, life());
}

void QuietUpdate::QuietFrame() {
  if (!isActiveAndEnabled()) return;
  // By index: an Update may add a component, which waits for a whole frame.
  const auto& parts = gameObject()->components();
  const size_t n = parts.size();
  for (size_t i = 0; i < n && i < parts.size(); ++i) {
    engine::Component* c = parts[i].get();
    if (c != this && c->alive() && c->isActiveAndEnabled()) c->Update();
  }
}
