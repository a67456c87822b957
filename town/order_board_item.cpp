/*
 * Shows one order group as a card with its pet, task icons, button and two notices. The manager
 * fills it through Init, and a press passes its rows to OpenAnimalOrder. StartAnimation goes the
 * other way, asking the manager to refill this very card. groupId links the card to the saved
 * rows, while orderList is a copy of them that must be replaced when they change.
 */
#include "town/order_board_item.h"

#include <cmath>
#include <numbers>

#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"
#include "town/animal_order_item.h"
#include "town/order_board_links.h"
#include "town/order_manager.h"

namespace {

using T = OrderManager::OrderType;
using L = LocalizationCustom;

void Show(const engine::Ref<engine::ui::SpriteWidget>& w, bool on) {
  if (w) w->gameObject()->SetActive(on);
}

}  // namespace

std::string OrderItem::HopeIconSprite(int orderType, int target) {
  switch (T(orderType)) {
    case T::Care:
      return "bt_detail_tab_1_" + std::to_string(target);
    case T::Funiture:
      return "order_shop";
    case T::Puzzle:
      return "order_puzzle";
    case T::Plant:
      return "bt_detail_tab_2_2";
    case T::Cooking:
      return "bt_detail_tab_2_1";
    default:
      return "";
  }
}

// Two icons sit at -40 and 40. Three or more go round a circle of radius 40 starting at the
// bottom: for n = 3 the angles are 180, 300 and 420 degrees, or about (0, -40), (-35, 20) and (35,
// 20).
engine::Vector3 OrderItem::HopeIconPos(int i, int n) {
  if (n == 1) return {0, 0, 0};
  if (n == 2) return {80.0f * float(i) - 40, 0, 0};
  const float a = (360.0f / float(n) * float(i) + 180) * std::numbers::pi_v<float> / 180;
  return {40 * std::sin(a), 40 * std::cos(a), 0};
}

void OrderItem::Init(const std::vector<Tbl_User_Item>& rows) {
  exist = !rows.empty();
  if (rows.empty()) return;
  orderList = rows;
  const Tbl_User_Item& first = rows.front();
  if (const auto& show = order_board_links::Hooks().showCardPet; show && catManager)
    show(catManager.get(), first.state02, flip);
  groupId = first.item_id;
  if (hopeText) hopeText->set_text(L::Get("o1", L::LocalizeType::Normal));
  const int n = int(rows.size());
  for (size_t i = 0; i < hopeIcons.size(); ++i) {
    engine::ui::SpriteWidget* icon = hopeIcons[i].get();
    if (!icon) continue;
    if (i >= rows.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    const std::string sprite = HopeIconSprite(rows[i].state03, rows[i].state04);
    if (!sprite.empty()) icon->set_spriteName(OrderManager::SpriteName(sprite));
    icon->transform().set_localPosition(HopeIconPos(int(i), n));
    icon->gameObject()->SetActive(true);
  }
  if (tweener) {
    tweener->ResetToBeginning();
    tweener->PlayForward();
  }
  UpdateButton();
  // Must come before SetCareNotice, which reads whether this sprite is active.
  SetNoticeSprite();
  SetCareNotice();
}

void OrderItem::UpdateButton() {
  if (buttonSprite) buttonSprite->set_spriteName(OrderManager::SpriteName(exist ? "bt_2" : "bt_1"));
  if (buttonLabel) buttonLabel->set_text(L::Get(exist ? "692" : "735", L::LocalizeType::Button));
}

// Reads the group afresh from AllOrders, because the card's own copy may be older than the saved
// rows.
void OrderItem::SetNoticeSprite() {
  if (!noticeSprite) return;
  std::vector<Tbl_User_Item> group;
  for (const Tbl_User_Item& r : OrderManager::AllOrders())
    if (r.item_id == groupId) group.push_back(r);
  Show(noticeSprite, AnimalOrderItem::CheckCompleteButNotSee(group));
}

void OrderItem::SetCareNotice() {
  if (!careSprite) return;
  SaveData* owner = SaveData::instance();
  const int kind = orderList.empty() ? 0 : orderList.front().state02;
  bool hasPet = false;
  if (owner)
    for (const Tbl_User_Item& p : owner->tbl_user_catList) hasPet = hasPet || p.item_id == kind;
  const bool met = noticeSprite && noticeSprite->gameObject()->activeSelf();
  // The completion notice wins: the care sign appears only when that one is off, the pet is in the
  // record and CheckRunCare agrees.
  Show(careSprite, owner && hasPet && owner->CheckRunCare(kind) && !met);
}

void OrderItem::ClickOrder() {
  if (orderList.empty()) return;
  MainManager* m = MainManager::instance();
  if (exist) {
    if (m) m->PlaySound(MainManager::Sound("OrderButton"));
  } else {
    // The first press on an order not yet accepted accepts it, with its own sound; later presses
    // just open it.
    exist = true;
    UpdateButton();
    if (m) m->PlaySound(MainManager::Sound("OrderRecieve"));
  }
  if (orderManager) orderManager->OpenAnimalOrder(orderList, this);
}

void OrderItem::StartAnimation() {
  if (orderManager) orderManager->Init(this);
}

const engine::MethodTable* OrderItem::GetMethods() const {
  using O = OrderItem;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("ClickOrder", &O::ClickOrder)});
  return &table;
}
