/*
 * Checks the device-id access object against an in-memory database, along with the rule that only
 * the first such object stays and the way old table rows are read. The fixture builds an empty
 * table and one access object before each test, so a test starts with no row and inserts its own.
 */
#include <gtest/gtest.h>

#include "state/old_tables.h"
#include "state/orm_access_device_id.h"
#include "state/save_data.h"
#include "testing/engine_fixture.h"

namespace orm_access_device_id_test {

class ORMAccessDeviceIdTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(db.OpenMemory());
    ASSERT_TRUE(db.ExecuteScript("CREATE TABLE tbl_device_id (id INTEGER, device_id TEXT);"));
    access = engine::GameObject::Create("DeviceId")->AddComponent<ORMAccessDeviceId>();
    access->dbManager = &db;
  }
  platform::sql::Database db;
  ORMAccessDeviceId* access = nullptr;
};

TEST_F(ORMAccessDeviceIdTest, RowOneHoldsTheId) {
  EXPECT_EQ(access->GetDeviceId(), "");  // empty table: empty text
  // An update on the empty table matches no row, so the id still reads as empty until the insert
  // below.
  access->UpdateDeviceId("abc");
  EXPECT_EQ(access->GetDeviceId(), "");  // no row to change
  access->InsertDeviceId("abc");
  EXPECT_EQ(access->GetDeviceId(), "abc");
  // The text holds a quote and a whole statement. Reading it back unchanged, with the row count
  // still 1, shows that it was bound as a value and not run as SQL.
  access->UpdateDeviceId("x'; DROP TABLE tbl_device_id; --");
  EXPECT_EQ(access->GetDeviceId(), "x'; DROP TABLE tbl_device_id; --");
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tbl_device_id"), 1);
  // A row without a text reads as the empty text.
  ASSERT_TRUE(db.Execute("UPDATE tbl_device_id SET device_id = NULL"));
  EXPECT_EQ(access->GetDeviceId(), "");
}

TEST_F(ORMAccessDeviceIdTest, WithoutManagerNothingHappens) {
  access->dbManager = nullptr;
  access->InsertDeviceId("abc");
  EXPECT_EQ(access->GetDeviceId(), "");
  // Counts through db itself, because the access object no longer has a manager to read with.
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tbl_device_id"), 0);
}

TEST_F(ORMAccessDeviceIdTest, FirstObjectIsKept) {
  // Already true here, since the fixture's object has claimed the flag.
  EXPECT_TRUE(ORMAccessDeviceId::objCreated());
  engine::GameObject* second = engine::GameObject::Create("DeviceId 2");
  second->AddComponent<ORMAccessDeviceId>();
  // The second object is looked up only after a step of the engine.
  Step();
  EXPECT_FALSE(engine::GameObject::Find("DeviceId 2"));
  EXPECT_TRUE(engine::GameObject::Find("DeviceId"));
}

TEST_F(ORMAccessDeviceIdTest, OldTablesBindByColumnName) {
  ASSERT_TRUE(db.ExecuteScript(
      "CREATE TABLE tbl_user_hamster (_id INTEGER, hamster_id INTEGER, cage_id INTEGER, "
      "hamster_name TEXT); INSERT INTO tbl_user_hamster VALUES (1, 4, 2, 'Mochi');"));
  auto row = db.QueryFirst<tbl_user_hamster>("SELECT * FROM tbl_user_hamster");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->hamster_id, 4);
  EXPECT_EQ(row->hamster_name, "Mochi");
  EXPECT_FALSE(tbl_user{}.user_name);  // a fresh record has no text
  EXPECT_FALSE(SaveData().oldUser);  // nothing fills it
}

}  // namespace orm_access_device_id_test
