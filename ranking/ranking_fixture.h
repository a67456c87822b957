#pragma once
// Tests of the leaderboard against the game server stand-in: a record owner,
// the api host and the path-only base both pointed at the stand-in, the
// rankings' hooks registered, and the leaderboard window as the stage map
// builds it.

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/ui/ui_root.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_links.h"
#include "ranking/ranking_managers.h"
#include "ranking/ranking_scene.h"
#include "shell/game_server_fixture.h"
#include "stages/world_manager.h"

class RankingTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    base_ = platform::Settings::EnvironmentName(URL::kPathOnlyBaseKey);
    setenv(base_.c_str(), game.server().Url("").c_str(), 1);
    platform::Settings::Reload();
    owner = MakeOwner();
    engine::DontDestroyOnLoad(owner->gameObject());
    RegisterRankingLinks();
    WorldManager::worldMode = WorldManager::Mode::Normal;
    engine::Clock::Set(engine::Clock::TicksFromDate({2026, 12, 28, 12, 0, 0}));
    Global::deviceId = Register("Me");
    for (int kind = 0; kind < 4; ++kind) game.game().SetRankingEvent(kind, kEventId, "{}");
  }
  void TearDown() override {
    unsetenv(base_.c_str());
    engine::Clock::UseRealClock();
    GameServerTest::TearDown();
  }

  // A new account on the stand-in with that name; its device id.
  std::string Register(const std::string& name) {
    const server::Reply r =
        game.game().Handle({"POST", "/user/updateUserStatus", "device_id=&user_name=" + name});
    return nlohmann::json::parse(r.body).value("deviceId", "");
  }
  int UserId(const std::string& deviceId) { return int(game.AccountOf(deviceId)->user_id); }

  // The leaderboard of a new stage map screen; its first frame has run.
  RankingManager* Window() {
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    RankingManager* m = BuildRankingWindow(ui);
    Step();
    return m;
  }
  // Loads the current world's list and waits for it (or the failure).
  void Open(RankingManager* m) {
    m->SetRanking();
    StepUntil([&] { return !m->touchFlag; });
  }
  size_t Asked(const std::string& path) { return game.server().RequestsTo(path).size(); }
  std::string Text(const engine::Ref<engine::ui::Label>& label) {
    return label ? label->text() : "<none>";
  }

  static constexpr int kEventId = 7;  // the current event of every kind at the stand-in
  SaveData* owner = nullptr;

 private:
  std::string base_;
};
