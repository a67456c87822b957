#pragma once
// A touch mask of the town tutorial: the whole screen takes the touches but
// one control. Four blocking boxes lie around the free control's screen
// rectangle and are laid out again every frame, so the hole follows the
// control (a building while the town camera moves, a row once its list is
// built). Without a control, or while it is inactive, the whole screen is
// blocked. The boxes draw a faint dim.
//
//   TutorialMask* mask = TutorialMask::Create(uiRoot, "Mask2", uiCamera, townCamera, 800);
//   mask->target = [] { return KitchenObject(); };   // the one control left free

#include <array>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/texture_widget.h"

class TutorialMask : public engine::Behaviour {
 public:
  // Screen pixels the hole reaches beyond the control.
  static constexpr float Margin = 4;

  // ---- scene data
  // The control left free (its colliders and its active children's); none
  // blocks the whole screen.
  std::function<engine::GameObject*()> target;
  // The camera of widgets, and the camera of a control in the world.
  engine::Ref<engine::Camera> uiCamera, worldCamera;
  std::array<engine::Ref<engine::ui::TextureWidget>, 4> blockers;  // above, below, left, right

  // A mask under `parent` in a panel of `panelDepth`, inactive.
  static TutorialMask* Create(engine::GameObject* parent, const std::string& name,
                              engine::Camera* uiCamera, engine::Camera* worldCamera,
                              int panelDepth);

  // The free rectangle in screen pixels after the last layout; none while
  // everything is blocked.
  std::optional<engine::Rect> hole() const { return hole_; }
  // The screen rectangle of a control's colliders; none without one.
  std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& control) const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Layout();
  // One blocking box over the screen rectangle `r` (empty hides it).
  void Place(engine::ui::TextureWidget* box, engine::Rect r) const;

  std::optional<engine::Rect> hole_;
};
