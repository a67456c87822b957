#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/own_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/span.h"

namespace engine {
namespace {
struct Item {
  const Renderer* r;
  int queue;
  int layer;
  float z;
  size_t created;
};

struct GraphicsState {
  Image frame;
  bool opaque = true;  // every frame pixel is opaque
  // Kept from frame to frame so that drawing allocates nothing.
  PainterScratch scratch;
  std::vector<Item> items;
  std::vector<Camera*> cameras;
  // Each renderer's own-tree root (own_tree.h), in the renderers' order,
  // found once a frame for all the cameras that ask.
  std::vector<const Transform*> treeRoots;
  bool treeRootsDue = true;
  bool fresh = false;  // drawn since the last render slot
  bool everyFrame = false;
  bool wanted = false;
  bool inRenderSlot = false;
  FrameCanvases* target = nullptr;  // where the render slot draws instead of the frame
  std::vector<std::string> layers{"Default"};
  std::unordered_map<std::string, int> layerValue{{"Default", 0}};
};
GraphicsState& Drawing() {
  return ServiceState<GraphicsState>();
}

// The frame in memory, drawn by the software painter.
class FramePainters final : public FrameCanvases {
 public:
  explicit FramePainters(GraphicsState& s) : s_(s) {}
  void BeginFrame(bool covered) override {
    if (!covered) s_.frame.Fill({0, 0, 0, 255});
    s_.opaque = true;
  }
  Canvas& ForCamera(const Camera& cam) override {
    if (cam.clearFlags == CameraClearFlags::SolidColor && ToPixel(cam.backgroundColor).a != 255)
      s_.opaque = false;
    painter_.reset();  // one painter over the scratch at a time
    return painter_.emplace(s_.frame, cam, &s_.scratch, s_.opaque, Screen::scale);
  }

 private:
  GraphicsState& s_;
  std::optional<Painter> painter_;
};

void DrawCamera(GraphicsState& s, const Camera& cam, Canvas& canvas) {
  if (cam.clearFlags == CameraClearFlags::SolidColor) canvas.ClearViewport(cam.backgroundColor);
  std::vector<Item>& items = s.items;
  items.clear();
  const bool ownTree = own_tree::IsSet(cam);
  if (ownTree && s.treeRootsDue) {
    s.treeRootsDue = false;
    s.treeRoots.clear();
    Renderer::ForEach([&](const Renderer* r) {
      const bool live = r->alive() && r->gameObject();
      s.treeRoots.push_back(live ? own_tree::RootOf(r->transform()) : nullptr);
    });
  }
  const Transform* ownRoot = cam.transform().parent();
  size_t index = 0;
  Renderer::ForEach([&](const Renderer* r) {  // only collects: the list stays as it is
    const size_t at = index++;
    if (!r->alive() || !r->gameObject() || !r->isActiveAndEnabled()) return;
    int layer = r->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(cam.cullingMask & (1 << layer))) return;
    if (ownTree && s.treeRoots[at] && s.treeRoots[at] != ownRoot) return;
    int queue = r->sharedMaterial ? r->sharedMaterial->renderQueue : Material::kDefaultRenderQueue;
    items.push_back({r, queue, SortingLayers::ValueOf(r->sortingLayerName),
                     r->transform().position().z, items.size()});
  });
  // Creation order breaks ties (std::stable_sort would allocate a buffer).
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.created < b.created;
  });
  for (const Item& it : items) it.r->Draw(canvas);
}

// Every enabled camera, lowest depth first, through the canvases.
void Walk(GraphicsState& s, FrameCanvases& out) {
  std::vector<Camera*>& cameras = s.cameras;
  Camera::CollectCameras(cameras);
  // Black where no camera clears; not worth a pass when the first clears all.
  bool covered = false;
  if (!cameras.empty() && cameras[0]->clearFlags == CameraClearFlags::SolidColor) {
    Rect r = cameras[0]->pixelRect();  // screen pixels, as Screen's size
    covered = r.x <= 0 && r.y <= 0 && r.xMax() >= float(Screen::width) &&
              r.yMax() >= float(Screen::height);
  }
  out.BeginFrame(covered);
  s.treeRootsDue = true;
  for (Camera* cam : cameras) DrawCamera(s, *cam, out.ForCamera(*cam));
  out.EndFrame();
}

// Drawn outside the render slot, whose widget-order slot ran only when a
// frame was due: take the order now.
void TakeWidgetOrder(GraphicsState& d) {
  if (d.inRenderSlot) return;
  const bool wanted = d.wanted;
  d.wanted = true;
  if (SlotFunction order = Schedule::Row(Slot::WidgetOrder).step) order();
  d.wanted = wanted;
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

void Screen::SetScale(float s) {
  scale = std::isfinite(s) ? std::clamp(s, 1.0f, kMaxScale) : 1.0f;
}

int Screen::frameWidth() {
  return std::max(1, int(std::lround(float(width) * scale)));
}

int Screen::frameHeight() {
  return std::max(1, int(std::lround(float(height) * scale)));
}

Renderer::Renderer() = default;

const Image& Graphics::frame() {
  if (!Drawing().fresh) Render();
  return Drawing().frame;
}

const PlaceholderTally& Graphics::placeholders() {
  return Drawing().scratch.placeholders;
}

void Graphics::SetRenderEveryFrame(bool on) {
  Drawing().everyFrame = on;
}

void Graphics::WantFrame() {
  Drawing().wanted = true;
}

bool Graphics::FrameDue() {
  return Drawing().everyFrame || Drawing().wanted;
}

void Graphics::Render() {
  GraphicsState& d = Drawing();
  TakeWidgetOrder(d);
  d.fresh = true;
  Image& frame = d.frame;
  if (frame.width() != Screen::frameWidth() || frame.height() != Screen::frameHeight())
    frame = Image(Screen::frameWidth(), Screen::frameHeight());
  d.scratch.placeholders.Clear();
  FramePainters painters(d);
  Walk(d, painters);
}

void Graphics::RenderThrough(FrameCanvases& target) {
  GraphicsState& d = Drawing();
  TakeWidgetOrder(d);
  Walk(d, target);
}

void Graphics::SetFrameTarget(FrameCanvases* target) {
  Drawing().target = target;
}

namespace {
void StepRender() {
  Drawing().fresh = false;
  if (Graphics::FrameDue()) {
    Drawing().inRenderSlot = true;
    if (FrameCanvases* target = Drawing().target)
      Graphics::RenderThrough(*target);
    else
      Graphics::Render();
    Drawing().inRenderSlot = false;
  }
  Drawing().wanted = false;
}
void ResetGraphics() {
  Drawing().fresh = false;
  Drawing().target = nullptr;
  Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Screen::SetScale(1);
  Drawing().scratch.placeholders = {};
  SortingLayers::Define({});
}
const FrameSlot kSlot(Slot::Render, &StepRender, &ResetGraphics);
}  // namespace

}  // namespace engine
