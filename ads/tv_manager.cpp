/*
 * Switches the TV on and off in a cycle and shows an ad when it is touched while on. OnEnable asks
 * for the table row, JudgeCallback reads the settings from it and starts the load, and Update asks
 * for a switch when the timer has passed the current period. Changes go through SetSwitch, which
 * restarts the timer and runs the callbacks. Switch state, timer and minimum level are static and
 * shared by all TVs, while the row, periods and retry wait belong to one TV.
 */
#include "ads/tv_manager.h"

#include <algorithm>
#include <optional>

#include "ads/ad_manager.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "framework/text_split.h"
#include "platform/network.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"

namespace {

struct TvStatics {
  bool on = false;
  // None until the first switch-on, which then counts from 3 s before the
  // type's first use.
  std::optional<int64_t> lastOn;
  int minLevel = 0;
  float timer = 0;
  bool timerMade = false;
};
TvStatics& S() {
  return ResetStatic<TvStatics>();
}

bool ParseFloat(std::string_view text, float& out) {
  return DiamondShop::TryPerceFloat(std::string(text), out);
}

}  // namespace

float& TVTimer::Time() {
  return S().timer;
}

// The timer object survives scene loads, so the cycle goes on in the next scene.
void TVTimer::CreateOnce() {
  if (S().timerMade) return;
  S().timerMade = true;
  engine::GameObject* go = engine::GameObject::Create("TVTimer");
  go->AddComponent<TVTimer>();
  engine::DontDestroyOnLoad(go);
}

void TVTimer::Update() {
  Time() += engine::Time::deltaTime;
}

bool TVManager::Switch() {
  TvStatics& s = S();
  if (!s.lastOn) s.lastOn = engine::Clock::NowTicks() - 3 * engine::Clock::kTicksPerSecond;
  return s.on;
}

bool TVManager::IsActive() const {
  return platform::Network::Reachable() && row_ && !row_->string01.empty();
}

// True means the player's level is high enough to load an ad. A level of 0 or less never is, even
// with a minLevel of 0.
bool TVManager::IsLevelLimit() {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  const int level = owner->GetCurrentLevelNum();
  return level > 0 && level >= S().minLevel;
}

void TVManager::SetSwitch(bool value) {
  const bool current = Switch();  // also notes the type's first use
  TvStatics& s = S();
  if (value == current) return;
  // Restarted before the request is judged, so a switch-on refused below also begins a new off
  // period.
  TVTimer::Reset();
  const AdController* ad = _adController.get();
  s.on = value && IsActive() && ad && ad->IsLoaded();
  if (s.on) {
    const int64_t now = engine::Clock::NowTicks();
    const int64_t since = now - *s.lastOn;
    // Noted for a refused try as well, so the next one is measured from here. This uses the wall
    // clock, while the on and off periods use frame time.
    s.lastOn = now;
    if (since <= int64_t(RefuseSeconds * engine::Clock::kTicksPerSecond)) s.on = false;
  }
  // A copy: a callback may change the lists; changes count from the next switch.
  const auto list = s.on ? onCallbacks : offCallbacks;
  // A refused switch-on runs the off callbacks, although the TV was off before.
  for (const auto& fn : list)
    if (fn) fn();
}

void TVManager::OnEnable() {
  AdController* ad = _adController.get();
  if (!ad) return;
  // The answer may come after this object is gone; the reference then gives null.
  auto self = engine::Ref<TVManager>(this);
  AdManager::Judge(ad->adSetting, [self](int column, const AdTable::Status* row) {
    if (TVManager* tv = self.get()) tv->JudgeCallback(column, row);
  });
}

void TVManager::JudgeCallback(int, const AdTable::Status* row) {
  if (row)
    row_ = *row;
  else
    row_.reset();
  if (!IsActive()) {
    SetSwitch(false);
    return;
  }
  std::vector<std::string_view> v = SplitPieces(row_->string01, ",");
  int initial = 0, level = 0;
  float on = 0, off = 0;
  // "0,30,60,1" means initial switch 0, 30 s on, 60 s off and level 1. Parsing into locals leaves
  // On and Off unchanged on a bad row, and dropping row_ then makes IsActive false.
  if (v.size() < 4 || !DiamondShop::TryPerceInt(std::string(v[0]), initial) ||
      !ParseFloat(v[1], on) || !ParseFloat(v[2], off) ||
      !DiamondShop::TryPerceInt(std::string(v[3]), level)) {
    row_.reset();
    return;
  }
  On = on;
  Off = off;
  initialSwitch_ = initial == 1;
  S().minLevel = level;
  SetSwitch(false);
  if (IsLevelLimit()) LoadAd();
}

void TVManager::LoadAd() {
  AdController* ad = _adController.get();
  if (!ad) return;
  auto self = engine::Ref<TVManager>(this);
  ad->Load([self](bool loaded) {
    if (TVManager* tv = self.get()) tv->LoadCallback(loaded);
  });
}

void TVManager::LoadCallback(bool loaded) {
  if (!loaded) {
    // Never inside the load call: a placement with no column fails within
    // it, and asking again there would not end.
    retryIn_ = nextDelay_;
    nextDelay_ = std::min(nextDelay_ * 2, LastRetry);
    return;
  }
  nextDelay_ = FirstRetry;
  if (Off <= TVTimer::Time() && (touchCount_ > 0 || initialSwitch_)) SetSwitch(true);
}

void TVManager::Update() {
  if (retryIn_ > 0) {
    retryIn_ -= engine::Time::deltaTime;
    if (retryIn_ <= 0) {
      // Cleared before the load, because a load that fails within the call sets the next wait,
      // which clearing afterwards would erase.
      retryIn_ = 0;
      LoadAd();
    }
  }
  if (IsActive()) {
    if (!Switch() && TVTimer::Time() >= Off)
      SetSwitch(true);
    else if (Switch() && TVTimer::Time() >= On)
      SetSwitch(false);
  } else if (Switch()) {
    SetSwitch(false);
  }
}

void TVManager::TouchTV() {
  if (!Switch()) return;
  SetSwitch(false);
  ++touchCount_;
  if (AdController* ad = _adController.get()) ad->Show();
}

void TVManager::OnDisable() {
  if (AdController* ad = _adController.get()) ad->Close();
}

const engine::MethodTable* TVManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("TouchTV", &TVManager::TouchTV)});
  return &table;
}
