#pragma once
// Linking the account to a platform account and taking a linked account
// over. Takeover wraps the three server calls; AccountCooperationWindow
// leads the player through them. The platform sign-in goes through a
// provider per TakeoverType; none is registered in this game, so every
// sign-in ends in the failure text at once.
//
// The server trusts the platform user id it is sent. A provider that is
// added must send a token the server verifies, not a bare user id.
//
//   Takeover::GetUserFromTakeoverId(TakeoverType::GooglePlayGamesId, userId, onUser, onFailure);

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "net/json_controller.h"
#include "shell/shell_window.h"
#include "shell/takeover_json.h"

enum class TakeoverType { GooglePlayGamesId = 1, FacebookUserIdId = 2 };

// The sign-in of one platform.
class TakeoverPlatformBase {
 public:
  virtual ~TakeoverPlatformBase() = default;
  virtual std::string UserId() const = 0;
  virtual void set_UserId(std::string id) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void set_IsInitialized(bool on) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void set_IsSignedIn(bool on) = 0;
  // Calls `result` with the platform's user id once signed in.
  virtual void SignIn(std::function<void(const std::string& userId)> result) = 0;
  virtual void SignOut() = 0;

  // The provider of a platform; none unless registered (back to none at the
  // engine reset).
  static TakeoverPlatformBase*& Provider(TakeoverType type);
};

class Takeover {
 public:
  using Failure = std::function<void()>;
  static JsonController<TakeoverJson> GetUserFromTakeoverId(
      TakeoverType takeoverType, const std::string& takeoverId,
      std::function<void(TakeoverJson&)> success, Failure failure);
  static JsonController<JsonBase> SetTakeoverId(const std::string& generateId,
                                                TakeoverType takeoverType,
                                                const std::string& takeoverId,
                                                std::function<void(JsonBase&)> success,
                                                Failure failure);
  static JsonController<TakeoverJson> ChangeGenerateId(const std::string& generateId,
                                                       TakeoverType takeoverType,
                                                       const std::string& takeoverId,
                                                       std::function<void(TakeoverJson&)> success,
                                                       Failure failure);
};

class AccountCooperationWindow : public engine::Behaviour {
 public:
  static constexpr const char* GoogleName = "Google Play";
  static constexpr const char* FacebookName = "Facebook";

  // Set on the window's first frame; nothing reads it.
  static engine::Ref<AccountCooperationWindow>& Instance();

  // ---- scene data
  engine::Ref<engine::GameObject> activeFalseObject;
  ShellWindow* descriptionWindow = nullptr;
  ShellWindow* selectMethodWindow = nullptr;
  ShellWindow* confirmationWindow = nullptr;
  engine::Ref<engine::ui::Label> confirmationlabel;
  ShellWindow* accountWindow = nullptr;
  engine::Ref<engine::ui::Label> namelabel;
  engine::Ref<engine::ui::SpriteWidget> favoriteSprite;
  ShellWindow* informationWindow = nullptr;
  engine::Ref<engine::ui::Label> informationlabel;
  engine::Ref<engine::GameObject> methodItem1, methodItem2, closeButton;
  engine::Ref<engine::ui::Label> title;
  engine::Ref<engine::ui::SpriteWidget> back;

  // ---- kept by the code
  bool isConnect = false;
  TakeoverType takeoverType = TakeoverType::GooglePlayGamesId;

  void Start() override;

  void Open();
  void OpenSelectMethod();
  void ClickMethodItem(const std::string& method);
  void CheckUserAccount();
  void ChangeAccount();
  void Close();
  void CloseFinish();
  void InitIOS() {}

  void ResultSignIn(const std::string& userId);
  std::string GetUserId(TakeoverType type) const;
  void OpenConfirmation();
  void ResultGetUserFromTakeoverId(TakeoverJson& reply);
  void ResultSetTakeoverId(JsonBase& reply);
  void OpenAccount(const std::string& name, int iconId);
  void ResultChangeGenerateId(TakeoverJson& reply);
  void Failure();
  void OpenInformation(const std::string& text);

 private:
  std::string PlatformName() const;
  template <class F>
  auto Bound(F f);
};
