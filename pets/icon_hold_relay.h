#pragma once
// A pet icon's finger in a list, told to the pet figure it belongs to: the
// widget's press and drag events of the UI camera become the touch messages
// the pet figure answers in the town ("TouchEventDown", "TouchEventStationary"
// each frame the finger rests, "TouchEventMove" once it drags,
// "TouchEventUp"), sent to the widget's parent. Held, an icon opens its pet's
// status window.
//
//   iconWidget->gameObject()->AddComponent<IconHoldRelay>();  // a child of the pet figure

#include "engine/core/component.h"

class IconHoldRelay : public engine::Behaviour {
 public:
  void OnPress(bool down);
  void OnDragStart();
  void OnDragOut();
  void Update() override;
  void OnDisable() override;

  const engine::MethodTable* GetMethods() const override;

 private:
  void Tell(const engine::MessageName& name) const;
  bool resting_ = false;  // pressed, and not dragged away
};
