/*
 * Turns a touch on the track into a value from 0 to 1 and shows that value through the foreground
 * and the thumb. Press and drag both end in SetFromTouch, which hands the finger's fraction of the
 * track to set_value. Only a real change there redraws and runs onChange. A foreground that is not
 * a filled sprite can be resized only after Start has recorded its full length.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_camera.h"

namespace engine::ui {

Slider* Slider::current = nullptr;

void Slider::set_value(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps the values lie 0.25 apart: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5. A count of
  // 1 must skip this, as it would divide by zero.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  // Compared after stepping, so a drag that stays within one step runs no onChange, and a listener
  // that sets the same value again ends here.
  if (v == value_) return;
  value_ = v;
  Refresh();
  ExecuteAs(current, this, onChange);
}

void Slider::Start() {
  if (!GetComponent<Collider2D>()) FitCollider(GetComponent<Widget>());
  // The size found here counts as the length at value 1, so the foreground must still be at full
  // length when Start runs.
  if (Widget* fg = foregroundWidget.get())
    fullLength_ = direction == Direction::Horizontal ? fg->width() : fg->height();
  Refresh();
}

void Slider::OnCloned(const CloneMap& map) {
  foregroundWidget = map.Map(foregroundWidget);
  thumb = map.Map(thumb);
  RemapTargets(onChange, map);
}

void Slider::Refresh() {
  bool horizontal = direction == Direction::Horizontal;
  if (Widget* fg = foregroundWidget.get()) {
    if (auto* s = dynamic_cast<SpriteWidget*>(fg); s && s->type == SpriteWidget::Type::Filled) {
      s->fillDirection = horizontal ? FillDirection::Horizontal : FillDirection::Vertical;
      s->fillAmount = value_;
    } else if (fullLength_ >= 0) {
      int len = int(std::round(fullLength_ * value_));
      horizontal ? fg->SetDimensions(len, fg->height()) : fg->SetDimensions(fg->width(), len);
    }
  }
  Widget* track = GetComponent<Widget>();
  if (GameObject* t = thumb.get(); t && track) {
    Rect r = track->drawingDimensions();
    Vector3 local = horizontal ? Vector3(r.xMin() + r.width * value_, r.center().y, 0)
                               : Vector3(r.center().x, r.yMin() + r.height * value_, 0);
    // The place is worked out in the track's local units and set in world space, so the thumb need
    // not be a child of the track.
    t->transform().set_position(transform().TransformPoint(local));
  }
}

void Slider::SetFromTouch() {
  const auto* touch = UiCamera::currentTouch();
  Widget* track = GetComponent<Widget>();
  if (!touch || !track) return;
  Vector3 local = transform().InverseTransformPoint(UiCamera::ScreenToWorld(touch->pos));
  // On a track from -100 with width 200, a finger at local x 50 gives 150 / 200 = 0.75. Past the
  // ends the fraction leaves 0 to 1 and set_value clamps it.
  Rect r = track->drawingDimensions();
  if (direction == Direction::Horizontal)
    set_value(r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
  else
    set_value(r.height > 0 ? (local.y - r.yMin()) / r.height : 0);
}

void Slider::OnPress(bool down) {
  if (down) SetFromTouch();
}

void Slider::OnDrag() {
  SetFromTouch();
}

const MethodTable* Slider::GetMethods() const {
  static const MethodTable table(Behaviour::GetMethods(), {Method("OnPress", &Slider::OnPress),
                                                           Method("OnDrag", &Slider::OnDrag)});
  return &table;
}

}  // namespace engine::ui
