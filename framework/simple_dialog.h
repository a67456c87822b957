#pragma once
// The plug-in dialogs of "com.tarnwick.unityplugin": DialogManager opens and
// closes a native dialog of up to three buttons; SimpleDialog describes one
// such dialog in its fields and opens it by a one-shot flag;
// Tarnwick::Android::AndroidMenuButton asks on the menu key whether to leave
// the app; Tarnwick::Android::AndroidManager keeps the screen awake and offers
// a debounced key test; AppExitDialog is an exit dialog made once on the Java
// side; AndroidCommandManager sends four process commands.

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "framework/android_r.h"
#include "framework/dont_destroy_android_singleton.h"

class DialogManager : public DontDestroyAndroidSingleton<DialogManager> {
 public:
  // The Java "openDialog" with the 13 texts in this order.
  void OpenDialog(const std::string& title, const std::string& text,
                  const std::string& positiveText, const std::string& positiveObjectName,
                  const std::string& positiveMethod, const std::string& neutralText,
                  const std::string& neutralObjectName, const std::string& neutralMethod,
                  const std::string& negativeText, const std::string& negativeObjectName,
                  const std::string& negativeMethod, const std::string& icon,
                  const std::string& parameter);
  void CloseDialog();
  void CloseAllDialog();
};

class SimpleDialog : public engine::Behaviour {
 public:
  bool open = false;       // one-shot: open at the next chance
  bool autoClose = false;  // one-shot: close all dialogs when disabled or destroyed
  std::string title, text;
  std::string positiveText;
  engine::Ref<engine::GameObject> positiveObject;
  std::string positiveMethod;
  std::string neutralText;
  engine::Ref<engine::GameObject> neutralObject;
  std::string neutralMethod;
  std::string negativeText;
  engine::Ref<engine::GameObject> negativeObject;
  std::string negativeMethod;
  Tarnwick::Android::R::drawable icon = Tarnwick::Android::R::drawable::ic_dialog_alert;
  std::string parameter;  // handed to the Java side unchanged

  void Open();
  // Without a DialogManager instance: logs and does nothing.
  static void Open(DialogManager* instance, const std::string& title, const std::string& text,
                   const std::string& positiveText, engine::GameObject* positiveObject,
                   const std::string& positiveMethod, const std::string& neutralText,
                   engine::GameObject* neutralObject, const std::string& neutralMethod,
                   const std::string& negativeText, engine::GameObject* negativeObject,
                   const std::string& negativeMethod, const std::string& icon,
                   const std::string& parameter);
  void Close();
  void CloseAll();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void ServeOpen();
  void ServeAutoClose();
};

namespace Tarnwick::Android {

class AndroidManager : public DontDestroyAndroidSingleton<AndroidManager> {
 public:
  static constexpr const char* PluginPackage = "com.tarnwick.unityplugin";
  static constexpr float WaitTime = 1.0f;

  // Time gathered by the key test since its last accepted press.
  static float& waitTime();

  // Sets the screen never to sleep.
  void Start() override;

  // True at most once a second for a held key: each call gathers one frame
  // time; the first second after start gives false.
  static bool AndroidButton(engine::KeyCode key);
};

// Asks on the menu key whether to leave the app.
class AndroidMenuButton : public SimpleDialog {
 public:
  void Update() override;
  void Positive();
  void Neutral() {}
  void Negative() {}
  const engine::MethodTable* GetMethods() const override;
};

}  // namespace Tarnwick::Android

class AppExitDialog : public DontDestroyAndroidSingleton<AppExitDialog> {
 public:
  std::string id;  // the name under which the Java side keeps the dialog
  bool isCreate = false;

  void Awake() override;
  void Open(const std::string& positiveText, const std::string& positiveObjectName,
            const std::string& positiveMethod, const std::string& parameter,
            const std::string& neutralText, const std::string& negativeText,
            const std::string& neutralURL);
};

class AndroidCommandManager : public DontDestroyAndroidSingleton<AndroidCommandManager> {
 public:
  // The Java "OnDestroy" (named apart from the component step of that name).
  static void OnDestroyCommand();
  static void Exit();
  static void KillProcess();
  static void OnPause();

 private:
  static void Command(const char* method);
};
