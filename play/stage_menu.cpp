/*
 * Flips the two mute flags in the player's record and redraws both switch sprites from them each
 * frame, so the toggles leave the sprites alone.
 */
#include "play/stage_menu.h"

#include "board/block_manager.h"
#include "shell/main_manager.h"

void StageMenu::Update() {
  const SaveData::Data* record = BlockManager::PlayerData();
  if (!record) return;
  if (bgmSprite) bgmSprite->set_spriteName(record->muteFlag ? "bt_bgm_off" : "bt_bgm");
  if (seSprite) seSprite->set_spriteName(record->muteSEFlag ? "bt_se_off" : "bt_se");
}

void StageMenu::ToggleMute() {
  SaveData::Data* record = BlockManager::PlayerData();
  if (!record) return;
  // Flipped before the music is looked up, so the choice is kept even when there is no source to
  // stop or play.
  record->muteFlag = !record->muteFlag;
  MainManager* main = MainManager::instance();
  engine::AudioSource* bgm = main ? main->bgm.get() : nullptr;
  if (!bgm) return;
  if (record->muteFlag)
    bgm->Stop();
  else
    bgm->Play();
}

void StageMenu::ToggleMuteSE() {
  SaveData::Data* record = BlockManager::PlayerData();
  if (!record) return;
  // Muting cuts sounds already playing; switching back on restarts nothing.
  record->muteSEFlag = !record->muteSEFlag;
  if (record->muteSEFlag)
    if (MainManager* main = MainManager::instance()) main->StopSoundAll();
}

const engine::MethodTable* StageMenu::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("ToggleMute", &StageMenu::ToggleMute),
                                   engine::Method("ToggleMuteSE", &StageMenu::ToggleMuteSE),
                               });
  return &table;
}
