/*
 * Breaking a leaf takes two steps: ColorCheck marks leaves and ColorBreak breaks the marked ones,
 * and the Block methods at the end run both for a cell. Completion is separate: Update finds no
 * live leaf left, then shows the whole picture, counts the goal and empties the cell. The broken
 * flag makes that happen once.
 */
#include "board/clover.h"

#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/block_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

void Clover::InitClover(int cloverNum, int blockColorNum, engine::ui::SpriteWidget* sprite,
                        BlockManager* manager, Block* block) {
  for (size_t i = 0; i < Count(leafList); ++i) {
    Leaf& leaf = leafList[i];
    // The floor of 1 keeps the range valid with no colours, giving colour 1.
    leaf.color = engine::Random::Range(0, std::max(blockColorNum, 1)) + 1;
    // With cloverNum 3, indexes 0 to 2 live and index 3 starts broken.
    leaf.broken = int(i) >= cloverNum;
    leaf.breakFlag = false;
    if (leaf.sprite)
      leaf.sprite->set_spriteName(leaf.broken ? kBrokenLeaf
                                              : "block_42_" + std::to_string(leaf.color));
  }
  spriteRef = sprite;
  if (spriteRef) {
    spriteRef->gameObject()->SetActive(false);
    spriteRef->set_spriteName(kWholeClover);
  }
  if (parfectParticle) parfectParticle->gameObject()->SetActive(false);
  blockManager = manager;
  blockRef = block;
}

bool Clover::ColorCheck(int color, bool allBreak, bool allColor) {
  if (broken) return false;
  bool marked = false;
  for (size_t i = 0; i < Count(leafList); ++i) {
    Leaf& leaf = leafList[i];
    // The argument counts from 0 and leaf colours from 1, so color 2 matches a leaf of colour 3.
    if (leaf.broken || (!allColor && leaf.color != color + 1)) continue;
    leaf.breakFlag = true;
    marked = true;
    if (!allBreak) return true;
  }
  return marked;
}

void Clover::ColorBreak() {
  if (broken) return;
  for (size_t i = 0; i < Count(leafList); ++i) {
    Leaf& leaf = leafList[i];
    if (!leaf.breakFlag || leaf.broken) continue;
    leaf.broken = true;
    if (leaf.sprite) leaf.sprite->set_spriteName(kBrokenLeaf);
  }
}

void Clover::Awake() {
  engine::due::Add(this, life());
}

// Has to test the same conditions as Update, or a fast-forward could skip the completing frame.
int Clover::FramesUntilDue() const {
  if (!isActiveAndEnabled() || broken || !spriteRef) return kNever;
  for (size_t i = 0; i < Count(leafList); ++i)
    if (!leafList[i].broken) return kNever;
  return 1;
}

void Clover::Update() {
  if (broken || !spriteRef) return;
  for (size_t i = 0; i < Count(leafList); ++i)
    if (!leafList[i].broken) return;
  broken = true;
  spriteRef->gameObject()->SetActive(true);
  if (blockManager) blockManager->cloverCurrent += 1;
  for (Leaf& leaf : leafList)
    if (leaf.sprite) leaf.sprite->gameObject()->SetActive(false);
  if (blockRef) {
    blockRef->SetType(+BlockManager::Type::Empty, true, true);
    // Once detached, the cell's clover checks return false.
    blockRef->clover = nullptr;
  }
}

// Only the template's own parts are remapped; InitClover supplies the cell, manager and whole
// picture to the clone.
void Clover::OnCloned(const engine::CloneMap& map) {
  for (Leaf& leaf : leafList) leaf.sprite = map.Map(leaf.sprite);
  parfectParticle = map.Map(parfectParticle);
}

// ---- the cell's side

bool Block::CloverColorCheck(int color, bool allBreak, bool allColor) {
  return clover && clover->ColorCheck(color, allBreak, allColor);
}

bool Block::CloverColorBreak() {
  if (!clover) return false;
  clover->ColorBreak();
  return true;
}

bool Block::CheckCloverAndBreak(Block* block, const Block* SwapBlock, bool allBreak,
                                bool allColor) {
  if (!block || block->sameCheckFlagStop) return false;
  // Without a SwapBlock the colour index is 0, which allColor makes irrelevant.
  const int color = SwapBlock ? SwapBlock->blockColor : 0;
  if (!block->CloverColorCheck(color, allBreak, allColor)) return false;
  block->CloverColorBreak();
  return true;
}
