#include "pets/feeling_check_window.h"

#include "framework/reset_static.h"
#include "shell/localization_custom.h"

namespace {
struct Hints {
  int count = 2;
};
}  // namespace

int& FeelingCheckWindow::CheckHaveItemCount() {
  return ResetStatic<Hints>().count;
}

void FeelingCheckWindow::OpenWindow() {
  if (messageWindow) messageWindow->Open();
}

void FeelingCheckWindow::CloseWindow() {
  CheckHaveItemCount() = 0;
  if (messageWindow) messageWindow->Close();
}

void FeelingCheckWindow::SetTabOpen() {
  if (shopWindow) shopWindow->SendMessage("SetTabOpen");
}

void FeelingCheckWindow::Update() {
  if (messageWindow)
    messageWindow->text(LocalizationCustom::Get("483", LocalizationCustom::LocalizeType::Normal));
}

const engine::MethodTable* FeelingCheckWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OpenWindow", &FeelingCheckWindow::OpenWindow),
                                engine::Method("CloseWindow", &FeelingCheckWindow::CloseWindow),
                                engine::Method("SetTabOpen", &FeelingCheckWindow::SetTabOpen)});
  return &table;
}
