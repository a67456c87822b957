#pragma once
// A falling-drops decoration a scene can carry: drops made from a template
// at random places above, falling at their own speeds, gone below -250.
//
//   rain->dropBase = dropTemplate;   // an inactive RainDrop

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class SpriteWidget;
}

class RainDrop : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> sprite;
  float speed = 0;  // units per second
  void OnCloned(const engine::CloneMap& map) override;
};

class Rain : public engine::Behaviour {
 public:
  static constexpr int DefaultCreateNum = 10;
  static constexpr float RangeX = 700, RangeY = 100, CreateTime = 0.02f, BottomY = -250;

  engine::Ref<RainDrop> dropBase;
  std::vector<engine::Ref<RainDrop>> rainDropList;
  float DropSpeed = 250, DropSpeedRange = 300;
  float createTime = CreateTime, timer = 0;

  void Create();
  void Start() override;
  void Update() override;
  void OnDisable() override;
};

// A development aid: keys switch a pet's test animators (I standing, W
// diagonal, S the diagonal one's "Sleep" state, E its "Eat" state; the
// engine's animator plays states by name). Development builds only.
class AnimationTest : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> standAnimator, diagonalAnimator;
  void Update() override;
};
