#pragma once
// Tests of the friends screens against the game server stand-in: a record
// owner at town level 3 past the town tutorial, both request clients, and
// a "Cage" scene that only counts its loads.

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "net/velkor_json_manager.h"
#include "shell/game_server_fixture.h"
#include "social/friend_manager.h"
#include "social/social_links.h"
#include "social/visit_flags.h"

class SocialTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    Mst_User_Level one, two, three;
    one.id = 1, two.id = 2, two.exp = 100, three.id = 3, three.exp = 300;
    owner->userLevelList = {one, two, three};
    owner->data.trainingExp = 300;
    owner->data.tutorial = 21;
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(access->gameObject());
    engine::GameObject* client = engine::GameObject::Create("VelkorJsonManager");
    client->AddComponent<Velkor::JsonManager>();
    engine::DontDestroyOnLoad(client);
    engine::Scenes::Register("Cage", [this] { ++cageLoads; });
    Global::deviceId = Register("Me");
  }

  // A new account on the stand-in with that name; its device id.
  std::string Register(const std::string& name) {
    const server::Reply r =
        game.game().Handle({"POST", "/user/updateUserStatus", "device_id=&user_name=" + name});
    return nlohmann::json::parse(r.body).value("deviceId", "");
  }

  // Steps until no request of either client waits (at most 3 s).
  void Settle(int frames = 20) {
    for (int i = 0; i < frames; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::string Form(const testkit::LoggedRequest& r, const std::string& key) {
    for (const auto& [k, v] : r.form)
      if (k == key) return v;
    return "";
  }

  SaveData* owner = nullptr;
  int cageLoads = 0;
};
