/*
 * Boss gauges are clones of one template, held in bossGauges, where the index times bossGaugeSpanX
 * gives the slot. Creating a gauge snaps the older ones to their slots at once, while removing one
 * closes the gap with a tween.
 */
#include "board/boss_gauge.h"

#include <algorithm>
#include "board/block_manager.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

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
  // With no block, or a type outside blockAttributeList, the gauge is still made and returned,
  // just not tied to a kind.
  if (g && block && block->type >= 0 && block->type < int(blockAttributeList.size()))
    blockAttributeList[size_t(block->type)].bossGauge = g;
  return g;
}

// The gauge leaves the list before the slots are worked out: of three, removing index 1 sends
// index 2 to one span. Null or an unlisted gauge changes nothing.
void BlockManager::RemoveBossGauge(BossGauge* gauge) {
  auto at = std::find(bossGauges.begin(), bossGauges.end(), gauge);
  if (!gauge || at == bossGauges.end()) return;
  bossGauges.erase(at);
  constexpr float kTime = 2;
  engine::tween::TweenArgs shrink;
  shrink.Set(gauge->transform().localScale() * 0.01f);
  shrink.time = kTime;
  shrink.isLocal = true;
  engine::tween::ScaleTo(gauge->gameObject(), shrink);
  for (size_t i = 0; i < bossGauges.size(); ++i) {
    if (!bossGauges[i]) continue;
    // The copy keeps the two seconds and the local space; Set replaces the target.
    engine::tween::TweenArgs slot = shrink;
    slot.Set({float(i) * bossGaugeSpanX, 0, 0});
    engine::tween::MoveTo(bossGauges[i]->gameObject(), slot);
  }
}
