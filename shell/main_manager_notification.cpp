// The local notifications scheduled while the app is away: lives refilled,
// two come-back reminders and the ends of the town, wheel and nursery timers.

#include "framework/local_notification.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

using Kind = SaveData::HarvestNotificationType;

std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

}  // namespace

// Works out every delay from the record at the moment of the call. Without a record nothing is
// scheduled, though InitNotification has already run.
void MainManager::SetNotification() {
  InitNotification();
  const std::string title = Text("39");
  SaveData* owner = Owner();
  if (!owner) return;
  const SaveData::Data& d = owner->data;
  auto schedule = [&](int id, const char* key, float delay) {
    // The delay is cut to whole seconds.
    LocalNotification::SetNotificationAndroid(id, title, Text(key), "", "", int(delay), true);
  };
  // The flag is inverted: true switches this notice off. The running timer brings the next life
  // and each further one takes addChanceTime. With 3 lives, no extra ones and 600 s left that is
  // 600 + 1 x 1800 = 2400.
  if (!d.notificationFlag && d.chancePoint < d.lifeMax())
    schedule(1, "620",
             d.addChanceTimer + float(d.addChance + 4 - d.chancePoint) * SaveData::addChanceTime);
  if (d.pushNotificationFlag) {
    schedule(2, "621", float(PlayNowTime));
    schedule(3, "622", float(MorePlayNowTime));
  }
  SetHarvestNotification(4, "749", int(Kind::Kitchen), owner->GetCareBuildingItemRestTime(false));
  SetHarvestNotification(5, "750", int(Kind::FinishEat), owner->GetRestaurantOrderRestTime());
  SetHarvestNotification(6, "751", int(Kind::NewGuest), owner->GetTableRestCoolTime());
  SetHarvestNotification(7, "887", int(Kind::Roulette), d.rouletteVideoTimer);
  if (d.babyNotificationFlag && d.babySeedNum >= 1) {
    // The timer covers the first seed, the step each one after it. If the hook is unset or returns
    // nothing, only the timer counts.
    float delay = d.babyCoolTime;
    auto& care = record_links::Hooks().babyCareCoolTimeSecond;
    if (auto step = care ? care(d.babyCount) : std::nullopt)
      delay += float(d.babySeedNum - 1) * float(*step);
    schedule(8, "948", delay);
  }
}

void MainManager::SetHarvestNotification(int index, const std::string& key,
                                         int harvestNotificationType, float restTime) {
  SaveData* owner = Owner();
  // Timers that are not running or end too soon give no notice; exactly RestTimeMin still does.
  if (!owner || restTime <= 0 || restTime < float(RestTimeMin)) return;
  if (!owner->GetHarvestNotification(Kind(harvestNotificationType))) return;
  LocalNotification::SetNotificationAndroid(index, Text("39"), Text(key), "", "", int(restTime),
                                            true);
}
