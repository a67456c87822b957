#pragma once
// One start-booster cell of the ready panels: the catalogue item whose stock
// and price it shows, its buy button (the item charged and granted at Play),
// the picture with its lock, plus and check marks, and the price tag shown
// while there is no stock.
//
//   cell->itemType = BuyDiamondButton::ItemType::Bomb;
//   bool selected = cell->Selected();   // the check mark is shown

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_button.h"

class StageItem : public engine::Behaviour {
 public:
  using ItemType = BuyDiamondButton::ItemType;

  ItemType itemType = ItemType::Max;
  engine::Ref<BuyDiamondButton> buyButton;
  engine::Ref<engine::ui::Label> numLabel;
  engine::Ref<engine::ui::SpriteWidget> itemSprite, lockSprite, plusSprite, checkSprite;
  engine::Ref<engine::GameObject> price;
  engine::Ref<engine::ui::Label> priceLabel;
  bool update = true;

  // The player's stock of a catalogue item type (0 for the other types).
  static int Stock(ItemType type);
  int Stock() const { return Stock(itemType); }
  // The item the cell charges at Play: its buy button's, else its own.
  ItemType BuyType() const { return buyButton ? buyButton->itemType : itemType; }
  bool Selected() const;
  void SetSelected(bool selected);
  bool Locked() const;

  // Ticked cells without stock are paid at Play, their prices together:
  // the first currency (0 diamonds, 1 coins) the balance does not cover, or
  // nothing when it covers both.
  static std::optional<int> ShortCurrency(const std::vector<StageItem*>& unpaid);
  // Takes each cell's price, then grants its item and saves, so that the
  // board can take one from the stock.
  static void Pay(const std::vector<StageItem*>& unpaid);

  // The stock count, or the price tag without stock.
  void Update() override;
};
