#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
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
  // Each camera's renderers in drawing order, and whether its clear is
  // painted over.
  std::vector<std::vector<Item>> passes;
  std::vector<char> passHidden;
  std::vector<Camera*> cameras;
  // The renderers that draw this frame, in creation order, found once a
  // frame for all the cameras; each one's own-tree root (own_tree.h) is
  // found when a camera first asks, and kept from the last frame while the
  // renderer, its parent and the roots stay as they were.
  struct Live {
    const Renderer* r;
    const Transform* parent;
    int layer;
    const Transform* root;
    bool rootKnown;
  };
  std::vector<Live> live, lastLive;
  uint64_t rootsStamp = 0;
  bool liveDue = true;
  // What later renderers paint over, while a camera leaves out what they hide.
  std::vector<PixelRect> covered;
  bool leaveOutHidden = true;
  int leftOut = 0;
  bool fresh = false;  // drawn since the last render slot
  bool everyFrame = false;
  bool wanted = false;
  bool inRenderSlot = false;
  std::vector<std::string> layers{"Default"};
  std::unordered_map<std::string, int> layerValue{{"Default", 0}};
};
GraphicsState& Drawing() {
  return ServiceState<GraphicsState>();
}

// Keeps a box painted over among the largest few.
void KeepBox(std::vector<PixelRect>& boxes, const PixelRect& box) {
  constexpr size_t kBoxes = 8;
  if (boxes.size() < kBoxes) {
    boxes.push_back(box);
    return;
  }
  auto smallest =
      std::min_element(boxes.begin(), boxes.end(),
                       [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
  if (smallest->area() < box.area()) *smallest = box;
}

// Leaves out of one camera's `items` (in drawing order) each renderer whose
// reach lies wholly inside a box that a later renderer, of this camera or a
// later one, paints over whatever is under it: the frame is the same
// without it. `s.covered` holds the later cameras' boxes and gains this
// one's; boxes too small to hide much are not kept. True when one of them
// holds all of `view`.
bool LeaveOutHidden(GraphicsState& s, std::vector<Item>& items, const Painter& painter,
                    const PixelRect& view) {
  const long long least = view.area() / 64;
  std::vector<PixelRect>& boxes = s.covered;
  for (size_t i = items.size(); i-- > 0;) {
    PixelRect box;
    if (!boxes.empty() && items[i].r->Reach(painter, box) &&
        std::any_of(boxes.begin(), boxes.end(),
                    [&](const PixelRect& b) { return b.Contains(box); })) {
      items[i].r = nullptr;
      ++s.leftOut;
      continue;
    }
    if (items[i].r->Covers(painter, least, box)) KeepBox(boxes, box);
  }
  items.erase(std::remove_if(items.begin(), items.end(), [](const Item& it) { return !it.r; }),
              items.end());
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const PixelRect& b) { return b.Contains(view); });
}

// The renderers that draw this frame. Most renderers of a scene are
// inactive, so their own flags are read before their object's.
void CollectLive(GraphicsState& s) {
  s.liveDue = false;
  std::swap(s.live, s.lastLive);
  s.live.clear();
  const uint64_t stamp = own_tree::Stamp();
  const bool rootsKept = stamp == s.rootsStamp;
  s.rootsStamp = stamp;
  Renderer::ForEach([&](const Renderer* r) {  // only collects: the list stays as it is
    if (!r->isActiveAndEnabled() || !r->alive() || !r->gameObject()) return;
    const Transform* parent = r->transform().parent();
    const size_t at = s.live.size();
    GraphicsState::Live l{r, parent, r->gameObject()->layer(), nullptr, false};
    if (rootsKept && at < s.lastLive.size() && s.lastLive[at].r == r &&
        s.lastLive[at].parent == parent) {
      l.root = s.lastLive[at].root;
      l.rootKnown = s.lastLive[at].rootKnown;
    }
    s.live.push_back(l);
  });
}

// The pixels whose centres a painter's viewport holds, as a clear fills them.
PixelRect ViewOf(const Painter& painter) {
  const Rect c = painter.clip();
  return {int(std::ceil(c.x - 0.5f)), int(std::ceil(c.y - 0.5f)), int(std::ceil(c.xMax() - 0.5f)),
          int(std::ceil(c.yMax() - 0.5f))};
}

// The camera's renderers in drawing order.
void GatherCamera(GraphicsState& s, const Camera& cam, std::vector<Item>& items) {
  if (s.liveDue) CollectLive(s);
  items.clear();
  const bool ownTree = own_tree::IsSet(cam);
  const Transform* ownRoot = cam.transform().parent();
  for (GraphicsState::Live& l : s.live) {
    if (l.layer < 0 || l.layer > 31 || !(cam.cullingMask & (1 << l.layer))) continue;
    if (ownTree) {
      if (!l.rootKnown) l.root = own_tree::RootOf(l.r->transform());
      l.rootKnown = true;
      if (l.root && l.root != ownRoot) continue;
    }
    const Renderer* r = l.r;
    int queue = r->sharedMaterial ? r->sharedMaterial->renderQueue : Material::kDefaultRenderQueue;
    items.push_back({r, queue, SortingLayers::ValueOf(r->sortingLayerName),
                     r->transform().position().z, items.size()});
  }
  // Creation order breaks ties (std::stable_sort would allocate a buffer).
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.created < b.created;
  });
}

// Clears the camera's viewport, unless `hidden` (painted over), and draws.
void DrawCamera(GraphicsState& s, const Camera& cam, const std::vector<Item>& items, bool hidden) {
  Image& frame = s.frame;
  bool clear = cam.clearFlags == CameraClearFlags::SolidColor;
  Pixel bg = ToPixel(cam.backgroundColor);
  if (clear && bg.a != 255) s.opaque = false;
  Painter painter(frame, cam, &s.scratch, s.opaque, Screen::scale);
  const PixelRect view = ViewOf(painter);
  if (clear && !hidden)
    for (int y = view.y0; y < view.y1 && view.x0 < view.x1; ++y)
      FillSpan(&frame.at(view.x0, frame.height() - 1 - y), view.x1 - view.x0, bg);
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

bool Renderer::Reach(const Painter&, PixelRect&) const {
  return false;
}

bool Renderer::Covers(const Painter&, long long, PixelRect&) const {
  return false;
}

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

void Graphics::SetLeaveOutHidden(bool on) {
  Drawing().leaveOutHidden = on;
}

int Graphics::hiddenLeftOut() {
  return Drawing().leftOut;
}

void Graphics::WantFrame() {
  Drawing().wanted = true;
}

bool Graphics::FrameDue() {
  return Drawing().everyFrame || Drawing().wanted;
}

void Graphics::Render() {
  GraphicsState& d = Drawing();
  if (!d.inRenderSlot) {
    // Drawn outside the render slot, whose widget-order slot ran only when a
    // frame was due: take the order now.
    const bool wanted = d.wanted;
    d.wanted = true;
    if (SlotFunction order = Schedule::Row(Slot::WidgetOrder).step) order();
    d.wanted = wanted;
  }
  Drawing().fresh = true;
  Image& frame = Drawing().frame;
  if (frame.width() != Screen::frameWidth() || frame.height() != Screen::frameHeight())
    frame = Image(Screen::frameWidth(), Screen::frameHeight());
  Drawing().scratch.placeholders.Clear();
  Drawing().leftOut = 0;
  std::vector<Camera*>& cameras = Drawing().cameras;
  Camera::CollectCameras(cameras);
  // Black where no camera clears; not worth a pass when the first clears all.
  bool covered = false;
  if (!cameras.empty() && cameras[0]->clearFlags == CameraClearFlags::SolidColor) {
    Rect r = cameras[0]->pixelRect();  // screen pixels, as Screen's size
    covered = r.x <= 0 && r.y <= 0 && r.xMax() >= float(Screen::width) &&
              r.yMax() >= float(Screen::height);
  }
  if (!covered) frame.Fill({0, 0, 0, 255});
  Drawing().opaque = true;
  Drawing().liveDue = true;
  GraphicsState& s = Drawing();
  if (s.passes.size() < cameras.size()) s.passes.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) GatherCamera(s, *cameras[i], s.passes[i]);
  s.passHidden.assign(cameras.size(), 0);
  if (s.leaveOutHidden) {
    // From the last camera down: what later ones paint over hides what
    // earlier ones draw, and a camera's clear paints over all its viewport.
    s.covered.clear();
    for (size_t i = cameras.size(); i-- > 0;) {
      const Painter painter(s.frame, *cameras[i], &s.scratch, false, Screen::scale);
      const PixelRect view = ViewOf(painter);
      s.passHidden[i] = LeaveOutHidden(s, s.passes[i], painter, view);
      if (cameras[i]->clearFlags == CameraClearFlags::SolidColor) KeepBox(s.covered, view);
    }
  }
  for (size_t i = 0; i < cameras.size(); ++i)
    DrawCamera(s, *cameras[i], s.passes[i], s.passHidden[i] != 0);
}

namespace {
void StepRender() {
  Drawing().fresh = false;
  if (Graphics::FrameDue()) {
    Drawing().inRenderSlot = true;
    Graphics::Render();
    Drawing().inRenderSlot = false;
  }
  Drawing().wanted = false;
}
void ResetGraphics() {
  Drawing().fresh = false;
  Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Screen::SetScale(1);
  Drawing().scratch.placeholders = {};
  Drawing().leaveOutHidden = true;
  Drawing().leftOut = 0;
  SortingLayers::Define({});
}
const FrameSlot kSlot(Slot::Render, &StepRender, &ResetGraphics);
}  // namespace

}  // namespace engine
