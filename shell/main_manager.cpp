// The app-wide manager's core: the one live instance, start-up, the lives
// timer and countdowns with their catch-up, the crash report and login
// record, pause, resume and quit, the challenge stage, the display filter and
// the first-run language choice.

#include "shell/main_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/device_info.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "framework/app_quit.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/local_notification.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/count_down.h"
#include "shell/phone_links.h"
#include "shell/shell_links.h"
#include "shell/title_manager.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

struct Statics {
  engine::Ref<MainManager> instance;
  bool IsDebug = false;
  bool FirstUserFlag = false;
  bool FirstHamsterGetFlag = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}

int WholeRealSeconds() {
  return int(engine::Time::realtimeSinceStartup);
}

// Ticks to whole seconds, as the record's clocks count them.
int64_t WholeSeconds(int64_t ticks) {
  return ticks / engine::Clock::kTicksPerSecond;
}

// The star list of the current world.
const std::vector<int>& StageStars(const SaveData& owner) {
  const auto& s = owner.stageStarsData;
  switch (WorldManager::worldMode) {
    case WorldManager::Mode::Normal:
      return owner.data.stageStars;
    case WorldManager::Mode::Difficult:
      return s.difficult;
    case WorldManager::Mode::Event1:
      return s.eventStage1;
    case WorldManager::Mode::Saturday_Sunday:
      return s.saturday_sunday;
    case WorldManager::Mode::Monday:
      return s.monday;
    case WorldManager::Mode::Tuesday:
      return s.tuesday;
    case WorldManager::Mode::Wednesday:
      return s.wednesday;
    case WorldManager::Mode::Thursday:
      return s.thursday;
    case WorldManager::Mode::Friday:
      return s.friday;
  }
  return owner.data.stageStars;
}

// Whole seconds since the last logout; nothing under one second.
std::optional<float> SecondsAway(const SaveData::Data& d) {
  const int64_t elapsed = engine::Clock::NowTicks() - d.logoutTime;
  if (elapsed <= engine::Clock::kTicksPerSecond - 1) return std::nullopt;
  return float(WholeSeconds(elapsed));
}

}  // namespace

MainManager* MainManager::instance() {
  return S().instance.get();
}
bool& MainManager::IsDebug() {
  return S().IsDebug;
}
bool& MainManager::FirstUserFlag() {
  return S().FirstUserFlag;
}
bool& MainManager::FirstHamsterGetFlag() {
  return S().FirstHamsterGetFlag;
}

SaveData* MainManager::Owner() {
  return SaveData::instance();
}

// ---- engine steps

void MainManager::Awake() {
  if (S().instance) {
    // A later scene's copy: none of its start-up, frame or pause work runs.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
  } else {
    S().instance = this;
    isInstance_ = true;
    StatusBackup::Current() = this;
    AppQuit::SetHook([] {
      if (MainManager* m = instance()) m->ApplicationQuit();
    });
    InitLanguage();
  }
  IsDebug() = isDebug;  // a duplicate's switch still wins
}

void MainManager::Start() {
  if (isInstance_) Init();
}

void MainManager::OnDestroy() {
  if (isInstance_ && S().instance.get() == this) S().instance = nullptr;
  if (StatusBackup::Current() == this) StatusBackup::Current() = nullptr;
}

void MainManager::Update() {
  if (!isInstance_) return;
  InitBGM();
  UpdatePlayTime();
  UpdateChancePoint();
  UpdateStagePlayLockTimer();
  UpdateInformationDialog();
  UpdateDisplayFillter();
  UpdateSpecialAd();
  UpdateUnityAdsManager();
  UpdateFirstUser();
}

void MainManager::OnApplicationPause(bool paused) {
  if (isInstance_) ApplicationPause(paused);
}

// ---- start-up

void MainManager::Init() {
  CheckCrash();
  InitChancePoint();
  InitStagePlayLockTimer();
  InitPlayTime();
  InitUserStatus();
  InitAdvertisement();
  InitInformationDailog();
  OpenInformationDialog(3);
  InitFirstLogin();
  InitUserLogin();
  InitNotification();
  shell_links::CallIf(shell_links::Hooks().loadProductInfo);
  InitReferrerAd();
  shell_links::CallIf(shell_links::Hooks().loadRoulettePelorin);
}

void MainManager::CheckCrash() {
  SaveData* owner = Owner();
  if (!owner) return;
  const int64_t now = engine::Clock::NowTicks();
  if (owner->data.loginTime >= 1) {
    const int64_t span = WholeSeconds(now - owner->data.loginTime);
    if (span <= crashTime)
      JsonManager::Create(
          URL::SendCrashLog(), nullptr, nullptr, nullptr,
          {PotDeviceId, Global::deviceId, PotSpan, std::to_string(span), PotModel,
           engine::DeviceInfo::deviceModel(), PotOS, engine::DeviceInfo::operatingSystem()})
          ->Start();
  }
  owner->data.loginTime = now;
  if (ORMAccess* access = owner->oRMAccess) {
    constexpr int row = int(SaveData::tbl_data_str_index::loginTime);
    if (access->GetDataStr(row).Id == row)
      access->UpdateDataStr2(row, std::to_string(now));
    else
      access->InsertDataStr2(row, std::to_string(now));
  }
}

void MainManager::InitChancePoint() {
  initChancePoint = true;
  SaveData* owner = Owner();
  if (!owner) return;
  SaveData::Data& d = owner->data;
  if (auto away = SecondsAway(d)) {
    const float m = *away;
    d.addChanceTimer -= m;
    d.stageFreeTimer -= m;
    d.strokeFreeTimer -= m;
    owner->InitBuildingItem(m, false);
    owner->InitRestaurantOrder(m, false);
    owner->InitSaleRestTime(m);
    owner->InitRequestItemData(m);
    owner->InitFortuneTelling(m);
    d.lifeVideoTimer = std::max(0.0f, d.lifeVideoTimer - m);
    d.rouletteVideoTimer = std::max(0.0f, d.rouletteVideoTimer - m);
    d.challengeStageTimer -= m;
    if (d.challengeStageTimer <= 0) SetChallengeStage();
    owner->MinusEmergencyOrder(m);
    owner->InitBabyCare(m);
  }
  // The remainder carries over: a long absence refills several lives.
  while (d.addChanceTimer < 0) {
    if (d.chancePoint >= d.lifeMax()) {
      d.addChanceTimer = SaveData::addChanceTime;
      break;
    }
    d.chancePoint += 1;
    d.addChanceTimer += SaveData::addChanceTime;
  }
}

void MainManager::UpdateChancePoint() {
  SaveData* owner = Owner();
  if (!owner) return;
  SaveData::Data& d = owner->data;
  const float dt = engine::Time::deltaTime;
  if (d.chancePoint < d.lifeMax()) {
    d.addChanceTimer -= dt;
    if (d.addChanceTimer < 0) {
      // At most one life a frame; the remainder is dropped.
      d.chancePoint += 1;
      d.addChanceTimer = SaveData::addChanceTime;
    }
  } else {
    d.addChanceTimer = SaveData::addChanceTime;
  }
  CountDown(d.stageFreeTimer, dt);
  CountDown(d.strokeFreeTimer, dt);
  CountDown(d.lifeVideoTimer, dt);
  CountDown(d.rouletteVideoTimer, dt);
  if (d.challengeStageTimer > 0) d.challengeStageTimer -= dt;
  if (d.challengeStageTimer <= 0) SetChallengeStage();
}

void MainManager::InitPlayTime() {
  if (SaveData* owner = Owner()) playTimeTotal = owner->data.playTime;
}

void MainManager::UpdatePlayTime() {
  const float dt = engine::Time::deltaTime;
  playTimeTotal += dt;
  if (SaveData* owner = Owner()) {
    owner->minusTime += dt;
    owner->diamondMinusTime += dt;
  }
}

void MainManager::InitUserStatus() {
  if (LoadUserStatusFirst())
    LoadUserStatus();
  else
    SaveUserStatus();
}

void MainManager::InitUserLogin() {
  if (SaveData* owner = Owner()) owner->data.loginTotal += 1;
  startTime = WholeRealSeconds();
}

void MainManager::SaveUserLogin() {
  SaveData* owner = Owner();
  if (!owner) return;
  const int now = WholeRealSeconds();
  owner->data.playTime += double(now - startTime);
  if (initChancePoint) owner->data.logoutTime = engine::Clock::NowTicks();
  owner->SaveOtherData();
  owner->Save();
  JsonManager::Create(
      URL::InsertUserLogin(), nullptr, nullptr, nullptr,
      {"device_id", Global::deviceId, "total_playtime", std::to_string(now - startTime),
       "user_value01", std::to_string(owner->loginStrokeNum), "user_value02",
       std::to_string(owner->loginEatNum), "app_ver", "3"})
      ->Start();
  owner->loginStrokeNum = 0;
  owner->loginEatNum = 0;
}

void MainManager::ApplicationPause(bool pause) {
  if (pause) {
    SaveUserLogin();
    SaveUserStatus();
    SetNotification();
  } else {
    startTime = WholeRealSeconds();
    InitPlayTime();
    InitChancePoint();
    InitStagePlayLockTimer();
    InitNotification();
    phone_links::RequestOfferWallBalance();
  }
}

void MainManager::ApplicationQuit() {
  appEnd = true;
  SaveUserLogin();
  SaveUserStatus();
  SetNotification();
  engine::Engine::Quit();
}

void MainManager::SetChallengeStage() {
  SaveData* owner = Owner();
  if (!owner) return;
  const std::vector<int>& stars = StageStars(*owner);
  if (int(stars.size()) >= needStage) {
    std::vector<int> candidates;
    for (int i = needStage; i < int(stars.size()); ++i)
      if (stars[i] >= 3) candidates.push_back(i + 1);
    if (!candidates.empty()) {
      int drawn = candidates[engine::Random::Range(0, int(candidates.size()))];
      while (drawn == owner->data.challengeStageId && candidates.size() > 1)
        drawn = candidates[engine::Random::Range(0, int(candidates.size()))];
      owner->data.challengeStageId = drawn;
    }
  }
  owner->data.challengeStageTimer = challengeStageSpan;
}

void MainManager::DisplayFillter(bool show) {
  engine::GameObject* filter = displayFillter.get();
  if (!filter) return;
  filter->SetActive(show);
  displayFillterTimer = show ? DisplayFillterTime : 0;
}

void MainManager::UpdateDisplayFillter() {
  if (displayFillterTimer <= 0) return;
  displayFillterTimer -= engine::Time::deltaTime;
  if (displayFillterTimer <= 0) DisplayFillter(false);
}

// ---- language

void MainManager::InitLanguage() {
  if (SettingInitLanguageFlag()) return;
  // Stored first: a run without a country code keeps the default for good.
  set_SettingInitLanguageFlag(true);
  SetLanguage(LocalizationCustom::LocalizeType::Normal, settingLanguageKey);
  SetLanguage(LocalizationCustom::LocalizeType::Button, settingButtonLanguageKey);
}

void MainManager::SetLanguage(LocalizationCustom::LocalizeType type, const std::string& key) {
  std::string country = Global::country;
  std::transform(country.begin(), country.end(), country.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (country.empty()) return;
  std::string language = DefaultLanguage;
  if (country == "jp" || country == "us") {
    if (platform::PlayerPrefs::HasKey(key))
      language = platform::PlayerPrefs::GetInt(key) == 0 ? "Japanese" : "English";
    else
      language = country == "jp" ? "Japanese" : "English";
  } else if (country == "cn") {
    language = "Chinese";
  } else if (country == "tw") {
    language = "Taiwan";
  }
  LocalizationCustom::SetLanguage(language, type);
}

bool MainManager::SettingInitLanguageFlag() {
  return platform::PlayerPrefs::HasKey(settingInitLanguageFlagKey);
}

void MainManager::set_SettingInitLanguageFlag(bool on) {
  if (on)
    platform::PlayerPrefs::SetInt(settingInitLanguageFlagKey, 1);
  else
    platform::PlayerPrefs::DeleteKey(settingInitLanguageFlagKey);
}

// ---- small steps

void MainManager::UpdateFirstUser() {
  // A player the server has not registered yet is new as well: without the
  // mark the house would show no way to the map.
  if ((!FirstUserFlag() && !Global::deviceId.empty()) || FirstHamsterGetFlag()) return;
  if (engine::Scenes::GetActiveSceneName() != "Title" || TitleManager::SceneChangeFlag()) return;
  if (SaveData* owner = Owner()) owner->data.cageStartFlag = true;
  FirstHamsterGetFlag() = true;
}

int MainManager::NewsLaterDay() {
  return platform::PlayerPrefs::GetInt(NewsLaterDayKey, 0);
}

void MainManager::set_NewsLaterDay(int days) {
  platform::PlayerPrefs::SetInt(NewsLaterDayKey, days);
}

void MainManager::InitFirstLogin() {
  platform::PlayerPrefs::SetInt(NoLifeFlagKey, 0);
}

void MainManager::InitNotification() {
  LocalNotification::CancelAllLocalNotifications();
}

void MainManager::InitDustTimer() {
  SaveData* owner = Owner();
  if (!owner) return;
  if (auto away = SecondsAway(owner->data)) owner->data.dustTimer -= *away;
}

void MainManager::UpdateDustTimer() {
  if (SaveData* owner = Owner()) CountDown(owner->data.dustTimer, engine::Time::deltaTime);
}

void MainManager::InitCollectionGachaTimer() {
  SaveData* owner = Owner();
  if (!owner) return;
  if (auto away = SecondsAway(owner->data)) owner->data.collectionGachaTimer -= *away;
}

void MainManager::UpdateCollectionGachaTimer() {
  if (SaveData* owner = Owner())
    CountDown(owner->data.collectionGachaTimer, engine::Time::deltaTime);
}

// The play lock's wait belongs to the map screen, which registers how it
// counts; both steps do nothing until then.
void MainManager::InitStagePlayLockTimer() {
  SaveData* owner = Owner();
  if (!owner) return;
  if (auto away = SecondsAway(owner->data))
    shell_links::CallIf(shell_links::Hooks().stagePlayLockTimer, *away);
}

void MainManager::UpdateStagePlayLockTimer() {
  shell_links::CallIf(shell_links::Hooks().stagePlayLockTimer, engine::Time::deltaTime);
}

// ---- the record owner's view

void MainManager::PlaySound(int soundType) {
  PlaySound(SoundType(soundType));
}

std::string MainManager::LocalizationGet(const std::string& key, TextSlot slot) {
  return LocalizationCustom::Get(key, slot == TextSlot::Button
                                          ? LocalizationCustom::LocalizeType::Button
                                          : LocalizationCustom::LocalizeType::Normal);
}

bool MainManager::Japanese(TextSlot slot) {
  return LocalizationCustom::Japanese(slot == TextSlot::Button
                                          ? LocalizationCustom::LocalizeType::Button
                                          : LocalizationCustom::LocalizeType::Normal);
}

const engine::MethodTable* MainManager::GetMethods() const {
  static const engine::MethodTable table(
      engine::Behaviour::GetMethods(),
      {engine::Method("ApplicationPause", &MainManager::ApplicationPause),
       engine::Method("ApplicationQuit", &MainManager::ApplicationQuit),
       engine::Method("Finish", &MainManager::Finish),
       engine::Method("InformationDialogPositive", &MainManager::InformationDialogPositive),
       engine::Method("InformationDialogNegative", &MainManager::InformationDialogNegative),
       engine::Method("InformationDialogNeutral", &MainManager::InformationDialogNeutral),
       engine::Method("CheckNewsLater", &MainManager::CheckNewsLater),
       engine::Method("FinishTapJoyMessage", &MainManager::FinishTapJoyMessage),
       engine::Method("AndroidBackButtonNeutral", &MainManager::AndroidBackButtonNeutral)});
  return &table;
}
