/*
 * Leads the player from choosing a platform through sign-in and confirmation to the server calls
 * that link this device or take over another account. The chosen takeoverType is kept for the
 * later steps, and each of them asks the provider for the user id again. isConnect is the gate
 * they share: a step that starts a call sets it, the handler that ends the call clears it, and
 * clicks in between are ignored. Failures meet in one handler that shows a text in the information
 * window.
 */
#include "shell/takeover.h"

#include <charconv>
#include <map>

#include "engine/core/scenes.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/asset_bundle_load_manager.h"
#include "net/url.h"
#include "shell/localization_custom.h"
#include "shell/status_upload.h"
#include "state/save_data.h"

namespace {

struct Providers {
  std::map<int, TakeoverPlatformBase*> byType;
};

struct WindowInstance {
  engine::Ref<AccountCooperationWindow> window;
};

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The window pointers start as null, so a window the scene does not set is skipped.
void OpenWindow(ShellWindow* w) {
  if (w) w->Open();
}
void CloseWindow(ShellWindow* w) {
  if (w) w->Close();
}
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->set_text(text);
}

// A method text as its number; 0 when it is not one.
int MethodNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "2" gives 2, while "2x" stops early and gives 0. An empty or
  // overflowing text also gives 0, but "-1" is a number and passes as -1.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Builds a flat list in which names and values alternate, so entries must be added in twos. The
// lookup passes null for generateId and sends four entries; the two calls that change a link send
// six.
std::vector<json_controller::Item> TakeoverPairs(const std::string* generateId, TakeoverType type,
                                                 const std::string& takeoverId) {
  std::vector<json_controller::Item> pairs;
  if (generateId) pairs.insert(pairs.end(), {"generateId", *generateId});
  pairs.insert(pairs.end(), {"takeoverType", static_cast<int>(type), "takeoverId", takeoverId});
  return pairs;
}

}  // namespace

TakeoverPlatformBase*& TakeoverPlatformBase::Provider(TakeoverType type) {
  // Indexing the map creates a null entry for a type that has none, so the reference can be both
  // tested and assigned to. The key is the plain number, which lets values outside the enum, such
  // as 0, have an entry too.
  return ResetStatic<Providers>().byType[static_cast<int>(type)];
}

// ---- the server calls

JsonController<TakeoverJson> Takeover::GetUserFromTakeoverId(
    TakeoverType takeoverType, const std::string& takeoverId,
    std::function<void(TakeoverJson&)> success, Failure failure) {
  return JsonController<TakeoverJson>(URL::Takeover("GetUserFromTakeoverId"), std::move(success),
                                      std::move(failure),
                                      TakeoverPairs(nullptr, takeoverType, takeoverId));
}

JsonController<JsonBase> Takeover::SetTakeoverId(const std::string& generateId,
                                                 TakeoverType takeoverType,
                                                 const std::string& takeoverId,
                                                 std::function<void(JsonBase&)> success,
                                                 Failure failure) {
  return JsonController<JsonBase>(URL::Takeover("SetTakeoverId"), std::move(success),
                                  std::move(failure),
                                  TakeoverPairs(&generateId, takeoverType, takeoverId));
}

JsonController<TakeoverJson> Takeover::ChangeGenerateId(const std::string& generateId,
                                                        TakeoverType takeoverType,
                                                        const std::string& takeoverId,
                                                        std::function<void(TakeoverJson&)> success,
                                                        Failure failure) {
  return JsonController<TakeoverJson>(URL::Takeover("ChangeGenerateId"), std::move(success),
                                      std::move(failure),
                                      TakeoverPairs(&generateId, takeoverType, takeoverId));
}

// ---- the window

engine::Ref<AccountCooperationWindow>& AccountCooperationWindow::Instance() {
  return ResetStatic<WindowInstance>().window;
}

// Turns a method into a handler that may outlive the window: the reference is asked when the reply
// arrives, and the call is dropped if the window is gone. The argument pack lets one wrapper serve
// handlers that take a reply and Failure, which takes nothing. The return type is deduced, so this
// definition must stay above the methods that use it.
template <class F>
auto AccountCooperationWindow::Bound(F f) {
  engine::Ref<AccountCooperationWindow> self = this;
  return [self, f](auto&... args) {
    if (AccountCooperationWindow* w = self.get()) (w->*f)(args...);
  };
}

void AccountCooperationWindow::Start() {
  Instance() = this;
  if (engine::GameObject* root = activeFalseObject.get()) root->SetActive(false);
}

std::string AccountCooperationWindow::PlatformName() const {
  // Every type other than Google Play gets the Facebook name, including the 0 that an unreadable
  // method text produces.
  return takeoverType == TakeoverType::GooglePlayGamesId ? GoogleName : FacebookName;
}

void AccountCooperationWindow::Open() {
  // Start and CloseFinish leave the root inactive, so it is switched on before the first window
  // opens.
  if (engine::GameObject* root = activeFalseObject.get()) root->SetActive(true);
  OpenWindow(descriptionWindow);
}

void AccountCooperationWindow::OpenSelectMethod() {
  CloseWindow(descriptionWindow);
  OpenWindow(selectMethodWindow);
}

void AccountCooperationWindow::ClickMethodItem(const std::string& method) {
  if (isConnect) return;
  // Set before SignIn because a provider may answer inside that call. ResultSignIn clears the
  // flag, and setting it afterwards would leave the window locked.
  isConnect = true;
  // Stored even when no provider is found, so a failed click still changes the type.
  takeoverType = static_cast<TakeoverType>(MethodNumber(method));
  TakeoverPlatformBase* provider = TakeoverPlatformBase::Provider(takeoverType);
  if (!provider) {
    Failure();
    return;
  }
  engine::Ref<AccountCooperationWindow> self = this;
  provider->SignIn([self](const std::string& userId) {
    if (AccountCooperationWindow* w = self.get()) w->ResultSignIn(userId);
  });
}

std::string AccountCooperationWindow::GetUserId(TakeoverType type) const {
  TakeoverPlatformBase* provider = TakeoverPlatformBase::Provider(type);
  return provider ? provider->UserId() : std::string();
}

// Ignores the id it is handed and asks the provider instead, the same source the server calls
// read. An empty id counts as a failed sign-in and leaves the type ready for another click.
void AccountCooperationWindow::ResultSignIn(const std::string&) {
  isConnect = false;
  if (GetUserId(takeoverType).empty()) {
    OpenInformation(Text("828"));
    return;
  }
  OpenConfirmation();
}

void AccountCooperationWindow::OpenConfirmation() {
  CloseWindow(selectMethodWindow);
  OpenWindow(confirmationWindow);
  SetText(confirmationlabel, PlatformName() + "\n\n" + Text("829"));
}

// Looks up which account the platform id belongs to; the reply handler then decides between
// linking, reporting and offering a takeover.
void AccountCooperationWindow::CheckUserAccount() {
  if (isConnect) return;
  isConnect = true;
  Takeover::GetUserFromTakeoverId(takeoverType, GetUserId(takeoverType),
                                  Bound(&AccountCooperationWindow::ResultGetUserFromTakeoverId),
                                  Bound(&AccountCooperationWindow::Failure));
}

void AccountCooperationWindow::ResultGetUserFromTakeoverId(TakeoverJson& reply) {
  isConnect = false;
  // An empty device id means the platform id is linked to no account yet, so this device is linked
  // to it. The gate is closed again because a second call starts here.
  if (reply.deviceId.empty()) {
    isConnect = true;
    Takeover::SetTakeoverId(Global::deviceId, takeoverType, GetUserId(takeoverType),
                            Bound(&AccountCooperationWindow::ResultSetTakeoverId),
                            Bound(&AccountCooperationWindow::Failure));
  } else if (reply.deviceId == Global::deviceId) {
    // The platform id already points to this very device, so nothing is sent.
    OpenInformation(Text("826"));
  } else {
    OpenAccount(
        reply.GetUserName(LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal)),
        reply.GetIconId());
  }
}

// Shows whose account was found; nothing changes until ChangeAccount runs. Icon 5 uses the sprite
// "chara_5_1".
void AccountCooperationWindow::OpenAccount(const std::string& name, int iconId) {
  CloseWindow(confirmationWindow);
  OpenWindow(accountWindow);
  SetText(namelabel, name);
  if (engine::ui::SpriteWidget* sprite = favoriteSprite.get())
    sprite->set_spriteName("chara_" + std::to_string(iconId) + "_1");
}

void AccountCooperationWindow::ResultSetTakeoverId(JsonBase&) {
  isConnect = false;
  OpenInformation(PlatformName() + "\n\n" + Text("827"));
}

void AccountCooperationWindow::ChangeAccount() {
  if (isConnect) return;
  isConnect = true;
  Takeover::ChangeGenerateId(Global::deviceId, takeoverType, GetUserId(takeoverType),
                             Bound(&AccountCooperationWindow::ResultChangeGenerateId),
                             Bound(&AccountCooperationWindow::Failure));
}

void AccountCooperationWindow::ResultChangeGenerateId(TakeoverJson& reply) {
  isConnect = false;
  if (SaveData* owner = SaveData::instance()) {
    // Stores the name as received, without the fallback that GetUserName applies for display, so
    // an empty name stays empty in the record.
    owner->data.userName = reply.userName;
    owner->data.favoriteAnimalId = reply.iconId;
  }
  // The reply brings only a name and an icon for the record; the rest is left to the forced
  // restore. It is requested before the title loads because it takes effect on the next start-up
  // road.
  if (StatusBackup* backup = StatusBackup::Current()) backup->LoadDataForcing();
  if (engine::Scenes::GetActiveSceneName() == "Title") AssetBundleLoadManager::LoadSceneToTitle();
}

void AccountCooperationWindow::Failure() {
  // Must be cleared here, or Close and every further click would be refused after an error.
  isConnect = false;
  OpenInformation(Text("350"));
}

// Closes all the step windows because it can be reached from any of them.
void AccountCooperationWindow::OpenInformation(const std::string& text) {
  CloseWindow(descriptionWindow);
  CloseWindow(selectMethodWindow);
  CloseWindow(confirmationWindow);
  CloseWindow(accountWindow);
  OpenWindow(informationWindow);
  SetText(informationlabel, text);
}

void AccountCooperationWindow::Close() {
  // Refused while a call runs, since its reply would open a window again after the player had
  // closed them.
  if (isConnect) return;
  CloseWindow(descriptionWindow);
  CloseWindow(selectMethodWindow);
  CloseWindow(confirmationWindow);
  CloseWindow(accountWindow);
  CloseWindow(informationWindow);
}

void AccountCooperationWindow::CloseFinish() {
  if (engine::GameObject* root = activeFalseObject.get()) root->SetActive(false);
}
