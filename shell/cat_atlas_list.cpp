/*
 * Picks atlas names for the displays, from the manager's live list when there is one and otherwise
 * from built-in defaults.
 */
#include "shell/cat_atlas_list.h"

#include "shell/main_manager.h"

namespace {

const CatAtlasList* Live() {
  const MainManager* manager = MainManager::instance();
  return manager ? manager->catAtlasList.get() : nullptr;
}

}  // namespace

std::string CatAtlasList::Background() {
  const CatAtlasList* list = Live();
  return list ? list->backgroundAtlas : kBackgroundAtlas;
}

std::string CatAtlasList::Normal() {
  const CatAtlasList* list = Live();
  return list ? list->normalAtlas : kNormalAtlas;
}

std::string CatAtlasList::GetAtlas(int kind) const {
  if (catAtlasList.empty()) return {};
  // Tested before the division, which would put kind 10 at index 1.
  if (kind == 10) return catAtlasList.back();
  if (kind >= -6) {
    // Division truncates toward zero: kinds -6 to 8 give 0, 9 gives 1.
    const int index = (kind - 1) / AtlasInCatNum;
    if (index >= 0 && index < static_cast<int>(catAtlasList.size())) return catAtlasList[index];
  }
  return catAtlasList.front();
}

std::string CatAtlasList::PetAtlas(int kind) {
  const CatAtlasList* list = Live();
  // A missing list and an empty one both arrive here as an empty string.
  const std::string atlas = list ? list->GetAtlas(kind) : std::string();
  return atlas.empty() ? Background() : atlas;
}
