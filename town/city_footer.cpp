/*
 * Rewrites the life count and the refill time from the save record every frame, and lets the stage
 * button reach StageStartStatic by name. Without a record the labels keep their text.
 */
#include "town/city_footer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/localization_custom.h"
#include "state/save_data.h"

void CityFooter::StageStart() {
  StageStartStatic();
}

void CityFooter::Update() {
  const SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int lives = owner->data.chancePoint;
  if (lifeNumLabel) lifeNumLabel->set_text(lives <= 0 ? "0" : std::to_string(lives));
  if (!lifeTimeLabel) return;
  if (lives > 4) {
    lifeTimeLabel->set_text(
        LocalizationCustom::Get("LivesFull", LocalizationCustom::LocalizeType::Normal));
    return;
  }
  const int seconds = std::max(0, int(owner->data.addChanceTimer));
  char text[16];
  // The fraction is cut off: 245.9 shows as 04:05. A negative timer was raised to 0 above, so it
  // shows 00:00.
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  lifeTimeLabel->set_text(text);
}

const engine::MethodTable* CityFooter::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("StageStart", &CityFooter::StageStart)});
  return &table;
}
