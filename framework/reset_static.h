#pragma once
// Process-wide state that the engine reset puts back to its first value, so
// tests never leak it into each other.

#include "engine/core/engine.h"

// One S per type S, value-initialised again by every engine::Engine::Reset().
template <class S>
S& ResetStatic() {
  static S state{};
  static const bool registered = [] {
    engine::Engine::OnReset([] { state = S{}; });
    return true;
  }();
  (void)registered;
  return state;
}
