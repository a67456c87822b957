#pragma once
// BreathMove: a wobble of the object's local position, scale and rotation,
// per axis, on the sine of a running phase; an axis whose speed is 0 at the
// start holds still. BreathMoveColor: a UI sprite's colour pulsing between
// its own and an aim colour on the cosine of a phase that others may copy.
//
//   auto* wobble = icon->AddComponent<BreathMove>();
//   wobble->rotMoveRadius = {0, 0, 20};
//   wobble->rotMoveSpeed = {0, 0, 8};

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"

class BreathMove : public engine::Behaviour {
 public:
  float startTime = 0;
  engine::Vector3 posMoveRadius{}, posMoveSpeed{};
  engine::Vector3 sclMoveRadius{}, sclMoveSpeed{};
  engine::Vector3 rotMoveRadius{}, rotMoveSpeed{};
  engine::Vector3 posDef{}, sclDef{}, rotDef{};

  void Start() override;
  void Update() override;

 private:
  using ValueFn = float (BreathMove::*)(float current, float def, float radius, float speed) const;
  float UpdateValue(float current, float def, float radius, float speed) const;
  float UpdateValueDummy(float current, float def, float radius, float speed) const;
  engine::Vector3 Apply(const ValueFn (&fns)[3], engine::Vector3 current, engine::Vector3 def,
                        engine::Vector3 radius, engine::Vector3 speed) const;
  void UpdateTime();
  void UpdateMove();

  float curve = 0;
  float timer = 0;
  void (BreathMove::*update)() = &BreathMove::UpdateTime;
  ValueFn updatePos[3]{}, updateScl[3]{}, updateRot[3]{};
};

class BreathMoveColor : public engine::Behaviour {
 public:
  static constexpr float kWrap = 314.15927f;  // 100 pi

  engine::Ref<engine::ui::SpriteWidget> uiSpriteTarget;
  engine::Color aimColor = engine::Color::white();
  float speed = 1;           // pulses a second
  float animationCurve = 0;  // the phase, radians

  // Records the sprite's colour as the default; again when called again.
  void InitColor();
  void Start() override { InitColor(); }
  void Update() override { UpdateColor(); }
  void UpdateColor();

 private:
  engine::Color defaultColor = engine::Color::white();
  bool updateSprite = false;
};
