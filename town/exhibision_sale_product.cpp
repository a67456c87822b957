/*
 * Shows one set of the market as a small scene of cloned decorations. Initialize clears the slot,
 * then parses the set's arrangement and fills three lists that share one index: the copies, their
 * master rows and their countdowns. Update runs the countdowns, and Click passes the stored set to
 * the manager.
 */
#include "town/exhibision_sale_product.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/resources.h"
#include "town/furniture_animation.h"
#include "town/furniture_manager.h"
#include "town/tile_depth.h"

namespace {
constexpr float kTileX = 79, kTileY = 40, kHalfTileX = 39.5f, kHalfTileY = 20;
constexpr int kTapAnimation = 3;
constexpr const char* kTapState = "tap";

engine::GameObject* Copy(const std::string& path, engine::Transform* parent) {
  auto* original = dynamic_cast<engine::GameObject*>(
      Resources::Load(path, ResourceTypeOf<engine::GameObject>(), false));
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original, parent);
  copy->SetActive(true);
  return copy;
}
}  // namespace

// Mirroring flips only the offset that comes from the size, not the tile steps. A mirrored 2 x 1
// decoration at a = 3, b = 1 gets x = -19.75 + 79 = 59.25 and y = 10 + 40 = 50.
engine::Vector3 ExhibisionSaleProduct::LocalPosition(const ExhibitionSaleManager::Entry& e) {
  const float size1 = float(e.mst->size1), size2 = float(e.mst->size2);
  float x = (size1 - size2) * 0.25f * kTileX;
  if (e.mirror) x = -x;
  x += (e.a - 1) * kHalfTileX - (e.b - 1) * kHalfTileX;
  const float y =
      (size1 + size2 - 2) * 0.25f * kTileY + (e.a - 1) * kHalfTileY + (e.b - 1) * kHalfTileY;
  return {x, y, 0};
}

int ExhibisionSaleProduct::SortingOrder(float y, float slotY, bool bottom) {
  // The slot's y is added so that decorations on different slots are ordered against each other,
  // not just within their own slot.
  return TileDepth::SortingOrder(y + slotY, bottom);
}

void ExhibisionSaleProduct::Initialize(const ExhibitionSaleManager::ExhibitionSaleDto* set) {
  for (auto& a : _furnitureAnimationList)
    if (a) engine::Destroy(a.get());
  _furnitureAnimationList.clear();
  mstList.clear();
  countList.clear();
  _exhibitionSaleDto.reset();
  if (!set) {
    if (_seatObject) _seatObject->SetActive(false);
    gameObject()->SetActive(false);
    return;
  }
  _exhibitionSaleDto = *set;
  gameObject()->SetActive(true);
  if (_seatObject) _seatObject->SetActive(true);
  const float slotY = transform().localPosition().y;
  for (const ExhibitionSaleManager::Entry& e : ExhibitionSaleManager::ParseArrangement(set->data)) {
    engine::GameObject* copy = Copy(FurnitureManager::GetSpriteRendererPrefabName(
                                        ORMAccessMst::BuildingCategory::decoration, e.id),
                                    &transform());
    if (!copy) continue;
    if (!copy->GetComponent<FurnitureAnimation>()) {
      // Dropped before anything is pushed, which keeps the three lists in step.
      engine::Destroy(copy);
      continue;
    }
    engine::Vector3 scale = copy->transform().localScale();
    // The absolute value makes the direction depend on the entry alone, whatever sign the prefab's
    // scale has.
    scale.x = std::fabs(scale.x) * (e.mirror ? -1 : 1);
    copy->transform().set_localScale(scale);
    const engine::Vector3 p = LocalPosition(e);
    copy->transform().set_localPosition(p);
    const int order = SortingOrder(p.y, slotY, e.mst->bottom != 0);
    for (engine::SpriteRenderer* s : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
      s->sortingOrder = order;
    _furnitureAnimationList.emplace_back(copy);
    // mstList has not grown yet, so the first decoration waits 0 s, the second 2 s and the third 4
    // s.
    countList.push_back(animStep * float(mstList.size()));
    mstList.push_back(*e.mst);
  }
}

void ExhibisionSaleProduct::Update() {
  for (size_t i = 0; i < countList.size() && i < mstList.size(); ++i) {
    countList[i] -= engine::Time::deltaTime;
    if (countList[i] > 0) continue;
    // The countdown restarts for decorations without a tap animation as well; they are merely
    // skipped below.
    countList[i] = animSpan;
    if (mstList[i].anim_type != kTapAnimation || i >= _furnitureAnimationList.size()) continue;
    engine::GameObject* a = _furnitureAnimationList[i].get();
    engine::Animator* animator = a ? a->GetComponentInChildren<engine::Animator>() : nullptr;
    if (animator) animator->Play(kTapState);
  }
}

void ExhibisionSaleProduct::Click() {
  // A cleared slot has no stored set, so a tap on it does nothing.
  if (_exhibitionSaleDto && _exhibitionSaleManager)
    _exhibitionSaleManager->Select(*_exhibitionSaleDto, transform().localPosition());
}

const engine::MethodTable* ExhibisionSaleProduct::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &ExhibisionSaleProduct::Click)});
  return &table;
}
