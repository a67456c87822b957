#include "play/time_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "play/count_text.h"
#include "play/stage_mode_manager.h"
#include "shell/main_manager.h"

bool TimeGauge::Counting() const {
  return !stop && stageModeManager && !stageModeManager->TimeGaugeStop();
}

void TimeGauge::Awake() {
  engine::due::Add(this, life());
}

int TimeGauge::FramesUntilDue() const {
  if (!isActiveAndEnabled() || !Counting()) return kNever;
  const float step = speed * engine::Time::smoothDeltaTime;
  if (step <= 0) return restTime > 0 ? kNever : 1;
  constexpr int kMost = 600;
  // Far from the next mark the walk below finds none in its frames. The
  // spare covers the rounding of its steps: under 2^-24 of the time left
  // each, so 1e-4 of it over the walk, and two steps more.
  const float mark = restTime > CountDownTime ? CountDownTime : 0.0f;
  const float spare = restTime * 1e-4f + step * 2;
  if (restTime > 0 && restTime <= maxTime && restTime - mark > step * kMost + spare) return kMost;
  float rest = restTime;
  return engine::FramesUntil(kMost, [&] {
    const float before = rest;
    rest = std::clamp(rest - step, 0.0f, std::max(maxTime, 0.0f));
    return (before > 0 && rest <= 0) || (before > CountDownTime && rest <= CountDownTime);
  });
}

// The labels show what the next whole frame writes into them.
void TimeGauge::QuietFrame() {
  if (isActiveAndEnabled()) Step(false);
}

void TimeGauge::Update() {
  Step(true);
}

void TimeGauge::Step(bool labels) {
  const float before = restTime;
  if (Counting()) restTime -= speed * engine::Time::smoothDeltaTime;
  restTime = std::clamp(restTime, 0.0f, std::max(maxTime, 0.0f));
  if (before > CountDownTime && restTime <= CountDownTime)
    if (MainManager* main = MainManager::instance())
      main->PlaySound(MainManager::Sound("TimeCountDown"), true);

  if (addTimeLabelAlpha > 0) {
    addTimeLabelAlpha -= labelFadeSpeed * engine::Time::deltaTime;
    if (addTimeLabel) addTimeLabel->color = {1, 1, 1, addTimeLabelAlpha};
  } else {
    addTimeLabelAlpha = 0;
    if (addTimeLabel && labels) addTimeLabel->set_text("");
    addTime = 0;
  }

  if (engine::ui::SpriteWidget* bar = timeGaugeSprite.get()) {
    const float target = restTime / (maxTime > 0 ? maxTime : 0.00001f);
    if (bar->fillAmount > target)
      bar->fillAmount = std::max(target, bar->fillAmount - TimeGaugeSpeed);
    else if (bar->fillAmount < target)
      bar->fillAmount = std::min(target, bar->fillAmount + TimeGaugeSpeed);
  }
  if (restTimeLabel && labels) restTimeLabel->set_text(std::to_string(int(std::ceil(restTime))));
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
