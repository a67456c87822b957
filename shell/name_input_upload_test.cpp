// The naming dialog's upload of a new player name, seen at the game server
// stand-in.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "framework/java_stand_ins.h"
#include "platform/prefs.h"
#include "shell/dialog_widgets.h"
#include "shell/game_server_fixture.h"
#include "shell/main_manager.h"
#include "shell/name_input_window.h"
#include "shell/shell_links.h"
#include "state/orm_access_mst.h"

namespace {

class NameUploadTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    JavaStandIns::Install();
    ASSERT_TRUE(mstDb.OpenMemory());
    {
      // Everything is linked inside one batch, so the owner already has its master access and
      // manager when the components wake.
      engine::CreationBatch batch;
      owner = MakeOwner(nullptr, access);
      auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
      mst->dbManager = &mstDb;
      owner->oRMAccessMst = mst;
      manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
      owner->mainManager = manager;
      engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
      dialog = engine::ui::CreateChild(ui, "NameInputWindow")->AddComponent<NameInputWindow>();
      dialog->window = dialog_widgets::Window(dialog->gameObject(), "Window", 300, 200);
      engine::ui::Label* field =
          dialog_widgets::Text(dialog->window->window.get(), "Input", "", 20, 30);
      dialog->inputName = field->gameObject()->AddComponent<engine::ui::TextInput>();
      dialog->inputName->label = field;
    }
    owner->mst_catList.resize(30);  // 30 pet kinds; the empty master loaded none
    // The start-up backup opens the account first.
    StepUntil([&] { return Uploads() == 1 && Global::deviceId == "dev-1"; });
  }
  void TearDown() override {
    // The objects go first, because ORMAccessMst holds a pointer to the database closed
    // afterwards.
    GameServerTest::TearDown();
    mstDb.Close();
  }
  size_t Uploads() { return game.server().RequestsTo("/user/updateUserStatus").size(); }

  platform::sql::Database mstDb;
  SaveData* owner = nullptr;
  MainManager* manager = nullptr;
  NameInputWindow* dialog = nullptr;
};

TEST_F(NameUploadTest, AChangedPlayerNameIsUploadedAndAnUnchangedOneIsNot) {
  dialog->Open();
  dialog->SaveUserName();  // a new player's empty name is refused
  EXPECT_EQ(Uploads(), 1u);
  dialog->inputName->set_value("Taro");
  dialog->SaveUserName();
  // The upload takes some frames, so the test polls the server's copy of the name before it
  // counts.
  StepUntil([&] { return game.AccountOf("dev-1")->Status("user_name") == "Taro"; });
  EXPECT_EQ(Uploads(), 2u);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("AlreadyNameInputFlag"), 1);

  // Reopening copies the stored name into both the input and nameWork, so the save finds no
  // difference and only closes the window.
  dialog->Open();
  dialog->SaveUserName();  // "Taro" again
  // Ten frames give an unwanted upload time to show up.
  Step(10);
  EXPECT_EQ(Uploads(), 2u) << "no upload for an unchanged name";
}

}  // namespace
