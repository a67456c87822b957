#pragma once
// Process-wide state that the engine reset puts back to its first value, so
// tests never leak it into each other.

#include "engine/core/service.h"

// One S per type S (the engine's service state), value-initialised again by
// every engine::Engine::Reset().
template <class S>
S& ResetStatic() {
  static const bool registered = (engine::Engine::OnReset(&engine::ResetServiceState<S>), true);
  (void)registered;
  return engine::ServiceState<S>();
}
