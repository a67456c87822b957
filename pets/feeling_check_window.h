#pragma once
// The need hint: a message about a pet wanting a piece of furniture, which
// leads to the furniture shop; closing it stops the house's own hints until
// the app restarts.
//
//   hint->OpenWindow();
//   hint->SetTabOpen();   // the shop on its preset tab
//   hint->CloseWindow();  // CheckHaveItemCount() = 0

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "shell/message_window.h"

class FeelingCheckWindow : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  // The furniture shop's object; it receives "SetTabOpen".
  engine::Ref<engine::GameObject> shopWindow;

  // The house's own need hints left this run: 2 at start, 0 once the hint
  // was closed. The pets' needs read it before opening the shop themselves.
  static int& CheckHaveItemCount();

  void OpenWindow();
  void CloseWindow();
  void SetTabOpen();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
