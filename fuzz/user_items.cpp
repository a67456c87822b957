// The status text of a backup download restored into the player record
// (every part checked before any is set), then joined again for the next
// upload.

#include "fuzz/fuzz_support.h"
#include "state/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Start();
  SaveData* owner = nullptr;
  {
    engine::CreationBatch batch;
    owner = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  }
  if (SaveData::RestoreUserItems(fuzz::Text(data, size))) (void)owner->JoinUserItems();
  engine::Engine::Reset();
  return 0;
}
