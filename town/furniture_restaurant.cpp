// A table's side of the restaurant: the visitor's states frame by frame,
// the strokes while it eats, and the first dish shown when served.

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "shell/main_manager.h"
#include "social/visit_flags.h"
#include "town/album_floor_choice.h"
#include "town/furniture_animation.h"
#include "town/furniture_manager.h"
#include "town/restaurant_links.h"
#include "town/restaurant_manager.h"

namespace {

void Play(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}

// The four looks of a dish by the share left: full, two thirds, one third, empty.
int FillState(float rate) {
  // The limits are strict and a little below the true thirds: two thirds is 0.667 and still counts
  // as full, 0.5 gives 1, 0.2 gives 2, and zero or less gives 3.
  if (rate > 0.66f) return 0;
  if (rate > 0.33f) return 1;
  if (rate > 0) return 2;
  return 3;
}

}  // namespace

// Derives the state afresh each frame from the order and its two times, then draws the visitor and
// switches the animator once at the end, so each branch only has to choose a state and a motion.
void FurnitureManager::UpdateRestaurant() {
  FurnitureAnimation* anim = furnitureAnimation.get();
  const SaveData::RestaurantOrder* order = order_.get();
  const char* state = "Cool";
  int motion = 0;
  if (!order) {
    if (useItem && buildingItem && buildingItem->restTime <= 0 && !creatingRestaurant &&
        RestaurantManager::Instance() && !visitMode && !PostManager::VisitMode()) {
      // Set before the call and not cleared here, so the frames until an order arrives do not ask
      // for another one.
      creatingRestaurant = true;
      RestaurantManager::Instance()->CreateOrder(this);
    }
    if (anim) {
      anim->DeleteHamsterSprite();
      anim->DeleteFoodSprite();
    }
    if (needFlagObject) needFlagObject->SetActive(false);
  } else if (order->totalTime <= 0) {
    state = "Wait";
    motion = waitSprite;
    if (anim) anim->DeleteFoodSprite();
    if (needFlagObject) needFlagObject->SetActive(true);
    if (needFlagSprite && !order->restaurantItemList.empty()) {
      static const std::string kItem = std::string(FlagSpritePath) + "item_";
      const std::string& name = needFlagName_.Of(kItem, order->restaurantItemList.front().foodId);
      // The sprite is set only when its name differs, which spares a lookup on each waiting frame.
      if (needFlagSprite->spriteName() != name) needFlagSprite->SetSprite(name);
    }
    if (flagBoxCollider) flagBoxCollider->set_enabled(!AlbumFloorChoice::IsSelectingFloor());
  } else {
    const float dt = engine::Time::deltaTime;
    // Anger is tested first, so while it lasts the eating picture and the smile countdown stand
    // still.
    if (order->restTime > 0 && order->angryTime > 0) {
      state = "Angry";
      motion = strokeAngrySprite;
    } else if (order->restTime > 0) {
      state = "Eat";
      eatChangeCount += dt;
      restaurantStokeAnimCount = std::max(0.0f, restaurantStokeAnimCount - dt);
      if (eatChangeCount >= eatChangeTime) {
        eatChangeCount = 0;
        // The index alternates between 0 and 1 and serves both picture pairs, so a stroke changes
        // the face without breaking the rhythm.
        eatSpriteIdx = (eatSpriteIdx + 1) % 2;
      }
      motion = restaurantStokeAnimCount > 0 ? strokeSmileSprites[size_t(eatSpriteIdx)]
                                            : eatSprites[size_t(eatSpriteIdx)];
    } else {
      state = "Finish";
      motion = finishSprite;
    }
    int foodId = 0;
    float rate = 0;
    order->GetFoodInfo(foodId, rate);
    if (anim && foodId > 0) anim->SetFoodSprite(foodId, FillState(rate), initializeFood);
    // Only the first drawing after the flag is set passes true; later changes of the look may
    // fade.
    initializeFood = false;
    if (needFlagObject) needFlagObject->SetActive(false);
  }
  if (order && anim && anim->hamsterSprite) {
    if (const auto& show = restaurant_links::Hooks().visitorSprite)
      show(anim->hamsterSprite.get(), order->hamsterId, motion);
  }
  // The animator is started only on a change; playing the state each frame would keep it at its
  // beginning. Angry also scales its object to 0, which hides it until another state comes.
  if (lastAnimState != state) {
    lastAnimState = state;
    if (restaurantAnimator) {
      restaurantAnimator->Play(state);
      const float s = lastAnimState == "Angry" ? 0.0f : 1.0f;
      restaurantAnimator->transform().set_localScale({s, s, s});
    }
  }
}

// Strokes during a smile or while angry do not count. With a restaurantAngryCount of 3, two
// strokes bring a smile and the third brings anger, after which the count starts again from 0.
void FurnitureManager::StrokeRestaurant() {
  if (!order_ || restaurantStokeAnimCount > 0 || order_->angryTime > 0) return;
  restaurantStokeCount += 1;
  if (restaurantStokeCount < restaurantAngryCount) {
    restaurantStokeAnimCount = restaurantSmileTime;
    Play(MainManager::Sound("Stroke"));
  } else {
    restaurantStokeCount = 0;
    order_->angryTime = restaurantAngryTime;
    Play(MainManager::Sound("Cry"));
  }
}

// Draws the served dish at once instead of waiting for the next frame. It then clears
// initializeFood, so that UpdateRestaurant does not treat the same dish as new again.
void FurnitureManager::StartEat() {
  restaurantStokeAnimCount = 0;
  if (!order_ || !furnitureAnimation) return;
  int foodId = 0;
  float rate = 0;
  order_->GetFoodInfo(foodId, rate);
  if (foodId > 0) furnitureAnimation->SetFoodSprite(foodId, FillState(rate), true);
  initializeFood = false;
}
