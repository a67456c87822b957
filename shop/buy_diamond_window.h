#pragma once
// The shared buy confirmation's statics that the stage uses: the item
// categories of grants and logs, the balance check, the reward grant and the
// item log. A stand-in: the window itself (labels, free-play offers, sales)
// comes with the shop screens.
//
//   if (BuyDiamondWindow::CheckCurrency(false, currency, price)) ...
//   BuyDiamondWindow::GetItem(BuyDiamondWindow::Category::Diamond, 0, 1, true);

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class BuyDiamondWindow : public engine::Behaviour {
 public:
  enum class Category {
    None = -1,
    AdFree = 0,
    Coin = 1,
    ContinueTicket = 3,
    LifeUp = 5,
    Hammer = 11,
    Rainbow = 12,
    LifeLimitPlus = 13,
    Slow = 14,
    Bomb = 15,
    Cross = 16,
    Diamond = 21,
    StageUnlock = 31,
    EventContinueTicket = 33,
    MovePlus = 35,
    Shuffle = 36,
    Skill = 37,
    Cat = 41,
    ExtensionFloor = 93,
    ColorHammer = 96,
  };
  // Action codes of purchase logs ("item_id").
  enum class ItemId { Buy = 0, Use = 1, Get = 2, BuyCoin = 4 };

  // True when the player holds at least `price` of the currency (0 diamonds,
  // 1 coins); false for any other currency. The stage opens its own prompt,
  // so `shopOpen` opens nothing here.
  static bool CheckCurrency(bool shopOpen, int currency, int price);

  // Grants `number` of a category into the player record and saves when
  // asked; returns the new amount (0 for a category this stand-in does not
  // grant, which changes nothing). Nothing without a live record.
  static int GetItem(Category category, int itemId, int number, bool save);

  // Shows the item's picture on `sprite` and returns its name: a pet's
  // "chara_<kind>_1", any other item "item_<category>_<id>". Nothing is set
  // without a sprite; `hide` hides it.
  static std::string SetSpriteName(engine::ui::SpriteWidget* sprite, Category category, int itemId,
                                   bool hide);

  // The event shop's items of a category; the event shop has none.
  static std::vector<int> GetEventItemList(Category) { return {}; }

  // The item log: a post to "/history/insertUserItems" that nothing waits for.
  static void SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum,
                                int itemBefore, int itemAfter, int diamondValue, int diamondBefore,
                                int diamondAfter);
};
