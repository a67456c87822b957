/*
 * Moves an object or tints a sprite a little every frame around values recorded at the start.
 * BreathMove's Start records the pose and picks a function for each axis; Update then calls one
 * current step, first the wait for startTime, then the move. BreathMoveColor runs on its own phase
 * and blends two colours.
 */
#include "shell/breath_move.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float BreathMove::UpdateValue(float, float def, float radius, float speed) const {
  return def + std::sin(curve * speed) * radius;
}

float BreathMove::UpdateValueDummy(float current, float, float, float) const {
  return current;
}

void BreathMove::Start() {
  auto& t = transform();
  posDef = t.localPosition();
  sclDef = t.localScale();
  rotDef = t.localEulerAngles();
  auto pick = [](ValueFn(&fns)[3], engine::Vector3 speed) {
    const float s[3] = {speed.x, speed.y, speed.z};
    for (int i = 0; i < 3; ++i)
      fns[i] = s[i] == 0 ? &BreathMove::UpdateValueDummy : &BreathMove::UpdateValue;
  };
  pick(updatePos, posMoveSpeed);
  pick(updateScl, sclMoveSpeed);
  pick(updateRot, rotMoveSpeed);
  update = startTime == 0 ? &BreathMove::UpdateMove : &BreathMove::UpdateTime;
}

void BreathMove::Update() {
  (this->*update)();
}

void BreathMove::UpdateTime() {
  timer += engine::Time::deltaTime;
  // This frame only switches; the first move comes with the next Update.
  if (timer >= startTime) update = &BreathMove::UpdateMove;
}

engine::Vector3 BreathMove::Apply(const ValueFn (&fns)[3], engine::Vector3 current,
                                  engine::Vector3 def, engine::Vector3 radius,
                                  engine::Vector3 speed) const {
  return {(this->*fns[0])(current.x, def.x, radius.x, speed.x),
          (this->*fns[1])(current.y, def.y, radius.y, speed.y),
          (this->*fns[2])(current.z, def.z, radius.z, speed.z)};
}

void BreathMove::UpdateMove() {
  // At a whole-number speed the sine is near 0 at both pi and -pi, so the jump back hardly shows.
  if (curve < kPi)
    curve += engine::Time::deltaTime;
  else
    curve = -kPi;
  auto& t = transform();
  t.set_localPosition(Apply(updatePos, t.localPosition(), posDef, posMoveRadius, posMoveSpeed));
  t.set_localScale(Apply(updateScl, t.localScale(), sclDef, sclMoveRadius, sclMoveSpeed));
  t.set_localEulerAngles(
      Apply(updateRot, t.localEulerAngles(), rotDef, rotMoveRadius, rotMoveSpeed));
}

void BreathMoveColor::InitColor() {
  updateSprite = bool(uiSpriteTarget);
  if (updateSprite) defaultColor = uiSpriteTarget->color;
}

void BreathMoveColor::UpdateColor() {
  animationCurve += speed * 2 * kPi * engine::Time::deltaTime;
  // 100 pi is 50 full turns, so taking it off leaves the cosine where it was.
  if (animationCurve > kWrap) animationCurve -= kWrap;
  const float k = std::cos(animationCurve) * 0.5f;
  // The two shares add up to 1: phase 0 gives all of the sprite's own colour, phase pi all of
  // aimColor.
  const float own = 0.5f + k, aim = 0.5f - k;
  const engine::Color c{
      defaultColor.r * own + aimColor.r * aim, defaultColor.g * own + aimColor.g * aim,
      defaultColor.b * own + aimColor.b * aim, defaultColor.a * own + aimColor.a * aim};
  if (updateSprite && uiSpriteTarget) uiSpriteTarget->color = c;
}
