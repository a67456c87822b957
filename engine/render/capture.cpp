/*
 * Queues callbacks and hands each of them the rendered frame when the schedule reaches the Capture
 * slot.
 */
#include "engine/render/capture.h"

#include <vector>

#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {
struct CaptureRequests {
  std::vector<std::function<void(const Image&)>> pending;  // for this frame
};
std::vector<std::function<void(const Image&)>>& Requests() {
  return ServiceState<CaptureRequests>().pending;
}

void StepCapture() {
  if (Requests().empty()) return;
  // The queue is emptied before anything runs, so a callback that asks for another capture adds to
  // the next batch instead of growing the list being looped over.
  auto fns = std::move(Requests());
  Requests().clear();
  for (auto& f : fns) f(Graphics::frame());
}
const FrameSlot kSlot(Slot::Capture, &StepCapture, &ResetServiceState<CaptureRequests>);
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  // The path is copied because the write happens after this call has returned.
  CaptureToImage([path](const Image& frame) { WritePng(frame, path); });
}

void ScreenCapture::CaptureToImage(std::function<void(const Image&)> fn) {
  Graphics::WantFrame();
  Requests().push_back(std::move(fn));
}

Image ScreenCapture::CaptureScreenshotAsImage() {
  return Graphics::frame();
}

}  // namespace engine
