#pragma once
// TouchParticle: the finger trail of the stage-select scene. A single finger
// going down bursts `particle` where it lands; while it stays down the trail
// pool (20 systems made once at start from `particleBase`) is played in
// turn along its path. Idle in every other scene.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"

class TouchParticle : public engine::Behaviour {
 public:
  static constexpr int ParticleMax = 20;
  static constexpr const char* SceneName = "StageSelect000";

  engine::Ref<engine::Camera> touchCamera;
  engine::Ref<engine::GameObject> activeFalse;
  engine::Ref<engine::GameObject> move;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::ScaleTweener> tweenScale;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::ParticleSystem> particleBase;
  std::vector<engine::Ref<engine::ParticleSystem>> particleList;
  engine::Vector3 touchPos{};
  bool touchFlag = false;
  bool touchDownFlag = false;
  float timer = 0;
  float particleChangeTime = 0;
  int index = 0;

  void Start() override;
  void Update() override;
  // The end of tweenScale: the sprite goes clear.
  void EndTween();
  const engine::MethodTable* GetMethods() const override;

 private:
  bool AnyPlaying() const;
  void TouchDown();
  void Trail();
};
