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
