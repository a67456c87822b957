#pragma once
// Object layers (0 to 31) by name, and masks of layers.

#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  // Every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  // Names layer `layer`; the built-in names are "Default", "TransparentFX",
  // "Ignore Raycast", "Water" and "UI".
  static void SetLayerName(int layer, const std::string& name);
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  template <class... Names>
  static int GetMask(const Names&... names) {
    int mask = 0;
    ((mask |= Bit(NameToLayer(names))), ...);
    return mask;
  }
  static int Bit(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : 0; }
};

}  // namespace engine
