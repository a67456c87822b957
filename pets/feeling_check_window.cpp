/*
 * Forwards named calls to the message window and the shop, skipping whichever isn't set, and
 * refreshes the message text on each Update.
 */
#include "pets/feeling_check_window.h"

#include "shell/localization_custom.h"
#include "state/cage_cats.h"
#include "town/shop_window.h"

void FeelingCheckWindow::OpenWindow() {
  if (messageWindow) messageWindow->Open();
}

void FeelingCheckWindow::CloseWindow() {
  // Cleared even when there is no message window to close.
  CatManager::CheckHaveItemCount() = 0;
  if (messageWindow) messageWindow->Close();
}

void FeelingCheckWindow::SetTabOpen() {
  if (shopWindow) shopWindow->SetTabOpen();
}

void FeelingCheckWindow::Update() {
  if (messageWindow)
    messageWindow->text(LocalizationCustom::Text("483", LocalizationCustom::LocalizeType::Normal));
}

const engine::MethodTable* FeelingCheckWindow::GetMethods() const {
  // Built on the first call, then shared by all instances; it extends the table of Behaviour.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OpenWindow", &FeelingCheckWindow::OpenWindow),
                                engine::Method("CloseWindow", &FeelingCheckWindow::CloseWindow),
                                engine::Method("SetTabOpen", &FeelingCheckWindow::SetTabOpen)});
  return &table;
}
