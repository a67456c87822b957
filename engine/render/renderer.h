#pragma once
// The base of every component that draws. A camera draws the renderers of
// the layers in its culling mask, ordered by their material's render queue,
// then sorting layer, then sorting order, then distance (farther first),
// then creation.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace engine {

// The named sorting layers, lowest first. "Default" always exists.
class SortingLayers {
 public:
  static void Define(const std::vector<std::string>& namesLowestFirst);
  // The layer's place in the order; 0 ("Default"'s place) for an unknown name.
  static int ValueOf(const std::string& name);
  static const std::vector<std::string>& Names();
};

// Draw settings that renderers can share: a change reaches every renderer
// holding it (a clone shares its original's).
struct Material {
  static constexpr int kDefaultRenderQueue = 3000;
  int renderQueue = kDefaultRenderQueue;  // lower queues draw first
  // A picture for the mesh path; the sprite renderers draw their sprites.
  std::shared_ptr<const Image> mainTexture;
};

class Renderer : public Behaviour, public Tracked<Renderer> {
 public:
  Renderer();

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Never empty unless set so; an empty one draws in the default queue.
  std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();

  // Draws the component for one camera.
  virtual void Draw(Canvas& painter) const = 0;

  // What Draw through `painter` would do, so that a camera can leave out
  // what later renderers hide. Reach: a box holding every pixel Draw may
  // change; false when not known, and the renderer is always drawn.
  virtual bool Reach(const CameraView& painter, PixelRect& out) const;
  // Covers: a box of pixels Draw paints whatever was under them; false when
  // none of at least `least` pixels is known.
  virtual bool Covers(const CameraView& painter, long long least, PixelRect& out) const;
};

}  // namespace engine
