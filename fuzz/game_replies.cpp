// Replies to the game's own requests, read by the handlers that read them.
// The first byte chooses the request: 0 the news list, 1 the ad table, 2 the
// ad referrers, 3 the incentive list, 4 a change code, 5 a device change, 6
// the play-lock log, 7 the pet log. The rest is the body.
//
// The game starts once, as the player's does; an input then runs only the
// request and its reply, and what the reply may change is put back after.

#include "fuzz/fuzz_support.h"
#include "net/json_manager.h"
#include "net/scripted_server.h"
#include "shell/device_change_code.h"
#include "shell/main_manager.h"
#include "shell/news_manager.h"
#include "state/save_data.h"

namespace {

constexpr int kReaders = 8;
// Rounds of failing what is still unanswered after an input, so no request
// outlives it; a failure handler may ask again, but not without end.
constexpr int kSettleRounds = 4;

// Starts a request whose reply `read` takes.
void Ask(std::function<void(JsonOperation&)> read) {
  JsonManager::Create("https://host/a", std::move(read), nullptr, nullptr, {"device_id", "id"})
      ->Start();
}

struct Game {
  net::ScriptedServer server;
  engine::Ref<SaveData> owner;
  engine::Ref<MainManager> manager;
  SaveData::Data started;

  // Fails every request still open until none is, then forgets them.
  void Settle() {
    for (int round = 0; round < kSettleRounds; ++round) {
      bool open = false;
      for (const auto& request : server.sent) {
        if (request->isDone()) continue;
        request->Fail("HTTP/1.1 503 Service Unavailable");
        open = true;
      }
      if (!open) break;
      engine::Engine::StepFrames(2);
    }
    server.sent.clear();
  }

  // The state the handlers write, as it was after the start.
  void PutBack() {
    SaveData* o = owner.get();
    MainManager* m = manager.get();
    if (!o || !m) return;
    o->data = started;
    o->successAction = nullptr;
    m->adList = nullptr;
    m->incentiveFlag = nullptr;
    m->attributeIndex = -1;
    m->adReferrerFlag = false;
    m->backbuttonAdFlag = false;
    m->overwrite = false;
  }
};

// The started game; started afresh should an input have ended it.
Game& Started() {
  static Game* game = nullptr;
  if (game && game->owner && game->manager) return *game;
  delete game;
  fuzz::Start();
  game = new Game;
  {
    engine::CreationBatch batch;
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
    game->owner = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    game->manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    game->owner->mainManager = game->manager.get();
  }
  // The start-up's own requests go unanswered, as with no network.
  engine::Engine::Step();
  game->Settle();
  game->started = game->owner->data;
  return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Game& game = Started();
  SaveData* owner = game.owner.get();
  engine::Ref<MainManager> shell = game.manager;
  engine::GameObject* reader = nullptr;
  switch (data[0] % kReaders) {
    case 0: {
      auto* news = engine::GameObject::Create("NewsManager")->AddComponent<NewsManager>();
      reader = news->gameObject();
      news->Open();
      break;
    }
    case 1:
      Ask([shell](JsonOperation& op) {
        if (!shell) return;
        shell->LoadAdvertisementFlagSuccess(op);
        for (int id = 0; id < 32; ++id) (void)shell->GetAdFlag(id);
      });
      break;
    case 2:
      Ask([shell](JsonOperation& op) {
        if (shell) shell->LoadAdReffereTypeSuccess(op);
      });
      break;
    case 3:
      Ask([shell](JsonOperation& op) {
        if (shell) shell->LoadIncentiveFlagSuccess(op);
      });
      break;
    case 4:
    case 5: {
      auto* change =
          engine::GameObject::Create("DeviceChangeCode")->AddComponent<DeviceChangeCode>();
      reader = change->gameObject();
      engine::Ref<DeviceChangeCode> window(change);
      const bool code = data[0] % kReaders == 4;
      Ask([window, code](JsonOperation& op) {
        if (!window) return;
        if (code)
          window->DeviceLoadChangeCodeSuccess(op);
        else
          window->DeviceExecuteDeviceChangeSuccess(op);
      });
      break;
    }
    case 6:
      owner->AddPlayLockStage(SaveData::PlayUnlockType::Star);
      break;
    default:
      owner->SendGetCatData(2, 1, 1, ORMAccess::CategoryType::Cat);
      break;
  }
  engine::Engine::Step();
  const std::string body = fuzz::Text(data + 1, size - 1);
  for (const auto& request : game.server.sent)
    if (!request->isDone()) request->Reply(body);
  engine::Engine::StepFrames(3);
  game.Settle();
  if (reader) engine::DestroyImmediate(reader);
  game.PutBack();
  return 0;
}
