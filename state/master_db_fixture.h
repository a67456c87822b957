/*
 * Gives each test a running engine and its own writable copy of the master database, opened and
 * attached to an ORMAccessMst component that the test reaches through mst.
 */
#pragma once
// Tests that read the master database as built from assets/master/master.sql.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "platform/sql.h"
#include "state/orm_access_mst.h"
#include "testing/engine_fixture.h"
#include "testing/temp_data_dir.h"

#ifndef PELORIN_MASTER_DB_TEST
#error "the state tests need the built master database"
#endif

class MasterDbTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A copy: tests may change rows.
    const std::string copy = dir.Path("database.bytes");
    std::filesystem::copy_file(PELORIN_MASTER_DB_TEST, copy);
    ASSERT_TRUE(db.Open(copy));
    mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    mst->dbManager = &db;
  }
  void TearDown() override {
    EngineTest::TearDown();
    db.Close();
  }
  testkit::TempDataDir dir;
  // Declared after dir, so the database object is destroyed before the directory that holds its
  // file.
  platform::sql::Database db;
  ORMAccessMst* mst = nullptr;
};
