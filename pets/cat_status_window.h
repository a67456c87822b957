#pragma once
// The status window of one owned pet: name, kind, skills, strokes, meals and
// the love bar, refreshed once a second; a baby pet can be sent away for one
// diamond.
//
//   status->Open(kind, identity, 1, icon);

#include <string>

#include "engine/core/component.h"
#include "shell/message_window.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class CatIcon;
class CatManager;
namespace engine::ui {
class Label;
class SpriteWidget;
}  // namespace engine::ui

class CatStatusWindow : public engine::Behaviour {
 public:
  static constexpr int SellDiamond = 1;
  static constexpr float UpdateTime = 1.0f;
  static constexpr int BabyHeight = 612, NormalHeight = 574, Width = 480;
  static constexpr float heartScaleUp = 1.2f, houseScaleTime = 0.35f, scaleTime = 0.5f,
                         lookTime = 1.5f, moveTime = 2.0f;

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow, checkWindow, goodByeWindow;
  engine::Ref<CatManager> iconSprite;
  engine::Ref<engine::ui::Label> titleLabel, nameCaption, strokeCaption, eatCaption, nameLabel,
      strokeLabel, eatLabel, noNameLabel, loveCaption, loveMaxLabel, nameButtonLabel, breedLabel,
      skillLabel, sellCaption, sellNumLabel;
  engine::Ref<engine::ui::SpriteWidget> loveBar, mixButtonSprite, babyBadge, background;
  engine::Ref<engine::GameObject> sellButton;
  // The goodbye: a moving holder around a scaling holder around the pet, the
  // two houses, the heart and the positions of each step.
  engine::Ref<engine::GameObject> babyMove, babyScale, myHouseSprite, otherHouseSprite, heart;
  engine::Ref<CatManager> babySprite;
  engine::Vector3 babyStartPosMy{}, babyEndPosMy{}, babyStartPosOther{}, babyEndPosOther{},
      heartStartPos{}, heartEndPos{};
  engine::Vector3 myHouseScale{1, 1, 1}, otherHouseScale{1, 1, 1};

  // ---- state
  bool babyFlag = false;
  Tbl_User_Item catData;
  bool hasCatData = false;
  Mst_Cat catMst;
  engine::Ref<CatIcon> catIcon;
  float updateTimer = UpdateTime;
  int kind = 0, identity = 0;
  float scale = 1;

  void Open(int kind, int identity, float scale, CatIcon* icon);
  void InitText();
  void UpdateStatus();
  void OpenCheckWindow();
  void OepnGoodByeWindow();
  // The goodbye chain, each step started by the tween before it.
  void StartGoodByeAnimation();
  void MoveCenterAnimation();
  void MoveLookAnimation();
  void MoveOtherHouseAnimation();
  void ScaleAnimation();
  void HeartAnimation();
  void MyHouseScaleEnd();
  void OtherHouseScaleEnd();
  void EndAnimation() { BabySell(); }
  // Marks the pet sent away (-5), +1 diamond, the action log, the scene
  // reloaded; nothing without a row.
  void BabySell();
  void OpenCatNameInputWindow() {}

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
