#include "app/record_shell_stand_in.h"

#include "net/asset_bundle_load_manager.h"
#include "shell/localization_custom.h"
#include "state/game_databases.h"
#include "state/save_data.h"

namespace {
LocalizationCustom::LocalizeType Slot(RecordShell::TextSlot slot) {
  return slot == RecordShell::TextSlot::Button ? LocalizationCustom::LocalizeType::Button
                                               : LocalizationCustom::LocalizeType::Normal;
}
}  // namespace

RecordShellStandIn& RecordShellStandIn::Get() {
  static RecordShellStandIn shell;  // stateless: nothing to reset
  return shell;
}

std::string RecordShellStandIn::LocalizationGet(const std::string& key, TextSlot slot) {
  return LocalizationCustom::Get(key, Slot(slot));
}

bool RecordShellStandIn::Japanese(TextSlot slot) {
  return LocalizationCustom::Japanese(Slot(slot));
}

void CreateRecordOwner() {
  // The owner's start-up reads its fields, so they are set before it wakes.
  engine::CreationBatch batch;
  engine::GameObject* obj = engine::GameObject::Create("SaveData");
  auto* owner = obj->AddComponent<SaveData>();
  owner->mainManager = &RecordShellStandIn::Get();
  owner->oRMAccess = GameDatabases::Access();
  owner->oRMAccessMst = GameDatabases::AccessMst();
  engine::DontDestroyOnLoad(obj);
  // The title's bundle list reads the owner's pets.
  AssetBundleLoadManager::SetOwnedPetsSource([] {
    std::vector<AssetBundleLoadManager::OwnedPet> pets;
    // The owner is looked up at each call, not captured, so without a live one the list is empty.
    if (SaveData* live = SaveData::instance())
      for (const Tbl_User_Item& row : live->tbl_user_catList)
        pets.push_back({row.item_id, row.state03});
    return pets;
  });
}
