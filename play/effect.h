#pragma once
// The combo banner: each release shows the banner of the combo's level,
// growing it in, then starting its colour tween. The mascot reacts too.
//
//   effect->effectLevel = {{2, "combo_1"}, {4, "combo_2"}, {7, "combo_3"}};
//   effect->TweenEffect(board->comboCount);

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"

class Effect : public engine::Behaviour {
 public:
  struct EffectLevel {
    int combo = 0;  // the lowest combo of the level
    std::string spriteName;
  };

  static constexpr float TIME = 0.3f;
  static constexpr float DELAY = 0.3f;

  std::vector<EffectLevel> effectLevel;  // in rising order of combo
  engine::ui::SpriteWidget* sprite = nullptr;
  engine::ui::ColorTweener* color = nullptr;

  // Shows the banner of the level of `combo`; a combo at or past the last
  // level shows the one before it (the last level only bounds the range).
  void TweenEffect(int combo);
  void FinishScale();

  const engine::MethodTable* GetMethods() const override;
};
