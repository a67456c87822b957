/*
 * Runs the press, release and direction changes of small button components, and lists the methods
 * that events call by name. A tap goes through Press and Release, which swap the animator's
 * controller, with tapEnable keeping the two in turn.
 */
#include "shell/button_animations.h"

void ButtonTapAnimation::OnEnable() {
  if (anim) anim->runtimeAnimatorController = nullptr;
}

void ButtonTapAnimation::Press() {
  if (!anim || !tapAnim || !downAnim || tapEnable) return;
  // Clearing it first makes the next line a change even when the same controller is already set.
  anim->runtimeAnimatorController = nullptr;
  anim->runtimeAnimatorController = downAnim->runtimeAnimatorController;
  tapEnable = true;
}

void ButtonTapAnimation::Release() {
  // After a drag-out the click finds tapEnable false, so the release animation isn't started
  // twice.
  if (!anim || !tapAnim || !downAnim || !tapEnable) return;
  anim->runtimeAnimatorController = nullptr;
  anim->runtimeAnimatorController = tapAnim->runtimeAnimatorController;
  tapEnable = false;
}

const engine::MethodTable* ButtonTapAnimation::GetMethods() const {
  // Built once, on the first call, on top of Behaviour's own table; a new handler has to be
  // entered here to be called by name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OnPress", &ButtonTapAnimation::OnPress),
                                   engine::Method("OnDragOut", &ButtonTapAnimation::OnDragOut),
                                   engine::Method("OnClick", &ButtonTapAnimation::OnClick),
                               });
  return &table;
}

void InterchangeButton::OpenInterchange() {
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // A speed below 1 counts as backward and is turned to 1. On the way back, a time that has run
  // past the end, say 1.3, restarts at 1, so the reverse shows at once.
  if (animator->GetFloat(SpeedParamName) < 1) {
    animator->SetFloat(SpeedParamName, 1);
    if (state.normalizedTime <= 0) animator->Play(state.name, 0, 0);
  } else {
    animator->SetFloat(SpeedParamName, -1);
    if (state.normalizedTime >= 1) animator->Play(state.name, 0, 1);
  }
}

const engine::MethodTable* InterchangeButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenInterchange", &InterchangeButton::OpenInterchange)});
  return &table;
}

const engine::MethodTable* WidgetEvent::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("ActiveSwitch", &WidgetEvent::ActiveSwitch),
          engine::Method("ActiveTrue", &WidgetEvent::ActiveTrue),
          engine::Method("ActiveFalse", &WidgetEvent::ActiveFalse),
          engine::Method("TweenPlayForward", &WidgetEvent::TweenPlayForward),
          engine::Method("TweenPlayReverse", &WidgetEvent::TweenPlayReverse),
      });
  return &table;
}
