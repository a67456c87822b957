#include <gtest/gtest.h>

#include "framework/bridge_test_fixture.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/simple_dialog.h"

namespace bridge_test {

// Answers the plug-in dialogs' buttons.
struct Receiver : engine::Behaviour {
  // The prefix records which method ran and the rest which value it was given, so one comparison
  // covers both.
  std::vector<std::string> got;
  void OnYes(const std::string& v) { got.push_back("yes:" + v); }
  // The text "OnYes" is what a dialog's positiveMethod has to match. The table extends the base
  // one, so the inherited methods stay reachable by name.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable t(Behaviour::GetMethods(),
                                       {engine::Method("OnYes", &Receiver::OnYes)});
    return &t;
  }
};

class AlertDialogPluginTest : public BridgeTest {
 protected:
  // Counts recorded calls, whether or not a manager exists, so it can also prove that nothing was
  // called.
  static size_t Calls(const char* method) {
    return JavaStandIns::Find(JavaStandIns::kDialogManager)->CallsOf(method).size();
  }
};

TEST_F(AlertDialogPluginTest, OpenFlagIsOneShot) {
  Make<DialogManager>("DialogManager");
  Receiver* receiver = Make<Receiver>("Receiver");
  engine::GameObject* obj = nullptr;
  {
    engine::CreationBatch batch;
    obj = engine::GameObject::Create("Dialog");
    auto* d = obj->AddComponent<SimpleDialog>();
    d->open = true;
    d->title = "Title";
    d->positiveText = "OK";
    // The object crosses to Java by name: "Receiver" turns up as the fourth argument below, so it
    // must equal the name given to Make.
    d->positiveObject = receiver->gameObject();
    d->positiveMethod = "OnYes";
    d->negativeText = "Cancel";
    d->parameter = "p-1";
  }
  // Several frames pass with the flag raised once, so a flag that stayed set would show up as more
  // than one call.
  Step(5);
  // Asserted rather than expected, because the next line dereferences the last call.
  ASSERT_EQ(Calls("openDialog"), 1u);
  auto args = *LastCall(JavaStandIns::kDialogManager, "openDialog");
  // The arguments are positional. Fields the test leaves unset must still arrive, as empty
  // strings, or the later ones would shift.
  const platform::java::Args expected = {"Title", "",       "OK", "Receiver", "OnYes",    "",   "",
                                         "",      "Cancel", "",   "",         "17301543", "p-1"};
  EXPECT_TRUE(args == expected) << Text(args);
  // The stand-in hands the parameter back with the chosen button's method.
  ASSERT_TRUE(JavaStandInDialogs::Choose("OK"));
  Step();
  EXPECT_EQ(receiver->got, std::vector<std::string>{"yes:p-1"});
}

TEST_F(AlertDialogPluginTest, AutoCloseOnceOnDisable) {
  Make<DialogManager>("DialogManager");
  auto* d = Make<SimpleDialog>("Dialog");
  d->autoClose = true;
  // The second disable finds the automatic close already spent, so two disables still give one
  // call.
  d->set_enabled(false);
  d->set_enabled(true);
  d->set_enabled(false);
  EXPECT_EQ(Calls("closeAllDialog"), 1u);
}

TEST_F(AlertDialogPluginTest, WithoutManagerLogsAndOpensNothing) {
  auto* d = Make<SimpleDialog>("Dialog");
  d->Open();
  d->Close();
  EXPECT_TRUE(DevLogged("Tarnwick.Android.Dialog.DialogManager.Instanceが生成されていません。"));
  EXPECT_EQ(Calls("openDialog"), 0u);
  EXPECT_EQ(Calls("closeDialog"), 0u);
}

TEST_F(AlertDialogPluginTest, CloseAndCloseAllReachTheStandIn) {
  auto* m = Make<DialogManager>("DialogManager");
  for (const char* t : {"a", "b", "c"})
    m->OpenDialog(t, "", "OK", "", "", "", "", "", "", "", "", "0", "");
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 3u);
  // Closes the newest dialog only: of a, b and c, c goes and b becomes the last one shown.
  m->CloseDialog();
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 2u);
  EXPECT_EQ(JavaStandInDialogs::Shown().back().title, "b");
  m->CloseAllDialog();
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty());
}

TEST_F(AlertDialogPluginTest, FailingCallIsLoggedAndTheCallerGoesOn) {
  auto* m = Make<DialogManager>("DialogManager");
  JavaStandIns::Fail(JavaStandIns::kDialogManager, "openDialog");
  // The forced failure comes back as false plus a log entry, not as something that stops the
  // caller.
  EXPECT_FALSE(m->CallStaticAction("openDialog"));
  EXPECT_TRUE(JavaStandInDialogs::Shown().empty());
  EXPECT_TRUE(DevLogged("の実行に失敗しました。"));
}

TEST_F(AlertDialogPluginTest, ExitDialogCreatedOnceAndOpenedWithItsId) {
  AppExitDialog* exit = nullptr;
  {
    // The id is assigned after AddComponent yet must already reach "Create", so the batch has to
    // stay open until it is set.
    engine::CreationBatch batch;
    exit = engine::GameObject::Create("Exit")->AddComponent<AppExitDialog>();
    exit->id = "exit-1";
  }
  exit->Awake();  // a second creation step creates nothing
  auto* cls = JavaStandIns::Find(JavaStandIns::kAppExitDialog);
  ASSERT_EQ(cls->CallsOf("Create").size(), 1u);
  EXPECT_TRUE(cls->CallsOf("Create")[0].args == platform::java::Args{"exit-1"});
  // The id is not passed here; the component puts its own in front of these seven texts, which
  // keep their order.
  exit->Open("Quit", "Shell", "Positive", "param", "More games", "Stay",
             "https://example.invalid/more");
  auto args = *LastCall(JavaStandIns::kAppExitDialog, "Open");
  const platform::java::Args expected = {
      "exit-1", "Quit",       "Shell", "Positive",
      "param",  "More games", "Stay",  "https://example.invalid/more"};
  EXPECT_TRUE(args == expected) << Text(args);
  // The neutral choice opens the address as the share stand-in does.
  ASSERT_TRUE(JavaStandInDialogs::Choose("More games"));
  EXPECT_EQ(JavaStandIns::OpenedUrls(), std::vector<std::string>{"https://example.invalid/more"});
}

TEST_F(AlertDialogPluginTest, ProcessCommandsNeedAnInstance) {
  // Called before any instance exists, so it must leave no record. The same class record is read
  // again later, when the instance is there.
  AndroidCommandManager::Exit();
  auto* cls = JavaStandIns::Find(JavaStandIns::kAndroidCommandManager);
  EXPECT_TRUE(cls->calls().empty());
  Make<AndroidCommandManager>("Commands");
  AndroidCommandManager::OnDestroyCommand();
  AndroidCommandManager::Exit();
  AndroidCommandManager::KillProcess();
  AndroidCommandManager::OnPause();
  std::vector<std::string> methods;
  for (const auto& c : cls->calls()) methods.push_back(c.method);
  // OnDestroyCommand reaches Java as "OnDestroy"; the other three keep their names. The comparison
  // also fixes the order of the calls.
  EXPECT_EQ(methods, (std::vector<std::string>{"OnDestroy", "Exit", "KillProcess", "OnPause"}));
}

}  // namespace bridge_test
