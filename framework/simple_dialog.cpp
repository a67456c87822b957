/*
 * Passes dialog requests from scene components to static actions on the Java side as lists of
 * texts. SimpleDialog collects its fields, turns target objects into their names and hands
 * everything to the DialogManager instance, or logs when there is none. Its two flags are polled
 * from the component steps and cleared as they are served. AndroidMenuButton builds on this with a
 * key test whose waiting time is shared by its callers.
 */
#include "framework/simple_dialog.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "framework/alert_dialog.h"
#include "framework/app_quit.h"
#include "framework/user_data.h"

void DialogManager::OpenDialog(const std::string& title, const std::string& text,
                               const std::string& positiveText,
                               const std::string& positiveObjectName,
                               const std::string& positiveMethod, const std::string& neutralText,
                               const std::string& neutralObjectName,
                               const std::string& neutralMethod, const std::string& negativeText,
                               const std::string& negativeObjectName,
                               const std::string& negativeMethod, const std::string& icon,
                               const std::string& parameter) {
  // The texts travel by position, so their order is the contract with the Java side and must not
  // change on one side alone.
  CallStaticAction("openDialog", {title, text, positiveText, positiveObjectName, positiveMethod,
                                  neutralText, neutralObjectName, neutralMethod, negativeText,
                                  negativeObjectName, negativeMethod, icon, parameter});
}

void DialogManager::CloseDialog() {
  CallStaticAction("closeDialog");
}

void DialogManager::CloseAllDialog() {
  CallStaticAction("closeAllDialog");
}

namespace {
constexpr const char* kNoDialogManager =
    "Tarnwick.Android.Dialog.DialogManager.Instanceが生成されていません。";
}

void SimpleDialog::Open() {
  // The icon crosses as the decimal text of its number, and the references are unwrapped to plain
  // pointers for the static form.
  Open(DialogManager::Instance(), title, text, positiveText, positiveObject.get(), positiveMethod,
       neutralText, neutralObject.get(), neutralMethod, negativeText, negativeObject.get(),
       negativeMethod, std::to_string(static_cast<int32_t>(icon)), parameter);
}

void SimpleDialog::Open(DialogManager* instance, const std::string& title, const std::string& text,
                        const std::string& positiveText, engine::GameObject* positiveObject,
                        const std::string& positiveMethod, const std::string& neutralText,
                        engine::GameObject* neutralObject, const std::string& neutralMethod,
                        const std::string& negativeText, engine::GameObject* negativeObject,
                        const std::string& negativeMethod, const std::string& icon,
                        const std::string& parameter) {
  if (!instance) {
    Debug::Log(kNoDialogManager);
    return;
  }
  // Objects can't cross to Java, so each button's target is sent as a name.
  instance->OpenDialog(title, text, positiveText, ObjectNameOf(positiveObject), positiveMethod,
                       neutralText, ObjectNameOf(neutralObject), neutralMethod, negativeText,
                       ObjectNameOf(negativeObject), negativeMethod, icon, parameter);
}

void SimpleDialog::Close() {
  if (DialogManager* m = DialogManager::Instance())
    m->CloseDialog();
  else
    Debug::Log(kNoDialogManager);
}

void SimpleDialog::CloseAll() {
  if (DialogManager* m = DialogManager::Instance())
    m->CloseAllDialog();
  else
    Debug::Log(kNoDialogManager);
}

void SimpleDialog::ServeOpen() {
  if (!open) return;
  // Cleared before opening, so one request opens one dialog. Without a manager the request is used
  // up too, leaving one log line and not one per frame.
  open = false;
  Open();
}

// Runs on disable and again on destroy; the cleared flag keeps the second from closing dialogs
// opened in between. It closes every dialog, not just the one this component opened.
void SimpleDialog::ServeAutoClose() {
  if (!autoClose) return;
  autoClose = false;
  CloseAll();
}

void SimpleDialog::OnEnable() {
  ServeOpen();
}
void SimpleDialog::Start() {
  ServeOpen();
}
// Serves a flag set while the component is already running; one set beforehand is caught by
// OnEnable or Start.
void SimpleDialog::Update() {
  ServeOpen();
}
void SimpleDialog::OnDisable() {
  ServeAutoClose();
}
void SimpleDialog::OnDestroy() {
  ServeAutoClose();
}

namespace Tarnwick::Android {

namespace {
struct KeyStatics {
  float waitTime = 0;
};
}  // namespace

// Returns a reference into resettable storage, so AndroidButton writes through it and an engine
// reset starts the wait again.
float& AndroidManager::waitTime() {
  return ResetStatic<KeyStatics>().waitTime;
}

void AndroidManager::Start() {
  engine::Application::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
}

bool AndroidManager::AndroidButton(engine::KeyCode key) {
  float& wait = waitTime();
  // While waiting, the key isn't looked at. With frames of 0.25 s, four calls bring the wait from
  // 0 to 1.0 and give false; the fifth is the first to test the key. The wait is shared, so
  // several callers in one frame fill it faster.
  if (wait < WaitTime) {
    wait += engine::Time::deltaTime;
    return false;
  }
  if (engine::Application::isPhone() && engine::Input::GetKey(key)) {
    // Only an accepted press restarts the wait; once it is full, an idle key leaves it full and
    // the next press counts at once.
    wait = 0;
    return true;
  }
  return false;
}

void AndroidMenuButton::Update() {
  // This override replaces the base step, so without the call the open flag would not be served
  // each frame.
  SimpleDialog::Update();
  if (!AndroidManager::AndroidButton(engine::KeyCode::Menu)) return;
  const bool japanese = UserData::IsJapanese();
  // Title and two button texts are overwritten on each press, following the current language; the
  // targets, methods and neutral text stay as they were set.
  title = japanese ? "終了しますか？" : "Exit the app?";
  positiveText = japanese ? "はい" : "Yes";
  negativeText = japanese ? "いいえ" : "No";
  Open();
}

void AndroidMenuButton::Positive() {
  AppQuit::Request();
}

// Built on the first call from the base class's table plus three entries, then shared by all
// instances, so the returned pointer stays valid.
const engine::MethodTable* AndroidMenuButton::GetMethods() const {
  static const engine::MethodTable table(
      SimpleDialog::GetMethods(), {engine::Method("Positive", &AndroidMenuButton::Positive),
                                   engine::Method("Neutral", &AndroidMenuButton::Neutral),
                                   engine::Method("Negative", &AndroidMenuButton::Negative)});
  return &table;
}

}  // namespace Tarnwick::Android

void AppExitDialog::Awake() {
  DontDestroyAndroidSingleton<AppExitDialog>::Awake();
  // Guards the Java call, so a repeated Awake on the same component doesn't create the dialog
  // twice.
  if (isCreate) return;
  isCreate = true;
  CallStaticAction("Create", {id});
}

void AppExitDialog::Open(const std::string& positiveText, const std::string& positiveObjectName,
                         const std::string& positiveMethod, const std::string& parameter,
                         const std::string& neutralText, const std::string& negativeText,
                         const std::string& neutralURL) {
  if (!GetPlugin()) return;
  // The id goes first and must match the one sent by Awake, since it names the dialog to open.
  CallStaticAction("Open", {id, positiveText, positiveObjectName, positiveMethod, parameter,
                            neutralText, negativeText, neutralURL});
}

// Without an instance the command is dropped silently, unlike SimpleDialog, which logs.
void AndroidCommandManager::Command(const char* method) {
  if (!Instance()) return;
  CallStaticAction(method);
}
void AndroidCommandManager::OnDestroyCommand() {
  Command("OnDestroy");
}
void AndroidCommandManager::Exit() {
  Command("Exit");
}
void AndroidCommandManager::KillProcess() {
  Command("KillProcess");
}
void AndroidCommandManager::OnPause() {
  Command("OnPause");
}
