#pragma once
// The town level: user exp, the level-up window with what the new level
// releases, 5 diamonds per level-up and the lives refilled when it opens.
// The level is never stored: it follows `trainingExp` through the level rows.
//
//   CageWindowManager::Instance()->cityLevelUpManager->AddExp(exp, 0.5f);
//
// The review prompt goes through `openReviewWindow`, which the house's
// window hub sets; unset, no prompt opens.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"

class CityLevelUpManager : public engine::Behaviour {
 public:
  static constexpr float OffsetX = 120;
  static constexpr int diamondVolume = 5;
  static constexpr int kFullLives = 5;

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::ui::Label> text;
  engine::Ref<engine::GameObject> noReleaseObject, releaseObject;
  engine::Ref<engine::GameObject> buildingLimit, treeLimit, cropLimit, extensionLimit;
  engine::Ref<engine::ui::Label> buildingLimitNum, treeLimitNum, extensionLimitNum;
  engine::Ref<MessageWindow> releaseWindow;
  // Opens the review window (address, title, harvest flag).
  std::function<void(const std::string&, const std::string&, bool)> openReviewWindow;

  // ---- state
  float openDelay = 0;
  int currentLevel = -1;
  // While set, the window waits to open (another window is shown first);
  // ReleaseOpen lets it open, at once when its time has already come.
  bool holdOpen = false;

  // Adds exp (capped at the last level's); on a level change fills the
  // window and opens it now, or after `delay` seconds.
  void AddExp(int exp, float delay);
  void LevelUp();
  void ReleaseOpen();
  void Close();
  void CheckReview();
  bool GetWindowActive();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void OpenWhenFree();
  bool openDue_ = false;  // its time came while held
};
