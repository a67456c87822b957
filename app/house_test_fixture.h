#pragma once
// A test fixture: the game's house of a player past the tutorial (a stage
// cleared), its first visit's name dialog closed, its requests held by a
// scripted server.
//
//   class MyHouseTest : public HouseTest {};
//   TEST_F(MyHouseTest, ...) { ASSERT_TRUE(TapObject("StageButton", error)); }

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/game_scenes.h"
#include "app/start_stars.h"
#include "engine/core/scenes.h"
#include "net/scripted_server.h"
#include "shell/message_window.h"
#include "shell/name_input_window.h"
#include "testing/temp_data_dir.h"

class HouseTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    server_.emplace();
    ASSERT_TRUE(WriteStartStars({3}));
    BeforeCage();
    RegisterGameScenes();
    engine::Scenes::LoadScene("Cage");
    Step(2);
    if (auto* name = engine::FindObjectOfType<NameInputWindow>())
      if (name->window->openFlag()) name->window->Close();
    Step(30);
  }
  // The record as a test wants it before the house first starts.
  virtual void BeforeCage() {}
  void TearDown() override {
    server_.reset();
    DataDirTest::TearDown();
  }
  // Whether a request to a URL holding `path` went out.
  bool Sent(const std::string& path) const {
    for (const auto& r : server_->sent)
      if (r->url.find(path) != std::string::npos) return true;
    return false;
  }

 private:
  std::optional<net::ScriptedServer> server_;
};
