#pragma once
// A toggle: a click flips its value; toggles of one group (> 0) are radio
// buttons, exactly one of them on. The active sprite shows while it is on.

#include "engine/core/component.h"
#include "engine/ui/callback.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Toggle : public Behaviour {
 public:
  int group = 0;
  Ref<Widget> activeSprite;
  bool startsActive = false;
  CallbackList onChange;

  // The toggle whose onChange list is running.
  static Toggle* current;
  // The toggle that is on in a group; nullptr when none.
  static Toggle* GetActiveToggle(int group);

  bool value() const { return value_; }
  // Runs onChange when the value changes; turning one on turns its group off.
  void set_value(bool on);

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void OnClick();
  const MethodTable* GetMethods() const override;

 private:
  void Show();
  bool value_ = false;
  bool started_ = false;
};

}  // namespace engine::ui
