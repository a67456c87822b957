// The stage controller under fast-forward: in play only the play time moves
// in a quiet frame; at the stage's end each step says when it next acts (the
// logo's time, the pet's walk to the blocks it eats, the record's count-up),
// and the frames between run quiet with the same per-frame work a whole
// frame would do for them. Every answer errs early.

#include <algorithm>

#include "engine/core/time.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "play/stage_view.h"
#include "play/time_gauge.h"

namespace {
constexpr int kMost = 600;

using Action = CatManager::MoveAction;

// The moves whose only end is the motion timer reaching the motion's time.
bool EndsOnTimer(Action a) {
  switch (a) {
    case Action::Timer:
    case Action::HeartTimer:
    case Action::EatBeat:
    case Action::Walk:
    case Action::RandomWalk:
    case Action::RandomRun:
    case Action::Glances:
      return true;
    default:
      return false;
  }
}
}  // namespace

int StageModeManager::FramesUntilDue() const {
  if (!create || !isActiveAndEnabled()) return kNever;
  // Time is up: the clear and failure tests run each frame until one ends
  // the stage.
  const bool timeUp = timeGauge && timeGauge->maxTime > 0 && timeGauge->restTime <= 0;
  if (timeUp && !resultFlag) return 1;
  const bool ending = resultFlag || clearAnimeFlag || clearFlowerAnimeActive ||
                      clearFlowerAnimeFlag || clearLogoFlag || clearLogoAnimeFlag || catEat ||
                      recordAnimeFlag || continueAnimationFlag || gameOverAnimationFlag ||
                      gameOverStartFalg;
  return ending ? FramesUntilEndActs() : kNever;
}

int StageModeManager::FramesUntilEndActs() const {
  // A booster or skill to put away, a flower that flies next.
  if (useHammerFlag() || useColorHammerFlag() || skillTargetSelect ||
      (skillCheckWindow && skillCheckWindow->IsOpen()))
    return 1;
  if (resultFlag && clearFlowerAnimeFlag) return 1;
  int frames = recordAnimeFlag ? FramesUntilRecordActs() : kNever;
  if (resultFlag && clearLogoAnimeFlag) return std::min(frames, FramesUntilLogoActs());
  if (resultFlag && clearAnimeFlag) return std::min(frames, FramesUntilSpecialsAct());
  // Else it waits on parts due of their own: the tweens that call back (the
  // flowers, the move bonus, the banners), a window's opening.
  return frames;
}

int StageModeManager::FramesUntilLogoActs() const {
  const float dt = engine::Time::deltaTime;
  auto logoTime = [&] {
    if (clearLogoAnimeTimer <= 0) return kNever;  // its tween starts the time
    float t = clearLogoAnimeTimer;
    return engine::FramesUntil(kMost, [&] { return (t -= dt) <= 0; });
  };
  if (!catObject) return logoTime();
  if (catObject->activeSelf()) return logoTime();
  // The pet comes back once the board is still.
  return blockManager && blockManager->CheckFree(true) ? 1 : kNever;
}

int StageModeManager::FramesUntilSpecialsAct() const {
  const BlockManager* board = blockManager.get();
  if (!board) return kNever;
  if (!board->CheckFree(true)) return kNever;  // every branch waits for a still board
  const bool eating = restTouchValue > 0 && explosionNum > 0 && catEat;
  if (eating && !CheckCatEatEnd() && !board->GetNotExplosionSpecialBlock().empty())
    return FramesUntilCatEats();
  return 1;
}

int StageModeManager::FramesUntilCatEats() const {
  const CatManager* cat = catIcon.get();
  if (!cat) return 1;
  if (!cat->isActiveAndEnabled()) return kNever;  // a pet put away stands still
  // A pet held, visiting, or with something of its own to show may change
  // its motion any frame.
  if (cat->catchFlag || cat->visitorFlag || cat->hurdleFlag || cat->fukidasiSprite) return 1;
  const size_t motion = size_t(cat->motionType);
  if (motion >= cat->catMotion.size() || !EndsOnTimer(cat->catMotion[motion].moveAction)) return 1;
  const float dt = engine::Time::deltaTime;
  float t = cat->motionTimer;
  return engine::FramesUntil(kMost, [&] { return (t += dt) >= cat->motionTime; });
}

int StageModeManager::FramesUntilRecordActs() const {
  if (!stage_view::Shown(recordLabel)) return kNever;
  const float target = score ? float(score->currentValue) : 0.0f;
  float shown = dispRecord, timer = newRecordDispTimer;
  const float dt = engine::Time::deltaTime;
  const bool bonus = furnitureFlag || (mstSkillScore && !gameOver);
  return engine::FramesUntil(kMost, [&] {
    if (shown < target) {
      shown = std::min(shown + recordChangeSpeed, target);
    } else if (shown > target) {
      shown = std::max(shown - recordChangeSpeed, target);
    } else {
      if (bonus) return true;
      timer += dt;
      if (timer >= NewRecordDispDelay) return true;
    }
    return false;
  });
}

void StageModeManager::QuietFrame() {
  if (!create || !isActiveAndEnabled()) return;
  playTime += engine::Time::deltaTime;
  // The end's per-frame steps while they only count.
  if (resultFlag && clearLogoAnimeFlag) UpdateClear();
  UpdateRecord();
}
