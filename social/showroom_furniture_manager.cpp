/*
 * Places one building on a floor from its master row. SetInfo looks up the row, sets mirroring,
 * swaps in a copy of the building's template, positions the object and then derives the drawing
 * order from the resulting y. It may be called again on the same object, replacing the earlier
 * building.
 */
#include "social/showroom_furniture_manager.h"

#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "framework/resources.h"
#include "social/social_links.h"
#include "state/save_data.h"

int ShowroomFurnitureManager::SortingOrder(float y, bool bottom) {
  // With y 35 this gives -35, and the division cuts toward zero to -3; a flat building ends at
  // -503. With y -19.5 it rounds to 20 and gives 2.
  const int s = -static_cast<int>(std::nearbyint(y));  // halves to even
  return s / 10 - (bottom ? 500 : 0);
}

bool ShowroomFurnitureManager::SetInfo(int itemNo, int x, int y, int r) {
  const SaveData* owner = SaveData::instance();
  const Mst_Building* mst = owner ? owner->GetMstBuilding(itemNo) : nullptr;
  // Leaves before anything is written, so the caller can rely on an unknown item changing nothing.
  if (!mst) return false;
  mstBuilding = *mst;

  // Offsets in tiles: a 2 by 1 building gets 0.25 for both, which is 19.75 across and 10 up. A 1
  // by 1 building gets none.
  float c = (mst->size1 - mst->size2) * 0.25f;
  const float d = (mst->size1 + mst->size2 - 2) * 0.25f;
  engine::Transform& t = transform();
  engine::Vector3 scale = t.localScale();
  // Starting from the positive value lets a later call with another r undo an earlier mirroring.
  scale.x = std::abs(scale.x);
  if (r == 1) {
    c = -c;
    scale.x = -scale.x;
  }
  t.set_localScale(scale);

  if (buildingObject) engine::Destroy(buildingObject.get());
  buildingObject = nullptr;
  const std::string path = "Animation/Building_" + std::to_string(itemNo);
  auto load = [&] {
    return dynamic_cast<engine::GameObject*>(
        Resources::Load(path, ResourceTypeOf<engine::GameObject>(), false));
  };
  engine::GameObject* res = load();
  if (!res) {
    // A template the town loaded may be gone from the cache after a scene
    // change; load it afresh once.
    Resources::Cache.erase(path);
    res = load();
  }
  if (res) {
    engine::GameObject* copy = engine::Instantiate(res, &t);
    copy->SetActive(true);
    copy->transform().set_localPosition({0, 0, 0});
    copy->transform().set_localScale({1, 1, 1});
    buildingObject = copy;
  }

  // The remainder keeps the sign of y, so z is y negated and cut to a multiple of ten: y -23 gives
  // -3 + 23 = 20.
  t.set_localPosition({c * TileWidth + x, d * TileHeight + y, float(y % 10 - y)});

  // Read only after the position is set, since both the local and the world y depend on it.
  float sortY = t.localPosition().y;
  if (sortingSpace) sortY = sortingSpace->transform().InverseTransformPoint(t.position()).y;
  if (buildingObject) {
    const int order = SortingOrder(sortY, mst->bottom == 1);
    for (auto* sr : buildingObject->GetComponentsInChildren<engine::SpriteRenderer>(true))
      sr->sortingOrder = order;
  }

  const bool open = mst->entry == 1;
  // A building with entry 1 reports a footprint of 0 by 0.
  if (auto& footprint = social_links::Hooks().setFootprint)
    footprint(*gameObject(), open ? 0 : mst->size1, open ? 0 : mst->size2);
  return true;
}
