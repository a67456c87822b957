#pragma once
// One pet of the care choice (and of the recipe window's pet choice): its
// icon, the order mark, a lock while it cooks and the nursery mark.
//
//   button->clickAction = [](const Tbl_User_Item& pet) { ... };
//   button->SetInfo(petRow, true);   // with the order mark

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/sprite_widget.h"
#include "state/user_tables.h"

class CareSelectButton : public engine::Behaviour {
 public:
  // Scale of the icon beside the larger nursery mark.
  static constexpr float BabyIconScale = 0.7f;

  // ---- scene data
  engine::Ref<engine::ui::SpriteWidget> catSprite;
  engine::Ref<engine::GameObject> orderFlag, lockObject;
  engine::Ref<engine::ui::SpriteWidget> babyIcon;  // may be absent
  engine::Ref<engine::Collider2D> buttonCollider;

  Tbl_User_Item catData;
  std::function<void(const Tbl_User_Item&)> clickAction;

  // Shows the pet of the row; a pet that cooks is locked.
  void SetInfo(const Tbl_User_Item& pet, bool order);
  void Click();

  void OnCloned(const engine::CloneMap& map) override;

  const engine::MethodTable* GetMethods() const override;
};
