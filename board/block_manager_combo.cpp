// The two steps around a chain of release cycles: closing a cycle (one
// combo each) and the end of the chain once the board has settled, with the
// self-moving kinds, the after-move countdowns and the hook lists.

#include <string>

#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/debug.h"

namespace {
constexpr int kMoveTries = 10;

// A partner a self-moving content may take: never a time bomb about to go off.
bool TakesAutoSwap(const Block* cell) {
  return cell && cell->status() == Block::Status::Wait && cell->attribute().swapPossible &&
         cell->swapPossibleCustom && cell->timeBombCount != 1;
}

void Exchange(BlockManager* board, Block* a, Block* b) {
  board->BlockSwap(a, b, true);
  a->SwapStart(b, true);
  b->SwapStart(a, true);
}

void ShowCount(BlockManager* board, Block* cell) {
  if (cell->hideSprite)
    cell->hideSprite->set_spriteName(board->GetTimeBombSprite(cell->timeBombCount));
}
}  // namespace

void BlockManager::UpdateBlockRelease() {
  if (swapTotal != 0 || releaseTotal <= 0) return;
  if (releaseFinish >= releaseTotal) {
    releaseWaitTime = 0;
    comboCount += 1;
    ReleaseFinish();
    return;
  }
  releaseWaitTime += engine::Time::deltaTime;
  if (releaseWaitTime > kReleaseWaitLimit) {
    Debug::Log("releaseWaitTime > 3");
    Debug::Log("releaseFinish = " + std::to_string(releaseFinish));
    Debug::Log("releaseTotal = " + std::to_string(releaseTotal));
    releaseFinish = releaseTotal;
  }
}

void BlockManager::UpdateCombo() {
  if (comboCount <= 0 || fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) return;
  comboCount = 0;
  // Each rule sees the content the cell holds at that moment; a content that
  // has just started a swap is no longer waiting.
  for (int x = 0; x < blockTotalX; ++x)
    for (int y = 0; y < blockTotalY; ++y) {
      Block* cell = blocks[size_t(y)][size_t(x)];
      if (cell->attribute().autoMoveFlag && cell->status() == Block::Status::Wait) {
        for (int i = 0; i < kMoveTries; ++i) {
          static constexpr int kDx[] = {0, 0, -1, 1};
          static constexpr int kDy[] = {-1, 1, 0, 0};
          const int d = engine::Random::Range(0, 4);
          Block* n = cell->GetBlock(x + kDx[d], y + kDy[d]);
          if (!TakesAutoSwap(n)) continue;
          Exchange(this, cell, n);
          break;
        }
      }
      if (cell->attribute().autoColorChangeFlag && cell->status() == Block::Status::Wait) {
        const Block::Attribute& a = cell->attribute();
        cell->ChangeBlockColor(engine::Random::Range(0, int(a.spriteNames.size())));
        cell->UpdateParticle();
        const int color = cell->blockColor;
        if (cell->bonusParticle && color >= 0 && color < int(a.bonusParticleMaterialList.size()))
          cell->bonusParticle->particleMaterial = a.bonusParticleMaterialList[size_t(color)];
        if (cell->particle) cell->particle->Play();
        judgeFlag = true;
      }
      if (cell->attribute().autoLongSwapFlag && cell->status() == Block::Status::Wait) {
        for (int i = 0; i < kMoveTries; ++i) {
          const int ty = engine::Random::Range(0, blockTotalY);
          const int tx = engine::Random::Range(0, blockTotalX);
          Block* n = blocks[size_t(ty)][size_t(tx)];
          if (!TakesAutoSwap(n)) continue;
          const Block::Attribute& a = cell->attribute();
          const int color = cell->blockColor;
          if (cell->particle) {
            if (color >= 0 && color < int(a.particleMaterialList.size()))
              cell->particle->particleMaterial = a.particleMaterialList[size_t(color)];
            cell->particle->Play();
          }
          Exchange(this, cell, n);
          break;
        }
      }
    }
  std::vector<Block*> eatList;
  const bool afterMove = userSwapFlag && !changeFlag;
  if (afterMove) {
    static const std::string kOneMove = "1";
    bool bombWentOff = false;
    for (int x = 0; x < blockTotalX; ++x)
      for (int y = 0; y < blockTotalY; ++y) {
        Block* cell = blocks[size_t(y)][size_t(x)];
        const Block::Attribute& a = cell->attribute();
        if (timeBlockBreakFlag <= 0 && !cell->releasePossibleStop && cell->timeBombCount > 0) {
          cell->timeBombCount -= 1;
          if (cell->timeBombCount <= 0) {
            if (a.restTouchTimeBombFlag) {
              SendAll(restTouchTimeBombCallMethodList, &kOneMove);
              TimeBombBlockEffect(cell, cell);
              TimeBombBlockEffectRestTouch(cell);
              cell->ReleaseTweenStart(true, false);
              if (cell->hideSprite) cell->hideSprite->gameObject()->SetActive(false);
              bombWentOff = true;
            } else if (a.restTouchEnemyFlag) {
              SendAll(restTouchTimeBombCallMethodList, &kOneMove);
              cell->timeBombCount = a.timeBombCount;
              ShowCount(this, cell);
            }
            BoardSound::PlaySound(BoardSound::TimeBomb, true);
          } else {
            ShowCount(this, cell);
          }
        }
        if (a.eatFlag) eatList.push_back(cell);
        cell->set_RebornCount(cell->RebornCount() + 1);
      }
    if (bombWentOff) timeBlockBreakFlag = 2;
  }
  if (EatBlockCheck(eatList, false)) userSwapFlag = false;
  // The rest after a time bomb counts player moves: the combo ends of the
  // bomb's own release cycles leave it, so the next move has no countdown.
  if (timeBlockBreakFlag <= 0) {
    eatBlockBreakFlag = false;
  } else if (afterMove) {
    timeBlockBreakFlag -= 1;
    eatBlockBreakFlag = timeBlockBreakFlag > 0;
  }
  LineMove();
  BlackHoleMove();
  SendAll(comboFinishCallMethodList);
  SendAll(judgeTimingCallMethodList);
}
