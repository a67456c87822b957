#pragma once
// A button: a box collider fitted to the widget on its object takes the
// touches; the target widget shows the normal, hover, pressed or disabled
// colour (and sprite, where named); a click runs the onClick list. Turning
// the collider off disables the button. A 3D box collider set up on the
// object serves as well; then none is fitted.

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/core/component.h"
#include "engine/ui/callback.h"

namespace engine::ui {

class Widget;

// Adds a box collider to the widget's object, or refits the one there, to
// cover the widget's rectangle.
BoxCollider2D* FitCollider(Widget* widget);

class Button : public Behaviour {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  Ref<GameObject> tweenTarget;  // whose widget shows the state; empty: this object
  Color hover{0.88f, 0.78f, 0.59f, 1};
  Color pressed{0.72f, 0.64f, 0.48f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  // Sprite names per state for a sprite target; empty: the sprite stays.
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
  CallbackList onClick;

  // The button whose onClick list is running.
  static Button* current;

  State state() const { return state_; }
  // Enabled while its collider is; setting it turns the collider on or off.
  bool isEnabled() const;
  void set_isEnabled(bool on);
  // The colour of the Normal state (the target's colour when it started).
  Color defaultColor() const { return defaultColor_; }
  void set_defaultColor(Color c);
  void SetState(State s);

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void OnClick();
  void OnPress(bool down);
  void OnHover(bool over);
  void OnDragOut();

  const MethodTable* GetMethods() const override;

 private:
  Widget* target() const;
  Behaviour* collider() const;
  State state_ = State::Normal;
  Color defaultColor_ = Color::white();
  bool hovered_ = false;
};

}  // namespace engine::ui
