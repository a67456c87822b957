#include "town/furniture_manager.h"

#include "framework/reset_static.h"

namespace {
struct State {
  engine::Ref<FurnitureManager> last;
};
}  // namespace

engine::Ref<FurnitureManager>& FurnitureManager::touchEventDownFurniture() {
  return ResetStatic<State>().last;
}
