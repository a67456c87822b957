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
  // The boxes that later renderers paint over: `overCount` of
  // GraphicsState::over from `overAt`.
  size_t overAt = 0, overCount = 0;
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
  // Each camera's boxes that drawing after its clear paints over.
  std::vector<std::vector<PixelRect>> passPainted;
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
  // The boxes each renderer's drawing may leave alone, for all the cameras.
  std::vector<PixelRect> over;
  bool leaveOutHidden = true;
  int leftOut = 0;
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

// Keeps a box painted over among the largest few; false when it is not kept.
bool KeepBox(std::vector<PixelRect>& boxes, const PixelRect& box) {
  constexpr size_t kBoxes = 8;
  if (boxes.size() < kBoxes) {
    boxes.push_back(box);
    return true;
  }
  auto smallest =
      std::min_element(boxes.begin(), boxes.end(),
                       [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
  if (smallest->area() >= box.area()) return false;
  *smallest = box;
  return true;
}

// Leaves out of one camera's `items` (in drawing order) each renderer whose
// reach lies wholly inside a box that a later renderer, of this camera or a
// later one, paints over whatever is under it: the frame is the same
// without it. `s.covered` holds the later cameras' boxes and gains this
// one's; boxes too small to hide much are not kept. Each renderer kept is
// given the boxes it may leave alone, in `s.over`. True when one of them
// holds all of `pixels`, the camera's viewport.
bool LeaveOutHidden(GraphicsState& s, std::vector<Item>& items, const CameraView& view,
                    const PixelRect& pixels) {
  const long long least = pixels.area() / 64;
  std::vector<PixelRect>& boxes = s.covered;
  bool listed = false;  // whether `s.over` ends with `boxes` as they are
  for (size_t i = items.size(); i-- > 0;) {
    PixelRect box;
    if (!boxes.empty() && items[i].r->Reach(view, box) &&
        std::any_of(boxes.begin(), boxes.end(),
                    [&](const PixelRect& b) { return b.Contains(box); })) {
      items[i].r = nullptr;
      ++s.leftOut;
      continue;
    }
    if (!boxes.empty() && !listed) {
      s.over.insert(s.over.end(), boxes.begin(), boxes.end());
      listed = true;
    }
    items[i].overAt = s.over.size() - boxes.size();
    items[i].overCount = boxes.size();
    if (items[i].r->Covers(view, least, box) && KeepBox(boxes, box)) listed = false;
  }
  items.erase(std::remove_if(items.begin(), items.end(), [](const Item& it) { return !it.r; }),
              items.end());
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const PixelRect& b) { return b.Contains(pixels); });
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

// The pixels whose centres a camera's viewport holds, as a clear fills them.
PixelRect ViewOf(const CameraView& view) {
  const Rect c = view.clip();
  return {int(std::ceil(c.x - 0.5f)), int(std::ceil(c.y - 0.5f)), int(std::ceil(c.xMax() - 0.5f)),
          int(std::ceil(c.yMax() - 0.5f))};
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

// Clears the camera's viewport, unless `hidden` (painted over), but for the
// boxes `painted` over later, and draws.
void DrawCamera(const Camera& cam, const std::vector<Item>& items, bool hidden,
                const std::vector<PixelRect>& painted, const std::vector<PixelRect>& over,
                Canvas& canvas) {
  if (cam.clearFlags == CameraClearFlags::SolidColor && !hidden)
    canvas.ClearViewportBut(cam.backgroundColor, painted);
  for (const Item& it : items) {
    canvas.SetPaintedOver(it.overCount ? over.data() + it.overAt : nullptr, it.overCount);
    it.r->Draw(canvas);
  }
  canvas.SetPaintedOver(nullptr, 0);
}

// Every enabled camera, lowest depth first, through the canvases, leaving
// out what later renderers paint over when that is on.
void Walk(GraphicsState& s, FrameCanvases& out) {
  s.leftOut = 0;
  std::vector<Camera*>& cameras = s.cameras;
  Camera::CollectCameras(cameras);
  // Black where no camera clears; not worth a pass when the first clears all.
  bool covered = false;
  if (!cameras.empty() && cameras[0]->clearFlags == CameraClearFlags::SolidColor) {
    Rect r = cameras[0]->pixelRect();  // screen pixels, as Screen's size
    covered = r.x <= 0 && r.y <= 0 && r.xMax() >= float(Screen::width) &&
              r.yMax() >= float(Screen::height);
  }
  s.liveDue = true;
  if (s.passes.size() < cameras.size()) s.passes.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) GatherCamera(s, *cameras[i], s.passes[i]);
  s.passHidden.assign(cameras.size(), 0);
  if (s.passPainted.size() < cameras.size()) s.passPainted.resize(cameras.size());
  for (std::vector<PixelRect>& boxes : s.passPainted) boxes.clear();
  if (s.leaveOutHidden) {
    // From the last camera down: what later ones paint over hides what
    // earlier ones draw, and a camera's clear paints over all its viewport.
    s.covered.clear();
    s.over.clear();
    const int w = Screen::frameWidth(), h = Screen::frameHeight();
    for (size_t i = cameras.size(); i-- > 0;) {
      const CameraView view(*cameras[i], w, h, Screen::scale);
      const PixelRect pixels = ViewOf(view);
      s.passHidden[i] = LeaveOutHidden(s, s.passes[i], view, pixels);
      s.passPainted[i].assign(s.covered.begin(), s.covered.end());
      if (cameras[i]->clearFlags == CameraClearFlags::SolidColor) KeepBox(s.covered, pixels);
    }
    // Nor when opaque drawing paints over all of it.
    const PixelRect frame{0, 0, w, h};
    covered = covered || std::any_of(s.covered.begin(), s.covered.end(),
                                     [&](const PixelRect& b) { return b.Contains(frame); });
  }
  out.BeginFrame(covered);
  for (size_t i = 0; i < cameras.size(); ++i)
    DrawCamera(*cameras[i], s.passes[i], s.passHidden[i] != 0, s.passPainted[i], s.over,
               out.ForCamera(*cameras[i]));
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

bool Renderer::Reach(const CameraView&, PixelRect&) const {
  return false;
}

bool Renderer::Covers(const CameraView&, long long, PixelRect&) const {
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
  Drawing().leaveOutHidden = true;
  Drawing().leftOut = 0;
  SortingLayers::Define({});
}
const FrameSlot kSlot(Slot::Render, &StepRender, &ResetGraphics);
}  // namespace

}  // namespace engine
