#pragma once
// Tests of the record owner: a fresh data directory (for the preferences),
// an in-memory user database with the game's tables, a recording app shell
// and the registered steps of the screens as recording fakes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug.h"
#include "platform/sql.h"
#include "state/orm_access.h"
#include "state/save_data.h"
#include "state/user_tables.h"
#include "testing/temp_data_dir.h"

class FakeShell : public RecordShell {
 public:
  bool pets = true;
  bool japanese = false;
  std::vector<int> sounds;
  bool catFlag() const override { return pets; }
  void PlaySound(int soundType) override { sounds.push_back(soundType); }
  std::string LocalizationGet(const std::string& key, TextSlot) override {
    return "text of " + key;
  }
  bool Japanese(TextSlot) override { return japanese; }
};

class SaveDataTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    wasDebugBuild = Debug::isDebugBuild();
    Debug::set_isDebugBuild(true);
    ASSERT_TRUE(db.OpenMemory());
    ASSERT_TRUE(db.ExecuteScript(kUserDatabaseSchema));
    access = engine::GameObject::Create("DBManager")->AddComponent<ORMAccess>();
    access->dbManager = &db;
  }
  void TearDown() override {
    DataDirTest::TearDown();
    db.Close();
    Debug::set_isDebugBuild(wasDebugBuild);
  }

  // A new owner on its own object, its fields set before it wakes.
  SaveData* MakeOwner(RecordShell* shell, ORMAccess* userAccess, ORMAccessMst* mst = nullptr) {
    engine::CreationBatch batch;
    auto* owner = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    owner->mainManager = shell;
    owner->oRMAccess = userAccess;
    owner->oRMAccessMst = mst;
    return owner;
  }
  SaveData* MakeOwner() { return MakeOwner(&shell, access); }

  int64_t Count(const std::string& sql) { return db.QueryInt(sql).value_or(-1); }
  std::optional<std::string> StrRow(int id) {
    auto row = db.QueryFirst<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str where Id = ?", {id});
    return row ? row->Data : std::nullopt;
  }
  int IntRow(int id) {
    return static_cast<int>(
        db.QueryInt(" SELECT Data FROM Tbl_Data_Int where Id = ?", {id}).value_or(-99999));
  }

  bool wasDebugBuild = false;
  platform::sql::Database db;
  ORMAccess* access = nullptr;
  FakeShell shell;
};
