#pragma once
// FortuneTellingManager: the town's fortune teller. For town level × 50
// coins it draws one of four fortunes, each a bonus for three hours; then it
// rests (three hours below town level 6, twelve from level 6 on). The record
// holds the fortune and both timers and counts them down.
//
//   teller->Open();                       // the building was touched
//   if (owner->GetFortuneTellingType() == FortuneTellingManager::Type::Love) ...

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/fortune_telling_type.h"

class BuyCheckWindow;

class FortuneTellingManager : public engine::Behaviour {
 public:
  using Type = FortuneTellingType;

  static constexpr int RiseMoney = 200;
  static constexpr int RiseWork = 150;
  static constexpr int RiseLove = 2;
  static constexpr int RiseStudy = 2;
  static constexpr int EffectTime = 10800;
  static constexpr int CoolTime = 43200;
  static constexpr int UserLevel = 5;
  static constexpr int NeedCoin = 50;
  // The animator states of the building.
  static constexpr const char* OnState = "On";
  static constexpr const char* OffState = "Off";

  engine::Ref<MessageWindow> _readyWindow, _timerWindow, _animationWindow, _resultWindow,
      _effectWindow;
  engine::Ref<engine::ui::Label> _needCoinLael;
  // The not-enough window the currency check opens.
  engine::Ref<BuyCheckWindow> _buyDiamondWindow;
  engine::Ref<engine::Animator> _animator, _buildingAnimator;
  std::vector<engine::Ref<engine::GameObject>> _resultEffectObjects, _timerEffectObjects,
      _effectEffectObjects;
  engine::Ref<engine::GameObject> _effectObject, _noneEffectObject;
  engine::Ref<engine::ui::Label> _waitTimeLabel, _effectTimeLabel;
  engine::Ref<engine::ui::SpriteWidget> _waitTimeGauge, _effectTimeGauge;
  engine::Ref<engine::GameObject> _readyBeginnerObject, _timeBeginnerObject, _timeNormalObject;
  bool _openFirstWindow = false;
  bool _skipAnimation = false;
  float _oldCoolTime = 0;

  // The town's starter missions count a reading here once they exist.
  static std::function<void()>& CityMissionProgress();

  // The price of a reading: town level × 50 coins.
  static int Price();
  static bool CheckBeginner();

  void Open();
  void OpenEffect();
  void CloseFirstWindow();
  void StartAnimation();
  void SkipAnimation() { _skipAnimation = true; }
  engine::Routine CheckAnimatorInfo();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Draws the fortune and pays for it.
  void TellFortune();
};
