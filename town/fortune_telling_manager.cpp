/*
 * Sells a reading and carries it through to its result, with the save record as the shared state.
 * Open shows the offer or the waiting window, depending on the cool time. StartAnimation checks
 * the coins and starts a coroutine that waits for the animation or a skip; TellFortune then takes
 * the price, draws the fortune and sets both timers. Update copies the record to the building and
 * the waiting window, and calls Open again when the rest runs out.
 */
#include "town/fortune_telling_manager.h"

#include "engine/core/random.h"
#include "framework/reset_static.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/daily_mission_manager.h"
#include "social/visit_flags.h"
#include "state/save_data.h"

namespace {

struct Statics {
  std::function<void()> cityMission;
};

SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}
// Shows object k only when k + 1 is the type.
void ShowType(const std::vector<engine::Ref<engine::GameObject>>& objects, int type) {
  // Type 3 shows index 2; type 0, no active fortune, hides the whole list.
  for (size_t k = 0; k < objects.size(); ++k)
    if (objects[k]) objects[k]->SetActive(int(k) + 1 == type);
}
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const engine::Ref<MessageWindow>& w) {
  return w && w->IsOpen();
}

}  // namespace

std::function<void()>& FortuneTellingManager::CityMissionProgress() {
  return ResetStatic<Statics>().cityMission;
}

// Level 5 gives 250; without a save the level counts as 1, so 50.
int FortuneTellingManager::Price() {
  SaveData* owner = SaveData::instance();
  return (owner ? owner->GetCurrentLevelNum() : 1) * NeedCoin;
}

bool FortuneTellingManager::CheckBeginner() {
  SaveData* owner = SaveData::instance();
  return !owner || owner->GetCurrentLevelNum() < 6;
}

void FortuneTellingManager::Open() {
  SaveData::Data* d = Record();
  if (!d || PostManager::VisitMode() || d->tutorial <= 20) return;
  _openFirstWindow = true;
  // OpenEffect leads here while the flag is 1; clearing it lets the next call show the active
  // fortune again.
  d->fortuneTellingFlag = 0;
  if (d->fortuneTellingCoolTime <= 0) {
    if (_timerWindow) _timerWindow->Close();
    if (_readyWindow) _readyWindow->Open();
  } else if (_timerWindow) {
    _timerWindow->Open();
  }
  if (_needCoinLael) _needCoinLael->set_text(std::to_string(Price()));
  Show(_readyBeginnerObject, CheckBeginner());
}

void FortuneTellingManager::CloseFirstWindow() {
  _openFirstWindow = false;
  if (_readyWindow) _readyWindow->Close();
  if (_timerWindow) _timerWindow->Close();
}

void FortuneTellingManager::OpenEffect() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  if (owner->data.fortuneTellingFlag == 1) {
    Open();
    return;
  }
  // Asks the getter, since the stored type stays after its time has run out.
  ShowType(_effectEffectObjects, int(owner->GetFortuneTellingType()));
  if (_effectWindow) _effectWindow->Open();
}

void FortuneTellingManager::Update() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const SaveData::Data& d = owner->data;
  const float cool = d.fortuneTellingCoolTime;
  if (_buildingAnimator) {
    const char* state = cool <= 0 ? OnState : OffState;
    if (!_buildingAnimator->GetCurrentAnimatorStateInfo(0).IsName(state))
      _buildingAnimator->Play(state);
  }
  if (Shown(_timerWindow)) {
    if (_waitTimeLabel) _waitTimeLabel->set_text(SaveData::TimeConvertToString(int(cool)));
    // Fills as the rest passes: 2700 of 10800 seconds left gives 0.75. A maximum of 0 shows a full
    // gauge and avoids the division.
    if (_waitTimeGauge)
      _waitTimeGauge->fillAmount =
          d.fortuneTellingCoolMaxTime > 0 ? 1 - cool / d.fortuneTellingCoolMaxTime : 1;
    const float effect = d.fortuneTellingTime;
    if (_effectTimeLabel) _effectTimeLabel->set_text(SaveData::TimeConvertToString(int(effect)));
    if (_effectTimeGauge) _effectTimeGauge->fillAmount = effect / EffectTime;
    const int active = int(owner->GetFortuneTellingType());
    ShowType(_timerEffectObjects, active);
    Show(_effectObject, active != 0);
    Show(_noneEffectObject, active == 0);
    // Judged by the rest as it was set, so reaching level 6 during a three-hour rest keeps the
    // beginner's note.
    const bool beginner = int(d.fortuneTellingCoolMaxTime) == EffectTime;
    Show(_timeBeginnerObject, beginner);
    Show(_timeNormalObject, !beginner);
  }
  if (_openFirstWindow) {
    // Needs a positive value from an earlier frame, so this fires at the crossing to 0 and not on
    // the frames after it.
    if (_oldCoolTime > 0 && cool <= 0) Open();
    _oldCoolTime = cool;
  }
}

void FortuneTellingManager::StartAnimation() {
  if (!BuyDiamondWindow::CheckCurrency(true, 1, Price(), _buyDiamondWindow.get())) return;
  _openFirstWindow = false;
  if (_readyWindow) _readyWindow->Close();
  if (_animationWindow) _animationWindow->Open();
  // Cleared before the coroutine starts, or a skip of the last reading would end this one.
  _skipAnimation = false;
  StartCoroutine(CheckAnimatorInfo());
}

engine::Routine FortuneTellingManager::CheckAnimatorInfo() {
  co_await engine::NextFrame{};
  while (true) {
    // A missing animator counts as finished; otherwise 1 means the clip has played through.
    if (_skipAnimation || !_animator ||
        _animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1)
      break;
    co_await engine::NextFrame{};
  }
  TellFortune();
}

void FortuneTellingManager::TellFortune() {
  SaveData::Data* d = Record();
  if (!d) return;
  const int price = Price();
  d->coinNum -= price;
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin, price);
  // The upper bound is excluded, so types run from 1 to 4.
  const int type = engine::Random::Range(1, 5);
  d->fortuneTellingType = type;
  d->fortuneTellingTime = EffectTime;
  const float cool = CheckBeginner() ? EffectTime : CoolTime;
  d->fortuneTellingCoolTime = cool;
  d->fortuneTellingCoolMaxTime = cool;
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::FortuneTelling, 1);
  if (auto& mission = CityMissionProgress()) mission();
  // The coins are already taken, so the amount before is rebuilt: 750 left plus 250 is 1000.
  BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::FortuneTelling), 0, type, 0,
                                      0, 0, price, d->coinNum + price, d->coinNum);
  ShowType(_resultEffectObjects, type);
  if (_animationWindow) _animationWindow->Close();
  if (_resultWindow) _resultWindow->Open();
}

// Buttons and messages find these methods by name, so a name changed here must change in the scene
// too.
const engine::MethodTable* FortuneTellingManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Open", &FortuneTellingManager::Open),
          engine::Method("OpenEffect", &FortuneTellingManager::OpenEffect),
          engine::Method("CloseFirstWindow", &FortuneTellingManager::CloseFirstWindow),
          engine::Method("StartAnimation", &FortuneTellingManager::StartAnimation),
          engine::Method("SkipAnimation", &FortuneTellingManager::SkipAnimation),
      });
  return &table;
}
