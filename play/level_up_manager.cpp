/*
 * Decides whether a result brings a level-up, then grants it and shows what it unlocks. LevelUp
 * only sets a flag; the reward and the new level are applied by Create. CheckUnlock looks for a
 * notice matching the level already raised, so it has to come after Create. All of them work on
 * the shared save record and the level rows it holds.
 */
#include "play/level_up_manager.h"

#include "engine/ui/shown.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using engine::ui::Show;

// Lives a level-up tops up to.
constexpr int kLevelUpLives = 5;

bool CatFlag() {
  MainManager* manager = MainManager::instance();
  // With no manager the pets count as switched on, so a notice can still appear.
  return manager ? manager->catFlag() : true;
}

}  // namespace

void LevelUpManager::LevelUp() {
  SaveData* owner = SaveData::instance();
  if (!owner || levelUp || owner->levelMax || !owner->nextLevel) return;
  // An equal count passes: 10 stars reach a threshold of 10.
  if (WorldManager::getStageStarsNumAll() < owner->nextLevel->star) return;
  owner->LoadLevel();
  levelUp = true;
}

void LevelUpManager::Open() {
  Show(activeFalsePanel, true);
  if (levelUpWindow) levelUpWindow->Open();
  if (MainManager* manager = MainManager::instance())
    manager->PlaySound(MainManager::Sound("LevelUp"));
}

void LevelUpManager::Create() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  SaveData::Data& d = owner->data;
  if (levelText)
    levelText->set_text(std::to_string(d.level) + "\u3000\u2192\u3000" +
                        std::to_string(d.level + 1));
  // Uses the row of the level being entered, so it must come before the reload below, which moves
  // nextLevel on.
  if (owner->nextLevel) {
    const Mst_Level& next = *owner->nextLevel;
    if (itemNumText) itemNumText->set_text("x " + std::to_string(next.item_num));
    if (next.item_type == 2) {
      if (itemSprite) itemSprite->set_spriteName("coin");
      d.coinNum += next.item_num;
    } else if (next.item_type == 1) {
      if (itemSprite) itemSprite->set_spriteName("diamond");
      d.diamondPoint += next.item_num;
    }
    // 0 to 4 lives become 5; a larger stock, such as 6, is kept.
    if (d.chancePoint <= kLevelUpLives - 1) d.chancePoint = kLevelUpLives;
    owner->Save();
  } else {
    if (itemNumText) itemNumText->set_text("x 0");
    if (itemSprite) itemSprite->gameObject()->SetActive(false);
  }
  d.level += 1;
  owner->LoadLevel();
}

void LevelUpManager::Close() {
  if (levelUpWindow) levelUpWindow->Close();
}

void LevelUpManager::Finish() {
  Show(activeFalsePanel, false);
}

void LevelUpManager::CheckUnlock() {
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.newUser != 1 || !CatFlag()) return;
  const int level = owner->data.level;
  const LevelUnlock* row = nullptr;
  for (const LevelUnlock& r : levelUnlockList) {
    // The first enabled entry for the level wins; later ones for the same level are ignored.
    if (!r.delete_ && r.level == level) {
      row = &r;
      break;
    }
  }
  if (!row) return;
  using Slot = LocalizationCustom::LocalizeType;
  if (levelUpUnlockWindow)
    levelUpUnlockWindow->text(LocalizationCustom::Get(row->text, Slot::Normal));
  if (unlockItemSprite) {
    const std::string sprite = LocalizationCustom::Get(row->spriteName, Slot::Normal);
    if (sprite.empty()) {
      unlockItemSprite->set_alpha(0);
    } else {
      unlockItemSprite->set_spriteName(sprite);
      unlockItemSprite->MakePixelPerfect();
    }
  }
  Show(row->dispObject, true);
  if (row->sendObject)
    row->sendObject->SendMessage(engine::MessageName(row->methodName),
                                 engine::Value(row->stringParam));
  if (levelUpUnlockWindow) levelUpUnlockWindow->Open();
  // Has to happen before the window runs these entries, or its usual follow-ups would start
  // alongside the notice.
  if (levelUpWindow) levelUpWindow->closeFinishMethodList.clear();
}

const engine::MethodTable* LevelUpManager::GetMethods() const {
  using engine::Method;
  // These strings are the names callers pass to CallMethod, so renaming a method here breaks them
  // without a compile error.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {Method("Open", &LevelUpManager::Open), Method("Create", &LevelUpManager::Create),
       Method("Close", &LevelUpManager::Close), Method("CheckUnlock", &LevelUpManager::CheckUnlock),
       Method("Finish", &LevelUpManager::Finish)});
  return &table;
}
