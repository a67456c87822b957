#pragma once
// A service's process-wide state: one T per type (a struct of the service's
// own, so no two services share one), made at first use and put back to T{}
// by its reset. A service in the frame keeps its reset beside its step in the
// frame schedule (schedule.h); state outside the frame registers its reset
// with a ResetWithEngine at namespace scope.
//
//   struct Contacts { ... };
//   Contacts& ContactState() { return engine::ServiceState<Contacts>(); }
//   const engine::FrameSlot kSlot(engine::Slot::Contacts, &Step,
//                                 &engine::ResetServiceState<Contacts>);
//
//   struct Cache { ... };
//   const engine::ResetWithEngine<Cache> kReset;

#include "engine/core/engine.h"

namespace engine {

template <class T>
T& ServiceState() {
  static T* state = new T();  // never destroyed: scene objects may outlive it at exit
  return *state;
}

template <class T>
void ResetServiceState() {
  ServiceState<T>() = T();
}

// Registers ResetServiceState<T> with Engine::OnReset at program start.
template <class T>
struct ResetWithEngine {
  ResetWithEngine() { Engine::OnReset(&ResetServiceState<T>); }
};

}  // namespace engine
