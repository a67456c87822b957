/*
 * Holds the picture references of a building's animation and swaps its dish, fading the old fill
 * picture out over the new one. SetFoodSprite saves the old picture and starts fadeCount; Update
 * then runs it down and thins the copy out.
 */
#include "town/furniture_animation.h"

#include <string>

#include "engine/core/time.h"

void FurnitureAnimation::CollectSprites() {
  spriteRendererList.clear();
  for (engine::SpriteRenderer* s : GetComponentsInChildren<engine::SpriteRenderer>(true))
    spriteRendererList.emplace_back(s);
  set = false;
}

// The references copied from the template are exchanged for the clone's own parts; a new reference
// member needs a line here too.
void FurnitureAnimation::OnCloned(const engine::CloneMap& map) {
  for (auto& s : spriteRendererList) s = map.Map(s);
  for (auto* r : {&hamsterSprite, &foodSprite, &foodFadeSprite}) *r = map.Map(*r);
  foodChangeEffect = map.Map(foodChangeEffect);
  buildingAnimator = map.Map(buildingAnimator);
  hamsterAnimator = map.Map(hamsterAnimator);
}

void FurnitureAnimation::SetFoodSprite(int foodId, int fillState, bool start) {
  if (start) {
    if (foodChangeEffect) foodChangeEffect->SetActive(false);
  } else {
    if (foodId != lastFoodId && foodChangeEffect) foodChangeEffect->SetActive(true);
    if (foodId == lastFoodId && fillState == lastFoodState) return;
    const bool effectShown = foodChangeEffect && foodChangeEffect->activeSelf();
    if (fillState != lastFoodState && !effectShown) {
      // Must come before SetSprite below, which replaces the picture that is to fade.
      if (foodFadeSprite && foodSprite) foodFadeSprite->sprite = foodSprite->sprite;
      fadeCount = fadeTime;
      lastFoodState = fillState;
    }
  }
  if (foodSprite) {
    // Dish 5 with fill 2 gives "Sprite/Flag/item_5_2", with fill 0 "Sprite/Flag/item_5".
    std::string name = FoodSpritePath + std::to_string(foodId);
    if (fillState > 0) name += "_" + std::to_string(fillState);
    foodSprite->SetSprite(name);
  }
  lastFoodId = foodId;
}

void FurnitureAnimation::DeleteFoodSprite() {
  if (foodSprite) foodSprite->sprite = nullptr;
  if (foodFadeSprite) foodFadeSprite->sprite = nullptr;
  if (foodChangeEffect) foodChangeEffect->SetActive(false);
}

void FurnitureAnimation::DeleteHamsterSprite() {
  if (hamsterSprite) hamsterSprite->sprite = nullptr;
}

void FurnitureAnimation::Update() {
  if (fadeCount <= 0) return;
  fadeCount -= engine::Time::deltaTime;
  // With 0.35 s of 0.7 left the alpha is 0.5; the clamp to 0 makes the last step drop the picture.
  const float t = fadeCount > 0 ? fadeCount / fadeTime : 0;
  if (foodFadeSprite) {
    foodFadeSprite->color = {1, 1, 1, t};
    if (t <= 0) foodFadeSprite->sprite = nullptr;
  }
}
