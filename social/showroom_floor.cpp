/*
 * Turns one player's floor record into scene objects. Initialize keeps the record, looks up the
 * floor's origin and then works through the four furniture texts, the interior text and the
 * owner's pet. Furniture and pet are copies of templates reached through social_links::Hooks(),
 * and a missing hook or template only leaves its part out. TapFloor later hands the kept record to
 * the ShowroomManager.
 */
#include "social/showroom_floor.h"

#include <cstdlib>

#include "framework/resources.h"
#include "framework/text_split.h"
#include "framework/texture2d.h"
#include "social/showroom_furniture_manager.h"
#include "social/social_links.h"
#include "state/save_data.h"

namespace {
// A string_view need not end in a null character, which atoi requires, hence the copy. Text
// without leading digits, such as "x", gives 0.
int Number(std::string_view part) {
  return std::atoi(std::string(part).c_str());
}
// Calling an empty std::function would throw; an unset hook counts as no template instead.
engine::GameObject* Call(const std::function<engine::GameObject*()>& get) {
  return get ? get() : nullptr;
}
}  // namespace

// The floors form a diamond: each row lies 280 below the one before, and neighbours within a row
// are 948 apart. The numbers 7, 10, 11 and 12 have no origin.
const std::vector<ShowroomFloor::FloorPosition>& ShowroomFloor::FloorPosList() {
  static const std::vector<FloorPosition> list = {
      {1, {0, 0, 0}},       {2, {-474, -280, 0}}, {3, {474, -280, 0}},
      {4, {-948, -560, 0}}, {5, {0, -560, 0}},    {6, {948, -560, 0}},
      {8, {-474, -840, 0}}, {9, {474, -840, 0}},  {13, {0, -1120, 0}},
  };
  return list;
}

std::optional<ShowroomFloor::FloorPosition> ShowroomFloor::GetFloorPosition(int floorId) {
  for (const FloorPosition& p : FloorPosList())
    if (p.floorId == floorId) return p;
  return std::nullopt;
}

std::vector<ShowroomFloor::Entry> ShowroomFloor::ParseEntries(const std::string& text) {
  std::vector<Entry> out;
  if (text.empty()) return out;
  for (std::string_view entry : SplitPieces(text, ",")) {
    const std::vector<std::string_view> p = SplitPieces(entry, "_");
    // "13_10_20" has three parts and is dropped, while "12_x_40_0_9" becomes item 12 at (0, 40)
    // with r 0.
    if (p.size() < 4) continue;
    out.push_back({Number(p[0]), Number(p[1]), Number(p[2]), Number(p[3])});
  }
  return out;
}

void ShowroomFloor::Initialize(const ShowroomManager::UserShowroomDto& dto) {
  // Kept before the origin is checked, so a floor that stays empty can still show its owner when
  // tapped.
  userShowroomDto = dto;
  const auto origin = GetFloorPosition(dto.floorId);
  if (!origin) return;
  // Must be set before the SetFurniture calls, which do nothing without it.
  floorPos = origin->floorPos;
  SetFurniture(dto.building);
  SetFurniture(dto.decoration);
  SetFurniture(dto.maker);
  SetFurniture(dto.goods);
  SetInterior(dto.interior);
  CreateOwnerCat(dto);
}

void ShowroomFloor::SetFurniture(const std::string& text) {
  if (text.empty() || !floorPos) return;
  engine::GameObject* base = Call(social_links::Hooks().showroomBuildingBase);
  if (!base) return;
  base->SetActive(true);
  engine::Transform* space = base->transform().parent();
  // Entries hold absolute places and the copies are children of the floor, so the origin is taken
  // off: on floor 2, "12_500_-300_1" gives x 500 + 474 = 974 and y -300 + 280 = -20.
  const int ox = int(floorPos->x), oy = int(floorPos->y);  // truncated
  for (const Entry& e : ParseEntries(text)) {
    engine::GameObject* copy = engine::Instantiate(base, &transform());
    auto* building = copy->GetComponent<ShowroomFurnitureManager>();
    // Has to come before SetInfo, which reads it to work out the drawing order.
    if (building) building->sortingSpace = space ? space->gameObject() : nullptr;
    if (!building || !building->SetInfo(e.itemNo, e.x - ox, e.y - oy, e.r)) engine::Destroy(copy);
  }
  base->SetActive(false);
}

void ShowroomFloor::SetInterior(const std::string& text) {
  if (text.empty()) return;
  const SaveData* owner = SaveData::instance();
  bool fenceSet = false;
  for (std::string_view entry : SplitPieces(text, ",")) {
    // Only the item number matters here, so a bare "21" works as well as "21_0_0_0".
    const int itemNo = Number(SplitPieces(entry, "_")[0]);
    const Mst_Building* mst = owner ? owner->GetMstBuilding(itemNo) : nullptr;
    if (!mst) continue;
    auto* res = dynamic_cast<SpriteResource*>(Resources::Load(
        InteriorPath + std::to_string(itemNo), ResourceTypeOf<SpriteResource>(), false));
    // A picture that fails to load still counts as applied: the renderers get a null sprite and
    // show nothing.
    const std::shared_ptr<engine::Sprite> sprite = res ? res->sprite : nullptr;
    if (mst->category == 3) {
      for (const auto& fence : fenceSpriteRenderers)
        if (fence) fence->sprite = sprite;
      fenceSet = true;
    } else if (mst->category == 2 && floorSpriteRenderer) {
      floorSpriteRenderer->sprite = sprite;
    }
  }
  // A text that names no known fence takes the fences away. An empty text never gets this far and
  // leaves them as they are.
  if (fenceSet) return;
  for (const auto& fence : fenceSpriteRenderers)
    if (fence) fence->sprite = nullptr;
}

void ShowroomFloor::CreateOwnerCat(const ShowroomManager::UserShowroomDto& dto) {
  engine::GameObject* base = Call(social_links::Hooks().showroomCatBase);
  if (!base) return;
  base->SetActive(true);
  // The pet becomes a sibling of its template, not a child of the floor, so it is moved to the
  // floor by world position.
  engine::GameObject* pet = engine::Instantiate(base, base->transform().parent());
  base->SetActive(false);
  pet->transform().set_position(transform().position());
  pet->set_name("OwnerCat" + std::to_string(dto.userId));
  if (auto& show = social_links::Hooks().showShowroomPet) show(*pet, dto.IconKind(), &dto.userName);
  ownerCat = pet;
}

void ShowroomFloor::TapFloor() {
  if (showroomManager && userShowroomDto) showroomManager->SetUserInfo(&*userShowroomDto);
}

const engine::MethodTable* ShowroomFloor::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("TapFloor", &ShowroomFloor::TapFloor),
                                engine::Method("TouchEventUp", &ShowroomFloor::TouchEventUp)});
  return &table;
}
