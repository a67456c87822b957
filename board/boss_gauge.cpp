#include "board/boss_gauge.h"

#include "board/block_manager.h"
#include "engine/core/game_object.h"

BossGauge* BlockManager::CreateBossGauge(const std::string& faceSpriteName) {
  if (!bossGaugeOriginal) return nullptr;
  const engine::Transform& t = bossGaugeOriginal->transform();
  BossGauge* g = engine::Instantiate(bossGaugeOriginal, t.parent());
  if (!g) return nullptr;
  g->gameObject()->SetActive(true);
  g->transform().set_localScale(t.localScale());
  g->transform().set_localPosition(t.localPosition());
  // The gauges already shown move to their slots; the new one stays where
  // the template is.
  for (size_t i = 0; i < bossGauges.size(); ++i)
    if (bossGauges[i])
      bossGauges[i]->transform().set_localPosition({float(i) * bossGaugeSpanX, 0, 0});
  if (g->face) g->face->set_spriteName(faceSpriteName);
  bossGauges.push_back(g);
  return g;
}

BossGauge* BlockManager::CreateBossGauge(const std::string& faceSpriteName, Block* block) {
  BossGauge* g = CreateBossGauge(faceSpriteName);
  if (g && block && block->type >= 0 && block->type < int(blockAttributeList.size()))
    blockAttributeList[size_t(block->type)].bossGauge = g;
  return g;
}
