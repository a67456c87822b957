#pragma once
// TweenManager: replays the UI tweens, labels and particle effects of its
// object and the branch below it, or skips a branch's tweens to their end.
// The branch walks go depth first, a child after its own descendants, and
// never act on the object they start from.
//
//   TweenManager::TweenSkipAll(rewardWindow);

#include "engine/core/game_object.h"
#include "engine/core/messages.h"

class TweenManager : public engine::Behaviour {
 public:
  // The position tweens, scale tweens and labels of the own object switched
  // on, then the particle effects below it played.
  void OnActiveAll();
  void OnActivePosition();
  void OnActiveScale();
  void OnActiveLabel();
  void OnActiveParticleAllPlay() { OnActiveParticleAllPlayRoop(gameObject()); }
  static void OnActiveParticleAllPlayRoop(engine::GameObject* object);
  // OnActiveAll of every TweenManager below the own object.
  void OnActiveTweenAll() { OnActiveTweenAllRoop(gameObject()); }
  static void OnActiveTweenAllRoop(engine::GameObject* object);

  // The position and scale tweens below `object` get duration 0.
  static void TweenSkipAll(engine::GameObject* object) { TweenSkipAllRoop(object); }
  static void TweenSkipAllRoop(engine::GameObject* object);
  static void PositionSkip(engine::Transform* t);
  static void ScaleSkip(engine::Transform* t);

  const engine::MethodTable* GetMethods() const override;
};
