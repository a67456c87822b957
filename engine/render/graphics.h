#pragma once
// The software renderer: it clears the frame to black and lets each enabled
// camera, lowest depth first, clear its viewport and draw its renderers.
// A window asks for a frame in every Render phase; otherwise (tests, headless
// runs) a frame is drawn only when someone reads it, from the state of that
// moment, so frames nobody looks at cost nothing.

#include "engine/render/image.h"

namespace engine {

class Graphics {
 public:
  // This frame, Screen::width x Screen::height; drawn now unless it has
  // been drawn since the last Render phase.
  static const Image& frame();
  // Renders the frame now.
  static void Render();
  // Whether every Render phase draws the frame (the desktop window).
  static void SetRenderEveryFrame(bool on);
  // Asks the next Render phase to draw the frame (screen captures).
  static void WantFrame();
  // Installs the render hook; cameras call it.
  static void EnsureHook();
};

}  // namespace engine
