// The end of a baby's care: the size windows and the grown pet's row.

#include "framework/debug.h"
#include "pets/babyroom_manager.h"
#include "pets/pet_window_links.h"
#include "shell/scene_manager2.h"
#include "state/orm_access.h"
#include "state/save_data.h"

namespace {
using Category = ORMAccess::CategoryType;
}  // namespace

// Size 0 drops any earlier choice, so the window opens with no frame lit and the decide button
// disabled.
void BabyroomManager::OpenSelectSize() {
  if (finishCareWindow) finishCareWindow->Close();
  SelectSizeType(0);
  if (selectSizeWindow) selectSizeWindow->Open();
}

// The whole text has to be a number: "2" selects size 2, while "2a" leaves the choice as it was.
// Text that std::stoi rejects by throwing is ignored in the same way.
void BabyroomManager::SelectSize(const std::string& text) {
  try {
    size_t used = 0;
    const int k = std::stoi(text, &used);
    if (used == text.size()) SelectSizeType(k);
  } catch (...) {
  }
}

void BabyroomManager::SelectSizeType(int size) {
  selectSize = size;
  // Sizes count from 1 and frames from 0, so size 2 lights the frame at index 1 and size 0 lights
  // none.
  for (size_t j = 0; j < selectSizeFrames.size(); ++j)
    if (selectSizeFrames[j]) selectSizeFrames[j]->SetActive(int(j) + 1 == size);
  const bool on = size > 0;
  if (decideButtonCollider) decideButtonCollider->set_enabled(on);
  if (decideButtonSprite)
    decideButtonSprite->color = on ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

bool BabyroomManager::InsertGrownPet(int kind, int size) {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess || !owner->oRMAccess->dbManager) return false;
  ORMAccess& access = *owner->oRMAccess;
  // A nursery pet of this kind already has its row: the size was decided.
  auto existing = access.GetDataItemOne(Category::Cat, kind, 1);
  if (existing && existing->state05 > 0) {
    Debug::Log("BabyroomManager: the grown pet's row exists already");
    return false;
  }
  SaveData::Data& d = owner->data;
  // This copy is what the nursery fields return to if the commit fails, so the baby is still there
  // in memory for another attempt.
  const SaveData::Data before = d;
  auto tx = access.dbManager->BeginTransaction();
  if (!tx.active()) return false;
  if (access.InsertDataItem(Category::Cat, kind, 0, 0, 1, 0, size, 0, 0, 0, 0, 0,
                            ORMAccess::UseFlagType::Get) < 0)
    return false;
  d.babyId = 0;
  d.babyCareCount = 0;
  d.babyCoolTime = 0;
  d.babyEatTime = 0;
  d.babySeedNum = 0;
  owner->Save();
  if (!tx.Commit()) {
    d = before;
    return false;
  }
  return true;
}

void BabyroomManager::DecideSize() {
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.babyId <= 0 || selectSize <= 0) return;
  // The kind is copied first because InsertGrownPet sets babyId to 0, and the later steps still
  // need it.
  const int kind = owner->data.babyId;
  if (!InsertGrownPet(kind, selectSize)) return;
  owner->SendGetCatData(kind, 1, selectSize, Category::Cat);
  owner->LoadUserCat();
  owner->CheckAndAddStrokeCoolTimeCat(kind, 1);
  selectSize = 0;
  // The hook may be empty, and then the scene simply changes. It is called before the load, while
  // the kind is at hand.
  if (auto& open = pet_window_links::Hooks().openAnimalListAt) open(kind);
  SceneManager2::Load("Cage");
}
