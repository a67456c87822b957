#pragma once
// Small components that scene data binds to buttons and UI events:
// ButtonTapAnimation swaps a press and a release animation, InterchangeButton
// turns an animation's direction, WidgetEvent switches its object and plays
// a UI tween.
//
//   auto* tap = button->AddComponent<ButtonTapAnimation>();
//   tap->anim = animator; tap->downAnim = down; tap->tapAnim = up;

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/render/animator.h"
#include "engine/ui/tweener.h"

class ButtonTapAnimation : public engine::Behaviour {
 public:
  bool set = false;  // authoring switch
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Animator> downAnim;  // its controller is the press animation
  engine::Ref<engine::Animator> tapAnim;   // its controller is the release animation
  bool tapEnable = false;                  // pressed and not yet released

  // The pointer handlers: down, exit and click.
  virtual void OnPointerDown() { Press(); }
  virtual void OnPointerExit() { Release(); }
  virtual void OnPointerClick() { Release(); }

  void OnEnable() override;
  // The widget events: "OnPress" with the pressed flag, "OnDragOut", "OnClick".
  void OnPress(bool down) { down ? Press() : Release(); }
  void OnDragOut() { Release(); }
  void OnClick() { OnPointerClick(); }
  const engine::MethodTable* GetMethods() const override;

 private:
  void Press();
  void Release();
};

class InterchangeButton : public engine::Behaviour {
 public:
  static constexpr const char* SpeedParamName = "MovementSpeed";
  engine::Ref<engine::Animator> animator;

  // Turns the direction; at either end the state restarts from that end.
  void OpenInterchange();
  const engine::MethodTable* GetMethods() const override;
};

class WidgetEvent : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Tweener> tweener;

  void ActiveSwitch() { gameObject()->SetActive(!gameObject()->activeSelf()); }
  void ActiveTrue() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  }
  void ActiveFalse() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  }
  void TweenPlayForward() {
    if (tweener) tweener->PlayForward();
  }
  void TweenPlayReverse() {
    if (tweener) tweener->PlayReverse();
  }
  const engine::MethodTable* GetMethods() const override;
};
