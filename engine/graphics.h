#pragma once
// The software renderer: every frame (the Render phase) it clears the frame
// to black and lets each enabled camera, lowest depth first, clear its
// viewport and draw its renderers.

#include "engine/image.h"

namespace engine {

class Graphics {
 public:
  // The last rendered frame, Screen::width x Screen::height.
  static const Image& frame();
  // Renders the frame now (the engine does it once a frame).
  static void Render();
  // Installs the render hook; cameras call it.
  static void EnsureHook();
};

}  // namespace engine
