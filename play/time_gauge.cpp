#include "play/time_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "play/count_text.h"
#include "play/stage_mode_manager.h"
#include "shell/main_manager.h"

void TimeGauge::Update() {
  const float before = restTime;
  // Time the fast-forward skipped is time gone by for the clock too.
  if (!stop && stageModeManager && !stageModeManager->TimeGaugeStop())
    restTime -= speed * (engine::Time::smoothDeltaTime + float(engine::Time::lastSkip));
  restTime = std::clamp(restTime, 0.0f, std::max(maxTime, 0.0f));
  if (before > CountDownTime && restTime <= CountDownTime)
    if (MainManager* main = MainManager::instance())
      main->PlaySound(MainManager::Sound("TimeCountDown"), true);

  if (addTimeLabelAlpha > 0) {
    addTimeLabelAlpha -= labelFadeSpeed * engine::Time::deltaTime;
    if (addTimeLabel) addTimeLabel->color = {1, 1, 1, addTimeLabelAlpha};
  } else {
    addTimeLabelAlpha = 0;
    if (addTimeLabel) addTimeLabel->set_text("");
    addTime = 0;
  }

  if (engine::ui::SpriteWidget* bar = timeGaugeSprite.get()) {
    const float target = restTime / (maxTime > 0 ? maxTime : 0.00001f);
    if (bar->fillAmount > target)
      bar->fillAmount = std::max(target, bar->fillAmount - TimeGaugeSpeed);
    else if (bar->fillAmount < target)
      bar->fillAmount = std::min(target, bar->fillAmount + TimeGaugeSpeed);
  }
  if (restTimeLabel) restTimeLabel->set_text(std::to_string(int(std::ceil(restTime))));
}

void TimeGauge::AddTime(float seconds, bool continueFlag) {
  if (seconds < 1 || (!addTimeFlag && !continueFlag)) return;
  addTime = seconds;
  restTime += seconds;  // the next frame cuts it to maxTime
  if (addTimeLabel) {
    addTimeLabel->set_text(CountText("+", int(seconds)));
    addTimeLabel->color = {1, 1, 1, addTimeLabelAlpha};
  }
  addTimeLabelAlpha = 1;
}
