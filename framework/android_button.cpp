#include "framework/android_button.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "framework/app_quit.h"
#include "framework/user_data.h"

namespace android_keys {
bool Check(float& span, bool fire, float lock) {
  if (span > 0) span -= engine::Time::deltaTime;
  if (span > 0 || !fire) return false;
  span = lock;
  return true;
}
}  // namespace android_keys

void AndroidButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidButton::LateUpdate() {
  if (!engine::Application::isPhone()) return;
  if (!android_keys::Check(span, execute || engine::Input::GetKeyDown(keyCode), Span)) return;
  execute = false;
  Execute();
}

void AndroidBackButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidBackButton::LateUpdate() {
  if (!engine::Application::isPhone()) return;
  if (android_keys::Check(span, engine::Input::GetKeyDown(engine::KeyCode::Escape), Span))
    Execute();
}

void AndroidButtonDialogQuit::Reset() {
  using Button = AlertDialog::Paramater::Button;
  auto dialog = [this](const char* title, const char* message, const char* yes, const char* no) {
    return AlertDialog::Paramater(AlertDialog::drawable::ic_dialog_alert, title, message,
                                  Button(yes, gameObject(), "Positive", ""), std::nullopt,
                                  Button(no, gameObject(), "Negative", ""),
                                  std::vector<std::optional<engine::Value>>{});
  };
  jp = dialog("確認", "アプリを終了しますか？", "はい", "いいえ");
  us = dialog("Check", "App Exit?", "Yes", "No");
}

void AndroidButtonDialogQuit::Execute() {
  AlertDialog::Show(UserData::IsJapanese() ? jp : us);
}

void AndroidButtonDialogQuit::Positive() {
  AppQuit::Request();
}

void AndroidButtonDialogQuitCustom::Positive() {
  AppQuit::Request();
}

const engine::MethodTable* AndroidButtonDialogQuit::GetMethods() const {
  // Positive is virtual, so the custom form's own Positive answers too.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("Positive", &AndroidButtonDialogQuit::Positive),
                                engine::Method("Negative", &AndroidButtonDialogQuit::Negative)});
  return &table;
}
