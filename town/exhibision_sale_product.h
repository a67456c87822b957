#pragma once
// ExhibisionSaleProduct: one slot of the market view. It stands a set's
// decorations in their arrangement on its base, plays their "tap" in turn
// (2 s apart, each every 15 s), and a tap on it opens the set's
// confirmation.
//
//   slot->Initialize(&catalogue[i]);   // or nullptr: the slot is cleared

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "state/master_records.h"
#include "town/exhibition_sale_manager.h"

class ExhibisionSaleProduct : public engine::Behaviour {
 public:
  static constexpr float animSpan = 15;
  // Seconds between the first plays of two decorations.
  static constexpr float animStep = 2;

  // ---- scene data
  engine::Ref<ExhibitionSaleManager> _exhibitionSaleManager;
  engine::Ref<engine::GameObject> _seatObject;

  // ---- state
  std::vector<engine::Ref<engine::GameObject>> _furnitureAnimationList;
  std::vector<Mst_Building> mstList;
  std::vector<float> countList;
  std::optional<ExhibitionSaleManager::ExhibitionSaleDto> _exhibitionSaleDto;

  void Initialize(const ExhibitionSaleManager::ExhibitionSaleDto* set);
  void Click();
  // Where a decoration of the set stands on the slot.
  static engine::Vector3 LocalPosition(const ExhibitionSaleManager::Entry& e);
  // The sorting order of a decoration at local y `y` on a slot at `slotY`.
  static int SortingOrder(float y, float slotY, bool bottom);

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
