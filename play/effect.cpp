/*
 * Shows the combo banner: it picks a picture for the combo count, grows the banner from almost
 * nothing and starts the colour tween once it has grown. The end of the growth comes back by name,
 * so the string in onComplete must match the entry in the method table. A count that selects no
 * level changes nothing, the mascot included.
 */
#include "play/effect.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "play/dog.h"

void Effect::TweenEffect(int combo) {
  if (effectLevel.empty() || !sprite || combo < effectLevel.front().combo) return;
  const EffectLevel* chosen = nullptr;
  // Neighbouring levels are compared in pairs. With levels 2, 4 and 7, a combo of 3 takes level 2,
  // and both 6 and 30 take level 4.
  for (size_t i = 0; i + 1 < effectLevel.size(); ++i) {
    const EffectLevel& low = effectLevel[i];
    const EffectLevel& high = effectLevel[i + 1];
    const bool inRange = low.combo <= combo && combo < high.combo;
    const bool pastLast = i + 2 == effectLevel.size() && combo >= high.combo;
    if (inRange || pastLast) {
      chosen = &low;
      break;
    }
  }
  if (!chosen) return;
  if (color) {
    // The colour tween is rewound and held until FinishScale, so a banner that follows closely on
    // another does not begin in the middle of it.
    color->ResetToBeginning();
    color->set_enabled(false);
  }
  sprite->set_spriteName(chosen->spriteName);
  sprite->set_alpha(1);
  engine::GameObject* banner = sprite->gameObject();
  banner->transform().set_localScale({0.0001f, 0.0001f, 0.0001f});
  engine::tween::TweenArgs grow;
  grow.Set({1, 1, 1});
  grow.time = TIME;
  grow.isLocal = true;
  grow.onComplete = "FinishScale";
  grow.onCompleteTarget = gameObject();
  engine::tween::ScaleTo(banner, grow);
  // The mascot's reaction comes with every banner.
  if (Dog* dog = Dog::instance.get()) dog->SetActionType(Dog::ActionType::ComboAction);
}

void Effect::FinishScale() {
  if (color) color->set_enabled(true);
}

const engine::MethodTable* Effect::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("FinishScale", &Effect::FinishScale)});
  return &table;
}
