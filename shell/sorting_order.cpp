/*
 * Turns a height into a sprite sorting order and writes it to renderers. Both setters go through
 * one helper on enable, while the changer shifts the orders already there and exposes its steps by
 * name.
 */
#include "shell/sorting_order.h"

#include <cmath>

namespace {

// Collects the renderers below `self` when the list is empty, then gives
// them the order of self's height in `reference`.
void SetOrder(engine::Component& self, std::vector<engine::Ref<engine::SpriteRenderer>>& list,
              engine::GameObject* reference) {
  // A list filled here is kept, so later enables don't look for new children.
  if (list.empty())
    for (auto* r : self.GetComponentsInChildren<engine::SpriteRenderer>(true)) list.emplace_back(r);
  const engine::Vector3 world = self.transform().position();
  // Without a reference the world height counts.
  const engine::Vector3 local =
      reference ? reference->transform().InverseTransformPoint(world) : world;
  const int order = SortingOrderForHeight(local.y);
  for (auto& r : list)
    if (r) r->sortingOrder = order;
}

}  // namespace

int SortingOrderForHeight(float y) {
  // For y = -25 this gives 25 / 10 = 2, for y = 14.5 it gives -14 / 10 = -1.
  return int(std::nearbyint(-y)) / 10;  // the default rounding mode: half to even
}

void SortingOrderSetter::OnEnable() {
  SetOrder(*this, spriteRenderers, parent.get());
}

void SortingOrderSetterCage::OnEnable() {
  SetOrder(*this, spriteRenderers, parent.get());
}

void SortingOrderChanger::Step(int by) {
  for (auto& r : spriteRenderers)
    if (r) r->sortingOrder += by;
}

const engine::MethodTable* SortingOrderChanger::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Plus", &SortingOrderChanger::Plus),
                                          engine::Method("Minus", &SortingOrderChanger::Minus),
                                          engine::Method("Add", &SortingOrderChanger::Add)});
  return &table;
}
