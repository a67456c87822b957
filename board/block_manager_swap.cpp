// The player's input on the board: catching a block, choosing its partner by
// drag or by a second tap, the legality of an exchange and the exchange of
// two cells' contents.

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFarAway = 1000000;

bool Listed(const std::vector<int>& list, int kind) {
  for (int k : list)
    if (k == kind) return true;
  return false;
}

void ResetScale(Block* cell) {
  if (cell && cell->sprite) cell->sprite->transform().set_localScale(cell->attribute().spriteScale);
}

// One cell pitch as the board's camera shows it, in screen pixels.
float ScreenCellPitch(const BlockManager& board) {
  const auto& blocks = board.blocks;
  const engine::Camera* eyeCamera = board.eyeCamera;
  if (!eyeCamera || blocks.empty() || blocks[0].empty()) return board.blockOffsetX;
  const Block* a = blocks[0][0];
  const Block* b = blocks[0].size() > 1 ? blocks[0][1] : blocks.size() > 1 ? blocks[1][0] : a;
  if (!a || !b || a == b) return board.blockOffsetX;
  const engine::Vector3 pa = eyeCamera->WorldToScreenPoint(a->transform().position());
  const engine::Vector3 pb = eyeCamera->WorldToScreenPoint(b->transform().position());
  return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

// The cell nearest the pointer on screen, the first in column order on a
// tie, and its distance in pixels.
Block* NearestBlock(const BlockManager& board, engine::Vector3 pointer, float* distance) {
  Block* best = nullptr;
  float bestDistance = kFarAway;
  if (const engine::Camera* eyeCamera = board.eyeCamera) {
    for (int x = 0; x < board.blockTotalX; ++x)
      for (int y = 0; y < board.blockTotalY; ++y) {
        Block* cell = board.blocks[size_t(y)][size_t(x)];
        if (!cell) continue;
        const engine::Vector3 p = eyeCamera->WorldToScreenPoint(cell->transform().position());
        const float d = std::hypot(p.x - pointer.x, p.y - pointer.y);
        if (d < bestDistance) {
          bestDistance = d;
          best = cell;
        }
      }
  }
  if (distance) *distance = bestDistance;
  return best;
}
}  // namespace

void BlockManager::UpdateSwap() {
  if (swapEndFlag || stalemateFlag) return;
  if (missionWindowWindow && missionWindowWindow->activeInHierarchy()) return;
  if (swapStopFrame > 0) {
    --swapStopFrame;
    return;
  }
  if (catchCurve < kPi)
    catchCurve += 0.1f;
  else
    catchCurve = -kPi;
  if (engine::Input::GetMouseButtonDown(0)) Catch();
  if (!catchBlock) return;
  if (catchBlock->sprite)
    catchBlock->sprite->transform().set_localScale(catchBlock->attribute().spriteScale *
                                                   (1 + 0.25f * std::sin(catchCurve)));
  if (engine::Input::GetMouseButton(0) || swapBlock) SwapJudge();
}

void BlockManager::Catch() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  float d = 0;
  Block* n = NearestBlock(*this, pointer, &d);
  if (!n || !n->attribute().swapPossible || !n->catchForgive || !n->swapPossibleCustom) return;
  if (catchBlock) {
    const int cells =
        std::abs(n->indexX - catchBlock->indexX) + std::abs(n->indexY - catchBlock->indexY);
    if (cells == 1) {
      swapBlock = n;
      return;
    }
    if (cells == 0) return;
    ResetScale(catchBlock);
    catchBlock = nullptr;
  }
  catchPos = pointer;
  catchBlock = n;
  // The tolerance is one cell pitch as the camera shows it, so it holds at
  // every screen size.
  if (n->status() != Block::Status::Wait || n->releaseFlag || d > ScreenCellPitch(*this))
    catchBlock = nullptr;
}

void BlockManager::SwapJudge() {
  Block* held = catchBlock;
  if (!swapBlock) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (NearestBlock(*this, pointer, nullptr) == held) return;
    const float dx = pointer.x - catchPos.x;
    const float dy = pointer.y - catchPos.y;
    if (std::fabs(dx) > std::fabs(dy))
      swapBlock = held->GetBlock(held->indexX + (dx >= 0 ? 1 : -1), held->indexY);
    else
      swapBlock = held->GetBlock(held->indexX, held->indexY + (dy > 0 ? -1 : 1));
  }
  Block* partner = swapBlock;
  if (partner && !releaseFlag && !held->releaseFlag && !partner->releaseFlag &&
      held->status() == Block::Status::Wait && partner->status() == Block::Status::Wait &&
      partner->attribute().swapPossible && partner->catchForgive && partner->swapPossibleCustom &&
      Block::Lock2SwapSuccessCheck(held, partner)) {
    const bool success = SwapSuccess(held, partner);
    if (success) {
      BlockSwap(held, partner, true);
      SendAll(swapSuccessCallMethodList);
      lineFlag = userSwapFlag = blackHoleFlag = true;
    }
    held->SwapStart(partner, success);
    partner->SwapStart(held, success);
    BoardSound::PlaySound(BoardSound::BlockSwap, true);
  }
  ResetScale(held);
  catchBlockPrev = held;
  swapBlockPrev = partner;
  catchBlock = swapBlock = nullptr;
}

bool BlockManager::SwapSuccess(Block* blockA, Block* blockB) {
  // The kinds decide most pairs; only a run test takes the board's rows.
  if (std::optional<bool> byKinds = SwapRule(blockA, blockB)) return *byKinds;
  moveSearchBoard.Copy(*this);
  return moveSearchBoard.SwapMakesRun(blockA->indexX, blockA->indexY, blockB->indexX,
                                      blockB->indexY);
}

std::optional<bool> BlockManager::SwapRule(const Block* blockA, const Block* blockB) {
  if (!blockA || !blockB) return false;
  const Block::Attribute& a = blockA->attribute();
  const Block::Attribute& b = blockB->attribute();
  if (!a.swapPossible || !b.swapPossible || !blockA->swapPossibleCustom ||
      !blockB->swapPossibleCustom || !Block::Lock2SwapSuccessCheck(blockA, blockB))
    return false;
  const bool pair =
      Listed(a.swapPossibleTypeList, blockB->type) || Listed(b.swapPossibleTypeList, blockA->type);
  if (!a.swapSuccess || !b.swapSuccess) return pair;
  if (pair || a.swapPossibleAllFlag || b.swapPossibleAllFlag) return true;
  return std::nullopt;
}

bool BlockManager::SwapSuccess(const Block* blockA, const Block* blockB,
                               const MoveSearchBoard& board) const {
  if (std::optional<bool> byKinds = SwapRule(blockA, blockB)) return *byKinds;
  return board.SwapMakesRun(blockA->indexX, blockA->indexY, blockB->indexX, blockB->indexY);
}

void BlockManager::BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag) {
  if (!blockA || !blockB || blockA == blockB) return;
  const int colorA = blockA->blockColor;
  const int colorB = blockB->blockColor;
  if (spriteChangeFlag) {
    blockA->ChangeBlockColor(colorB);
    blockB->ChangeBlockColor(colorA);
  } else {
    blockA->blockColor = colorB;
    blockB->blockColor = colorA;
  }
  const Block::Status statusA = blockA->status();
  blockA->set_status(blockB->status());
  blockB->set_status(statusA);
  std::swap(blockA->releaseFlag, blockB->releaseFlag);
  std::swap(blockA->changeType, blockB->changeType);
  const engine::Vector3 posA = blockA->blockPos();
  blockA->set_blockPos(blockB->blockPos());
  blockB->set_blockPos(posA);
  const engine::Vector3 scaleA = blockA->transform().localScale();
  blockA->transform().set_localScale(blockB->transform().localScale());
  blockB->transform().set_localScale(scaleA);
  std::swap(blockA->lifePoint, blockB->lifePoint);
  std::swap(blockA->timeBombCount, blockB->timeBombCount);
  const int typeA = blockA->type;
  blockA->SetType(blockB->type, spriteChangeFlag, false);
  blockB->SetType(typeA, spriteChangeFlag, false);
}

void BlockManager::SendAll(const std::vector<CallMethod>& list, const std::string* text) {
  // A receiver may add to or remove from the list (the tutorial does): the
  // walk re-reads the size, so entries added now are sent in this walk, and
  // each entry is copied before its send. When the list shrank and the entry
  // at this place is no longer the one sent, the next entry has moved into
  // it and is sent next rather than skipped.
  for (size_t i = 0; i < list.size();) {
    const CallMethod m = list[i];
    const size_t before = list.size();
    if (text)
      m.Send(*text);
    else
      m.Send();
    const bool moved = list.size() < before &&
                       (i >= list.size() || list[i].target.get() != m.target.get() ||
                        list[i].methodName != m.methodName || list[i].stringParam != m.stringParam);
    if (!moved) ++i;
  }
}
