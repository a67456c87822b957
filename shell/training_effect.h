#pragma once
// TrainingEffect: a gain shown as a number and a picture moving along a
// position tween; the effect's object goes once the tween has ended.
//
//   effect->Init(int(TrainingEffect::EffectType::Coin), 30);

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"

class TrainingEffect : public engine::Behaviour {
 public:
  enum class EffectType : int { Exp = 0, Coin = 1 };

  engine::Ref<engine::ui::PositionTweener> tweenPos;
  engine::Ref<engine::ui::Label> addNumLabel;
  engine::Ref<engine::ui::SpriteWidget> sprite;

  // Places the tween by the object's scale and position, writes "+addNum"
  // (hidden for 0 or less) and picks the picture of the type.
  void Init(int type, int addNum);
  void Update() override;
};
