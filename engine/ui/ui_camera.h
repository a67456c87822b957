#pragma once
// The event system of the widgets. A UiCamera sits beside the camera of a
// UI root. Every frame, before any Update, it finds the widget under each
// finger (the 2D or 3D collider on the widget layer drawn on top, UI cameras of
// higher depth first) and sends it by-name messages:
//   "OnPress" (bool)   the finger went down on it / came up
//   "OnClick"          it was pressed and released without dragging away
//   "OnDragStart", "OnDrag", "OnDragEnd"   the pressed finger moves; the
//                      delta is in currentTouch()
//   "OnDragOut"        the pressed finger left it
//   "OnHover" (bool)   the mouse pointer (no button) came over it / left
//   "OnSelect" (bool)  it became / stopped being the selected object
// A scroll view above the pressed object is dragged along. World touch
// dispatch asks IsTouchOverUi so that a window blocks the town behind it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/render/camera.h"
#include "engine/ui/panel_link.h"

namespace engine::ui {

class ScrollView;

// How the player works the widgets; texts may differ per scheme.
enum class ControlScheme { Mouse, Touch, Controller };

class UiCamera : public Behaviour, public Tracked<UiCamera> {
 public:
  UiCamera();

  // Touch unless set otherwise: the game is played by touch.
  static ControlScheme currentScheme();
  static void set_currentScheme(ControlScheme s);

  int eventReceiverMask = ~0;  // narrowed by the camera's culling mask
  float dragThreshold = 10;    // screen pixels before a press becomes a drag

  struct TouchInfo {
    int fingerId = -1;
    Vector2 pos;         // screen pixels
    Vector2 delta;       // this frame's movement, screen pixels
    Vector2 totalDelta;  // since the press
    Ref<GameObject> pressed;
    Ref<GameObject> current;  // under the finger now
    Ref<Camera> camera;       // the UI camera that took the press
    Ref<ScrollView> scroll;
    bool dragStarted = false;
  };

  // The touch whose message is being sent; nullptr outside a dispatch.
  static const TouchInfo* currentTouch();
  static GameObject* hoveredObject();
  static GameObject* selectedObject();
  static void set_selectedObject(GameObject* go);
  // Whether the finger went down on a widget (its touch is the UI's, also on
  // the frame it is lifted).
  static bool IsTouchOverUi(int fingerId);
  // Whether a widget's collider lies under a screen point.
  static bool IsOverUi(Vector2 screen);
  // The topmost widget object under a screen point, and its camera.
  static GameObject* Raycast(Vector2 screen, Camera** camera = nullptr);
  // A screen point in world units on the camera of the current touch (or the
  // topmost UI camera).
  static Vector3 ScreenToWorld(Vector2 screen);

  Camera* camera() const { return GetComponent<Camera>(); }

  void OnDestroy() override { detail::WidgetTreeChanged(); }

 private:
  detail::TreePresence presence_;  // the draw remembers which cameras are UI cameras
};

}  // namespace engine::ui
