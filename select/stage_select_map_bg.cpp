/*
 * Picks one map page's atlas and picture by bgNo, and in Update shows its decoration only while
 * stageNo is a nonzero multiple of 16.
 */
#include "select/stage_select_map_bg.h"

#include "engine/core/game_object.h"

void StageSelectMapBg::SetSprite() {
  if (mapAtlasList.empty() || !sprite) return;
  const size_t atlas = bgNo < SpriteChangeNum ? 0 : 1;
  sprite->atlas = mapAtlasList[std::min(atlas, mapAtlasList.size() - 1)];
  sprite->set_spriteName(bgName + std::to_string(bgNo));
}

void StageSelectMapBg::Update() {
  if (stageOneSprite) stageOneSprite->gameObject()->SetActive(stageNo != 0 && stageNo % 16 == 0);
}
