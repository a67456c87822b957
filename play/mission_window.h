#pragma once
// MissionWindow: the goal summary shown at the start of a stage, closed
// 2 s after the component started running. Under fast-forward the close is
// due like any other change: the board takes no swap while it is open.

#include <string>
#include <vector>

#include "board/block_manager.h"
#include "engine/core/component.h"
#include "engine/core/due.h"
#include "shell/message_window.h"

class StageModeManager;

class MissionWindow : public engine::Behaviour, public engine::DueSource {
 public:
  static constexpr float closeTime = 2.0f;
  // Normal stages whose first play shows no summary (their lesson explains the goal).
  static inline const std::vector<int> TutorialStageList{1, 2, 3, 4, 5, 6, 7, 8, 10, 34, 314, 358};
  static inline const std::vector<int> TutorialDifficultStageList{1};

  engine::Ref<MessageWindow> window;
  engine::Ref<BlockManager> blockManager;
  engine::Ref<StageModeManager> stageModeManager;
  float timer = 0;

  // The summary text of the goals present, in the panel's order.
  std::string BuildText() const;
  void Open();
  void Awake() override;
  void Update() override;
  int FramesUntilDue() const override;
  void QuietFrame() override;
};
