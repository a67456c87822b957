#pragma once
// UnderWindows: keeps a marker of the town's world under the windows. The
// tutorial's marker points at a building from the tutorial's own layer,
// above every window; while a window shows its body the marker's pictures
// are not drawn, as the building it points at is hidden by the window.
// Whether the marker's object is active stays with whoever shows it.
//
//   marker->AddComponent<UnderWindows>();

#include "engine/core/component.h"

class UnderWindows : public engine::Behaviour {
 public:
  // After the steps that open and close windows.
  void LateUpdate() override;
};
