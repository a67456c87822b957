// The clear and failure tests of the stage controller and what plays
// between a clear and its result: flowers, the pet logo, the pet's bonus
// explosions and the move bonus.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "play/count_text.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "play/time_gauge.h"
#include "shell/main_manager.h"

namespace {

using Motion = CatManager::MotionType;
using engine::tween::EaseType;

// With no main manager the pet counts as switched on, so a clear outside an event then takes the
// pet logo path.
bool CatFlag() {
  MainManager* main = MainManager::instance();
  return main ? main->catFlag() : true;
}

// CheckGameOverCommon uses this to put off a failure: one block with autoRelease anywhere on the
// board is enough, and empty cells are skipped.
bool HasAutoRelease(const BlockManager& board) {
  for (const auto& row : board.blocks)
    for (const Block* cell : row)
      if (cell && cell->attribute().autoRelease) return true;
  return false;
}

// isLocal is set here, so callers must give positions in the local space of the moved object's
// parent.
engine::tween::TweenArgs Args(float time, EaseType ease, float delay = 0) {
  engine::tween::TweenArgs a;
  a.time = time;
  a.easeType = ease;
  a.delay = delay;
  a.isLocal = true;
  return a;
}

}  // namespace

// Returns true only in the call that starts the clear. Open missions, or flowers or loop plates on
// a board that is not yet free, make it return false with nothing changed, so it can be asked
// again later.
bool StageModeManager::CheckClear() {
  BlockManager* board = blockManager.get();
  if (!board || !missionList.empty()) return false;
  if (board->flowerNeed > 0 && !board->CheckFree(false)) return false;
  if (board->loopPlateExist && !board->CheckFree(false)) return false;
  if (!CheckClearTouchAndScore()) return false;
  // resultFlag is shared with CheckGameOverCommon: whichever ending sets it first shuts out the
  // other, and a clear cannot start twice.
  if ((resultWindow && resultWindow->gameObject()->activeSelf()) || resultFlag) return false;

  if (resultWindow && resultWindow->resultLogo) resultWindow->resultLogo->set_spriteName("efect_6");
  board->stopFlag = true;
  if (timeGauge) timeGauge->stop = true;
  // Kept now because the explosion rounds and the move bonus count restTouchValue down to 0.
  restTouchClear = restTouchValue;
  // Both branches meet in CatOrNormalAnime: the flower path gets there once flowerList is empty.
  if (board->flowerNeed > 0)
    FlowerAnimation();
  else
    CatOrNormalAnime();
  resultFlag = true;
  board->ResultAction(true);
  return true;
}

// On a stage with a time limit the clear waits until the time has run out: with maxTime 60 and
// restTime 12 this is false, at 0 it is true. Without a limit it does not hold the clear back.
bool StageModeManager::CheckClearTouchAndScore() {
  if (timeGauge && timeGauge->maxTime > 0) return timeGauge->restTime <= 0;
  return true;
}

// A total of 0 means no limit, so the totals are tested along with what is left. Without a move
// limit the counter may stand at -3 and still not count as out of moves.
bool StageModeManager::CheckGameOverTouchAndTime() {
  const bool timeUp = timeGauge && timeGauge->maxTime > 0 && timeGauge->restTime <= 0;
  const bool movesUp = restTouchTotal > 0 && restTouchValue <= 0;
  return timeUp || movesUp;
}

void StageModeManager::CheckGameOverCommon() {
  BlockManager* board = blockManager.get();
  if (!board || HasAutoRelease(*board)) return;  // the board will still change
  if (!CheckGameOverTouchAndTime()) return;
  if ((resultWindow && resultWindow->gameObject()->activeSelf()) || resultFlag) return;
  board->stopFlag = true;
  board->UpdateHint();
  resultFlag = true;
  board->ResultAction(true);
  board->swapEndFlag = true;
  if (timeGauge) timeGauge->stop = true;
  if (board->stalemateFlag)
    Stalemate();
  else
    ContinueAnimation();
}

// ---- flowers

void StageModeManager::FlowerAnimation() {
  // This only arms the animation; UpdateClearFlower starts the first flower once resultFlag is set
  // as well.
  clearFlowerAnimeFlag = true;
  clearFlowerAnimeActive = true;
  if (BlockManager* board = blockManager.get()) {
    board->swapEndFlag = true;
    // CheckClear has just stopped the board. It is let run again for the flowers, with swapEndFlag
    // marking the swaps as over.
    board->stopFlag = false;
    flowerList = board->GetFlowerBlock();
  }
  if (flowerBox) flowerBox->set_spriteName(FlowerBoxNonName);
}

// Flowers go one at a time: the flag is used up here and FlowerScaleEnd raises it again. With
// three flowers CheckFlowerBlock runs four times, and the fourth finds the list empty and goes on
// to the pet logo or the move bonus.
void StageModeManager::UpdateClearFlower() {
  if (!resultFlag || !clearFlowerAnimeFlag) return;
  clearFlowerAnimeFlag = false;
  CheckFlowerBlock();
}

// The flower in flight stays at the front of the list until FlowerMoveEnd takes it off.
void StageModeManager::CheckFlowerBlock() {
  if (flowerList.empty()) {
    CatOrNormalAnime();
    return;
  }
  Block* flower = flowerList.front();
  if (flower->sprite) flower->sprite->depth = 30;
  if (flower->bonusParticle) flower->bonusParticle->gameObject()->SetActive(false);
  if (flower->background) flower->background->SetActive(false);
  engine::GameObject* moving = flower->moveObject;
  if (moving) {
    // Read before the slide below shifts the box 200 to the left, so the flower aims at the box's
    // resting place.
    const engine::Vector3 box = flowerBox ? flowerBox->transform().position() : engine::Vector3{};
    const engine::Vector3 cell = flower->transform().position();
    // The move is in the cell's local space, so it is scaled back by the
    // cell's world scale.
    const engine::Vector3 scale = flower->transform().lossyScale();
    engine::tween::TweenArgs move = Args(FlowerMoveTime, EaseType::EaseInBack);
    // A box 1 unit to the right of a cell with world scale 0.5 gives a move of 2. A scale of 0 is
    // replaced by 1 to avoid dividing by zero.
    move.x = (box.x - cell.x) / (scale.x != 0 ? scale.x : 1);
    move.y = (box.y - cell.y) / (scale.y != 0 ? scale.y : 1);
    move.onComplete = "FlowerMoveEnd";
    move.onCompleteTarget = gameObject();
    engine::tween::MoveTo(moving, move);
    engine::tween::TweenArgs grow = Args(FlowerMoveTime, EaseType::EaseOutBounce);
    grow.Set(moving->transform().localScale() * FlowerScale);
    engine::tween::ScaleTo(moving, grow);
  }
  // A box that is still hidden slides in with the first flower. It takes half the flower's time,
  // so it is in place before the flower lands.
  if (flowerBox && !flowerBox->gameObject()->activeSelf()) {
    engine::GameObject* box = flowerBox->gameObject();
    engine::Vector3 p = box->transform().localPosition();
    box->transform().set_localPosition({p.x - 200, p.y, p.z});
    box->SetActive(true);
    engine::tween::TweenArgs slide = Args(FlowerMoveTime / 2, EaseType::EaseOutBack);
    slide.x = p.x;
    engine::tween::MoveTo(box, slide);
  }
}

// Called by name from the move tween. The shrink it starts leads on to FlowerScaleEnd, which frees
// the way for the next flower.
void StageModeManager::FlowerMoveEnd() {
  if (flowerList.empty()) return;
  Block* flower = flowerList.front();
  if (engine::GameObject* moving = flower->moveObject) {
    engine::tween::TweenArgs shrink = Args(FlowerScaleTime, EaseType::EaseInBack);
    shrink.Set({0, 0, 0});
    shrink.onComplete = "FlowerScaleEnd";
    shrink.onCompleteTarget = gameObject();
    engine::tween::ScaleTo(moving, shrink);
    engine::tween::TweenArgs turn = Args(FlowerScaleTime, EaseType::Linear);
    turn.z = 360;
    engine::tween::RotateTo(moving, turn);
  }
  // Drops just the list entry, so the next pass takes the next flower while this one's object is
  // still shrinking.
  flowerList.erase(flowerList.begin());
}

void StageModeManager::FlowerScaleEnd() {
  clearFlowerAnimeFlag = true;
  if (engine::ParticleSystem* p = flowerBoxParticle.get()) {
    // Stopping first restarts the effect when the previous flower's is still playing.
    p->Stop();
    p->Play();
  }
  if (flowerBox)
    flowerBox->set_spriteName(ColorFlower ? ColorFlowerBoxFullName : FlowerBoxFullName);
}

// ---- pet logo and bonus explosions

void StageModeManager::CatOrNormalAnime() {
  if (CatFlag() && !CheckEvent()) {
    CatAnimation();
    return;
  }
  // Five moves are paid singly and the rest in one sum. With 8 left, five steps pay PlusPoint each
  // and the sixth pays 3 * PlusPoint.
  plusNum = 5;
  PlusScoreAnimation();
}

void StageModeManager::CatAnimation() {
  if (BlockManager* board = blockManager.get()) {
    board->swapEndFlag = true;
    board->stopFlag = false;
  }
  // Arms the explosion rounds, but UpdateClear holds them back while clearLogoAnimeFlag is set.
  clearAnimeFlag = true;
  if (catIcon) catIcon->gameObject()->SetActive(false);
  SetCatClearLogo();
}

void StageModeManager::SetCatClearLogo() {
  // The flag is shared with SetClearLogo, so whichever of the two runs first plays its logo and
  // the other does nothing.
  if (clearLogoFlag) return;
  clearLogoFlag = true;
  clearLogoAnimeFlag = true;
  if (clearCatObject) clearCatObject->SetActive(true);
  if (catClearLogo) catClearLogo->gameObject()->SetActive(true);
  const std::vector<Tbl_User_Item> cats = CageManager::GetCageCatsShuffle(0);
  for (size_t i = 0; i < clearCatIconList.size(); ++i) {
    CatManager* icon = clearCatIconList[i].get();
    if (!icon) continue;
    // With fewer pets than icons the spare icons are hidden; pets beyond the last icon are not
    // shown.
    if (i >= cats.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->ChangeCatCage(cats[i]);
    icon->SetDefaultScale();
    catExist = true;
    const float delay = 0.1f * float(i);
    engine::GameObject* go = icon->gameObject();
    // The laid-out place is saved before the icon is moved to the centre, because it is the target
    // of the move tween. Starts are 0.1 s apart, so icon 3 runs from 0.3 s to 1.3 s.
    const engine::Vector3 place = go->transform().localPosition();
    go->transform().set_localScale({0, 0, 0});
    engine::tween::TweenArgs grow = Args(1, EaseType::EaseOutBounce, delay);
    grow.Set({1, 1, 1});
    engine::tween::ScaleTo(go, grow);
    go->transform().set_localPosition({0, 0, place.z});
    engine::tween::TweenArgs in = Args(1, EaseType::EaseOutBack, delay);
    in.Set(place);
    engine::tween::MoveTo(go, in);
  }
  if (engine::ui::SpriteWidget* logo = catClearLogo.get()) {
    const engine::Vector3 full = logo->transform().localScale();
    logo->transform().set_localScale({0, 0, 0});
    // With pets on show the logo starts 0.4 s later, ending at 1.2 s instead of 0.8 s.
    engine::tween::TweenArgs grow = Args(0.8f, EaseType::EaseOutBounce, catExist ? 0.4f : 0);
    grow.Set(full);
    grow.onComplete = "CatClearLogoTweenEnd";
    grow.onCompleteTarget = gameObject();
    engine::tween::ScaleTo(logo->gameObject(), grow);
  } else {
    // With no logo to animate, the end is reported directly; otherwise the timer would stay unset
    // and UpdateClear would wait in the logo phase.
    CatClearLogoTweenEnd();
  }
}

void StageModeManager::CatClearLogoTweenEnd() {
  clearLogoAnimeTimer = catExist ? ClearLogoAnimeTime : ClearLogoAnimeTime / 4;
  if (catIcon) catIcon->gameObject()->SetActive(true);
}

void StageModeManager::UpdateClear() {
  if (!resultFlag) return;
  // The logo phase counts down only after CatClearLogoTweenEnd has set the timer above 0. If the
  // pet object exists but is hidden, it is first shown on a free board, and the countdown starts
  // on a later call.
  if (clearLogoAnimeFlag) {
    if (catObject && catObject->activeSelf()) {
      if (clearLogoAnimeTimer > 0) {
        clearLogoAnimeTimer -= engine::Time::deltaTime;
        if (clearLogoAnimeTimer <= 0) {
          clearLogoAnimeFlag = false;
          if (clearCatObject) clearCatObject->SetActive(false);
        }
      }
    } else if (catObject && blockManager && blockManager->CheckFree(true)) {
      catObject->SetActive(true);
    } else if (!catObject && clearLogoAnimeTimer > 0) {
      // Without a pet on the board the logo still ends.
      clearLogoAnimeTimer -= engine::Time::deltaTime;
      if (clearLogoAnimeTimer <= 0) {
        clearLogoAnimeFlag = false;
        if (clearCatObject) clearCatObject->SetActive(false);
      }
    }
    // Leaves even when the logo has just ended, so the first explosion round begins on the next
    // call.
    return;
  }
  if (clearAnimeFlag) CheckSpecialBlock();
}

// A round takes two passes, told apart by catEat: the first picks the blocks and sends the pet,
// the second sets them off once the pet is done. With 10 moves and explosionNum 3, three rounds
// leave 7 moves for the bonus.
void StageModeManager::CheckSpecialBlock() {
  BlockManager* board = blockManager.get();
  if (!board) return;
  if (restTouchValue > 0 && explosionNum > 0) {
    if (!board->CheckFree(true)) return;
    blockList = board->GetNotExplosionSpecialBlock();
    if (!blockList.empty() && catEat) {
      if (!CheckCatEatEnd()) return;
      for (Block* b : targetBlock)
        if (b) b->ReleaseTweenStart(true, false);
      targetBlock.clear();
      // A round costs one move, however many blocks it sets off.
      restTouch(restTouch() - 1);
      --explosionNum;
      SetExplosionAnime();
      catEat = false;
      return;
    }
    if (!blockList.empty()) {
      for (int i = 0; i < SpecialCreateNum && !blockList.empty(); ++i) {
        const size_t pick = size_t(engine::Random::Range(0, int(blockList.size())));
        Block* target = blockList[pick];
        targetBlock.push_back(target);
        if (catIcon) {
          const engine::Vector3 p = target->transform().position();
          catIcon->SetTouchVelocity(p.x, p.y, p.z, false);
        }
        // Taking the pick out of the pool keeps one block from being chosen twice in a round.
        blockList.erase(blockList.begin() + std::ptrdiff_t(pick));
      }
      catEat = true;
      return;
    }
    // Two separate calls, since joining them with || would skip the second whenever the first
    // succeeds.
    const bool first = board->SetSpecialBlock();
    const bool second = board->SetSpecialBlock();
    if (first || second) return;  // wait for the new specials
    // No plain block left to turn: the move bonus follows at once.
  } else if (!board->CheckFree(true)) {
    // With the rounds used up, the last explosions must still settle before the move bonus starts.
    return;
  }
  PlusScoreAnimation();
  // Ends the polling from UpdateClear; from here the label's tween drives the bonus.
  clearAnimeFlag = false;
}

// Runs after explosionNum has been lowered, so a round begun at 4 chooses Eat. The motion is
// queued to follow the pet's next run or walk.
void StageModeManager::SetExplosionAnime() {
  CatManager* cat = catIcon.get();
  if (!cat) return;
  Motion next;
  switch (explosionNum) {
    case 3:
      next = Motion::Eat;
      break;
    case 2:
      next = Motion::Stroke;
      break;
    case 1:
      next = Motion::Sleep;
      break;
    default:
      return;
  }
  cat->motion(Motion::TouchRun).nextMotionType = next;
  cat->motion(Motion::TouchWalk).nextMotionType = next;
  cat->motion(next).motionTime = 0.75f;
}

bool StageModeManager::CheckCatEatEnd() const {
  const CatManager* cat = catIcon.get();
  // A missing pet counts as finished, so the explosions are not held up.
  if (!cat) return true;
  return cat->motionType != Motion::TouchRun && cat->motionType != Motion::Eat &&
         cat->motionType != Motion::TouchWalk;
}

// ---- move bonus

void StageModeManager::PlusScoreAnimation() {
  // One call pays one step, and the label's tween calls the method again until no moves are left.
  // That last call hides the label and picks the ending.
  if (restTouchValue <= 0) {
    if (scoreParticle) scoreParticle->SetActive(false);
    if (plusScoreLabel) plusScoreLabel->gameObject()->SetActive(false);
    if (!CheckEvent())
      OpenClear();
    else if (!eventContinueFlag && !BattleFlag && !GuildFlag)
      ContinueAnimation();
    else
      SetTimeUp("OpenClear");
    return;
  }
  int shown = 0;
  if (plusNum > 0) {
    --plusNum;
    if (score) score->currentValue += PlusPoint;
    restTouch(restTouch() - 1);
    shown = PlusPoint;
  } else {
    // The sum must be worked out before the counter is set to 0.
    shown = PlusPoint * restTouchValue;
    if (score) score->currentValue += shown;
    restTouch(0);
  }
  if (MainManager* main = MainManager::instance())
    main->PlaySound(MainManager::Sound("RestTouchBonus"));
  engine::ui::Label* label = plusScoreLabel.get();
  if (!label) {
    PlusScoreAnimation();  // nothing to animate: pay the rest at once
    return;
  }
  label->set_text(CountText("+", shown));
  // Scaled from the stored default, not from the current size, so repeated steps do not add up.
  label->transform().set_localScale(defaultScale * 2);
  label->gameObject()->SetActive(true);
  if (scoreParticle) {
    scoreParticle->SetActive(true);
    if (auto* p = scoreParticle->GetComponent<engine::ParticleSystem>()) p->Play();
  }
  engine::tween::TweenArgs back = Args(0.5f, EaseType::EaseOutBounce);
  back.Set(defaultScale);
  // The tween finds the method by this string, so a rename has to change both.
  back.onComplete = "PlusScoreAnimation";
  back.onCompleteTarget = gameObject();
  engine::tween::ScaleTo(label->gameObject(), back);
}

void StageModeManager::SetClearLogo() {
  if (clearLogoFlag) return;
  clearLogoFlag = true;
  engine::ui::SpriteWidget* logo = catClearLogo.get();
  if (!logo) return;
  const engine::Vector3 start = logo->transform().localScale() * 0.5f;
  logo->transform().set_localScale(start);
  logo->gameObject()->SetActive(true);
  engine::tween::TweenArgs grow = Args(0.8f, EaseType::EaseOutBounce);
  // From half size to 2.5 times that, so a logo of scale 1 starts at 0.5 and ends at 1.25.
  grow.Set(start * 2.5f);
  grow.onComplete = "ClearLogoTweenEnd";
  grow.onCompleteTarget = gameObject();
  engine::tween::ScaleTo(logo->gameObject(), grow);
}

void StageModeManager::ClearLogoTweenEnd() {
  if (catClearLogo) catClearLogo->gameObject()->SetActive(false);
}
