#pragma once
// A slider: the widget on its object is the track; pressing or dragging on
// it sets the value (0 to 1, in steps when asked) from the finger's place.
// The foreground shows the value (a filled sprite by its fill, another
// widget by its length) and the thumb sits at it.

#include "engine/core/component.h"
#include "engine/ui/callback.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Slider : public Behaviour {
 public:
  enum class Direction { Horizontal, Vertical };

  Direction direction = Direction::Horizontal;
  Ref<Widget> foregroundWidget;
  Ref<GameObject> thumb;
  int numberOfSteps = 0;  // 0: any value; n > 1: n values from 0 to 1
  CallbackList onChange;

  // The slider whose onChange list is running.
  static Slider* current;

  float value() const { return value_; }
  // Clamped and stepped; runs onChange when the value changes.
  void set_value(float v);

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void OnPress(bool down);
  void OnDrag();
  const MethodTable* GetMethods() const override;

 private:
  void SetFromTouch();
  void Refresh();
  float value_ = 1;
  int fullLength_ = -1;  // the foreground's length at 1
};

}  // namespace engine::ui
