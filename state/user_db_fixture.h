#pragma once
// Tests of the user database: a fresh in-memory database with the game's
// tables and an access object working on it.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "platform/sql.h"
#include "state/orm_access.h"
#include "state/user_tables.h"
#include "testing/engine_fixture.h"

class UserDbTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(db.OpenMemory());
    ASSERT_TRUE(db.ExecuteScript(kUserDatabaseSchema));
    access = engine::GameObject::Create("DBManager")->AddComponent<ORMAccess>();
    access->dbManager = &db;
  }
  void TearDown() override {
    EngineTest::TearDown();
    db.Close();
  }
  int64_t Count(const std::string& sql) { return db.QueryInt(sql).value_or(-1); }

  platform::sql::Database db;
  ORMAccess* access = nullptr;
};
