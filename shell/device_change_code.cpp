/*
 * Issues a code for moving this account to another device, and moves an account here from two
 * typed codes; both run as chains of service calls with answers arriving later. Issuing uploads
 * the player's status first and asks for the code only after that has succeeded. The flags load
 * and execute let one request of each kind run at a time, so each path that ends a chain has to
 * clear its flag, or the button stays dead.
 */
#include "shell/device_change_code.h"

#include "framework/debug.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/service.h"
#include "shell/localization_custom.h"
#include "shell/status_upload.h"
#include "state/save_data.h"

namespace {

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->set_text(text);
}

void OpenWindow(ShellWindow* window) {
  if (window) window->Open();
}

}  // namespace

// Wraps a member function as an answer handler. It holds a Ref and not a bare this, so an answer
// that arrives after the object is gone is dropped.
template <void (DeviceChangeCode::*Handler)(JsonOperation&)>
std::function<void(JsonOperation&)> DeviceChangeCode::Bound() {
  engine::Ref<DeviceChangeCode> self = this;
  return [self](JsonOperation& op) {
    if (DeviceChangeCode* window = self.get()) (window->*Handler)(op);
  };
}

void DeviceChangeCode::Init() {
  SetText(expirationDateDesLabel, Text("454"));
  for (const auto& label : changeDesLabelList) SetText(label, Text("455"));
  for (const auto& label : invitaionDesLabelList) SetText(label, Text("456"));
  SetText(exampleChangeLabel, Text("627") + "123456789");
  SetText(exampleInvitationLabel, Text("627") + "987654321");
}

void DeviceChangeCode::OpenChangeWindow() {
  Init();
  OpenWindow(changeWindow);
}

void DeviceChangeCode::OpenCodeWindow() {
  OpenWindow(codeWindow);
}

// ---- issuing a code

void DeviceChangeCode::DeviceLoadChangeCode() {
  if (load) return;
  load = true;
  Init();
  StatusBackup* backup = StatusBackup::Current();
  if (!backup) {
    Debug::LogError("セーブ失敗");
    // No request was started, so no handler will come to clear the flag.
    load = false;
    return;
  }
  // The backup runs exactly one handler, also while it cannot send yet.
  backup->SaveUserStatus(Bound<&DeviceChangeCode::SaveUserStatusSuccess>(),
                         Bound<&DeviceChangeCode::SaveUserStatusFailure>());
}

void DeviceChangeCode::SaveUserStatusSuccess(JsonOperation& op) {
  // The window put its own handlers in place of the backup's, so it passes the answer on before it
  // asks for the code. The flag load stays set because the chain goes on.
  if (StatusBackup* backup = StatusBackup::Current()) backup->SaveUserStatusFinish(op);
  Service::DeviceLoadChangeCode(Bound<&DeviceChangeCode::DeviceLoadChangeCodeSuccess>(),
                                Bound<&DeviceChangeCode::DeviceLoadChangeCodeFailure>(), nullptr,
                                Global::deviceId);
}

void DeviceChangeCode::SaveUserStatusFailure(JsonOperation& op) {
  // The backup also has to learn of the failure. The chain ends here without a code request.
  if (StatusBackup* backup = StatusBackup::Current()) backup->SaveUserStatusFailure(op);
  Debug::Log("セーブ失敗");
  load = false;
}

void DeviceChangeCode::DeviceLoadChangeCodeSuccess(JsonOperation& op) {
  auto code = op.GetJson<ChangeCode>();
  // An answer that cannot be read or lacks either field is treated like a failed request, and that
  // handler shows the error and clears load.
  if (!code || code->newDeviceChangeCode.empty() || code->expirationDatetime.empty()) {
    DeviceLoadChangeCodeFailure(op);
    return;
  }
  // The code itself never goes to the log.
  Debug::Log("引き継ぎコード取得成功 = ****");
  Debug::Log("有効期限 = " + code->expirationDatetime);
  SetText(changeCodeLabel, code->newDeviceChangeCode);
  SaveData* owner = SaveData::instance();
  // The receiving device asks for this id together with the code; a player without one gets an
  // empty label.
  SetText(invitationCodeLabel, owner ? owner->data.resisteredId.value_or("") : "");
  SetText(expirationDateLabel, code->expirationDatetime);
  OpenWindow(codeWindow);
  load = false;
}

void DeviceChangeCode::DeviceLoadChangeCodeFailure(JsonOperation&) {
  Debug::Log("引き継ぎコード取得失敗");
  ShowError("457");
  load = false;
}

// ---- moving the account here

void DeviceChangeCode::DeviceExecuteDeviceChange() {
  if (execute) return;
  engine::ui::TextInput* invitation = uiInputInvitationCode.get();
  engine::ui::TextInput* change = uiInputChangeCode.get();
  // Checked before execute is set, so an incomplete form returns with nothing to clear.
  if (!invitation || !change || invitation->value().empty() || change->value().empty()) return;
  execute = true;
  Service::DeviceExecuteDeviceChange(Bound<&DeviceChangeCode::DeviceExecuteDeviceChangeSuccess>(),
                                     Bound<&DeviceChangeCode::DeviceExecuteDeviceChangeFailure>(),
                                     nullptr, Global::deviceId, invitation->value(),
                                     change->value());
}

void DeviceChangeCode::DeviceExecuteDeviceChangeSuccess(JsonOperation& op) {
  auto answer = op.GetJson<IsComplete>();
  // All three must hold: an answer marked complete but with errorCode 1 still counts as failed.
  if (answer && answer->isComplete && answer->errorCode < 1) {
    Debug::Log("き引継ぎ成功");
    if (StatusBackup* backup = StatusBackup::Current()) backup->LoadDataForcing();
  } else {
    Debug::Log("引き継ぎ失敗");
    // Only errorCode 2 has its own text. Other failures, including an unreadable answer, show
    // "459".
    ShowError(answer && answer->errorCode == 2 ? "458" : "459");
  }
  execute = false;
}

void DeviceChangeCode::DeviceExecuteDeviceChangeFailure(JsonOperation&) {
  Debug::Log("引き継ぎ失敗");
  // Frees the button for another try; on this path no error window opens.
  execute = false;
}

void DeviceChangeCode::ShowError(const char* key) {
  SetText(errorLabel, Text(key));
  OpenWindow(errorWindow);
}
