/*
 * Sets the picture once in Awake, then rereads the held count on every Update, so changes appear
 * without a signal.
 */
#include "town/possession_item.h"

void PossessionItem::Awake() {
  const std::string& sprite = BuyDiamondButton::GetItem(itemType).itemSpriteName;
  if (itemSprite) itemSprite->set_spriteName(sprite);
  gameObject()->set_name(sprite);
  Update();
}

void PossessionItem::Update() {
  if (possessionLabel)
    possessionLabel->set_text("x" + std::to_string(BuyDiamondButton::GetItemPossession(itemType)));
}
