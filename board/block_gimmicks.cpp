// Calls into the effects, clovers, eat blocks, lines and holes that the
// board's steps make. Empty until those steps are written, except what the
// combo end relies on: a line move owes itself once per player move.

#include "board/block_manager.h"

void BlockManager::EnemyExplosionEffect(Block*) {}
void BlockManager::TimeBombBlockEffect(Block*, Block*) {}
void BlockManager::TimeBombBlockEffectRestTouch(Block*) {}

bool BlockManager::EatBlockCheck(const std::vector<Block*>&, bool) {
  return false;
}

void BlockManager::LineMove() {
  if (!lineFlag || changeFlag) return;
  lineFlag = false;
  userSwapFlag = false;
}

void BlockManager::BlackHoleMove() {}

bool Block::CloverColorCheck(int, bool, bool) {
  return false;
}

bool Block::CloverColorBreak() {
  return false;
}
