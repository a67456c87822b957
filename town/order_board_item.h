#pragma once
// One card of the order board: the pet asleep with its wishes around it, the
// button that opens its order, the met and care signs.
//
//   card->Init(rows);   // binds the card to an order group

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "state/user_tables.h"

class CatManager;
class OrderManager;

class OrderItem : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<OrderManager> orderManager;
  engine::Ref<CatManager> catManager;
  engine::Ref<engine::ui::Label> hopeText, buttonLabel;
  engine::Ref<engine::ui::SpriteWidget> buttonSprite, noticeSprite, careSprite;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> hopeIcons;
  engine::Ref<engine::ui::Tweener> tweener;
  bool flip = false;

  // ---- state
  bool exist = false;
  int groupId = 0;
  std::vector<Tbl_User_Item> orderList;

  void Init(const std::vector<Tbl_User_Item>& rows);
  // Where wish icon i of n sits on the card.
  static engine::Vector3 HopeIconPos(int i, int n);
  static std::string HopeIconSprite(int orderType, int target);
  void UpdateButton();
  void SetNoticeSprite();
  void SetCareNotice();
  void ClickOrder();
  // The receipt's refill: the board is rebuilt with this card as the one
  // to change.
  void StartAnimation();

  const engine::MethodTable* GetMethods() const override;
};
