/*
 * Drives the account window through its public methods, with fake windows and a fake sign-in,
 * against the game server of the fixture. Sign-in answers at once, but server replies need frames,
 * so the tests step until isConnect drops and then read the open flags and label texts. The
 * fixture leaves activeFalseObject unset, so switching the root on and off is not covered here.
 */
#include "shell/takeover.h"

#include "net/service.h"
#include "shell/game_server_fixture.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/status_upload.h"

namespace {

struct FakeWindow : ShellWindow {
  bool open = false;
  void Open() override { open = true; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
};

struct FakeProvider : TakeoverPlatformBase {
  std::string userId;
  bool initialized = false, signedIn = false;
  std::string UserId() const override { return userId; }
  void set_UserId(std::string id) override { userId = std::move(id); }
  bool IsInitialized() const override { return initialized; }
  void set_IsInitialized(bool on) override { initialized = on; }
  bool IsSignedIn() const override { return signedIn; }
  void set_IsSignedIn(bool on) override { signedIn = on; }
  // Answers inside the call, so a test can check the result right after the click. An empty userId
  // plays the part of a sign-in that failed.
  void SignIn(std::function<void(const std::string&)> result) override {
    signedIn = true;
    result(userId);
  }
  void SignOut() override { signedIn = false; }
};

// Counts the restores a takeover asks for. The save method runs neither handler, so it cannot
// serve a test that waits for one.
struct ForcedRestores : StatusBackup {
  int count = 0;
  void SaveUserStatus(Action, Action) override {}
  void SaveUserStatusFinish(JsonOperation&) override {}
  void SaveUserStatusFailure(JsonOperation&) override {}
  void LoadDataForcing() override { ++count; }
};

class TakeoverTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    // The window and the slot get plain pointers to members of the fixture, which live as long as
    // the test.
    StatusBackup::Current() = &restores;
    auto* root = engine::GameObject::Create("AccountCooperation");
    window = root->AddComponent<AccountCooperationWindow>();
    auto label = [](const char* name) {
      return engine::Ref<engine::ui::Label>(
          engine::GameObject::Create(name)->AddComponent<engine::ui::Label>());
    };
    window->confirmationlabel = label("confirmation");
    window->namelabel = label("name");
    window->informationlabel = label("information");
    window->favoriteSprite =
        engine::GameObject::Create("favorite")->AddComponent<engine::ui::SpriteWidget>();
    window->descriptionWindow = &description;
    window->selectMethodWindow = &selectMethod;
    window->confirmationWindow = &confirmation;
    window->accountWindow = &account;
    window->informationWindow = &information;
  }
  // Uses the same lookup as the window, so the expectations hold whatever the caption language is.
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // An account at the stand-in with this name and icon; its device id.
  std::string OpenAccount(const std::string& name, int icon) {
    owner->data.userName = name;
    owner->data.favoriteAnimalId = icon;
    // Cleared before the arguments are built, so the upload carries no device id and the reply
    // supplies the one to use. Callers set Global::deviceId themselves afterwards.
    Global::deviceId.clear();
    auto op = Service::UpdateUserStatus(nullptr, nullptr, nullptr, StatusUploadArgs(*owner));
    StepUntil([&] { return op->isComplete(); });
    return op->GetJson<MainManager::UserStatus>()->deviceId;
  }
  // One wait covers a lookup and the link that follows it, because the lookup's handler sets
  // isConnect again before it returns.
  void WaitIdle() {
    StepUntil([&] { return !window->isConnect; });
  }

  SaveData* owner = nullptr;
  ForcedRestores restores;
  AccountCooperationWindow* window = nullptr;
  FakeWindow description, selectMethod, confirmation, account, information;
  FakeProvider google;
};

TEST_F(TakeoverTest, WithoutAProviderEverySignInFailsAtOnce) {
  window->Open();
  window->OpenSelectMethod();
  for (const char* method : {"1", "2", "x"}) {
    window->ClickMethodItem(method);
    // The loop depends on this: a flag left set would make the next click return early, and the
    // old texts would still pass.
    EXPECT_FALSE(window->isConnect) << method;
    EXPECT_TRUE(information.open);
    EXPECT_FALSE(selectMethod.open);
    EXPECT_EQ(window->informationlabel->text(), Text("350"));
  }
  // Left by the last method, "x", which is not a number.
  EXPECT_EQ(window->takeoverType, TakeoverType(0));
  window->Close();
  EXPECT_FALSE(information.open);
  EXPECT_TRUE(game.server().Requests().empty());
}

TEST_F(TakeoverTest, SignInAnswers) {
  // Registered under 0 so that the unreadable method "x" reaches a sign-in instead of failing for
  // want of a provider.
  TakeoverPlatformBase::Provider(TakeoverType(0)) = &google;
  window->ClickMethodItem("x");                              // type 0 is named Facebook
  EXPECT_EQ(window->informationlabel->text(), Text("828"));  // no user id
  google.userId = "g-1";
  // The second click is accepted because the empty answer released the gate.
  window->ClickMethodItem("x");
  EXPECT_TRUE(confirmation.open);
  EXPECT_EQ(window->confirmationlabel->text(), std::string("Facebook\n\n") + Text("829"));
}

TEST_F(TakeoverTest, TheServerLinksNothingWithoutASignInItCanCheck) {
  // The server cannot prove a platform user id, so a phone that claims one
  // is linked to nothing and finds no account behind it.
  TakeoverPlatformBase::Provider(TakeoverType::GooglePlayGamesId) = &google;
  google.userId = "g-7";
  const std::string phoneA = OpenAccount("A", 3);
  Global::deviceId = phoneA;
  window->ClickMethodItem("1");
  // The lookup finds no account, so the window goes on to SetTakeoverId. The single request
  // counted below shows that the link was tried, and the failure text shows that it was refused.
  window->CheckUserAccount();
  WaitIdle();
  EXPECT_EQ(window->informationlabel->text(), Text("350"));
  EXPECT_EQ(game.server().RequestsTo("/Takeover/SetTakeoverId").size(), 1u);
  EXPECT_FALSE(Logged(phoneA));

  const std::string phoneB = OpenAccount("B", 5);
  Global::deviceId = phoneB;
  // The second phone claims the same platform id. Had the first claim been linked, this lookup
  // would return phone A's device id and open the account window.
  window->CheckUserAccount();
  WaitIdle();
  EXPECT_FALSE(account.open) << "no account is shown to the second phone";
  EXPECT_EQ(window->informationlabel->text(), Text("350"));
  // Called directly although no account was offered, to show that the server refuses the takeover
  // as well and not just the lookup.
  window->ChangeAccount();
  WaitIdle();
  EXPECT_EQ(restores.count, 0);
  EXPECT_EQ(window->informationlabel->text(), Text("350"));
  // Phone A's account must come through the attempt unchanged.
  EXPECT_EQ(game.AccountOf(phoneA)->Status("user_name"), "A");
}

TEST_F(TakeoverTest, ServerFailuresShowTheFailureText) {
  TakeoverPlatformBase::Provider(TakeoverType::GooglePlayGamesId) = &google;
  google.userId = "g-1";
  window->ClickMethodItem("1");
  // Replaces the device id after sign-in, so the lookup still works and the link is the call that
  // fails.
  Global::deviceId = "unknown";
  window->CheckUserAccount();
  WaitIdle();  // not linked: the link fails for an unknown device
  EXPECT_EQ(window->informationlabel->text(), Text("350"));
  game.server().ReplyStatus("/Takeover/ChangeGenerateId", 500);
  window->ChangeAccount();
  // The reply cannot have arrived yet because no frame has been stepped, which makes this the
  // moment to try Close.
  EXPECT_TRUE(window->isConnect);
  window->Close();  // ignored while a call runs
  // Still open from the first failure, which proves that Close did nothing.
  EXPECT_TRUE(information.open);
  WaitIdle();
  EXPECT_EQ(window->informationlabel->text(), Text("350"));
  EXPECT_EQ(restores.count, 0);
}

TEST_F(TakeoverTest, ReplyNamesAndIcons) {
  // Icons 0 and 1 both show pet 1, and 2 is the first number that passes unchanged. The language
  // matters only when the name is empty.
  struct Case {
    const char* name;
    int icon;
    bool japanese;
    const char* shown;
    int iconShown;
  } cases[] = {{"", 0, true, "ななし", 1},
               {"", 1, false, "No Name", 1},
               {"Mika", 2, false, "Mika", 2},
               {"Mika", 7, true, "Mika", 7}};
  for (const Case& c : cases) {
    const TakeoverJson reply("d", c.name, c.icon);
    EXPECT_EQ(reply.GetUserName(c.japanese), c.shown);
    EXPECT_EQ(reply.GetIconId(), c.iconShown);
  }
}

}  // namespace
