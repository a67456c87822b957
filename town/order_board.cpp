// The order board: its cards, the pet's order window, the go box, the
// diamond completion and the receipt.

#include <algorithm>

#include "engine/core/time.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_window.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/album_floor_choice.h"
#include "town/animal_order_item.h"
#include "town/extension_manager.h"
#include "town/order_board_item.h"
#include "town/order_board_links.h"
#include "town/order_manager.h"
#include "town/select_building.h"

namespace {

using T = OrderManager::OrderType;
using L = LocalizationCustom;

std::string Text(const std::string& key) {
  return L::Get(key, L::LocalizeType::Normal);
}

void Play(MainManager::SoundType sound, bool unlessPlaying = false) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(sound, unlessPlaying);
}

// The closing tween is set at every opening because CloseAllWindow leaves it at None on the
// windows it shuts.
void OpenWith(MessageWindow* w, MessageWindow::TweenType close) {
  if (!w) return;
  w->closeTweenType = close;
  w->openFlag(true);
}

// In order rows item_id is the group number: rows that share it are the tasks of one card. Their
// relative order is kept.
std::vector<Tbl_User_Item> GroupOf(const std::vector<Tbl_User_Item>& rows, int groupId) {
  std::vector<Tbl_User_Item> group;
  for (const Tbl_User_Item& r : rows)
    if (r.item_id == groupId) group.push_back(r);
  return group;
}

}  // namespace

void OrderManager::Start() {
  SaveData* owner = SaveData::instance();
  // At tutorial step 20 the board still stays shut; from 21 on it may open by itself.
  if (PostManager::VisitMode() || !owner || owner->data.tutorial <= 20) return;
  CheckFinishPuzzle();
  if (NoticeCheck()) Open();
}

void OrderManager::Open() {
  // Selection and floor modes are ended first. The accessors return references, so each assignment
  // writes the shared flag itself.
  SelectBuilding::BuindlingMoveCancelCode();
  ExtensionManager::SelectInterior() = false;
  ExtensionManager::IsRemoveFloorInterior() = false;
  AlbumFloorChoice::IsSelectingFloor() = false;
  if (ExtensionManager* floors = ExtensionManager::Instance()) floors->SetFloorArrow(false);
  CheckFinishPuzzle();
  // Must run before AutoOpen, which looks at the notice sprites that filling the cards has just
  // switched on or off.
  Init();
  if (orderWindow) orderWindow->openFlag(true);
  AutoOpen();
}

// Presses the first card with a lit notice and stops there, since each press replaces the
// manager's current order and card.
void OrderManager::AutoOpen() {
  for (const auto& card : orderItemList)
    if (card && card->noticeSprite && card->noticeSprite->gameObject()->activeSelf()) {
      card->ClickOrder();
      return;
    }
}

// Works in two ways. Without change it hides all cards and deals the open groups out afresh; with
// change it leaves the other cards alone and gives that one a group not yet on display. Slots
// without an open group get a newly created order.
void OrderManager::Init(OrderItem* change) {
  if (orderItemList.empty()) return;
  const std::vector<Tbl_User_Item> all = AllOrders();
  int maxGroupId = 0;
  // Taken over every row, finished ones included, before the filter below; CreateNewOrder receives
  // it as the highest group number in use.
  for (const Tbl_User_Item& r : all) maxGroupId = std::max(maxGroupId, r.item_id);
  const std::vector<Tbl_User_Item> pets = CageManager::GetCageCats(0);
  std::vector<Tbl_User_Item> open;
  // A row counts as open when use_flag is 0 and its pet, state02, is among those GetCageCats
  // returned.
  for (const Tbl_User_Item& r : all)
    if (r.use_flag == 0 && std::any_of(pets.begin(), pets.end(), [&](const Tbl_User_Item& p) {
          return p.item_id == r.state02;
        }))
      open.push_back(r);
  open = SortList(open);
  // Each group number is kept once, in the sorted order: rows of groups 7, 7, 5 give 7, 5, so slot
  // 0 takes group 7 and slot 1 takes group 5.
  std::vector<int> ids;
  for (const Tbl_User_Item& r : open)
    if (std::find(ids.begin(), ids.end(), r.item_id) == ids.end()) ids.push_back(r.item_id);

  // Cards beyond the slots used below stay hidden. The back pointer is set here because a card's
  // ClickOrder opens nothing without it.
  if (!change)
    for (const auto& card : orderItemList)
      if (card) {
        card->gameObject()->SetActive(false);
        card->orderManager = this;
      }
  // One slot per pet, but at least one and no more than there are cards: with five cards, three
  // pets give 3 slots and no pets give 1.
  const size_t n = std::min(orderItemList.size(), std::max<size_t>(1, pets.size()));
  for (size_t k = 0; k < n; ++k) {
    std::vector<Tbl_User_Item> rows;
    if (k < ids.size()) rows = GroupOf(open, ids[k]);
    if (rows.empty()) rows = CreateNewOrder(maxGroupId);
    if (rows.empty()) continue;
    if (!change) {
      if (OrderItem* card = orderItemList[k].get()) {
        card->gameObject()->SetActive(true);
        card->Init(rows);
      }
      continue;
    }
    // A group already on an active card is passed over, so the changed card doesn't repeat a
    // neighbour's order.
    const int group = rows.front().item_id;
    const bool shown =
        std::any_of(orderItemList.begin(), orderItemList.end(), [&](const auto& card) {
          return card && card->gameObject()->activeSelf() && card->groupId == group &&
                 !card->orderList.empty();
        });
    if (shown) continue;
    change->gameObject()->SetActive(true);
    change->Init(rows);
  }
  NoticeCheck();
}

void OrderManager::OpenAnimalOrder(const std::vector<Tbl_User_Item>& rows, OrderItem* card) {
  if (rows.empty()) return;
  // The window works on its own copy of the rows. Later changes to the saved rows show up only
  // after another call, which is why ChargeComplete calls this again.
  currentTblOrder = rows;
  currentOrderItem = card;
  SaveData* owner = SaveData::instance();
  const Tbl_User_Item& first = rows.front();
  std::string title = Text("681");
  if (owner && owner->SearchCat(first.state02)) {
    // The stored name is preferred; a missing or empty one falls back to GetCatName. A pet that
    // SearchCat doesn't find leaves the general title.
    std::string name;
    if (owner->oRMAccess)
      if (auto pet =
              owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, first.state02, 0))
        name = pet->name.value_or("");
    if (name.empty()) name = owner->GetCatName(first.state02);
    title = name + Text("672");
  }
  if (orderName) orderName->set_text(title);
  if (animalSprite) animalSprite->set_spriteName("chara_" + std::to_string(first.state02) + "_1");
  if (animalMessage) animalMessage->set_text(Text("o" + std::to_string(first.state04)));
  // A display index picks one icon from each list, and the lists may differ in length, so the
  // longest sets the count. Display 0 has its own spacing, the others share a second one.
  const size_t displays = std::max(
      {expSprite.size(), loveSprite.size(), rewarditemSprite1.size(), rewarditemSprite2.size()});
  for (size_t i = 0; i < displays; ++i) SetReward(int(i), i == 0 ? OffsetReward : OffsetRewardGet);
  SetAnimalSortingOrder(false);
  OpenWith(animalOrderWindow.get(), MessageWindow::TweenType::Slide_Down);
  for (size_t i = 0; i < animalOrderItemList.size(); ++i) {
    AnimalOrderItem* row = animalOrderItemList[i].get();
    if (!row) continue;
    row->orderManager = this;
    // Surplus rows of the window are passed null and 0, so they are told that no task belongs to
    // them.
    const Tbl_User_Item* r = i < currentTblOrder.size() ? &currentTblOrder[i] : nullptr;
    row->Init(int(i), r, r ? r->state06 : 0);
  }
  // Has to follow OpenWith, because the update returns early while the window isn't open. Forcing
  // it sets the receive button at once and not after UpdateTime.
  UpdateAnimalOrderWindow(true);
}

// Centres the row on zero: three icons at spacing 100 land at -100, 0 and 100, and a single one at
// 0.
float OrderManager::GetRewardPos(int index, int count, float spacing) {
  return float(index) * spacing - spacing * float(count - 1) / 2;
}

void OrderManager::SetReward(int display, float spacing) {
  if (currentTblOrder.empty()) return;
  DrawOldReward(currentTblOrder);
  const Tbl_User_Item& first = currentTblOrder.front();
  const auto pairs = RewardPairs(first.name);
  struct Icon {
    engine::ui::SpriteWidget* sprite;
    engine::ui::Label* label;
    bool shown;
    std::string text;
  };
  // Gives null when this display has no entry in a list; the code below checks each sprite and
  // label for that.
  auto at = [display](auto& list) {
    return size_t(display) < list.size() ? list[size_t(display)].get() : nullptr;
  };
  auto item = [&](size_t k) {
    // A reward counts only with a non-zero id and a positive amount; a missing pair is treated
    // like an empty one.
    const bool on = k < pairs.size() && pairs[k].first != 0 && pairs[k].second > 0;
    return on ? std::pair{true, std::to_string(pairs[k].second)} : std::pair{false, std::string()};
  };
  const auto [item1, num1] = item(0);
  const auto [item2, num2] = item(1);
  Icon icons[] = {
      {at(expSprite), at(expNum), first.state07 > 0, std::to_string(first.state07)},
      {at(loveSprite), at(loveNum), first.state09 > 0, std::to_string(first.state09)},
      {at(rewarditemSprite1), at(rewarditemNum1), item1, num1},
      {at(rewarditemSprite2), at(rewarditemNum2), item2, num2},
  };
  // Any id other than Coin gets the diamond picture.
  for (size_t k = 0; k < 2; ++k)
    if (engine::ui::SpriteWidget* s = icons[k + 2].sprite; s && k < pairs.size())
      s->set_spriteName(SpriteName(pairs[k].first == Coin ? "coin" : "diamond"));
  const int n =
      int(std::count_if(std::begin(icons), std::end(icons), [](const Icon& i) { return i.shown; }));
  // j advances only past shown icons, so hidden ones leave no gap. With just the first and last
  // shown at spacing 100, n is 2 and they sit at -50 and 50.
  int j = 0;
  for (const Icon& icon : icons) {
    if (icon.sprite) {
      icon.sprite->gameObject()->SetActive(icon.shown);
      if (icon.shown)
        icon.sprite->transform().set_localPosition({GetRewardPos(j, n, spacing), 0, 0});
    }
    if (icon.label) icon.label->set_text("x" + icon.text);
    j += icon.shown;
  }
}

void OrderManager::UpdateAnimalOrderWindow(bool force) {
  if (!animalOrderWindow || !animalOrderWindow->IsOpen() || currentTblOrder.empty() ||
      !receiveButtonSprite || !receiveButtonCollider)
    return;
  // Time gathers over frames until UpdateTime is reached, which spares checking every condition
  // each frame. A forced call restarts the wait too.
  updateTimer += engine::Time::deltaTime;
  if (!force && updateTimer < UpdateTime) return;
  updateTimer = 0;
  bool all = true;
  // UpdateCondition stands to the left of && on purpose: with all first, one unmet task would stop
  // the rows after it from being refreshed.
  for (size_t i = 0; i < animalOrderItemList.size() && i < currentTblOrder.size(); ++i)
    if (AnimalOrderItem* row = animalOrderItemList[i].get())
      all = row->UpdateCondition(int(i), &currentTblOrder[i], currentTblOrder[i].state06) && all;
  receiveButtonSprite->set_spriteName(SpriteName(all ? "bt_1" : "bt_3"));
  receiveButtonCollider->set_enabled(all);
}

void OrderManager::Update() {
  UpdateAnimalOrderWindow(false);
  UpdateReceiveAnimation();
}

void OrderManager::ClickGo(int, AnimalOrderItem* row) {
  if (!row) return;
  OpenWith(goMessageWindow.get(), MessageWindow::TweenType::Scale);
  // Remembered for ClickCreateGo and ChargeComplete, which act on this row.
  currentAnimalOrderItem = row;
  diamondNum = 100;
  std::string text, picture;
  switch (T(row->orderType)) {
    case T::Care:
      picture = "pict_order_2";
      break;
    case T::Funiture:
      picture = "pict_order_4";
      break;
    case T::Puzzle:
      picture = "pict_order_5";
      break;
    default:
      break;
  }
  // Plant, Cooking, None and numbers above Cooking keep the price of 100. The other types up to
  // Cooking drop to 0, which hides the charge button below.
  const bool charge = row->orderType == int(T::Plant) || row->orderType == int(T::Cooking);
  if (!charge && row->orderType != int(T::None) && row->orderType <= int(T::Cooking))
    diamondNum = 0;
  text = AnimalOrderItem::TaskText(row->orderType, row->mstItemId);
  if (createGoLabel) createGoLabel->set_text(text);
  if (createGoSprite && !picture.empty()) createGoSprite->set_spriteName(SpriteName(picture));
  if (diamondNum > 0) {
    if (chargeButtonText) chargeButtonText->set_text(std::to_string(diamondNum));
    if (chargeButtonText2) chargeButtonText2->set_text(std::to_string(diamondNum));
  }
  if (chargeButton) chargeButton->SetActive(diamondNum > 0);
}

void OrderManager::ClickCreateGo() {
  if (currentAnimalOrderItem) currentAnimalOrderItem->ClickCreateGo();
}

void OrderManager::ChargeComplete() {
  SaveData* owner = SaveData::instance();
  AnimalOrderItem* row = currentAnimalOrderItem.get();
  if (!row || !buyDiamondWindow || !owner) return;
  if (!BuyDiamondWindow::CheckCurrency(true, 0, diamondNum)) return;
  // Debit and completion both precede the one Save, so they are stored together.
  owner->data.diamondPoint -= diamondNum;
  row->Complete();
  owner->Save();
  if (currentOrderItem) {
    // The card and the window hold copies, so the group is read again after Complete. If no rows
    // are found, both copies stay as they were.
    std::vector<Tbl_User_Item> group = GroupOf(AllOrders(), currentOrderItem->groupId);
    if (!group.empty()) {
      currentOrderItem->orderList = group;
      OpenAnimalOrder(group, currentOrderItem.get());
    }
  }
  for (MessageWindow* w :
       {goMessageWindow.get(), chargeMessageWindow.get(), confirmationWindow.get()})
    if (w) w->openFlag(false);
  Play(MainManager::Sound("UseDiamond"));
  Play(MainManager::Sound("OrderStamp2"), true);
}

void OrderManager::GetReward() {
  if (!receiveWindow || currentTblOrder.empty()) return;
  // A second press finds the group closed and does nothing.
  if (!GetRewardAndSave(currentTblOrder)) return;
  receiveWindow->openFlag(true);
  Play(MainManager::Sound("OrderRewardReceive"));
}

void OrderManager::CloseReceiveWindow() {
  if (animalOrderWindow) animalOrderWindow->openFlag(false);
  if (receiveWindow) receiveWindow->openFlag(false);
  // Only raises a flag; the card is refilled from Update once the receipt has gone.
  receiveAnimation = true;
}

void OrderManager::UpdateReceiveAnimation() {
  if (!receiveAnimation) return;
  // Waits while the receipt's inner window is still active. A missing window counts as closed, so
  // the sequence can't hang on it.
  if (receiveWindow && receiveWindow->window && receiveWindow->window->activeSelf()) return;
  // Lowered before the start so that the sequence runs once per receipt.
  receiveAnimation = false;
  StartReceiveAnimation();
}

// StartAnimation calls back into Init with the card, which may give it a new group. ClickOrder
// then opens what the card holds, so the refill must come first.
void OrderManager::StartReceiveAnimation() {
  if (currentOrderItem) currentOrderItem->StartAnimation();
  EndReceiveAnimation();
}

void OrderManager::EndReceiveAnimation() {
  if (currentOrderItem) currentOrderItem->ClickOrder();
}

void OrderManager::CloseAllWindow() {
  if (orderWindow) orderWindow->openFlag(false);
  for (MessageWindow* w : {animalOrderWindow.get(), goMessageWindow.get()})
    if (w) {
      // Shuts these windows without a tween; OpenWith puts the proper one back next time.
      w->closeTweenType = MessageWindow::TweenType::None;
      w->openFlag(false);
    }
}

// Pets stay one step above their beds in both states: 1000 over 999 when raised, bedDepth + 1 over
// bedDepth otherwise.
void OrderManager::SetAnimalSortingOrder(bool on) {
  const auto& set = order_board_links::Hooks().setPetSortingOrder;
  for (const auto& card : orderItemList)
    if (card && card->catManager && set) set(card->catManager.get(), on ? 1000 : bedDepth + 1);
  for (const auto& bed : bedSpriteRenderers)
    if (bed) bed->depth = on ? 999 : bedDepth;
}

void OrderManager::SetAllOrderItemTutorial() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  for (const auto& card : orderItemList) {
    if (!card || card->orderList.empty()) continue;
    owner->GetTutorialOrder(ORMAccess::CategoryType::Order, card->groupId);
    // Marks the order as accepted without a press, so the button has to be redrawn here.
    card->exist = true;
    card->UpdateButton();
  }
}

const engine::MethodTable* OrderManager::GetMethods() const {
  using O = OrderManager;
  // The cast picks the overload of SetAnimalSortingOrder without arguments, as the bare name would
  // be ambiguous.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Open", &O::Open),
          engine::Method("ClickCreateGo", &O::ClickCreateGo),
          engine::Method("ChargeComplete", &O::ChargeComplete),
          engine::Method("GetReward", &O::GetReward),
          engine::Method("CloseReceiveWindow", &O::CloseReceiveWindow),
          engine::Method("CloseAllWindow", &O::CloseAllWindow),
          engine::Method("SetAnimalSortingOrder",
                         static_cast<void (O::*)()>(&O::SetAnimalSortingOrder)),
          engine::Method("SetAllOrderItemTutorial", &O::SetAllOrderItemTutorial),
      });
  return &table;
}
