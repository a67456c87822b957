#pragma once
// TimeGauge: the time limit of a timed stage. It counts down by the smoothed
// frame time unless stopped, sounds once when passing 5 s, and moves its bar
// toward the time left by 1/30 per frame.

#include "board/board_links.h"
#include "engine/core/component.h"
#include "engine/core/due.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class StageModeManager;

class TimeGauge : public engine::Behaviour, public BoardTimeGauge, public engine::DueSource {
 public:
  static constexpr float TimeGaugeSpeed = 1.0f / 30;
  static constexpr float CountDownTime = 5;

  engine::Ref<StageModeManager> stageModeManager;
  float maxTime = 100;
  float restTime = 0;
  float speed = 0.01f;
  bool stop = false;
  engine::Ref<engine::ui::SpriteWidget> timeGaugeSprite;
  engine::Ref<engine::ui::Label> restTimeLabel;
  engine::Ref<engine::ui::Label> addTimeLabel;
  float labelFadeSpeed = 0.5f;
  float addTimeLabelAlpha = 0;
  float addTime = 0;
  bool addTimeFlag = false;

  void Init() { restTime = maxTime; }
  // Adds whole seconds of at least 1, only with addTimeFlag or continueFlag.
  void AddTime(float seconds, bool continueFlag) override;

  void Awake() override;
  void OnEnable() override { Init(); }
  void Update() override;
  // Fast-forward: due when the count passes 5 s and when it runs out.
  int FramesUntilDue() const override;
  void QuietFrame() override;

 private:
  bool Counting() const;
  // One frame's count, the bar and, with `labels`, the texts.
  void Step(bool labels);
};
