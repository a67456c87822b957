#pragma once
// StampItem: one cell that shows a stamp, in the stamp shop (its id is the
// shop row's) and in the sending window (its id is the stamp's). Cells show
// still pictures; an animated stamp carries a mark instead.
//
//   if (cell->InitializeList(stamp)) cell->SetCheck(cell->id == chosen);

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "social/friend_records.h"

class StampItem : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> stampParent, checkMark, animationObject, soldOutObject;
  std::function<void(int)> clickAction;
  int stampId = 0;
  int id = 0;
  engine::Ref<engine::ui::SpriteWidget> moneyTypeSprite;
  engine::Ref<engine::ui::Label> moneyLabel;
  engine::Ref<engine::ui::Button> buttonCollider;

  // False for none, a stamp too new, or one without a picture.
  bool InitializeList(const std::optional<friend_records::StampDto>& stamp);
  // False for none, a row too new, an unknown currency or no stamp shown.
  bool InitializeShop(const std::optional<friend_records::StampShopDto>& row);
  // The stamp's picture under `stampParent` in place of what it held.
  bool CreateStamp(int stampId);
  void SetCheck(bool on);
  void Click();
  static std::vector<int> ConvertToIntList(const std::string& text);
  // The price icon of a currency: "coin", "diamond", "coin_omedeto".
  static std::string MoneySprite(int moneyType);
  // The clone's own parts, not the template's.
  void OnCloned(const engine::CloneMap& map) override {
    stampParent = map.Map(stampParent);
    checkMark = map.Map(checkMark);
    animationObject = map.Map(animationObject);
    soldOutObject = map.Map(soldOutObject);
    moneyTypeSprite = map.Map(moneyTypeSprite);
    moneyLabel = map.Map(moneyLabel);
    buttonCollider = map.Map(buttonCollider);
  }
  const engine::MethodTable* GetMethods() const override;
};

// The stamp's picture cloned under `parent` (its old children destroyed);
// false without a picture.
bool PutStamp(engine::GameObject* parent, int stampId);
