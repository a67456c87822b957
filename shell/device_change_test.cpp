#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "net/service.h"
#include "shell/device_change_code.h"
#include "shell/game_server_fixture.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/status_upload.h"

namespace {

// Opens and closes at once, without animation. Close leaves `opens` alone, so a test sees how
// often the window was opened since it last zeroed the count.
struct FakeWindow : ShellWindow {
  int opens = 0;
  bool open = false;
  void Open() override {
    ++opens;
    open = true;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
};

// The app-wide manager's backup as the window relies on it: the upload with
// the window's handlers (the failure one while the first restore is due),
// the reply's ids kept, and the forced restore of the 141 values.
class BackupStandIn : public StatusBackup {
 public:
  bool firstRestorePending = false;
  int uploads = 0, finishes = 0, failures = 0, restores = 0;

  void SaveUserStatus(Action success, Action failure) override {
    if (firstRestorePending) {
      // The failure comes a frame later, so the handler runs after the caller has returned, as it
      // would for a reply from the server.
      net::RunNextFrame([failure] {
        auto op = JsonManager::Create("", JsonManager::Pairs{});
        failure(*op);
      });
      return;
    }
    ++uploads;
    Service::UpdateUserStatus(std::move(success), std::move(failure), nullptr,
                              StatusUploadArgs(*SaveData::instance()));
  }
  void SaveUserStatusFinish(JsonOperation& op) override {
    // Counted before the reply is parsed; a reply that can't be read still counts, but leaves the
    // ids below as they were.
    ++finishes;
    auto reply = op.GetJson<MainManager::UserStatus>();
    if (!reply) return;
    SaveData::instance()->data.deviceId = reply->deviceId;
    SaveData::instance()->data.resisteredId = reply->resistered_id;
    // The id is kept a second time here because LoadDataForcing sends this one and the tests look
    // up accounts by it.
    Global::deviceId = reply->deviceId;
  }
  void SaveUserStatusFailure(JsonOperation&) override { ++failures; }
  void LoadDataForcing() override {
    Service::LoadUserStatusZephyl12(
        [this](JsonOperation& op) {
          if (auto items = op.GetJson<MainManager::UserStatusItems>()) {
            SaveData::RestoreUserItems(items->userItems);
            // Raised only after the items are written, so a test that waits for this count can
            // read the restored values at once.
            ++restores;
          }
        },
        nullptr, nullptr, Global::deviceId);
  }
};

class DeviceChangeTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    // Current() gives a reference, so this replaces the backup the window will call; it must be in
    // place before the first press.
    StatusBackup::Current() = &backup;
    engine::GameObject* root = engine::GameObject::Create("DeviceChange");
    window = root->AddComponent<DeviceChangeCode>();
    auto label = [&](const char* name) {
      return engine::Ref<engine::ui::Label>(
          engine::GameObject::Create(name)->AddComponent<engine::ui::Label>());
    };
    window->changeCodeLabel = label("changeCode");
    window->invitationCodeLabel = label("invitationCode");
    window->expirationDateLabel = label("expiration");
    window->errorLabel = label("error");
    window->exampleChangeLabel = label("exampleChange");
    window->exampleInvitationLabel = label("exampleInvitation");
    window->expirationDateDesLabel = label("expirationDes");
    // Two entries, so a test can check that the text reaches beyond the first label.
    window->changeDesLabelList = {label("changeDes1"), label("changeDes2")};
    window->invitaionDesLabelList = {label("invitationDes")};
    window->uiInputChangeCode =
        engine::GameObject::Create("inputChange")->AddComponent<engine::ui::TextInput>();
    window->uiInputInvitationCode =
        engine::GameObject::Create("inputInvitation")->AddComponent<engine::ui::TextInput>();
    window->changeWindow = &changeWindow;
    window->codeWindow = &codeWindow;
    window->errorWindow = &errorWindow;
  }
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // Returns once `load` is false again, whether the request succeeded or failed, so the labels and
  // counts can be read straight away.
  void Issue() {
    window->DeviceLoadChangeCode();
    StepUntil([&] { return !window->load; });
  }
  // Takes the invitation code first, then the change code. If the window refuses the press,
  // `execute` is never set and the wait ends at once.
  void Move(const std::string& invitation, const std::string& code) {
    window->uiInputInvitationCode->set_value(invitation);
    window->uiInputChangeCode->set_value(code);
    window->DeviceExecuteDeviceChange();
    StepUntil([&] { return !window->execute; });
  }

  SaveData* owner = nullptr;
  BackupStandIn backup;
  DeviceChangeCode* window = nullptr;
  FakeWindow changeWindow, codeWindow, errorWindow;
};

// Phone A's 777 coins, 9 hammer points and mute flag are wiped from the save data before phone B
// starts, so only the forced restore can bring them back.
TEST_F(DeviceChangeTest, AccountMovesFromPhoneAToPhoneB) {
  // Phone A: a played record, uploaded, then a code.
  owner->data.coinNum = 777;
  owner->data.hammerPoint = 9;
  owner->data.muteFlag = true;
  window->DeviceLoadChangeCode();
  window->DeviceLoadChangeCode();  // a double press sends once
  StepUntil([&] { return !window->load; });
  EXPECT_EQ(backup.uploads, 1);
  EXPECT_EQ(game.server().RequestsTo("/user/updateUserStatus").size(), 1u);
  EXPECT_EQ(game.server().RequestsTo("/device/loadChangeCode").size(), 1u);
  const auto a = game.AccountOf(Global::deviceId);
  ASSERT_TRUE(a);
  EXPECT_EQ(codeWindow.opens, 1);
  EXPECT_EQ(window->changeCodeLabel->text(), a->changeCode);
  EXPECT_EQ(window->invitationCodeLabel->text(), a->resistered_id);
  EXPECT_FALSE(window->expirationDateLabel->text().empty());
  EXPECT_EQ(window->expirationDateDesLabel->text(), Text("454"));
  EXPECT_EQ(window->changeDesLabelList[1]->text(), Text("455"));
  // The sample digits are not part of the localized text; the window appends them.
  EXPECT_EQ(window->exampleInvitationLabel->text(), Text("627") + "987654321");
  // Whoever has both codes can move the account, so the change code has to stay out of the log.
  EXPECT_FALSE(Logged(a->changeCode));

  // Phone B: its own account first, then the move.
  owner->data = SaveData::Data{};
  // With an empty id the upload below gets a new account, and the wait after it ends when
  // SaveUserStatusFinish stores the id from the reply.
  Global::deviceId.clear();
  ASSERT_TRUE(Service::UpdateUserStatus([&](JsonOperation& op) { backup.SaveUserStatusFinish(op); },
                                        nullptr, nullptr, StatusUploadArgs(*owner)));
  StepUntil([&] { return !Global::deviceId.empty(); });
  const std::string phoneB = Global::deviceId;
  ASSERT_NE(phoneB, a->deviceId);
  // A fresh save starts with 5000 coins, so the 777 expected further down can't be a leftover.
  EXPECT_EQ(owner->data.coinNum, 5000);

  Move(a->resistered_id, a->changeCode);
  // Move waits only for `execute`; the restore is a request of its own and needs its own wait.
  StepUntil([&] { return backup.restores == 1; });
  EXPECT_TRUE(Logged("き引継ぎ成功"));
  // The move keeps phone B's device id and ties it to phone A's user.
  EXPECT_EQ(game.AccountOf(phoneB)->user_id, a->user_id);
  EXPECT_EQ(owner->data.coinNum, 777);
  EXPECT_EQ(owner->data.hammerPoint, 9);
  EXPECT_TRUE(owner->data.muteFlag);
  EXPECT_EQ(errorWindow.opens, 0);

  // The code was good once: a replay is refused as a wrong code.
  Move(a->resistered_id, a->changeCode);
  EXPECT_EQ(errorWindow.opens, 1);
  EXPECT_EQ(window->errorLabel->text(), Text("459"));
  // Still the one restore from the first move: a refused code must not load anything.
  EXPECT_EQ(backup.restores, 1);
}

TEST_F(DeviceChangeTest, WrongOrExpiredCodesShowTheirTexts) {
  Issue();
  const auto a = game.AccountOf(Global::deviceId);
  ASSERT_TRUE(a);
  Move(a->resistered_id, "C000");
  EXPECT_EQ(window->errorLabel->text(), Text("459"));
  Move("R0", a->changeCode);
  EXPECT_EQ(window->errorLabel->text(), Text("459"));
  // The clock moves on only after the two wrong pairs, so those are refused for their codes and
  // the right pair for its age.
  game.SetNow(testkit::GameServerStandIn::kChangeCodeLife + 1);
  Move(a->resistered_id, a->changeCode);
  EXPECT_EQ(window->errorLabel->text(), Text("458"));
  EXPECT_EQ(errorWindow.opens, 3);
  EXPECT_EQ(backup.restores, 0);
}

// In these answers a move counts only when isComplete is true and errorCode is 0 together. A true
// isComplete with errorCode 2 gives the expired text, and the rest give the wrong code text, even
// a body whose isComplete is a string.
TEST_F(DeviceChangeTest, AnswersOfTheDeviceChange) {
  struct Case {
    const char* body;
    const char* errorKey;  // nullptr: restored
  } cases[] = {
      {R"({"isComplete": true, "errorCode": 0, "eof": true})", nullptr},
      {R"({"isComplete": true, "errorCode": 2, "eof": true})", "458"},
      {R"({"isComplete": false, "errorCode": 0, "eof": true})", "459"},
      {R"({"isComplete": true, "errorCode": 1, "eof": true})", "459"},
      {R"({"isComplete": "yes"})", "459"},
  };
  for (const Case& c : cases) {
    game.server().ReplyJson("/device/executeDeviceChange", c.body);
    errorWindow.opens = 0;
    // Three cases in a row expect the same text, so one left over from the case before would hide
    // a label that was not written.
    window->errorLabel->set_text("");
    Move("R1", "C1");
    if (c.errorKey) {
      EXPECT_EQ(errorWindow.opens, 1) << c.body;
      EXPECT_EQ(window->errorLabel->text(), Text(c.errorKey)) << c.body;
    } else {
      EXPECT_EQ(errorWindow.opens, 0) << c.body;
    }
  }
  // A transport failure only logs.
  game.server().ReplyStatus("/device/executeDeviceChange", 500);
  errorWindow.opens = 0;
  Move("R1", "C1");
  EXPECT_EQ(errorWindow.opens, 0);
  // A failed request has to free the confirm button too, or the player could not try again.
  EXPECT_FALSE(window->execute);
}

TEST_F(DeviceChangeTest, EmptyInputsSendNothing) {
  for (auto [invitation, code] : {std::pair{"", "C1"}, std::pair{"R1", ""}, std::pair{"", ""}}) {
    window->uiInputInvitationCode->set_value(invitation);
    window->uiInputChangeCode->set_value(code);
    window->DeviceExecuteDeviceChange();
    // Read with no frame in between: the press is refused before any request starts.
    EXPECT_FALSE(window->execute);
  }
  window->uiInputInvitationCode = nullptr;
  window->DeviceExecuteDeviceChange();
  // Gives a request sent by mistake time to reach the server, so that the empty list below means
  // something.
  Step(3);
  EXPECT_TRUE(game.server().RequestsTo("/device/executeDeviceChange").empty());
}

// The replies have an empty expiry, an empty code, and no JSON at all. The upload before them is
// answered as usual, so the error comes from the code request alone.
TEST_F(DeviceChangeTest, CodeRepliesThatCannotBeShown) {
  for (const char* body :
       {R"({"newDeviceChangeCode": "C1", "expirationDatetime": "", "eof": true})",
        R"({"newDeviceChangeCode": "", "expirationDatetime": "x", "eof": true})", "oops"}) {
    game.server().ReplyJson("/device/loadChangeCode", body);
    errorWindow.opens = 0;
    Issue();
    EXPECT_EQ(errorWindow.opens, 1) << body;
    EXPECT_EQ(window->errorLabel->text(), Text("457"));
    // Not zeroed in the loop, so it covers all the replies so far.
    EXPECT_EQ(codeWindow.opens, 0);
  }
}

TEST_F(DeviceChangeTest, IssueButtonIsFreedWhileTheFirstRestoreIsDue) {
  backup.firstRestorePending = true;
  Issue();
  // Only the backup's own failure method raises this count, so the window has passed the failure
  // on to it.
  EXPECT_EQ(backup.failures, 1);
  EXPECT_TRUE(Logged("セーブ失敗"));
  EXPECT_TRUE(game.server().Requests().empty());
  StatusBackup::Current() = nullptr;  // no manager: freed at once
  window->DeviceLoadChangeCode();
  EXPECT_FALSE(window->load);
}

}  // namespace
