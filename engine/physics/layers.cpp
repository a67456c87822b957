/*
 * Keeps the names of the 32 layers in state that belongs to the engine, so names set at run time
 * give way to the built-in ones when the engine resets.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/service.h"

namespace engine {
namespace {
std::array<std::string, 32> Defaults() {
  std::array<std::string, 32> n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}
struct LayerNames {
  std::array<std::string, 32> names = Defaults();
};
std::array<std::string, 32>& Names() {
  return ServiceState<LayerNames>().names;
}
const ResetWithEngine<LayerNames> kReset;
}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) Names()[layer] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold an empty string, so without this check an empty name would match layer 3,
  // the first slot without a built-in name.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

}  // namespace engine
