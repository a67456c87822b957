#pragma once
// The small reward icon of the daily missions and the collection book: the
// item's picture and "x" with the amount.
//
//   icon->Initialize(BuyDiamondWindow::Category::Diamond, 1, 2);   // diamond, "x2"

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_window.h"

class CollectionRewardItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> _itemSprite;
  engine::Ref<engine::ui::Label> _volumeLabel;
  // Each part may be missing.
  void Initialize(BuyDiamondWindow::Category category, int itemId, int volume);
  void OnCloned(const engine::CloneMap& map) override {
    _itemSprite = map.Map(_itemSprite);
    _volumeLabel = map.Map(_volumeLabel);
  }
};

// Clones rows from a template under its parent, reusing those made before:
// the template shows while it is cloned and is hidden again; rows past
// `count` are hidden. The rows used, in order.
std::vector<engine::GameObject*> LayoutRows(engine::GameObject* base,
                                            std::vector<engine::Ref<engine::GameObject>>& rows,
                                            size_t count);
