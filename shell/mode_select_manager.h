#pragma once
// ModeSelectManager: the mode-select scene "ModeSelect". Its window opens
// 0.2 s after the scene starts and again on the frame after any close.

#include "engine/core/game_object.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"

class ModeSelectManager : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "ModeSelect";

  // ---- scene data
  engine::Ref<MessageWindow> window;
  engine::Ref<TouchMessage> stageButton;
  engine::Ref<engine::GameObject> defaultButtons;
  engine::Ref<engine::GameObject> loginButtons;

  float openTimer = 0.2f;

  // The scene's buttons and method lists call these.
  void FacebookLoginFinish();
  void SetRankingToTitle();
  void InitStageButton() {}

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};

// Registers the builder of "ModeSelect".
void RegisterModeSelectScene();
