// The battle opponent: a recorded score paced out over the stage's time,
// a tug gauge between the two scores, the two pets cheering or giving up, the
// 3-2-1-0 countdown before play and the win or lose window at the end.

#include <algorithm>
#include <string>

#include "board/block_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "play/time_gauge.h"
#include "shell/localization_custom.h"

namespace {

using Motion = CatManager::MotionType;

// Does nothing for a null object or one already in the wanted state, so it can be called on every
// update without repeated SetActive calls.
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

// Gives an empty string both when there is no player record and when the record has no name.
std::string PlayerName() {
  const SaveData::Data* record = BlockManager::PlayerData();
  return record ? record->userName.value_or("") : "";
}

}  // namespace

// Draws the wait before the opponent's next score step, evenly spread within EnemyScoreTimeErratic
// either side of EnemyScoreTime. With 2 and 0.5, a draw of u = 0.25 gives 2 + (0.25 - 0.5) = 1.75.
void StageModeManager::CalcEnemyScoreTime() {
  const float u = engine::Random::Range(0.0f, 1.0f);
  EnemyScoreTimeAnswer = EnemyScoreTime + (u * EnemyScoreTimeErratic * 2 - EnemyScoreTimeErratic);
}

void StageModeManager::InitBattle() {
  if (!battleObject && !timeGauge) return;
  const bool timed = timeGauge && timeGauge->maxTime > 0;
  // Runs before the BattleFlag check below, so a stage without a battle, or without a time limit,
  // gets the battle object hidden.
  if (battleObject) Show(battleObject.get(), BattleFlag && timed);
  if (!BattleFlag || !timeGauge) return;
  // UpdateBattle measures elapsed time as the drop from this value, so it has to start at the full
  // time.
  prevRestTime = timeGauge->maxTime;
  CalcEnemyScoreTime();
  if (enemyCatIcon) SetEnemyCat(enemyCatIcon.get());
  if (playerCatIcon) {
    playerCatIcon->ChangeCatCage();
    playerCatIcon->SetDefaultScale();
    playerCatIcon->ChangeMotion(startMotion);
    playerCatIcon->SetDirection(1);
  }
  if (enemyScoreLabel) Show(enemyScoreLabel->gameObject(), false);
  if (playerScoreLabel) Show(playerScoreLabel->gameObject(), false);
  if (enemyNameLabel) enemyNameLabel->set_text(EnemyName);
  if (playerNameLabel) playerNameLabel->set_text(PlayerName());
  if (countLabel && countAnimationFlag) {
    countTime = CountTime;
    countLabel->set_text(std::to_string(countTime));
    // Both flags stay raised while the countdown runs; CountDownAnimationEnd lowers them together.
    resultFlag = true;
    if (blockManager) blockManager->swapEndFlag = true;
    CountDownAnimation();
  }
}

void StageModeManager::SetEnemyCat(CatManager* cat) {
  if (!cat) return;
  // A number outside 1 to CatMax() falls back to cat 1.
  const int kind = EnemyCatNo >= 1 && EnemyCatNo <= CatManager::CatMax() ? EnemyCatNo : 1;
  cat->SetDefaultScale();
  // The scale is a percentage: 150 gives 1.5. Zero or less keeps the default scale set just above.
  if (enemyCatScale > 0) {
    const float s = float(enemyCatScale) / 100;
    cat->transform().set_localScale({s, s, 1});
  }
  cat->ChangeMotion(startMotion);
  cat->SetDirection(-1);
  cat->ChangeAtlas(kind, -1);
}

// Plays one number of the countdown: the object drops into place while the label grows from
// nothing. The end of the drop calls CountDownAnimationEnd, which starts the next round.
void StageModeManager::CountDownAnimation() {
  if (!countLabel) return;
  countLabel->transform().set_localScale({0, 0, 0});
  if (countObject) {
    // Read before the object is lifted, so the drop ends where it began and the next round starts
    // from the same place.
    const engine::Vector3 place = countObject->transform().localPosition();
    countObject->transform().set_localPosition({place.x, 100, place.z});
    engine::tween::TweenArgs drop;
    drop.y = place.y;
    drop.time = 1;
    drop.isLocal = true;
    drop.easeType = engine::tween::EaseType::EaseOutBack;
    drop.onComplete = "CountDownAnimationEnd";
    drop.onCompleteTarget = gameObject();
    engine::tween::MoveTo(countObject.get(), drop);
  }
  engine::tween::TweenArgs grow;
  grow.Set({1, 1, 1});
  // Shorter than the one-second drop, so the label reaches full size before the number changes.
  grow.time = 0.8f;
  grow.easeType = engine::tween::EaseType::EaseOutBack;
  engine::tween::ScaleTo(countLabel->gameObject(), grow);
}

// Counts down and either replays the drop or ends the countdown. From 3 the drops show 3, 2, 1 and
// 0; the fourth completion takes countTime to -1 and play begins.
void StageModeManager::CountDownAnimationEnd() {
  --countTime;
  if (countLabel) countLabel->set_text(std::to_string(countTime));
  if (countTime >= 0) {
    CountDownAnimation();
    return;
  }
  Show(countObject.get(), false);
  RestTouchDecrement();  // starts the clock as a first move does
  resultFlag = false;
  if (blockManager) blockManager->swapEndFlag = false;
}

void StageModeManager::UpdateBattle() {
  if (!BattleFlag || !timeGauge || timeGauge->maxTime <= 0) return;
  if (!enemyGauge || !playerGauge || !enemyScoreLabel || !playerScoreLabel || !enemyCatIcon ||
      !playerCatIcon)
    return;
  TimeGauge& gauge = *timeGauge;
  // Time comes from the gauge, not from the frame, so the opponent gains nothing while the gauge
  // stands still.
  enemyScoreTimer += prevRestTime - gauge.restTime;
  prevRestTime = gauge.restTime;
  if (enemyScoreTimer >= EnemyScoreTimeAnswer) {
    // Subtracting instead of zeroing carries the overshoot into the next wait, so late updates do
    // not slow the opponent down.
    enemyScoreTimer -= EnemyScoreTimeAnswer;
    // The step uses the average wait, not the drawn one, so the total keeps to the recorded pace:
    // 6000 points over 60 seconds at 2 seconds a step gives 200.
    enemyDispScore += int(float(EnemyScore) / gauge.maxTime * EnemyScoreTime);
    CalcEnemyScoreTime();
  }
  // Truncated steps and uneven waits rarely add up exactly, so the score is set to the recorded
  // one when time runs out or a step passes it.
  if (gauge.restTime <= 0 || enemyDispScore > EnemyScore) enemyDispScore = EnemyScore;

  const int playerScore = score ? score->currentValue : 0;
  // The player's share of both scores: 300 against 100 gives 0.75. With no points yet, the even
  // split avoids dividing by zero.
  float b = playerScore + enemyDispScore == 0
                ? 0.5f
                : float(playerScore) / float(playerScore + enemyDispScore);
  // Keeps a strip of the gauge for the losing side. RateMin must not exceed 0.5, or the bounds
  // given to std::clamp would cross.
  b = std::clamp(b, RateMin, 1 - RateMin);
  // The shown rate moves by at most RateSpeed per call, and min and max stop it at the target so
  // it cannot swing past and jitter.
  if (dispRate < b)
    dispRate = std::min(dispRate + RateSpeed, b);
  else if (dispRate > b)
    dispRate = std::max(dispRate - RateSpeed, b);

  if (auto* s = enemyGauge->GetComponent<engine::ui::SpriteWidget>()) s->fillAmount = 1 - dispRate;
  if (auto* s = playerGauge->GetComponent<engine::ui::SpriteWidget>()) s->fillAmount = dispRate;
  enemyScoreLabel->set_text(std::to_string(enemyDispScore));
  playerScoreLabel->set_text(std::to_string(playerScore));

  // The pets follow the smoothed rate, so their mood matches the gauge on screen. With RateWin at
  // 0.6, the player's pet wins from 0.6 up, the enemy's from 0.4 down, and both stay normal
  // between.
  Motion player = normalMotion, enemy = normalMotion;
  if (gauge.stop) {
    player = enemy = startMotion;
  } else if (dispRate >= RateWin) {
    player = winMotion, enemy = loseMotion;
  } else if (dispRate <= 1 - RateWin) {
    player = loseMotion, enemy = winMotion;
  }
  // A motion restarts only when it changes.
  if (playerCatIcon->motionType != player) playerCatIcon->ChangeMotion(player);
  if (enemyCatIcon->motionType != enemy) enemyCatIcon->ChangeMotion(enemy);
  enemyCatIcon->SetDirection(-1);
  playerCatIcon->SetDirection(1);
  for (auto& o : battleInvisibleList) Show(o.get(), false);
}

// Fills in the result window and opens it last, so it appears complete. If one of the required
// parts is absent, it returns without opening.
void StageModeManager::CheckWinWindow() {
  if (!endFlag || !BattleFlag || !winWindow || !winSprite || !loseSprite || !winParticleObject ||
      !winEnemyNameLabel || !winPlayerNameLabel || !winEnemyCatIcon || !winPlayerCatIcon)
    return;
  winEnemyNameLabel->set_text(EnemyName);
  winPlayerNameLabel->set_text(PlayerName());
  SetEnemyCat(winEnemyCatIcon.get());
  // Copies the look of the pet used in play; without that icon the window's pet keeps the atlas it
  // has.
  if (playerCatIcon) winPlayerCatIcon->ChangeAtlas(playerCatIcon->catNo, playerCatIcon->identityNo);
  Show(winSprite->gameObject(), battleWin);
  Show(winParticleObject.get(), battleWin);
  Show(loseSprite->gameObject(), !battleWin);
  if (battleWin)
    winSprite->set_spriteName("efect_4");
  else
    loseSprite->set_spriteName(
        LocalizationCustom::Get("Sprite60", LocalizationCustom::LocalizeType::Normal));
  winWindow->Open();
}

const engine::MethodTable* StageModeManager::PetAndBattleMethods() const {
  using S = StageModeManager;
  // Built once, on the first call, on top of GameManager's table. The names are matched as text:
  // "CountDownAnimationEnd" must stay the same here and in the drop tween's onComplete, or the
  // countdown would stop after its first number.
  static const engine::MethodTable table(
      GameManager::GetMethods(),
      {
          engine::Method("InitSkillCat", &S::InitSkillCat),
          engine::Method("CallCat", &S::CallCat),
          engine::Method("CheckYes", &S::CheckYes),
          engine::Method("InitSpecialCat", &S::InitSpecialCat),
          engine::Method("StopFinishWindowClose", &S::StopFinishWindowClose),
          engine::Method("InitBattle", &S::InitBattle),
          engine::Method("CalcEnemyScoreTime", &S::CalcEnemyScoreTime),
          engine::Method("CountDownAnimation", &S::CountDownAnimation),
          engine::Method("CountDownAnimationEnd", &S::CountDownAnimationEnd),
      });
  return &table;
}
