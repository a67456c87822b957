/*
 * Runs one cell of the board: its picture, its states of waiting, swapping and falling, its
 * release, and the plates, lives and locks on it. Update chooses the step by statusValue_; a swap
 * ends in SwapFinish, called by name from a tween or by the timer of a refused swap, and a fall
 * ends once the picture's height reaches 0. Cells share counters in blockManager, and what raises
 * swapTotal or fallTotal must be matched by the end that lowers it. blockPos is the picture's
 * offset from the cell's place, zero at rest.
 */
#include "board/block.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "board/block_manager.h"
#include "board/board_sound.h"
#include "board/boss_gauge.h"
#include "board/clover.h"
#include "engine/core/due.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/debug.h"

namespace {
using Type = BlockManager::Type;
constexpr float kPi = std::numbers::pi_v<float>;

bool IsOneOf(int t, std::initializer_list<Type> kinds) {
  for (Type k : kinds)
    if (t == int(k)) return true;
  return false;
}

// Compares activeSelf, the object's own switch, so the result does not depend on a hidden parent.
// Null is ignored, which lets callers pass pictures a cell may lack.
void Show(engine::Component* c, bool on) {
  if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// Looks the record up by the current type, so a reference taken before a change of type still
// describes the old kind.
const Block::Attribute& Block::attribute() const {
  return blockManager->attribute(type);
}

// ---- properties

void Block::set_status(Status s) {
  // A tween left running after a swap would go on moving the picture and could call SwapFinish
  // again, lowering swapTotal twice.
  if (s != Status::Swap && sprite) engine::tween::Stop(sprite->gameObject());
  // The hang is armed only when none is running, so setting Fall again does not restart it.
  if (s == Status::Fall && fallWaitTimer <= 0) fallWaitTimer = kFallHangTime;
  statusValue_ = s;
}

void Block::set_blockPos(engine::Vector3 v) {
  blockPosValue_ = v;
  if (sprite) sprite->transform().set_localPosition(v);
  // The second picture moves with the first, 2 lower in z, so the two do not share a depth.
  if (hideSprite) hideSprite->transform().set_localPosition({v.x, v.y, v.z - 2});
}

void Block::set_lock2Flag(bool on) {
  lock2FlagValue_ = on;
  Show(lock2Sprite, on);
}

void Block::set_lock2AngleType(int angle) {
  // In C++ the remainder of a negative number is negative, so 4 is added before the second one: -1
  // becomes 3, and 5 becomes 1.
  lock2AngleTypeValue_ = ((angle % 4) + 4) % 4;
}

void Block::set_lock2IsXFlag(bool on) {
  // One quarter turn flips odd and even, which is what Lock2SwapSuccessCheck reads as row or
  // column. Asking for the axis it already has changes nothing.
  if (on != lock2IsXFlag()) set_lock2AngleType(lock2AngleTypeValue_ + 1);
}

void Block::set_RebornCount(int value) {
  if (!rebornLockFlag || !rebornLockSprite) return;
  // Kinds without inRebornLockFlag cannot have the count raised, but lowering it still works.
  if (value > rebornCount_ && !attribute().inRebornLockFlag) return;
  const int before = rebornCount_;
  // The clamp also keeps the count a valid index: spriteNamesRebornLock needs four names, for 0 to
  // 3.
  rebornCount_ = std::clamp(value, 0, 3);
  rebornLockSprite->set_spriteName(blockManager->spriteNamesRebornLock[size_t(rebornCount_)]);
  const bool closed = rebornCount_ == 3;
  // At 3 the lock is closed and the cell neither falls nor swaps; a lower count opens it again.
  // The sound belongs to the step from 2 to 3, so setting 3 twice plays it once.
  fallFlagCustom = swapPossibleCustom = !closed;
  if (closed && before == 2) BoardSound::PlaySound(BoardSound::RebornLockReborn, true);
}

void Block::set_lineFlag(bool on) {
  lineFlagValue_ = on;
  SetLineSprite();
}

// ---- engine steps

void Block::Awake() {
  // Template for a successful swap: the picture slides to local 0,0, its place at rest, and then
  // SwapFinish is called.
  tweenSwapTable = {};
  tweenSwapTable.x = 0;
  tweenSwapTable.y = 0;
  tweenSwapTable.time = BlockManager::swapTime;
  tweenSwapTable.isLocal = true;
  tweenSwapTable.easeType = engine::tween::EaseType::EaseInOutCubic;
  tweenSwapTable.onComplete = "SwapFinish";
  tweenSwapTable.onCompleteTarget = gameObject();
  // Copied once the template is filled, then stripped of its callback. Both tweens can run in one
  // swap, and a second SwapFinish would lower swapTotal twice.
  tweenSwapLineTable = tweenSwapTable;
  tweenSwapLineTable.onComplete.clear();
  tweenSwapLineTable.onCompleteTarget = {};
  // Remembered because the black-hole swallow shrinks moveObject to zero and needs the size to go
  // back to.
  if (moveObject) defaultScaleMoveObject = moveObject->transform().localScale();
  // Pictures of the obstacles this cell does not carry stay hidden.
  if (plateSprite && plateLife_ <= 0 && !loopPlateFlag && !lockDoorFlag) Show(plateSprite, false);
  Show(lock2Sprite, lock2FlagValue_);
  if (rebornLockSprite) Show(rebornLockSprite, rebornLockFlag);
}

// Turns the pointers copied from the source cell into those of the clone's own parts; without this
// a clone would drive the source's pictures. A new pointer to a child part needs its line here.
void Block::OnCloned(const engine::CloneMap& map) {
  sprite = map.Map(sprite);
  background = map.Map(background);
  hideSprite = map.Map(hideSprite);
  life = map.Map(life);
  lifeValue = map.Map(lifeValue);
  particle = map.Map(particle);
  bonusParticle = map.Map(bonusParticle);
  bigParticle = map.Map(bigParticle);
  plateSprite = map.Map(plateSprite);
  plateExplosion = map.Map(plateExplosion);
  lock2Sprite = map.Map(lock2Sprite);
  lineSprite = map.Map(lineSprite);
  lineXSprite = map.Map(lineXSprite);
  lineYSprite = map.Map(lineYSprite);
  blackHoleObject = map.Map(blackHoleObject);
  moveObject = map.Map(moveObject);
  rebornLockSprite = map.Map(rebornLockSprite);
}

// Tweens find their follow-up by these strings, so renaming one means changing the onComplete text
// that uses it as well.
const engine::MethodTable* Block::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("SwapFinish", &Block::SwapFinish),
       // the black-hole swallow, chained by its tweens
       engine::Method("BlackHoleTweenFirst", &Block::BlackHoleTweenFirst),
       engine::Method("MoveObjectTweenScaleEnd", &Block::MoveObjectTweenScaleEnd),
       engine::Method("MoveObjectTweenRotateEnd", &Block::MoveObjectTweenRotateEnd),
       engine::Method("BlackHoleTweenRotateEnd", &Block::BlackHoleTweenRotateEnd),
       engine::Method("EndBlackHoleTween", &Block::EndBlackHoleTween)});
  return &table;
}

void Block::Update() {
  if (!blockManager || blockManager->blockAttributeList.empty()) return;
  const float dt = engine::Time::deltaTime;
  // Hangs run on deltaTime, motion and the refused swap on smoothDeltaTime. FramesUntilDue must
  // use the same clocks, or its count drifts from what Update does.
  const float smooth = engine::Time::smoothDeltaTime;
  switch (statusValue_) {
    case Status::Wait:
      UpdateWait(dt);
      break;
    case Status::Swap:
      UpdateSwap(smooth);
      break;
    case Status::Fall:
      UpdateFall(dt, smooth);
      break;
  }
  UpdateParticle();
  UpdateLoopPlate(dt);
}

void Block::FixedUpdate() {
  if (!lock2FlagValue_ || !lock2Sprite) return;
  const float target = float(lock2AngleTypeValue_) * 90;
  float z = lock2Sprite->transform().localEulerAngles().z;
  // Turns the shorter way when the angle wraps. From 270 to target 0, z becomes -90 and the next
  // step gives -72, instead of running back through 180.
  if (std::fabs(target - z) > 180) z -= 360;
  // A fifth of the remaining angle per fixed step: from 0 towards 90 it goes to 18, then 32.4,
  // slowing as it nears the target.
  lock2Sprite->transform().set_localEulerAngles({0, 0, z + (target - z) * 0.2f});
}

// The idle animation only shows: it draws from the cosmetic stream, and
// fast-forward skips it.
void Block::UpdateWait(float dt) {
  if (engine::Time::fastForward) return;
  waitAnimationTimer -= dt;
  if (waitAnimationTimer < 0) {
    // Pauses and one-second animations take turns: after an animation comes a pause of 1 to 160
    // seconds, after a pause a new draw. Type 0 can be drawn too and shows nothing.
    if (waitAnimationType != 0) {
      waitAnimationTimer = engine::CosmeticRandom::Range(1.0f, 160.0f);
      waitAnimationType = 0;
    } else {
      waitAnimationTimer = 1;
      waitAnimationType = engine::CosmeticRandom::Range(0, 4);
    }
  }
  if (!sprite) return;
  const float t = waitAnimationTimer;
  const engine::Vector3 S = attribute().spriteScale;
  auto& tr = sprite->transform();
  switch (waitAnimationType) {
    case 1:
      // The timer runs from 1 down to 0, one full sine wave, so the rocking starts and ends
      // upright.
      tr.set_localEulerAngles({0, 0, waitRotateZ * std::sin(2 * kPi * t)});
      break;
    case 2:
      tr.set_localScale({S.x + waitScale1 * std::sin(4 * kPi * (t + 1)),
                         S.y + waitScale1 * std::cos(4 * kPi * t), S.z});
      break;
    case 3:
      // Half a sine wave changes width and height by opposite amounts; the fast sine adds a
      // tremble to the width.
      tr.set_localScale({S.x - waitScale2 * std::sin(kPi * t) + waitScale3 * std::sin(300 * t),
                         S.y + waitScale2 * std::sin(kPi * t), S.z});
      break;
    default:
      break;
  }
}

void Block::UpdateSwap(float smooth) {
  // A swallow borrows the Swap status but is ended by its own tweens; the refused-swap timer below
  // must not finish it early.
  if (blackHoleAnimeFlag) return;
  swapTimer += smooth;
  if (swapSuccess) {
    // The tween moves only the sprite. Passing its position through set_blockPos takes hideSprite
    // along.
    if (sprite) set_blockPos(sprite->transform().localPosition());
  } else if (swapBlock) {
    // Half a sine wave carries the picture to the partner and back: 0 at the start, 1 at half of
    // kRefusedSwapTime, 0 at the end. The min stops a late frame from swinging it past the start
    // to the other side.
    const float s = std::sin(kPi * std::min(swapTimer, kRefusedSwapTime) / kRefusedSwapTime);
    const engine::Vector3 mine = transform().localPosition();
    const engine::Vector3 theirs = swapBlock->transform().localPosition();
    set_blockPosX(s * (theirs.x - mine.x));
    set_blockPosY(s * (theirs.y - mine.y));
  }
  // A refused swap has no tween and so no callback; the timer is what ends it.
  if (!swapSuccess && swapTimer >= kRefusedSwapTime) SwapFinish();
}

// One frame of a fall: the hang, then gravity; true once it lands.
bool Block::FallStep(float& wait, float& speed, float& height, float dt, float smooth) {
  // Touches nothing but its arguments, so UpdateFall can pass the cell's fields and FramesUntilDue
  // copies of them.
  wait -= dt;
  if (wait > 0) return false;
  // Speed changes before height, so the new speed already counts in this frame. With a gravity of
  // -1000, say, and a step of 0.02 s, a cell at rest at height 100 gets speed -20 and height 99.6.
  speed += smooth * BlockManager::gravity;
  height = height + speed * smooth;
  return height <= 0;
}

void Block::UpdateFall(float dt, float smooth) {
  // An empty cell has nothing to drop: it gives back its count in fallTotal at once and asks for
  // no judging.
  if (type == int(Type::Empty)) {
    set_status(Status::Wait);
    blockManager->fallTotal -= 1;
    return;
  }
  float height = blockPosValue_.y;
  const bool landed = FallStep(fallWaitTimer, posMoveY, height, dt, smooth);
  if (fallWaitTimer > 0) return;
  set_blockPosY(height);
  set_blockPosX(0);
  // The idle animation may have left the picture turned or stretched, so scale and angle are put
  // back during the fall.
  if (sprite) {
    sprite->transform().set_localScale(attribute().spriteScale);
    sprite->transform().set_localEulerAngles({0, 0, 0});
    sprite->transform().set_localPosition(blockPosValue_);
  }
  if (landed) {
    posMoveY = 0;
    // The last step usually overshoots, to -3 for example; the picture is set exactly on its
    // place.
    set_blockPosY(0);
    blockManager->fallTotal -= 1;
    blockManager->judgeFlag = true;
    // Wait has to be set before the calls below, since ClearBlockTweenStart does nothing in
    // another state.
    set_status(Status::Wait);
    BoardSound::PlaySound(BoardSound::FallFinish, true);
    if (attribute().clearBlockFlag) ClearBlockTweenStart();
    CheckKeyBottom();
  }
}

// Foretells, without changing the cell, in how many frames Update will next do something that
// matters to the game. It repeats the logic of UpdateSwap and UpdateFall, so a change there must
// be made here too.
int Block::FramesUntilDue() const {
  const float dt = engine::Time::deltaTime;
  const float smooth = engine::Time::smoothDeltaTime;
  // Bounds the search for cases where the end does not come, such as a smoothDeltaTime of 0.
  constexpr int kMost = 600;
  switch (statusValue_) {
    case Status::Wait:
      return engine::DueSource::kNever;  // the idle animation only shows
    case Status::Swap: {
      // These swaps are ended by tween callbacks, not by this cell's timer, so Update has nothing
      // due.
      if (blackHoleAnimeFlag || (swapSuccess && sprite)) return engine::DueSource::kNever;
      if (swapSuccess) return 1;
      float timer = swapTimer;
      return engine::FramesUntil(kMost, [&] {
        timer += smooth;
        return timer >= kRefusedSwapTime;
      });
    }
    case Status::Fall: {
      // With no time passing the hang would not run down in the simulation, so the search is
      // skipped.
      if (type == int(Type::Empty) || dt <= 0) return 1;
      float wait = fallWaitTimer, speed = posMoveY, height = blockPosValue_.y;
      return engine::FramesUntil(kMost, [&] { return FallStep(wait, speed, height, dt, smooth); });
    }
  }
  return 1;
}

void Block::UpdateLoopPlate(float dt) {
  if (!loopPlateFlag || !plateSprite || blockManager->spriteNamesLoopPlate.empty()) return;
  const auto& frames = blockManager->spriteNamesLoopPlate;
  // The animation rests on frame 0 while the plate has life and on the middle frame when it has
  // none. With 8 names a plate that loses its life plays frames 1 to 4 and stops; regaining it
  // plays 5, 6, 7 and 0.
  const int rest = plateLife_ > 0 ? 0 : int(frames.size()) / 2;
  if (loopAnimeIndex == rest) return;
  loopAnimeTimer += dt;
  if (loopAnimeTimer >= LoopAnimeTime) {
    loopAnimeTimer = 0;
    loopAnimeIndex = (loopAnimeIndex + 1) % int(frames.size());
    plateSprite->set_spriteName(frames[size_t(loopAnimeIndex)]);
  }
}

// ---- motion

void Block::SwapStart(Block* partner, bool success) {
  SwapStart(partner, success, engine::tween::EaseType::EaseInOutCubic, false, false, {}, false, {});
}

void Block::SwapStart(Block* partner, bool success, engine::tween::EaseType easeType, bool lineFlag,
                      bool lastFlag, engine::Vector3 lastPos, bool nadare,
                      const std::vector<engine::Vector3>& path) {
  swapSuccess = success;
  swapBlock = partner;
  const engine::Vector3 own = transform().localPosition();
  // Where the picture starts, seen from this cell's place. With the cell at x 100 and the partner
  // at 160 it starts at 60 and slides to 0. lastPos takes the partner's part when lastFlag is set;
  // with neither, the picture starts at rest.
  const engine::Vector3 from =
      (lastFlag ? lastPos : (partner ? partner->transform().localPosition() : own)) - own;
  if (sprite) sprite->transform().set_localPosition(from);
  blockManager->swapTotal += 1;
  if (success) {
    // A cell already swapping has its count from the earlier start, and one SwapFinish will lower
    // it, so the new one is taken back.
    if (statusValue_ == Status::Swap) blockManager->swapTotal -= 1;
    if (nadare && path.size() > 1) {
      // Follows a path in world space. The single target is cleared so that it does not compete
      // with the path, and the time grows with the points: three take three times swapTime. The
      // copied SwapFinish callback stays.
      engine::tween::TweenArgs args = tweenSwapTable;
      args.x.reset();
      args.y.reset();
      args.isLocal = false;
      args.path = path;
      args.time = BlockManager::swapTime * float(path.size());
      args.easeType = easeType;
      engine::tween::MoveTo(sprite ? sprite->gameObject() : nullptr, args);
    } else {
      tweenSwapTable.easeType = easeType;
      engine::tween::MoveTo(sprite ? sprite->gameObject() : nullptr, tweenSwapTable);
      if (lineFlag && lineSprite) {
        lineSprite->transform().set_localPosition(from);
        tweenSwapLineTable.easeType = easeType;
        engine::tween::MoveTo(lineSprite->gameObject(), tweenSwapLineTable);
      }
    }
  } else {
    // A refused swap starts from rest; UpdateSwap moves it from here on.
    set_blockPosX(0);
    set_blockPosY(0);
  }
  // Set last, because the count above depends on the old status.
  statusValue_ = Status::Swap;
}

void Block::ResetPicture() {
  // Scale comes from the current kind, depths from blockBase, so nothing changed during the move
  // stays behind.
  const engine::Vector3 S = attribute().spriteScale;
  const Block* base = blockManager->blockBase;
  if (sprite) {
    sprite->transform().set_localScale(S);
    sprite->transform().set_localEulerAngles({0, 0, 0});
    sprite->transform().set_localPosition({0, 0, 0});
    if (base && base->sprite) sprite->depth = base->sprite->depth;
  }
  if (hideSprite && base && base->hideSprite) hideSprite->depth = base->hideSprite->depth;
  if (lineSprite) {
    lineSprite->transform().set_localScale(S);
    lineSprite->transform().set_localEulerAngles({0, 0, 0});
    lineSprite->transform().set_localPosition({0, 0, 0});
    if (base && base->lineSprite) lineSprite->depth = base->lineSprite->depth;
  }
}

void Block::SwapFinish() {
  // Common end of successful swaps, refused swaps and swallows. Wait comes first: it stops the
  // sprite's tweens before the offset is zeroed, and the release methods refuse an unforced call
  // in another state.
  set_status(Status::Wait);
  swapTimer = 0;
  set_blockPos({0, 0, 0});
  blockManager->judgeFlag = true;
  blockManager->swapTotal -= 1;
  ResetPicture();
  SwapCombination();
  LockDoorExchange();
  // The kind is read afresh here, since the calls above may have changed it.
  if (attribute().emptyFlag) blockManager->BlockReleaseAndCreate(indexX, indexY);
}

// ---- release and kind changes

void Block::ReleaseTweenStart(bool specialReleaseFlag, bool forcing) {
  // Keeps a release from being counted twice, even when forced. `forcing` passes over the kind's
  // rules and the status, but neither this flag nor a clover.
  if (releaseFlag) return;
  const Attribute& a = attribute();
  if (!forcing && (!a.releasePossible || releasePossibleStop || statusValue_ != Status::Wait))
    return;
  if (clover) return;
  // Kept because set_status overwrites it: a cell forced while already falling has its count in
  // fallTotal and must not add another.
  const Status before = statusValue_;
  SetLife(lifePoint - 1);
  // Lives left mean damage, not release: from 3 lives to 2 the cell goes through a fall at height
  // 0, hanging for a moment and then landing, which sets judgeFlag and returns it to Wait.
  if (lifePoint > 0) {
    blockManager->DamageEffect(this);
    set_status(Status::Fall);
    if (before == Status::Wait) blockManager->fallTotal += 1;
    return;
  }
  // Set before the effects and hooks, so a release of this cell that comes back from them ends at
  // the first check.
  releaseFlag = true;
  blockManager->releaseFlag = true;
  blockManager->releaseTotal += 1;
  blockManager->AddReleaseScore(this);
  blockManager->ReleaseEffect(this);
  // A hook may change the board; the record's list is not changed by sends.
  for (const CallMethod& m : a.releaseTweenStartMethodList) m.Send();
  blockManager->releaseFinish += 1;
  // A kind that turns into another on release leaves the plate alone.
  if (a.releaseChangeType.empty()) AddPlateLife(-1);
  if (rebornCount_ == 3) {
    set_RebornCount(0);
    BoardSound::PlaySound(BoardSound::RebornLockBreak, true);
  }
  if (!a.specialBlockToHinderList.empty()) {
    for (auto& row : blockManager->blocks)
      for (Block* b : row) {
        if (!b) continue;
        for (int k : a.specialBlockToHinderList)
          if (b->type == k) {
            b->set_particleFlag(false);
            // A listed cell that cannot change now keeps the new kind in changeTypeTemp.
            b->TypeChangeTweenStart(int(Type::Hinder), false);
            break;
          }
      }
  }
  // Comes after this cell's own bookkeeping, so a chain that leads back here finds it already
  // released.
  if (specialReleaseFlag) SpecialRelease();
}

void Block::TypeChangeTweenStart(int newType, bool specialReleaseFlag) {
  // Books the change as a release, with score and counters, but takes no life point and runs no
  // release hooks. The type itself stays as it is here; the new one is left in changeType.
  const Attribute& a = attribute();
  if (releaseFlag || !a.releasePossible || releasePossibleStop || a.enemyFlag ||
      statusValue_ != Status::Wait) {
    // A cell that is busy or barred from release does not lose the request: it is stored as
    // pending.
    set_changeTypeTemp(newType);
    return;
  }
  if (IsOneOf(newType, {Type::Bomb, Type::AutoReleaseBomb, Type::LineXRelease, Type::LineYRelease,
                        Type::AutoReleaseLineXRelease, Type::AutoReleaseLineYRelease}))
    BoardSound::PlaySound(BoardSound::SpecialBlockCreate, true);
  else if (IsOneOf(newType, {Type::SameColorRelease, Type::AutoReleaseSameColorRelease}))
    BoardSound::PlaySound(BoardSound::RainbowBlockCreate, true);
  else if (IsOneOf(newType, {Type::CrossRelease, Type::AutoReleaseCrossRelease}))
    BoardSound::PlaySound(BoardSound::SpecialMixLine, true);
  changeType = newType;
  set_changeTypeTemp(0);
  releaseFlag = true;
  blockManager->releaseFlag = true;
  blockManager->releaseTotal += 1;
  blockManager->AddReleaseScore(this);
  engine::tween::Stop(gameObject());
  blockManager->TypeChangeEffect(this);
  blockManager->releaseFinish += 1;
  if (a.releaseChangeType.empty()) AddPlateLife(-1);
  if (rebornCount_ == 3) {
    set_RebornCount(0);
    BoardSound::PlaySound(BoardSound::RebornLockBreak, true);
  }
  if (specialReleaseFlag) SpecialRelease();
}

void Block::SetType(int newType, bool spriteChangeFlag, bool initLifeFlag) {
  // Must come first, because attribute() follows type.
  type = newType;
  const Attribute& a = attribute();
  // A colour the new kind has no picture for falls back to 0: with 3 pictures, colour 5 becomes 0.
  // A kind with a fixed colour then overrides either.
  if (blockColor >= int(a.spriteNames.size())) blockColor = 0;
  if (a.onlyColor != -1) blockColor = a.onlyColor;
  // Has to be set before the pictures, which show the count left on the bomb.
  if (initLifeFlag) timeBombCount = a.timeBombCount;
  if (spriteChangeFlag) {
    ChangeBlockColor(blockColor);
    if (bonusParticle) {
      if (a.bonusParticleMaterialList.empty()) {
        bonusParticle->Stop();
      } else {
        if (blockColor < int(a.bonusParticleMaterialList.size()))
          bonusParticle->particleMaterial = a.bonusParticleMaterialList[size_t(blockColor)];
        bonusParticle->Play();
      }
    }
    if (hideSprite) {
      if (!a.onSpriteName.empty()) {
        Show(hideSprite, true);
        if (hideSprite->spriteName() != a.onSpriteName) hideSprite->set_spriteName(a.onSpriteName);
        if (a.timeBombCount > 0) {
          if (timeBombCount <= 0)
            Show(hideSprite, false);
          else
            hideSprite->set_spriteName(blockManager->GetTimeBombSprite(timeBombCount));
        }
        hideSprite->transform().set_localScale(a.onSpriteScale);
      } else {
        Show(hideSprite, false);
      }
    }
    Show(background, a.backgroundUse);
  }
  if (initLifeFlag) lifePoint = a.lifePoint;
  // Called even when the lives are kept, since the life bar or boss gauge depends on the new kind.
  SetLife(lifePoint);
  SetLineSprite();
}

// Changes the kind alone; picture, colour and lives stay as they were.
void Block::SetSameCorlorType() {
  type = int(Type::SameColorRelease);
}

void Block::ChangeBlockColor(int color) {
  blockColor = color;
  const Attribute& a = attribute();
  if (!sprite) return;
  if (!a.spriteNames.empty()) {
    // A colour out of range shows the first picture, while blockColor keeps the value given.
    const std::string& picture =
        a.spriteNames[color >= 0 && color < int(a.spriteNames.size()) ? size_t(color) : 0];
    // Builds the coloured variant's name. If the seed part is "s1" and its replacement "c1",
    // picture "pic_s1" with colorFlower 2 becomes "pic_c1_2".
    if (colorFlower != 0) {
      std::string name = picture;
      const std::string& from = blockManager->spriteNamesSeedNo;
      if (auto at = name.find(from); at != std::string::npos)
        name.replace(at, from.size(), blockManager->spriteNamesColorSeedNo);
      name.append("_").append(std::to_string(colorFlower));
      sprite->set_spriteName(std::move(name));
    } else {
      sprite->set_spriteName(picture);
    }
    sprite->color = engine::Color::white();
  } else {
    // A kind without pictures is made transparent, not switched off, so the sprite stays active.
    sprite->color = {1, 1, 1, 0};
  }
  sprite->transform().set_localScale(a.spriteScale);
}

// Starts from Normal, then gives kind k a chance of 1 in p. Later hits replace earlier ones: with
// p 4 and then p 2, the second kind comes up in 1/2 of cases, the first in 1/8 and Normal in 3/8.
void Block::TypeRandom() {
  SetType(int(Type::Normal), true, true);
  for (int k = 0; k < int(blockManager->blockAttributeList.size()); ++k) {
    const int p = blockManager->blockAttributeList[size_t(k)].autoCreateProbability;
    if (p > 0 && engine::Random::Range(0, p) == 0) SetType(k, true, true);
  }
}

void Block::ClearBlockTweenStart() {
  if (statusValue_ != Status::Wait) return;
  // The cell leaves only from the bottom: anything below that is not passable keeps it on the
  // board.
  for (int y = indexY + 1; y < blockManager->blockTotalY; ++y) {
    const Block* below = GetBlock(indexX, y);
    if (below && !below->attribute().throughFlag) return;
  }
  blockManager->RainbowBlockEffect(this);
  // Held up until the replacement is done, so the board does not count as settled in between.
  blockManager->fallTotal += 1;
  // Colours 0 to 2 have counters of their own; others lower just the common one. This is read
  // before the cell is replaced below.
  switch (blockColor) {
    case 0:
      --blockManager->clearBlockATotal, --blockManager->clearBlockAExist;
      break;
    case 1:
      --blockManager->clearBlockBTotal, --blockManager->clearBlockBExist;
      break;
    case 2:
      --blockManager->clearBlockCTotal, --blockManager->clearBlockCExist;
      break;
    default:
      break;
  }
  blockManager->clearBlockExist -= 1;
  blockManager->BlockReleaseAndCreate(indexX, indexY);
  blockManager->fallTotal -= 1;
  BoardSound::PlaySound(BoardSound::ClearBlock, false);
}

void Block::UpdateParticle() {
  // The material changes only between bursts, so a running one keeps its look.
  if (!particle || !particle->isStopped()) return;
  const Attribute& a = attribute();
  if (a.explosionMaterial) {
    particle->particleMaterial = a.explosionMaterial;
    return;
  }
  // Colours past the board's materials (tutorial colour 9) take none.
  const auto& mats = blockManager->particleMaterials;
  if (blockColor >= 0 && blockColor < int(mats.size()))
    particle->particleMaterial = mats[size_t(blockColor)];
}

Block* Block::GetBlock(int x, int y) const {
  const BlockManager* b = blockManager;
  // Each row is checked by its own length, and places off the board give null, so callers can
  // probe neighbours freely.
  if (!b || y < 0 || y >= int(b->blocks.size()) || x < 0 || x >= int(b->blocks[size_t(y)].size()))
    return nullptr;
  return b->blocks[size_t(y)][size_t(x)];
}

bool Block::CheckStone(const Block* block) {
  return block && block->type == int(Type::Stone) && !block->releasePossibleStop;
}

void Block::SetLineSprite() {
  if (!lineFlagValue_ || !lineSprite) return;
  lineDispFlag = !blockManager->CheckNotLineMoveType(this);
  if (lineSprite->gameObject()->activeSelf() == lineDispFlag) return;
  Show(lineSprite, lineDispFlag);
  // The X and Y parts are switched together with the main line picture, and only when that one
  // changes.
  if (lineXFlag) Show(lineXSprite, lineDispFlag);
  if (lineYFlag) Show(lineYSprite, lineDispFlag);
}

// ---- lives, plates, locks

void Block::SetLife(int point) {
  const Attribute& a = attribute();
  Show(life, a.lifePoint > 1 && !a.bossFlag);
  lifePoint = point;
  if (!a.bossFlag) {
    // Only a shown bar has a fill to follow; SetType sets it again on a show.
    if (lifeValue && a.lifePoint > 1)
      lifeValue->transform().set_localScale({float(lifePoint) / float(a.lifePoint), 1, 1});
    return;
  }
  // The gauge belongs to the kind's record, not to the cell, and is made the first time a life is
  // set.
  auto& record = blockManager->blockAttributeList[size_t(type)];
  if (!record.bossGauge && sprite)
    record.bossGauge = blockManager->CreateBossGauge(sprite->spriteName());
  if (!record.bossGauge) {
    std::string where = std::to_string(indexX);
    where.append(",").append(std::to_string(indexY)).append(",").append(std::to_string(type));
    Debug::Log(where);
    return;
  }
  // The kind's gauge shows the lives left; it leaves its slot at 0.
  BossGauge* gauge = record.bossGauge;
  // With 2 of 8 lives left the gauge is a quarter full; the max keeps it from going below empty.
  if (gauge->gauge && a.lifePoint > 0)
    gauge->gauge->fillAmount = float(std::max(lifePoint, 0)) / float(a.lifePoint);
  if (lifePoint <= 0) blockManager->RemoveBossGauge(gauge);
}

// Sets the lives outright and leaves plateTotal and loopPlateTotal alone, unlike AddPlateLife. A
// loop plate stays visible at 0, because it has a picture for that state.
void Block::SetPlateLife(int point) {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  const int before = plateLife_;
  plateLife_ = point;
  if (before > 0 && plateLife_ <= 0 && !loopPlateFlag) Show(plateSprite, false);
  if (plateLife_ > 0) Show(plateSprite, true);
  plateLife_ = std::max(plateLife_, 0);
  UpdatePlateSprite();
}

void Block::AddPlateLife(int point) {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  if (plateLife_ > 0) {
    plateLife_ += point;
    if (plateLife_ <= 0) {
      if (loopPlateFlag) {
        blockManager->loopPlateTotal -= 1;
      } else {
        blockManager->plateTotal -= 1;
        Show(plateSprite, false);
      }
      if (plateExplosion) {
        plateExplosion->particleMaterial = blockManager->plateExplosionMaterial;
        plateExplosion->Play();
      }
    }
  } else if (loopPlateFlag) {
    // A loop plate without life gains it from the same hit that would wear it: point -1 turns 0
    // into 1, and the next hit turns it back. loopPlateTotal follows both ways.
    plateLife_ -= point;
    Show(plateSprite, true);
    blockManager->loopPlateTotal += 1;
  }
  plateLife_ = std::max(plateLife_, 0);
  UpdatePlateSprite();
}

void Block::UpdatePlateSprite() {
  if (!blockManager->plateChangeFlag || !plateSprite) return;
  if (plateLife_ > 0) {
    if (loopPlateFlag) {
      // The first picture is set once; from then on UpdateLoopPlate runs the frames, and setting
      // it again would make them jump.
      if (!loopInit && !blockManager->spriteNamesLoopPlate.empty()) {
        loopInit = true;
        plateSprite->set_spriteName(blockManager->spriteNamesLoopPlate[0]);
      }
    } else {
      const auto& names = blockManager->plateSpriteNames;
      // Lives beyond the names share the last picture: 5 lives with 3 names give index 2. With no
      // names the index wraps to a huge value and is not used.
      const size_t k = size_t(std::min(plateLife_, int(names.size())) - 1);
      if (!names.empty()) plateSprite->set_spriteName(names[k]);
      plateSprite->color = engine::Color::white();
    }
  } else if (!loopPlateFlag) {
    plateSprite->color = {1, 1, 1, 0};
  }
}

bool Block::Lock2SwapSuccessCheck(const Block* other) const {
  if (!lock2FlagValue_ || !other) return true;
  // Odd quarter turns allow a swap along the row, even ones along the column.
  if (lock2AngleTypeValue_ % 2 == 1) return indexY == other->indexY;
  return indexX == other->indexX;
}

bool Block::Lock2SwapSuccessCheck(const Block* a, const Block* b) {
  // Both cells are asked, since either one's lock can refuse the swap.
  return a && b && a->Lock2SwapSuccessCheck(b) && b->Lock2SwapSuccessCheck(a);
}

void Block::CheckKeyBottom() {
  if (type != int(Type::LockDoorKey)) return;
  // The key counts as arrived when nothing but passable cells or gaps lie below it. The release is
  // forced, so the kind's own release rules do not hold it back.
  for (int y = indexY + 1; y < blockManager->blockTotalY; ++y) {
    const Block* below = GetBlock(indexX, y);
    if (below && !below->attribute().throughFlag) return;
  }
  blockManager->keyCreateNum += 1;
  ReleaseTweenStart(false, true);
}
