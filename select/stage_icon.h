#pragma once
// One stage button of the stage map: the stage number in digit sprites, a
// lock while the stage before has no stars, up to three stars and a frame,
// pet or treasure picture. A tap on an unlocked button opens the map
// screen's ready panel for it. StageIconManager is the list through which
// the map finds the button of a stage.
//
//   icon->stageIndex = 12;
//   icon->Init();   // number, lock, stars, stage-one places

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/drag_camera.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_window.h"

class StageSelectManager;
class StageMapManager;

class StageIcon : public engine::Behaviour {
 public:
  using Sprite = engine::Ref<engine::ui::SpriteWidget>;

  engine::Ref<StageSelectManager> stageSelectManager;
  engine::Ref<StageMapManager> stageMapManager;
  engine::Ref<engine::ui::DragCamera> dragCamera;
  int stageIndex = 0;
  int imageIndex = 0;
  Sprite num1, num2, num3, num4;  // ones to thousands; num4 may be missing
  Sprite sprite;
  bool catFlag = false;
  bool openFlag = false;
  bool treasureFlag = false;
  std::string descriptionText;
  std::string descriptionTextId;
  int catNo = 1;
  BuyDiamondWindow::Category treasureCategory = BuyDiamondWindow::Category::None;
  int treasureId = 0;
  int treasureNum = 0;
  Sprite lockIcon;
  bool clearFlag = false;
  Sprite star1, star2, star3;
  engine::Vector3 StageOnePositionDefault{-49, -401, 0};
  engine::Vector3 StageTwoPositionDefault{88, -357, 0};
  engine::Vector3 StageOnePosition{227, -519, 0};
  engine::Vector3 StageTwoPosition{116, -414, 0};

  bool unlockFlag() const { return unlockFlag_; }
  void set_unlockFlag(bool v) { unlockFlag_ = v; }
  int starTotal() const { return starTotal_; }
  void set_starTotal(int v) { starTotal_ = v; }

  // InitStageIndex, InitLock, InitStar, InitStageOneIcon.
  void Init();
  void ResetIcon() { InitStageIndex(); }
  void InitStageIndex();
  void InitLock();
  void InitStar();
  void InitStageOneIcon();

  // The tap: opens the screen's ready panel unless a ready window is open.
  void LoadStage();
  // The ready panel opened for this stage.
  void SetStageData();
  std::string GetDescriptionText();
  void Num4SetActive(bool active);

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void SetPicture();
  std::optional<int> baseDepth_;
  bool unlockFlag_ = false;
  int starTotal_ = 0;
};

class StageIconManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<StageIcon>> stageIconList;
};
