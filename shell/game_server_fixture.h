#pragma once
// Tests against the game server stand-in: the record owner on an in-memory
// user database, the main request client, and the game's api host pointed
// at the stand-in (plain http, as it is on loopback).

#include <chrono>
#include <cstdlib>
#include <thread>

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/settings.h"
#include "state/save_data_fixture.h"
#include "testing/game_server_stand_in.h"

class GameServerTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    env_ = platform::Settings::EnvironmentName(URL::kApiHostKey);
    const std::string base = game.server().Url("");  // "http://127.0.0.1:port"
    setenv(env_.c_str(), base.substr(std::string("http://").size()).c_str(), 1);
    platform::Settings::Reload();
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
    Global::deviceId.clear();
  }
  void TearDown() override {
    unsetenv(env_.c_str());
    platform::Settings::Reload();
    Global::deviceId.clear();
    SaveDataTest::TearDown();
  }

  // Steps frames until `done` (the stand-in answers on its own threads).
  template <class F>
  void StepUntil(const F& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      Step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done());
  }

  testkit::GameServerStandIn game;

 private:
  std::string env_;
};
