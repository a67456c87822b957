#pragma once
// A finger tap on a widget's object through the UI camera that draws it, as
// a player's touch reaches it.
//
//   testkit::TapWidget(root, button->gameObject(), [&] { Step(); });

#include "engine/input/input.h"
#include "engine/ui/ui_root.h"

namespace testkit {

// Down on one frame, up on the next; `step` runs a frame.
template <class Step>
void TapWidget(engine::ui::UiRoot* root, engine::GameObject* object, Step&& step) {
  const engine::Vector3 p = root->camera()->WorldToScreenPoint(object->transform().position());
  engine::InputDevice::TouchDown(0, {p.x, p.y});
  step();
  engine::InputDevice::TouchUp(0);
  step();
}

}  // namespace testkit
