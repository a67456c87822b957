#pragma once
// Stand-in for the shop's buy button: the item it is bound to and its
// description, which the stage's booster windows show.

#include <string>

#include "engine/core/component.h"

class BuyDiamondButton : public engine::Behaviour {
 public:
  enum class ItemType : int { Max = 74 };
  ItemType itemType = ItemType::Max;
  // Empty until the catalogue lands.
  static std::string GetDescriptionText(ItemType) { return {}; }
};
