#pragma once
// The device change by change code. On the old phone the issue button
// uploads the status, then asks for a change code and shows it with the
// player's invitation code and the expiry; on the new phone the confirm
// button sends both codes and, when the server moved the account here,
// forces a restore from the server. The buttons are wired in the scene.
//
//   window->DeviceLoadChangeCode();      // issue button; a second press waits
//   window->DeviceExecuteDeviceChange(); // confirm button of the input window

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "platform/members.h"
#include "shell/shell_window.h"

class JsonOperation;

class DeviceChangeCode : public engine::Behaviour {
 public:
  // Reply of "/device/loadChangeCode".
  struct ChangeCode {
    std::string newDeviceChangeCode;
    std::string expirationDatetime;
    bool eof = false;
    static constexpr auto Members() {
      using T = ChangeCode;
      return platform::MemberList(platform::Member("newDeviceChangeCode", &T::newDeviceChangeCode),
                                  platform::Member("expirationDatetime", &T::expirationDatetime),
                                  platform::Member("eof", &T::eof));
    }
  };
  // Reply of "/device/executeDeviceChange": errorCode 1 wrong code, 2 expired.
  struct IsComplete {
    bool isComplete = false;
    int errorCode = 0;
    bool eof = false;
    static constexpr auto Members() {
      using T = IsComplete;
      return platform::MemberList(platform::Member("isComplete", &T::isComplete),
                                  platform::Member("errorCode", &T::errorCode),
                                  platform::Member("eof", &T::eof));
    }
  };

  // ---- scene data
  engine::Ref<engine::ui::TextInput> uiInputChangeCode;
  engine::Ref<engine::ui::TextInput> uiInputInvitationCode;
  ShellWindow* changeWindow = nullptr;
  ShellWindow* codeWindow = nullptr;
  ShellWindow* errorWindow = nullptr;
  engine::Ref<engine::ui::Label> changeCodeLabel;
  engine::Ref<engine::ui::Label> invitationCodeLabel;
  engine::Ref<engine::ui::Label> expirationDateLabel;
  engine::Ref<engine::ui::Label> errorLabel;
  std::vector<engine::Ref<engine::ui::Label>> changeDesLabelList;
  std::vector<engine::Ref<engine::ui::Label>> invitaionDesLabelList;
  engine::Ref<engine::ui::Label> exampleChangeLabel;
  engine::Ref<engine::ui::Label> exampleInvitationLabel;
  engine::Ref<engine::ui::Label> expirationDateDesLabel;

  // ---- kept by the code
  bool load = false;     // a code request is running
  bool execute = false;  // a device change is running

  void OpenChangeWindow();
  void OpenCodeWindow();
  void DeviceLoadChangeCode();
  void DeviceExecuteDeviceChange();
  void Init();

  void SaveUserStatusSuccess(JsonOperation& op);
  void SaveUserStatusFailure(JsonOperation& op);
  void DeviceLoadChangeCodeSuccess(JsonOperation& op);
  void DeviceLoadChangeCodeFailure(JsonOperation& op);
  void DeviceExecuteDeviceChangeSuccess(JsonOperation& op);
  void DeviceExecuteDeviceChangeFailure(JsonOperation& op);

 private:
  // Handlers bound to this window, doing nothing once it is gone.
  template <void (DeviceChangeCode::*Handler)(JsonOperation&)>
  std::function<void(JsonOperation&)> Bound();
  void ShowError(const char* key);
};
