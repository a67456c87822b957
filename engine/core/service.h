#pragma once
// A service's process-wide state: one T per type (a struct of the service's
// own, so no two services share one), made at first use and put
// back to T{} by its reset, which sits beside its step in the frame schedule
// (schedule.h) or, for state outside the frame, is given to Engine::OnReset.
//
//   struct Contacts { ... };
//   Contacts& ContactState() { return engine::ServiceState<Contacts>(); }
//   const engine::FrameSlot kSlot(engine::Slot::Contacts, &Step,
//                                 &engine::ResetServiceState<Contacts>);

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

}  // namespace engine
