/*
 * Fills the effect pools a little in each frame and passes the board's effect calls on to the
 * effect classes. Start sets up the static pools, then Update adds copies until its counter
 * reaches the limit. The BlockManager methods below later draw from those same pools through
 * Create. Some kinds keep their pool and template in static members, others in the template object
 * the board links to, so the calls go either to the class or through a pointer that may be null.
 * Damage and enemy explosion copies are not made ahead but on first use.
 */
#include "board/block_effect_manager.h"

#include "board/block_effects.h"
#include "board/block_manager.h"
#include "engine/core/game_object.h"

namespace {
// One more copy in the pool, under the manager; nothing without a template.
template <class T>
void MakeCopy(EffectPool<T>& pool, const T* original, engine::Transform* parent) {
  if (!original) return;
  if (T* copy = engine::Instantiate(original, parent)) pool.emplace_back(copy);
}

template <class T>
T* BoardOrFirstLoaded(T* link) {
  // The board's own link wins; the search through loaded objects is only the fallback, and it may
  // find nothing.
  if (link) return link;
  auto all = engine::FindObjectsOfType<T>(true);
  return all.empty() ? nullptr : all.front();
}
}  // namespace

void BlockEffectManager::Start() {
  // Static pools outlive a scene, so they are emptied before Update adds the first copy of this
  // stage.
  ReleaseEffect::effectList.clear();
  TypeChangeEffect::effectList.clear();
  ReleaseEffect::original =
      BoardOrFirstLoaded(blockManager ? blockManager->releaseEffect : nullptr);
  TypeChangeEffect::original =
      BoardOrFirstLoaded(blockManager ? blockManager->typeChangeEffect : nullptr);
}

void BlockEffectManager::Awake() {
  engine::due::Add(this, life());
}

void BlockEffectManager::QuietFrame() {
  if (isActiveAndEnabled()) Update();
}

void BlockEffectManager::Update() {
  // The counter goes up once per call, from 0 to 99, and then the method does nothing more.
  // Without a board no frame is counted, so the full number is still made later.
  if (createNumCount >= CreateCount || !blockManager) return;
  createNumCount += OneFrameCreate;
  engine::Transform* here = &transform();
  BlockManager& b = *blockManager;
  MakeCopy(ReleaseEffect::effectList, ReleaseEffect::original.get(), here);
  // Here the template carries its own pool, so the list and the original come from the same
  // object.
  if (b.lineXReleaseEffect) MakeCopy(b.lineXReleaseEffect->effectList, b.lineXReleaseEffect, here);
  if (b.lineYReleaseEffect) MakeCopy(b.lineYReleaseEffect->effectList, b.lineYReleaseEffect, here);
  if (b.nineReleaseEffect) MakeCopy(b.nineReleaseEffect->effectList, b.nineReleaseEffect, here);
  if (b.rainbowBlockEffect) MakeCopy(b.rainbowBlockEffect->effectList, b.rainbowBlockEffect, here);
  if (b.timeBombBlockEffect)
    MakeCopy(b.timeBombBlockEffect->effectList, b.timeBombBlockEffect, here);
  MakeCopy(TypeChangeEffect::effectList, TypeChangeEffect::original.get(), here);
}

// ---- the board's effect calls

void BlockManager::ReleaseEffect(Block* block) {
  ::ReleaseEffect::Create(block);
}

// Inside BlockManager the plain name means this method, so the leading :: is needed to reach the
// effect class.
void BlockManager::TypeChangeEffect(Block* block) {
  ::TypeChangeEffect::Create(block);
}

void BlockManager::DamageEffect(Block* block) {
  // A board without this template simply shows no effect.
  if (damageEffect) damageEffect->Create(block);
}

void BlockManager::RainbowBlockEffect(Block* block) {
  if (rainbowBlockEffect) rainbowBlockEffect->Create(block);
}

void BlockManager::LineXReleaseEffect(Block* block) {
  if (lineXReleaseEffect) lineXReleaseEffect->Create(block);
}

void BlockManager::LineYReleaseEffect(Block* block) {
  if (lineYReleaseEffect) lineYReleaseEffect->Create(block);
}

void BlockManager::NineReleaseEffect(Block* block) {
  if (nineReleaseEffect) nineReleaseEffect->Create(block);
}

void BlockManager::TimeBombBlockEffect(Block* block1, Block* block2) {
  if (timeBombBlockEffect) timeBombBlockEffect->Create(block1, block2);
}

void BlockManager::TimeBombBlockEffectRestTouch(Block* block) {
  if (timeBombBlockEffect) timeBombBlockEffect->CreateRestTouch(block);
}

void BlockManager::EnemyExplosionEffect(Block* block) {
  ::EnemyExplosion::Create(block);
}

bool BlockManager::TypeChangeEffectActive() const {
  return ::TypeChangeEffect::CheckActive();
}
