#include "pets/album_floor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "framework/resources.h"
#include "framework/texture2d.h"
#include "net/url.h"
#include "pets/cat_sprite_loader.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/visit_flags.h"
#include "state/orm_access.h"
#include "state/orm_access_mst.h"
#include "state/save_data.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"

namespace {
using Category = ORMAccess::CategoryType;
constexpr int kSpriteVersion = 2;
constexpr int kFirstCatOrder = 100;
}  // namespace

const std::vector<int>& AlbumFloor::useCatActionSprite() {
  static const std::vector<int> pictures = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 23, 24};
  return pictures;
}

void AlbumFloor::Initialize(int id) {
  floorId = id;
  auto origin = ShowroomFloor::GetFloorPosition(id);
  floorPosition = origin ? origin->floorPos : engine::Vector3{};
  CreateBuildings();
  ResetSprite();
  CreateCats();
}

void AlbumFloor::CreateBuildings() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess || !buildingBase) return;
  const int ox = int(floorPosition.x), oy = int(floorPosition.y);
  for (Category c : {Category::Kitchen, Category::Table, Category::Decoration}) {
    buildingBase->gameObject()->SetActive(true);
    for (const Tbl_User_Item& row : owner->oRMAccess->GetDataItemList(c)) {
      if (row.use_flag == -1) continue;  // in the box
      if (FurnitureManager::FindFloorId({float(row.state01), float(row.state02), 0}) != floorId)
        continue;
      ShowroomFurnitureManager* copy = engine::Instantiate(buildingBase.get(), &transform());
      if (copy->SetInfo(row.item_id, row.state01 - ox, row.state02 - oy, row.state08)) {
        copy->gameObject()->SetActive(true);
        buildingList.emplace_back(copy);
      } else {
        engine::DestroyImmediate(copy->gameObject());
      }
    }
    buildingBase->gameObject()->SetActive(false);
  }
}

void AlbumFloor::ResetSprite() {
  SaveData* owner = SaveData::instance();
  std::vector<Tbl_User_Item> rows;
  const auto& visited = PostManager::FriendCityData();
  if (PostManager::VisitMode() && visited) {
    for (const Tbl_User_Item& r : visited->GetUserItemList(int(Category::Obstacle)))
      if (r.use_flag == 0 && r.state01 == floorId) rows.push_back(r);
  } else if (owner && owner->oRMAccess) {
    rows = owner->oRMAccess->GetInteriorDataList(floorId).value_or(std::vector<Tbl_User_Item>{});
  }
  std::shared_ptr<engine::Sprite> fence;
  bool set = false;
  for (const Tbl_User_Item& r : rows) {
    if (!owner || !owner->GetMstBuilding(ORMAccessMst::BuildingCategory::obstacle, r.item_id))
      continue;
    auto* res = dynamic_cast<SpriteResource*>(Resources::Load(
        interiorPath + std::to_string(r.item_id), ResourceTypeOf<SpriteResource>(), false));
    fence = res ? res->sprite : nullptr;  // the last row wins; a missing picture leaves none
    set = true;
  }
  for (const auto& f : fenceSpriteRenderers)
    if (f) f->sprite = set ? fence : nullptr;
}

engine::Vector3 AlbumFloor::GetRandomCatPosition(std::vector<engine::Vector3>& taken) const {
  int refused = 0;
  while (true) {
    const engine::Vector3 p{engine::Random::Range(-diffX, diffX),
                            engine::Random::Range(-diffY, diffY), 0};
    if (catAreaPositions.size() >= 4 &&
        !ExtensionManager::HittestPointPolygon(catAreaPositions[0], catAreaPositions[1],
                                               catAreaPositions[2], catAreaPositions[3], p))
      continue;
    const bool near = std::any_of(taken.begin(), taken.end(), [&](const engine::Vector3& t) {
      return std::hypot(t.x - p.x, t.y - p.y) < minSpan;
    });
    if (near && refused < maxOver) {
      ++refused;
      continue;
    }
    taken.push_back(p);
    return p;
  }
}

void AlbumFloor::CreateCats() {
  if (!catSpriteBase) return;
  std::vector<engine::Vector3> taken;
  const auto& pictures = useCatActionSprite();
  engine::Transform* parent = catSpriteBase->transform().parent();
  for (const Tbl_User_Item& row : CageManager::GetCageCats(0)) {
    engine::SpriteRenderer* copy = engine::Instantiate(catSpriteBase.get(), parent);
    engine::Vector3 at = GetRandomCatPosition(taken);
    at.z = catSpriteBase->transform().localPosition().z;
    copy->transform().set_localPosition(at);
    engine::Vector3 scale = catSpriteBase->transform().localScale();
    scale.x = std::abs(scale.x) * (engine::Random::Range(0, 2) == 0 ? -1 : 1);
    copy->transform().set_localScale(scale);
    copy->gameObject()->SetActive(true);
    const int n = pictures[size_t(engine::Random::Range(0, int(pictures.size())))];
    loaders_.push_back(
        std::make_shared<CatManager::SpriteLoader>(URL::AssetBundle(), kSpriteVersion, copy));
    loaders_.back()->Load(row.item_id, n);
    catSpriteList.emplace_back(copy);
  }
  std::vector<engine::SpriteRenderer*> sorted;
  for (const auto& s : catSpriteList)
    if (s) sorted.push_back(s.get());
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) {
    return a->transform().localPosition().y > b->transform().localPosition().y;
  });
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->sortingOrder = kFirstCatOrder + int(i);
}

void AlbumFloor::Destroy() {
  for (size_t i = buildingList.size(); i-- > 0;)
    if (buildingList[i]) engine::Destroy(buildingList[i]->gameObject());
  buildingList.clear();
  for (size_t i = catSpriteList.size(); i-- > 0;)
    if (catSpriteList[i]) engine::Destroy(catSpriteList[i]->gameObject());
  catSpriteList.clear();
  loaders_.clear();
}
