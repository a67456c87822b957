/*
 * Runs GameDatabases::Create against a temporary data directory and checks the result: both
 * databases open, a record that survives a restart, and a user database that cannot be opened.
 * Each test calls Create itself, after any preparation of the directory, because Create opens the
 * files only while no access object is live.
 */
#include "state/game_databases.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "state/save_data_rows.h"
#include "testing/temp_data_dir.h"

namespace {

class GameDatabasesTest : public testkit::DataDirTest {
 protected:
  // Column names of a table, in table order.
  static std::vector<std::string> Columns(platform::sql::Database& db, const std::string& table) {
    struct Info {
      std::optional<std::string> name;
      static constexpr auto Members() {
        return platform::MemberList(platform::Member("name", &Info::name));
      }
    };
    std::vector<std::string> out;
    for (const Info& i : db.Query<Info>("PRAGMA table_info(" + table + ")"))
      out.push_back(i.name.value_or(""));
    return out;
  }
};

TEST_F(GameDatabasesTest, FreshDataDirectoryGetsBothDatabases) {
  GameDatabases::Create();
  ASSERT_NE(GameDatabases::Access(), nullptr);
  ASSERT_NE(GameDatabases::Access()->dbManager, nullptr);
  ASSERT_NE(GameDatabases::AccessMst()->dbManager, nullptr);
  EXPECT_TRUE(std::filesystem::exists(GameDatabases::UserDatabasePath()));

  auto& user = *GameDatabases::Access()->dbManager;
  using V = std::vector<std::string>;
  EXPECT_EQ(Columns(user, "Tbl_Data_Int"), (V{"Id", "Data"}));
  EXPECT_EQ(Columns(user, "Tbl_Data_Str"), (V{"Id", "Data"}));
  EXPECT_EQ(Columns(user, "Tbl_Stage"), (V{"Game_Mode", "Stage_Id", "Stage_Data"}));
  EXPECT_EQ(Columns(user, "Tbl_Score"), (V{"Score", "Name", "CountryCode", "InsertTime"}));
  EXPECT_EQ(Columns(user, "Tbl_User_Item"),
            (V{"category_id", "item_id", "use_flag", "name", "state01", "state02", "state03",
               "state04", "state05", "state06", "state07", "state08", "state09", "state10"}));
  // Reading a row shows that the master copy holds data, not merely that it opened.
  EXPECT_EQ(GameDatabases::AccessMst()->GetMstCat(1).id, 1);
}

TEST_F(GameDatabasesTest, TheRecordOutlivesTheProcess) {
  GameDatabases::Create();
  SaveData::Data d;
  d.coinNum = 777;
  d.userName = "なまえ";
  ASSERT_TRUE(save_data_rows::Save(*GameDatabases::Access(), d));
  // Without the reset, the second Create would find the access object still set and skip opening
  // the files, so the load would not prove that the record reached the disk.
  engine::Engine::Reset();  // a new process
  GameDatabases::Create();
  auto loaded = save_data_rows::Load(*GameDatabases::Access());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->coinNum, 777);
  EXPECT_EQ(loaded->userName, "なまえ");
}

TEST_F(GameDatabasesTest, UnopenableUserDatabaseLeavesTheAccessWithoutManager) {
  std::filesystem::create_directory(GameDatabases::UserDatabasePath());  // a folder in its place
  GameDatabases::Create();
  EXPECT_TRUE(Logged("user database not opened"));
  ASSERT_NE(GameDatabases::Access(), nullptr);
  EXPECT_EQ(GameDatabases::Access()->dbManager, nullptr);
  EXPECT_TRUE(GameDatabases::Access()->GetDataInt().empty());
  // The master database is opened independently, so the folder in the user database's place does
  // not affect it.
  EXPECT_NE(GameDatabases::AccessMst()->dbManager, nullptr);
}

}  // namespace
