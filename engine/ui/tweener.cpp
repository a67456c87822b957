/*
 * Moves a value between two ends over time. Each Update advances the clock, and once the delay is
 * over Sample clamps and eases the progress and passes it to the subclass's OnUpdate, which writes
 * it to a transform, widget or panel. When a single play ends, the tweener shows its last value,
 * disables itself and runs its finish list, in that order. The static Begin functions reuse or add
 * a tweener and start it from the object's present value.
 */
#include "engine/ui/tweener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine::ui {

Tweener* Tweener::current = nullptr;

void Tweener::Play(bool forward) {
  clock_.SetDirection(forward);
  set_enabled(true);
}

void Tweener::ResetToBeginning() {
  clock_.Rewind();
  // Stops OnEnable from rewinding later, so a tweener disabled part-way resumes where it was.
  begun_ = true;
  Sample(float(clock_.factor()));
}

void Tweener::Sample(float factor) {
  // Clamped before easing, not after: a custom curve may still return values outside 0 to 1.
  float f = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(animationCurve ? animationCurve(f) : tween::Ease(easeType, f));
}

void Tweener::OnEnable() {
  if (!begun_) ResetToBeginning();
}

namespace {

tween::LoopType LoopOf(TweenStyle style) {
  switch (style) {
    case TweenStyle::Once:
      return tween::LoopType::None;
    case TweenStyle::Loop:
      return tween::LoopType::Loop;
    case TweenStyle::PingPong:
      return tween::LoopType::PingPong;
  }
  return tween::LoopType::None;
}

}  // namespace

void Tweener::Update() {
  using Tick = tween::ProgressClock::Tick;
  Tick tick = clock_.Advance(Time::deltaTime, delay, duration, LoopOf(style));
  if (tick == Tick::Waiting) return;
  Sample(float(clock_.factor()));
  if (tick == Tick::Ended) {
    // Disabled before the finish list runs, so a callback that plays this tweener again is not
    // undone.
    set_enabled(false);
    ExecuteAs(current, this, onFinished);
  }
}

namespace {

// Gets or adds the tweener and plays it from the object's current value.
template <class T, class V>
T* BeginOn(GameObject* go, float duration, V from, V to) {
  if (!go) return nullptr;
  T* t = go->GetComponent<T>();
  if (!t) t = go->AddComponent<T>();
  t->from = from;
  t->to = to;
  t->duration = duration;
  t->style = TweenStyle::Once;
  // The direction is set before the reset, which rewinds to the beginning of that direction. A
  // reused tweener keeps its delay, easing, curve and finish list.
  t->PlayForward();
  t->ResetToBeginning();
  return t;
}

Widget* WidgetOf(const Component& c) {
  return c.GetComponent<Widget>();
}

}  // namespace

PositionTweener* PositionTweener::Begin(GameObject* go, float duration, Vector3 pos) {
  return go ? BeginOn<PositionTweener>(go, duration, go->transform().localPosition(), pos)
            : nullptr;
}

void PositionTweener::OnUpdate(float t) {
  Vector3 v = Vector3::Lerp(from, to, t);
  worldSpace ? transform().set_position(v) : transform().set_localPosition(v);
}

ScaleTweener* ScaleTweener::Begin(GameObject* go, float duration, Vector3 scale) {
  return go ? BeginOn<ScaleTweener>(go, duration, go->transform().localScale(), scale) : nullptr;
}

void ScaleTweener::OnUpdate(float t) {
  transform().set_localScale(Vector3::Lerp(from, to, t));
}

RotationTweener* RotationTweener::Begin(GameObject* go, float duration, Vector3 degrees) {
  return go ? BeginOn<RotationTweener>(go, duration, go->transform().localEulerAngles(), degrees)
            : nullptr;
}

void RotationTweener::OnUpdate(float t) {
  // Each angle is blended as a plain number: 350 to 10 passes 180 half-way, not 0.
  transform().set_localEulerAngles(Vector3::Lerp(from, to, t));
}

ColorTweener* ColorTweener::Begin(GameObject* go, float duration, Color color) {
  Widget* w = go ? go->GetComponent<Widget>() : nullptr;
  return BeginOn<ColorTweener>(go, duration, w ? w->color : Color::white(), color);
}

void ColorTweener::OnUpdate(float t) {
  if (Widget* w = WidgetOf(*this)) w->color = Color::Lerp(from, to, t);
}

float AlphaTweener::value() const {
  // A panel wins over a widget, here as in Begin and OnUpdate, so all three use the same alpha.
  if (Panel* p = GetComponent<Panel>()) return p->alpha;
  if (Widget* w = WidgetOf(*this)) return w->alpha();
  return 1;
}

AlphaTweener* AlphaTweener::Begin(GameObject* go, float duration, float alpha) {
  if (!go) return nullptr;
  float now = 1;
  if (Panel* p = go->GetComponent<Panel>())
    now = p->alpha;
  else if (Widget* w = go->GetComponent<Widget>())
    now = w->alpha();
  return BeginOn<AlphaTweener>(go, duration, now, alpha);
}

void AlphaTweener::OnUpdate(float t) {
  float a = from + (to - from) * t;
  if (Panel* p = GetComponent<Panel>())
    p->alpha = a;
  else if (Widget* w = WidgetOf(*this))
    w->set_alpha(a);
}

}  // namespace engine::ui
