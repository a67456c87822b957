#include "engine/render/capture.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/service.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {
std::vector<std::function<void(const Image&)>>& Pending() {
  static std::vector<std::function<void(const Image&)>> p;
  return p;
}

void EnsureCaptureHook() {
  Graphics::EnsureHook();
  InstallService(
      HookPhase::EndOfFrame, "engine.capture",
      [] {
        auto fns = std::move(Pending());
        Pending().clear();
        for (auto& f : fns) f(Graphics::frame());
      },
      [] { Pending().clear(); });
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  CaptureToImage([path](const Image& frame) { WritePng(frame, path); });
}

void ScreenCapture::CaptureToImage(std::function<void(const Image&)> fn) {
  EnsureCaptureHook();
  Graphics::WantFrame();
  Pending().push_back(std::move(fn));
}

Image ScreenCapture::CaptureScreenshotAsImage() {
  return Graphics::frame();
}

}  // namespace engine
