// Black holes: they drift over the board every frame and, after each player
// move, fly onto random blocks and turn them into another kind (a plain
// hole recolours). The swallow is a chain of tweens, 1.5 s in all, that
// call the cell's next step by name.

#include <algorithm>
#include <cmath>

#include "board/block_manager.h"
#include "board/board_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace {
using Type = BlockManager::Type;

// Builds one leg of the swallow, in local space. With target and method left out, nothing is
// called when the tween ends; a given `method` must be a name listed in Block::GetMethods.
engine::tween::TweenArgs Args(engine::Vector3 to, float time, engine::tween::EaseType ease,
                              engine::GameObject* target = nullptr, std::string method = {}) {
  engine::tween::TweenArgs a;
  a.Set(to);
  a.time = time;
  a.easeType = ease;
  a.isLocal = true;
  a.onComplete = std::move(method);
  a.onCompleteTarget = target;
  return a;
}

// Clamps one axis of the hole to [half - wall, wall - half].
bool ClampAxis(engine::GameObject* hole, float half, float wall, bool x) {
  if (!hole) return false;
  engine::Vector3 p = hole->transform().localPosition();
  float& v = x ? p.x : p.y;
  // A hole wider than the wall span gives lo above hi, which std::clamp does not allow, hence the
  // min and max on the next line. With half 20 and wall 200 the range is -180 to 180, so a hole at
  // 190 is put back to 180 and counts as a hit.
  const float lo = half - wall, hi = wall - half;
  const float clamped = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
  const bool hit = clamped != v;
  v = clamped;
  hole->transform().set_localPosition(p);
  return hit;
}
}  // namespace

bool BlockManager::CheckCollisionWallX(engine::GameObject* hole, float scaleHalf) {
  return ClampAxis(hole, scaleHalf, WallX, true);
}

bool BlockManager::CheckCollisionWallY(engine::GameObject* hole, float scaleHalf) {
  return ClampAxis(hole, scaleHalf, WallY, false);
}

void BlockManager::BlackHoleMove() {
  // While changeFlag holds the move back, blackHoleFlag stays set, so a later call can still start
  // it; once started, the flag is used up.
  if (blackHoleNum <= 0 || !blackHoleFlag || changeFlag) return;
  blackHoleFlag = false;
  blackHoleAnimeNum = 0;
  std::vector<Block*> candidates = Cells([](const Block* b) {
    return !b->blackHoleAnimeFlag && b->status() == Block::Status::Wait &&
           b->attribute().inBlackHoleFlag && b->RebornCount() != 3 && !b->releasePossibleStop;
  });
  std::vector<Block*> chosen;
  for (const BlackHole* hole : blackHoleList) {
    if (candidates.empty()) break;
    if (!hole) continue;
    // A hole gets as many draws as there are candidates. Draws may repeat a cell, so a changing
    // hole that keeps meeting locks ends up with no pick instead of looping on.
    const size_t draws = candidates.size();
    for (size_t d = 0; d < draws; ++d) {
      const size_t k = size_t(engine::Random::Range(0, int(candidates.size())));
      // A changing hole never takes a lock.
      if (candidates[k]->type == +Type::Lock && hole->changeType != +Type::Normal) continue;
      chosen.push_back(candidates[k]);
      // Taken out so that two holes cannot pick the same cell.
      candidates.erase(candidates.begin() + std::ptrdiff_t(k));
      break;
    }
  }
  // Picks go out from the front of the list; UpdateBlackHole relies on this when it skips the
  // first blackHoleAnimeNum holes.
  for (size_t k = 0; k < chosen.size() && k < blackHoleList.size(); ++k)
    if (BlackHole* hole = blackHoleList[k])
      chosen[k]->StartBlackHoleTween(hole->gameObject(), hole->changeType);
}

void BlockManager::UpdateBlackHole() {
  if (blackHoleNum <= 0) return;
  const float t = engine::Time::time, dt = engine::Time::deltaTime;
  const float s = std::sin(t), c = std::cos(t);
  const float h = blackHoleSpriteBase && blackHoleSpriteBase->sprite
                      ? blackHoleSpriteBase->sprite->transform().localScale().x * 0.5f
                      : 0;
  // The holes in front of the list are the busy ones and stay still.
  for (size_t i = size_t(std::max(blackHoleAnimeNum, 0)); i < blackHoleList.size(); ++i) {
    BlackHole* hole = blackHoleList[i];
    if (!hole) continue;
    hole->timerX -= dt;
    hole->timerY -= dt;
    // The wander only shows: the cosmetic stream.
    if (hole->timerX <= 0) {
      hole->timerX = BlackHoleMoveTimeMin + BlackHoleMoveTimeAdd * engine::CosmeticRandom::value();
      // Taking off 0.5 lets the hole go either way: a draw of 0.75 gives a quarter of
      // BlackHoleMoveSpeed, 0.25 the same backwards.
      hole->move.x = (engine::CosmeticRandom::value() - 0.5f) * BlackHoleMoveSpeed;
    }
    if (hole->timerY <= 0) {
      hole->timerY = BlackHoleMoveTimeMin + BlackHoleMoveTimeAdd * engine::CosmeticRandom::value();
      hole->move.y = (engine::CosmeticRandom::value() - 0.5f) * BlackHoleMoveSpeed;
    }
    engine::Transform& tr = hole->transform();
    tr.set_localPosition(tr.localPosition() +
                         engine::Vector3{hole->move.x * s, hole->move.y * c, hole->move.z} * dt);
    if (hole->sprite) {
      engine::Vector3 r = hole->sprite->transform().localEulerAngles();
      r.z += BlackHoleRotSpeed;
      hole->sprite->transform().set_localEulerAngles(r);
    }
    if (CheckCollisionWallX(hole->gameObject(), h)) hole->move.x = -hole->move.x;
    if (CheckCollisionWallY(hole->gameObject(), h)) hole->move.y = -hole->move.y;
  }
}

// ---- the cell's side

void Block::StartBlackHoleTween(engine::GameObject* holeObject, int changeType) {
  // Returns before any counter is touched: swapTotal and blackHoleAnimeNum are raised once per
  // swallow and lowered once at its end.
  if (blackHoleAnimeFlag || !holeObject) return;
  blackHoleAnimeFlag = true;
  blockManager->swapTotal += 1;
  blackHoleObject = holeObject;
  blackHoleChangeType = changeType;
  holeObject->SetActive(true);
  engine::tween::MoveTo(holeObject, Args(transform().localPosition(), blackHoleScaleTime,
                                         sclEndEaseType, gameObject(), "BlackHoleTweenFirst"));
  // Swap without stopping the tweens the cell has.
  statusValue_ = Status::Swap;
  blockManager->blackHoleAnimeNum += 1;
}

// Three tweens start together. The two on moveObject shrink the cell and bring it back, while the
// hole's own rotation carries the chain on to EndBlackHoleTween.
void Block::BlackHoleTweenFirst() {
  engine::tween::ScaleTo(moveObject, Args({0, 0, 0}, blackHoleScaleTime, sclEaseType, gameObject(),
                                          "MoveObjectTweenScaleEnd"));
  engine::tween::RotateTo(moveObject, Args({0, 0, -blackHoleRotValue}, blackHoleScaleTime,
                                           rotEaseType, gameObject(), "MoveObjectTweenRotateEnd"));
  engine::tween::RotateTo(blackHoleObject,
                          Args({0, 0, blackHoleRotValue}, blackHoleScaleTime, rotEaseType,
                               gameObject(), "BlackHoleTweenRotateEnd"));
}

// The kind changes at scale zero, when the cell cannot be seen; the tween back has no follow-up.
void Block::MoveObjectTweenScaleEnd() {
  ChangeOtherColorType();
  engine::tween::ScaleTo(moveObject,
                         Args(defaultScaleMoveObject, blackHoleScaleTime, sclEndEaseType));
}

void Block::ChangeOtherColorType() {
  releaseFlag = false;
  if (sprite) sprite->transform().set_localEulerAngles({0, 0, 0});
  // Colour is part of the game, so it comes from the game's random stream, not the cosmetic one.
  // The max keeps the range from being empty: a blockColorTotal of 0 still gives colour 0.
  blockColor = engine::Random::Range(0, std::max(blockManager->blockColorTotal, 1));
  // A lock keeps its kind but still gets the new colour and full life.
  SetType(type == +Type::Lock ? +Type::Lock : blackHoleChangeType, true, true);
  changeType = 0;
}

void Block::MoveObjectTweenRotateEnd() {
  engine::tween::RotateTo(moveObject, Args({0, 0, 0}, blackHoleScaleTime, rotEaseType));
}

void Block::BlackHoleTweenRotateEnd() {
  engine::tween::RotateTo(blackHoleObject, Args({0, 0, 0}, blackHoleScaleTime, rotEaseType,
                                                gameObject(), "EndBlackHoleTween"));
}

// Undoes what the start did: the flag and blackHoleAnimeNum here, swapTotal inside SwapFinish,
// which also returns the cell to Wait.
void Block::EndBlackHoleTween() {
  blackHoleAnimeFlag = false;
  blockManager->blackHoleAnimeNum -= 1;
  // A swallow has no partner: the end of the swap must not act on an old one.
  swapBlock = nullptr;
  SwapFinish();
}
