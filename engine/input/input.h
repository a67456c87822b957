#pragma once
// Touches, the pointer and keys, as the game reads them each frame. The
// device side (InputDevice) is fed between frames by the desktop window or a
// test script; the engine's input slot turns what arrived into this frame's
// state. The mouse's left button is the first touch (finger 0) and the
// pointer follows the first touch. Escape is the phone's back key.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 deltaPosition;  // since the last frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Escape,
  Menu,
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Count
};

class Input {
 public:
  static int touchCount();
  // The touch at `index` (0 to touchCount() - 1), in the order they began;
  // an empty record outside that range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();
  // Held this frame (false in the frame it comes up, as for keys).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  // Text typed this frame (UTF-8).
  static const std::string& inputString();

  // Turns the device's events into this frame's state (the engine does it).
  static void Update();
};

// The device side. Events queue up and take effect at the next frame, in
// order; a finger that goes down and up before one frame reports Began in
// that frame and Ended in the next.
class InputDevice {
 public:
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);

  // The mouse: moving it moves the pointer (and finger 0 while the left
  // button is down); the left button is finger 0.
  static void MouseMove(Vector2 position);
  static void MouseButton(int button, bool down);

  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // A key pressed and released over two frames.
  static void KeyPress(KeyCode key);
  static void TypeText(const std::string& utf8);

  // While held, events keep arriving and waiting in the queue; they take
  // effect in order, from the first frame after the hold ends. For a start
  // whose first screen is not up yet, so that an early tap reaches it.
  static void Hold(bool held);
  static bool held();
};

}  // namespace engine
