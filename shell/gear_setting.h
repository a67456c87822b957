#pragma once
// GearSetting: the gear button's fan-out menu. A press turns the gear and
// fans the entries out from under it, fading and scaling them along their
// curves; another press folds them back. One progress value, `alpha`
// (0 folded, 1 open), drives everything each frame.
//
//   gear->gearComponentList.push_back({.target = settingButton, .posCurve = rise});
//   gear->gearTime = 0.3f;
//   button->onClick.push_back(engine::ui::Callback(gearObject, "Open"));

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class GearSetting : public engine::Behaviour {
 public:
  class GearComponent {
   public:
    bool activeChange = true;          // inactive while folded
    bool nonPreviousPosChange = true;  // opens at the next free slot's position
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::ui::Widget> sprite;  // any widget: faded with the entry
    engine::Ref<engine::ui::Widget> spriteSub;
    engine::Ref<engine::ui::Label> label;
    engine::tween::Curve posCurve;  // fade and position factor by progress
    engine::tween::Curve sclXCurve;
    engine::tween::Curve sclYCurve;
    engine::Vector3 pos{};  // the open position: the target's scene position
  };

  // ---- scene data
  engine::Ref<engine::ui::SpriteWidget> gearSprite;
  std::vector<GearComponent> gearComponentList;
  float gearTime = 0.5f;  // seconds of a full opening or closing
  engine::Ref<engine::GameObject> fillter;

  // ---- working state
  engine::Vector3 gearSpriteRot{};
  engine::Vector3 pos{};
  float alpha = 1;
  bool openFlag = false;

  // Toggles the menu; returns whether it is now opening.
  bool Open();
  // Folds the menu; the filter keeps its state.
  void Close() { openFlag = false; }

  void InitSetting();
  // The folded state: transparent entries at position zero.
  void SetInitSprite();
  void SetAlphaAndPos();

  void Awake() override { InitSetting(); }
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void OpenButton() { Open(); }
};
