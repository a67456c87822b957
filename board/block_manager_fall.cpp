// Closing the gaps: the judge step with its refill and slide passes, the
// refill of one cell with the fall of its column, new blocks (random or
// tutorial colours, owed ingredients, keys) and diagonal slides.

#include <cassert>
#include <optional>
#include <string>

#include "board/block_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/debug.h"

namespace {
using Type = BlockManager::Type;
constexpr int kNoColor = 9;

// The picture back at the content's offset, unturned, at its kind's scale.
void RestPicture(Block* cell) {
  cell->set_blockPos(cell->blockPos());
  if (!cell->sprite) return;
  cell->sprite->transform().set_localEulerAngles({0, 0, 0});
  cell->sprite->transform().set_localScale(cell->attribute().spriteScale);
}

void LogValue(const char* what, int value) {
  std::string line = what;
  line.append(std::to_string(value));
  Debug::Log(line);
}

// A new block in `cell`, the top of column idxX: its colour, kind and start
// above the board.
void NewBlock(BlockManager& b, Block* cell, int idxX) {
  if (cell->status() == Block::Status::Wait) b.fallTotal += 1;
  int color = kNoColor;
  if (b.tutorialIndex != -1 && idxX < int(b.tutorialNextColor.size()))
    color = b.tutorialNextColor[size_t(idxX)];
  if (color == kNoColor) {
    color = engine::Random::Range(0, b.blockColorTotal);
  } else {
    // The column's queue moves up one row.
    b.tutorialNextColor[size_t(idxX)] = kNoColor;
    const int rows = int(b.tutorialNextColor.size()) / b.blockTotalX;
    for (int r = 1; r < rows; ++r) {
      int& entry = b.tutorialNextColor[size_t(r * b.blockTotalX + idxX)];
      if (entry == kNoColor) continue;
      b.tutorialNextColor[size_t((r - 1) * b.blockTotalX + idxX)] = entry;
      entry = kNoColor;
    }
  }
  cell->ChangeBlockColor(color);
  cell->TypeRandom();
  cell->set_status(Block::Status::Fall);
  cell->releaseFlag = false;
  engine::Vector3 pos = cell->blockPos();
  pos.y += b.blockOffsetY + b.blockCreateHeight;
  cell->set_blockPos(pos);
  RestPicture(cell);
  // A key that left the board comes back first. It takes the place of an
  // owed ingredient without counting one, so the ingredient comes later.
  if (b.keyCreateNum > 0) {
    b.keyCreateNum -= 1;
    cell->SetType(int(Type::LockDoorKey));
    return;
  }
  if (b.clearBlockExist < b.clearBlockExistMax) {
    int owed[3];
    int n = 0;
    if (b.clearBlockAExist < b.clearBlockATotal) owed[n++] = 0;
    if (b.clearBlockBExist < b.clearBlockBTotal) owed[n++] = 1;
    if (b.clearBlockCExist < b.clearBlockCTotal) owed[n++] = 2;
    if (n > 0) {
      const int ingredient = owed[engine::Random::Range(0, n)];
      cell->ChangeBlockColor(ingredient);
      cell->SetType(int(Type::Clear));
      int* made[] = {&b.clearBlockAExist, &b.clearBlockBExist, &b.clearBlockCExist};
      *made[ingredient] += 1;
      b.clearBlockExist += 1;
    }
  }
}
}  // namespace

void BlockManager::UpdateJudge() {
  const float dt = engine::Time::deltaTime;
  judgeTimer += dt;
  bool passes = judgeFlag;
  if (judgeTimer >= judgeSpan) {
    judgeTimer = 0;
    passes = true;
  }
  // Under fast-forward a pass known to change nothing is left out; a quiet
  // frame comes only while it is known so.
  std::optional<uint64_t> key;
  assert(!quietFrame_ || !passes || PassIdle(key));
  if (passes && !quietFrame_ && !(engine::Time::fastForward && PassIdle(key))) {
    passKeyBefore_ = key ? *key : PassKey();
    passSent_ = false;
    for (int x = 0; x < blockTotalX; ++x)
      for (int y = blockTotalY - 1; y >= 0; --y) {
        Block* cell = blocks[size_t(y)][size_t(x)];
        if (cell->status() == Block::Status::Wait && cell->attribute().emptyFlag)
          BlockReleaseAndCreate(x, y);
        cell->nadareMoveList.clear();
      }
    for (int y = blockTotalY - 1; y >= 0; --y)
      for (int x = 0; x < blockTotalX; ++x) Nadare(x, y, blocks[size_t(y)][size_t(x)]);
    // A release hook may change what the key does not hold.
    passKeyAfter_ = passSent_ ? ~passKeyBefore_ : PassKey();
  }
  if (!judgeFlag) return;
  if (changeFlag) changeTime += dt;
  if (fallTotal <= 0 && swapTotal <= 0 && (!changeFlag || changeTime > kChangeWait)) {
    changeTime = 0;
    changeFlag = false;
    if (fallTotal < 0) LogValue("fallTotal = ", fallTotal);
    if (swapTotal < 0) LogValue("swapTotal = ", swapTotal);
    fallTotal = swapTotal = 0;
    fallWaitTime = 0;
    judgeFlag = false;
    Judge();
    SendAll(judgeTimingCallMethodList);
    return;
  }
  fallWaitTime += dt;
  if (fallWaitTime > kFallWaitLimit) {
    LogValue("fallWaitTime > ", int(kFallWaitLimit));
    fallTotal = swapTotal = 0;
    for (const auto& row : blocks)
      for (Block* cell : row) {
        engine::tween::Stop(cell->gameObject());
        if (cell->sprite) engine::tween::Stop(cell->sprite->gameObject());
        cell->set_status(Block::Status::Wait);
      }
  }
}

void BlockManager::BlockReleaseAndCreate(int idxX, int idxY) {
  Block* c = blocks[size_t(idxY)][size_t(idxX)];
  const Block::Attribute& a = c->attribute();
  // A hook may change the board; the record's list is not changed by sends.
  passSent_ = passSent_ || !a.releaseFinishMethodList.empty();
  for (const CallMethod& m : a.releaseFinishMethodList) m.Send();
  if (c->changeType != 0) {
    c->releaseFlag = false;
    c->SetType(c->changeType);
    c->changeType = 0;
    if (c->attribute().enemyFlag) enemyTotal += 1;  // counted in as below
    RestPicture(c);
    return;
  }
  if (!a.releaseChangeType.empty()) {
    c->releaseFlag = false;
    const auto& into = a.releaseChangeType;
    c->SetType(into[size_t(engine::Random::Range(0, int(into.size())))]);
    // An enemy that appears now is counted in as the deal counts its own;
    // its release counts it out.
    if (c->attribute().enemyFlag) enemyTotal += 1;
    RestPicture(c);
    return;
  }
  // A colour without a counter (tutorial colour 9) counts nowhere.
  if (a.sameCheckFlag && !c->sameCheckFlagStop && c->blockColor >= 0 &&
      c->blockColor < int(colorReleaseCountsValue_.size()))
    colorReleaseCountsValue_[size_t(c->blockColor)] += 1;
  Block* t = c;
  for (;;) {
    Block* s = nullptr;
    for (int y = t->indexY - 1; y >= 0 && !s; --y) {
      Block* above = blocks[size_t(y)][size_t(idxX)];
      if (!above->attribute().throughFlag) s = above;
    }
    if (!s) {
      NewBlock(*this, t, idxX);
      return;
    }
    if (!s->attribute().fallFlag || !s->fallFlagCustom || s->status() == Block::Status::Swap) {
      t->SetType(int(Type::Empty));
      t->releaseFlag = false;
      RestPicture(t);
      return;
    }
    BlockSwap(t, s, true);
    if (t->status() == Block::Status::Wait) fallTotal += 1;
    t->set_status(Block::Status::Fall);
    engine::Vector3 pos = t->blockPos();
    pos.y += blockOffsetY * float(t->indexY - s->indexY);
    t->set_blockPos(pos);
    RestPicture(t);
    t = s;
  }
}

bool BlockManager::Nadare(int x, int y, Block* changeBlock) {
  if (!changeBlock || y >= blockTotalY - 1) return false;
  if (!changeBlock->attribute().fallFlag || !changeBlock->fallFlagCustom) return false;
  auto hole = [&](int tx, int side) -> Block* {
    if (tx < 0 || tx >= blockTotalX) return nullptr;
    Block* target = blocks[size_t(y + 1)][size_t(tx)];
    const Block* beside = blocks[size_t(y)][size_t(side)];
    if (!target->attribute().emptyFlag || target->status() != Block::Status::Wait ||
        beside->status() == Block::Status::Fall)
      return nullptr;
    return target;
  };
  Block* target = hole(x - 1, x - 1 < 0 ? x : x - 1);
  if (!target) target = hole(x, x);
  if (!target) target = hole(x + 1, x + 1 >= blockTotalX ? x : x + 1);
  if (!target) return false;
  if (changeBlock->status() != Block::Status::Wait) return false;
  changeBlock->nadareMoveList.push_back(target->transform().position());
  if (Nadare(target->indexX, target->indexY, changeBlock)) return true;
  BlockSwap(changeBlock, target, true);
  target->SwapStart(changeBlock, true, engine::tween::EaseType::Linear, false, false, {}, true,
                    changeBlock->nadareMoveList);
  return true;
}

// The pass refills the resting holes and slides resting cells into them; a
// board without one gives it nothing to do but clear the slide paths, which
// each pass that slides clears before it fills them.
bool BlockManager::PassMayAct() const {
  for (const auto& row : blocks)
    for (const Block* cell : row)
      if (cell->status() == Block::Status::Wait && attribute(cell->type).emptyFlag) return true;
  return false;
}

bool BlockManager::PassIdle(std::optional<uint64_t>& key) const {
  if (!PassMayAct()) return true;
  key = PassKey();
  return passKeyBefore_ == passKeyAfter_ && *key == passKeyAfter_;
}
