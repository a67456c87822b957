#include "engine/render/graphics.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
struct GraphicsState {
  Image frame;
  bool fresh = false;  // drawn since the last render slot
  bool everyFrame = false;
  bool wanted = false;
  std::vector<std::string> layers{"Default"};
  std::unordered_map<std::string, int> layerValue{{"Default", 0}};
};
GraphicsState& Drawing() {
  return ServiceState<GraphicsState>();
}

void StepRender() {
  Drawing().fresh = false;
  if (Drawing().everyFrame || Drawing().wanted) Graphics::Render();
  Drawing().wanted = false;
}
void ResetGraphics() {
  Drawing().fresh = false;
  Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
  SortingLayers::Define({});
}
const FrameSlot kSlot(Slot::Render, &StepRender, &ResetGraphics);

void DrawCamera(Image& frame, const Camera& cam) {
  Painter painter(frame, cam);
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    Rect c = painter.clip();
    Pixel bg = ToPixel(cam.backgroundColor);
    int x0 = int(std::ceil(c.x - 0.5f)), x1 = int(std::ceil(c.xMax() - 0.5f));
    int y0 = int(std::ceil(c.y - 0.5f)), y1 = int(std::ceil(c.yMax() - 0.5f));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) frame.at(x, frame.height() - 1 - y) = bg;
  }
  struct Item {
    const Renderer* r;
    int queue;
    int layer;
    float z;
  };
  std::vector<Item> items;
  for (const Renderer* r : Renderer::All()) {
    if (!r->alive() || !r->gameObject() || !r->isActiveAndEnabled()) continue;
    int layer = r->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(cam.cullingMask & (1 << layer))) continue;
    int queue = r->sharedMaterial ? r->sharedMaterial->renderQueue : Material::kDefaultRenderQueue;
    items.push_back(
        {r, queue, SortingLayers::ValueOf(r->sortingLayerName), r->transform().position().z});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    return a.z > b.z;
  });
  for (const Item& it : items) it.r->Draw(painter);
}
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& names) {
  auto& s = Drawing();
  // "Default" goes first unless the list gives it a place.
  s.layers.clear();
  if (std::find(names.begin(), names.end(), "Default") == names.end()) s.layers = {"Default"};
  s.layers.insert(s.layers.end(), names.begin(), names.end());
  s.layerValue.clear();
  for (size_t i = 0; i < s.layers.size(); ++i) s.layerValue.emplace(s.layers[i], int(i));
}

int SortingLayers::ValueOf(const std::string& name) {
  auto& v = Drawing().layerValue;
  auto it = v.find(name);
  if (it != v.end()) return it->second;
  return v["Default"];
}

const std::vector<std::string>& SortingLayers::Names() {
  return Drawing().layers;
}

void Screen::SetResolution(int w, int h) {
  width = std::max(1, w);
  height = std::max(1, h);
}

Renderer::Renderer() = default;

const Image& Graphics::frame() {
  if (!Drawing().fresh) Render();
  return Drawing().frame;
}

void Graphics::SetRenderEveryFrame(bool on) {
  Drawing().everyFrame = on;
}

void Graphics::WantFrame() {
  Drawing().wanted = true;
}

void Graphics::Render() {
  Drawing().fresh = true;
  Image& frame = Drawing().frame;
  if (frame.width() != Screen::width || frame.height() != Screen::height)
    frame = Image(Screen::width, Screen::height);
  frame.Fill({0, 0, 0, 255});
  for (Camera* cam : Camera::allCameras()) DrawCamera(frame, *cam);
}

}  // namespace engine
