#pragma once
// The software renderer: it clears the frame to black and lets each enabled
// camera, lowest depth first, clear its viewport and draw its renderers.
// A window asks for a frame in every render slot; otherwise (tests, headless
// runs) a frame is drawn only when someone reads it, from the state of that
// moment, so frames nobody looks at cost nothing. The desktop window may have
// the render slot draw through its own canvases instead (SetFrameTarget).

#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace engine {

class Graphics {
 public:
  // This frame, Screen::frameWidth() x Screen::frameHeight(); drawn now
  // unless it has been drawn since the last render slot.
  static const Image& frame();
  // The placeholders drawn in the last frame drawn.
  static const PlaceholderTally& placeholders();
  // Whether cameras leave out the renderers whose every pixel later ones
  // paint over (on unless set off; the frame is the same either way).
  static void SetLeaveOutHidden(bool on);
  // The renderers the last frame drawn left out so.
  static int hiddenLeftOut();
  // Renders the frame now.
  static void Render();
  // The same walk of the cameras through another target's canvases (the
  // window's graphics card); the frame in memory is left as it was.
  static void RenderThrough(FrameCanvases& target);
  // Where the render slot draws instead of the frame in memory; nullptr (the
  // default, and after a reset) for the frame. frame() still draws the frame
  // when read, for screenshots and captures. The target outlives its use.
  static void SetFrameTarget(FrameCanvases* target);
  // Whether every render slot draws the frame (the desktop window).
  static void SetRenderEveryFrame(bool on);
  // Asks the next render slot to draw the frame (screen captures).
  static void WantFrame();
  // Whether this frame's render slot will draw.
  static bool FrameDue();
};

}  // namespace engine
