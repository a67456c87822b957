#pragma once
// Screen capture: the rendered frame to a PNG file or to pixels in memory,
// taken at the end of the frame, after every camera has drawn.

#include <functional>
#include <string>

#include "engine/render/image.h"

namespace engine {

class ScreenCapture {
 public:
  // Writes this frame to a PNG file at the end of the frame.
  static void CaptureScreenshot(const std::string& path);
  // Hands this frame's pixels to `fn` at the end of the frame.
  static void CaptureToImage(std::function<void(const Image&)> fn);
  // The pixels of the frame now; from a routine waiting for the end of the
  // frame these are this frame's.
  static Image CaptureScreenshotAsImage();
};

}  // namespace engine
