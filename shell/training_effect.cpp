/*
 * Init aims the tween and fills in the number and picture; Update then waits for the tween to
 * switch itself off.
 */
#include "shell/training_effect.h"

#include <string>

void TrainingEffect::Init(int type, int addNum) {
  if (tweenPos) {
    const engine::Vector3 position = transform().localPosition();
    const float scale = transform().localScale().x;
    // Both ends are rewritten in place, so a second Init would scale and shift them again.
    tweenPos->from = tweenPos->from * scale + position;
    tweenPos->to = tweenPos->to * scale + tweenPos->from;
  }
  if (addNumLabel) {
    if (addNum <= 0)
      addNumLabel->gameObject()->SetActive(false);
    else
      addNumLabel->set_text(std::string(1, '+').append(std::to_string(addNum)));
  }
  if (sprite) {
    if (type == int(EffectType::Coin)) sprite->set_spriteName("coin");
    if (type == int(EffectType::Exp)) sprite->set_spriteName("ham_level_star");
  }
}

void TrainingEffect::Update() {
  if (tweenPos && !tweenPos->enabled()) engine::Destroy(gameObject());
}
