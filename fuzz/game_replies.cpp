// Replies to the game's own requests, read by the handlers that read them.
// The first byte chooses the request: 0 the news list, 1 the ad table, 2 the
// ad referrers, 3 the incentive list, 4 a change code, 5 a device change, 6
// the play-lock log, 7 the pet log. The rest is the body.

#include "fuzz/fuzz_support.h"
#include "net/json_manager.h"
#include "net/scripted_server.h"
#include "shell/device_change_code.h"
#include "shell/main_manager.h"
#include "shell/news_manager.h"
#include "state/save_data.h"

namespace {

constexpr int kReaders = 8;

// Starts a request whose reply `read` takes.
void Ask(std::function<void(JsonOperation&)> read) {
  JsonManager::Create("https://host/a", std::move(read), nullptr, nullptr, {"device_id", "id"})
      ->Start();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Start();
  net::ScriptedServer server;
  SaveData* owner = nullptr;
  MainManager* manager = nullptr;
  {
    engine::CreationBatch batch;
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
    owner = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    owner->mainManager = manager;
  }
  engine::Ref<MainManager> shell(manager);
  switch (data[0] % kReaders) {
    case 0:
      engine::GameObject::Create("NewsManager")->AddComponent<NewsManager>()->Open();
      break;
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
      engine::Ref<DeviceChangeCode> window(
          engine::GameObject::Create("DeviceChangeCode")->AddComponent<DeviceChangeCode>());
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
  for (const auto& request : server.sent)
    if (!request->isDone()) request->Reply(body);
  engine::Engine::StepFrames(3);
  engine::Engine::Reset();
  return 0;
}
