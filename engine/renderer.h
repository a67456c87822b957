#pragma once
// The base of every component that draws. A camera draws the renderers of
// the layers in its culling mask, ordered by sorting layer, then sorting
// order, then distance (farther first), then creation.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/painter.h"
#include "engine/tracked.h"

namespace engine {

// The named sorting layers, lowest first. "Default" always exists.
class SortingLayers {
 public:
  static void Define(const std::vector<std::string>& namesLowestFirst);
  // The layer's place in the order; 0 ("Default"'s place) for an unknown name.
  static int ValueOf(const std::string& name);
  static const std::vector<std::string>& Names();
};

class Renderer : public Behaviour, public Tracked<Renderer> {
 public:
  Renderer();

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Draws the component for one camera.
  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace engine
