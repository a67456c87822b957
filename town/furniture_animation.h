#pragma once
// The animation object of a building ("Animation/Building_" + id): its
// sprites (tinted and sorted with the building), its animators, and on a
// table the dish with a fading copy when its fill changes.
//
//   anim->SetFoodSprite(foodId, fillState, false);   // 0 full .. 3 empty

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

class FurnitureAnimation : public engine::Behaviour {
 public:
  static constexpr const char* FoodSpritePath = "Sprite/Flag/item_";
  static constexpr float fadeTime = 0.7f;

  bool set = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererList;
  engine::Ref<engine::SpriteRenderer> hamsterSprite, foodSprite, foodFadeSprite;
  engine::Ref<engine::GameObject> foodChangeEffect;
  float fadeCount = 0;
  int lastFoodId = 0;
  int lastFoodState = 0;
  engine::Ref<engine::Animator> buildingAnimator, hamsterAnimator;

  // Rebuilds spriteRendererList from the object and its children, inactive
  // ones included (the template does it once it is built).
  void CollectSprites();
  void SetFoodSprite(int foodId, int fillState, bool start);
  void DeleteFoodSprite();
  void DeleteHamsterSprite();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
