#pragma once
// The need hint: a message about a pet wanting a piece of furniture, which
// leads to the furniture shop; closing it stops the pets' own shop hints
// (CatManager::CheckHaveItemCount) until the app restarts.
//
//   hint->OpenWindow();
//   hint->SetTabOpen();   // the shop on its preset tab
//   hint->CloseWindow();  // CatManager::CheckHaveItemCount() = 0

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "shell/message_window.h"

class ShopWindow;

class FeelingCheckWindow : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  // The furniture shop, opened on its preset tab (it may be hidden, so it
  // is called, not sent a message).
  engine::Ref<ShopWindow> shopWindow;

  void OpenWindow();
  void CloseWindow();
  void SetTabOpen();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
