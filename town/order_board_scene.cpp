/*
 * Builds the order board's widgets in code and wires them into one OrderManager. Build makes the
 * board window first and puts the manager on its object, since the cards and windows built
 * afterwards fill the manager's fields and name it as a click target. Clicks are bound by method
 * name, so a renamed handler must be renamed here too. Cards, rows and marks start hidden, to be
 * shown once orders fill them. The reward lists depend on the pet window being built before the
 * receipt.
 */
#include "town/order_board_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tweener.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_window.h"
#include "state/cage_cats.h"
#include "town/animal_order_item.h"
#include "town/city_level_up_manager.h"
#include "town/order_board_item.h"
#include "town/order_manager.h"

namespace order_board_scene {

namespace {

using engine::GameObject;
using engine::Vector3;
using L = LocalizationCustom;
// Base depth of the board. The other windows add to it: 20 for the pet's order, 30 for the go box,
// 34 for the charge, 38 for the confirmation and 40 for the receipt, so a window opened from
// another lies above it.
constexpr int kDepth = 100;
const engine::Color kInk{0.35f, 0.22f, 0.12f, 1};

// Callers pass the short sprite name; OrderManager::SpriteName turns it into the one the widget
// uses. `at` is relative to the parent.
engine::ui::SpriteWidget* Picture(GameObject* parent, const std::string& name,
                                  const std::string& sprite, int w, int h, int depth, Vector3 at) {
  auto* s = dialog_widgets::Sprite(parent, name, OrderManager::SpriteName(sprite), w, h, depth);
  s->transform().set_localPosition(at);
  return s;
}

// The label starts without text; whoever needs it sets the text later, so the pointer has to be
// kept or used at once.
engine::ui::Label* Words(GameObject* parent, const std::string& name, int size, int depth,
                         Vector3 at, engine::Color color = kInk) {
  auto* l = dialog_widgets::Text(parent, name, "", size, depth, color);
  l->transform().set_localPosition(at);
  return l;
}

// A pictured button calling `method` on `target`.
engine::ui::SpriteWidget* PictureButton(GameObject* parent, const std::string& name,
                                        const std::string& sprite, int w, int h, int depth,
                                        Vector3 at, GameObject* target, const char* method) {
  auto* s = Picture(parent, name, sprite, w, h, depth, at);
  // Fitted after Picture has given the sprite its size. PetWindow later fetches this collider from
  // the receive button.
  engine::ui::FitCollider(s);
  auto* b = s->gameObject()->AddComponent<engine::ui::Button>();
  b->hover = b->pressed = engine::Color::white();
  // Without a target the button is still made, but a click calls nothing.
  if (target) b->onClick.push_back(engine::ui::Callback(target, method));
  return s;
}

// With a null titleKey the title is left for later: PetWindow hands its title label to the manager
// as orderName.
MessageWindow* Dialog(GameObject* ui, const std::string& name, int w, int h, int depth,
                      const char* titleKey) {
  MessageWindow* w2 = dialog_widgets::Window(ui, name, w, h, depth);
  if (titleKey) w2->titleLabel->set_text(L::Get(titleKey, L::LocalizeType::Normal));
  return w2;
}

// Builds card i, which must lie in 0 to kCards - 1 because it indexes `places` unchecked.
OrderItem* Card(GameObject* parent, int i, OrderManager* board,
                const std::function<CatManager*(GameObject*)>& makePet) {
  // Two columns at x -95 and 95, with rows 195 apart (150, -45, -240); the fifth card is centred
  // in the last row.
  static const Vector3 places[kCards] = {
      {-95, 150, 0}, {95, 150, 0}, {-95, -45, 0}, {95, -45, 0}, {0, -240, 0}};
  GameObject* go = engine::ui::CreateChild(parent, "OrderItem" + std::to_string(i + 1));
  go->transform().set_localPosition(places[i]);
  auto* card = go->AddComponent<OrderItem>();
  card->orderManager = board;
  // Cards 1 and 3, the right-hand column, are flipped; 0, 2 and 4 are not.
  card->flip = i % 2 == 1;
  engine::ui::SolidBox(go, "Back", {1, 0.98f, 0.92f, 1}, 176, 180)->depth = kDepth + 1;
  auto* bed = Picture(go, "Bed", "bed", 120, 60, kDepth + 2, {0, -20, 0});
  // One bed is added per card in card order, so index i here belongs to card i.
  board->bedSpriteRenderers.emplace_back(bed);
  // Without makePet the card's catManager stays unset, so users of that field must allow for it.
  if (makePet) {
    GameObject* petGo = engine::ui::CreateChild(go, "Pet");
    petGo->transform().set_localPosition({0, -12, 0});
    card->catManager = makePet(petGo);
  }
  GameObject* wishes = engine::ui::CreateChild(go, "Hope");
  wishes->transform().set_localPosition({0, 60, 0});
  engine::ui::SolidBox(wishes, "Bubble", {1, 1, 1, 1}, 120, 50)->depth = kDepth + 4;
  // Every icon a card can need is made now and hidden. They stay at the origin because their
  // places depend on how many wishes the order has, as HopeIconPos works out.
  for (int k = 0; k < kTaskRows; ++k) {
    auto* icon = Picture(wishes, "HopeIcon" + std::to_string(k + 1), "bt_detail_tab_1_1", 34, 34,
                         kDepth + 5, {});
    icon->gameObject()->SetActive(false);
    card->hopeIcons.emplace_back(icon);
  }
  card->hopeText = Words(go, "HopeText", 14, kDepth + 5, {0, 32, 0});
  // The click target is the card's own object, where the OrderItem with ClickOrder was added
  // above.
  card->buttonSprite =
      PictureButton(go, "Button", "bt_2", 130, 40, kDepth + 6, {0, -66, 0}, go, "ClickOrder");
  card->buttonLabel = Words(card->buttonSprite->gameObject(), "Caption", 18, kDepth + 7, {},
                            engine::Color::white());
  card->noticeSprite = Picture(go, "Notice", "notice", 36, 36, kDepth + 8, {70, 75, 0});
  card->noticeSprite->gameObject()->SetActive(false);
  card->careSprite = Picture(go, "Care", "care", 36, 36, kDepth + 8, {-70, 75, 0});
  card->careSprite->gameObject()->SetActive(false);
  auto* tween = go->AddComponent<engine::ui::ScaleTweener>();
  card->tweener = tween;
  tween->from = {0.8f, 0.8f, 1};
  tween->to = {1, 1, 1};
  tween->duration = 0.2f;
  // Off at build time, so the growth from 0.8 to full size does not run until the tweener is
  // enabled.
  tween->set_enabled(false);
  go->SetActive(false);
  return card;
}

// One reward display: exp, love and two item icons with their counts.
void RewardDisplay(GameObject* parent, OrderManager* board, Vector3 at, int depth) {
  // Each call appends one entry to every list on the board. PetWindow calls first and
  // ReceiveWindow second, so index 0 is the order window's display and index 1 the receipt's;
  // swapping the calls would swap them.
  GameObject* row = engine::ui::CreateChild(parent, "Reward");
  row->transform().set_localPosition(at);
  auto add = [&](const char* name, const char* sprite, auto& sprites, auto& labels) {
    auto* s = Picture(row, name, sprite, 40, 40, depth, {});
    sprites.emplace_back(s);
    // The count is a child of its icon, so it moves and hides together with it.
    labels.emplace_back(Words(s->gameObject(), "Num", 16, depth + 1, {0, -30, 0}));
  };
  add("Exp", "exp", board->expSprite, board->expNum);
  add("Love", "love", board->loveSprite, board->loveNum);
  add("Item1", "coin", board->rewarditemSprite1, board->rewarditemNum1);
  add("Item2", "diamond", board->rewarditemSprite2, board->rewarditemNum2);
}

// Builds the pet's order window. Its rows, rewards and button are only placed here; what they show
// comes from the order opened later.
void PetWindow(GameObject* ui, OrderManager* board) {
  MessageWindow* w = Dialog(ui, "AnimalOrderWindow", 380, 520, kDepth + 20, nullptr);
  board->animalOrderWindow = w;
  GameObject* body = w->window.get();
  board->orderName = w->titleLabel;
  board->animalSprite = dialog_widgets::Sprite(body, "AnimalSprite", "", 100, 100, kDepth + 22);
  board->animalSprite->transform().set_localPosition({-110, 160, 0});
  board->animalMessage = Words(body, "AnimalMessage", 18, kDepth + 22, {50, 160, 0});
  for (int k = 0; k < kTaskRows; ++k) {
    GameObject* go = engine::ui::CreateChild(body, "AnimalOrderItem" + std::to_string(k + 1));
    // Rows are 60 apart, at y 70, 10 and -50.
    go->transform().set_localPosition({0, 70.0f - 60 * float(k), 0});
    auto* row = go->AddComponent<AnimalOrderItem>();
    row->orderManager = board;
    // Dark enough for the count's white and pink.
    engine::ui::SolidBox(go, "Back", {0.62f, 0.45f, 0.33f, 1}, 340, 52)->depth = kDepth + 21;
    row->des = Words(go, "Des", 16, kDepth + 22, {-50, 0, 0}, engine::Color::white());
    row->num = Words(go, "Num", 18, kDepth + 22, {70, 0, 0}, engine::Color::white());
    row->goButton =
        CaptionButton(go, "GoButton", "OrderGo", {130, 0, 0}, kDepth + 22, go, "ClickGo");
    // Shrinks the 140 by 48 button to 70 by 38.4, which fits the row's 52 height and ends at x
    // 165, inside the half width of 170.
    row->goButton->transform().set_localScale({0.5f, 0.8f, 1});
    // Shares the go button's place in the row, one depth higher: a met row shows this mark. The
    // object is kept rather than the sprite, since it is switched with SetActive.
    row->completionMark =
        Picture(go, "CompletionMark", "notice", 40, 40, kDepth + 23, {130, 0, 0})->gameObject();
    go->SetActive(false);
    board->animalOrderItemList.emplace_back(row);
  }
  RewardDisplay(body, board, {0, -110, 0}, kDepth + 22);
  board->receiveButtonSprite = PictureButton(body, "ReceiveButton", "bt_3", 160, 50, kDepth + 22,
                                             {0, -190, 0}, board->gameObject(), "GetReward");
  Words(board->receiveButtonSprite->gameObject(), "Caption", 20, kDepth + 23, {},
        engine::Color::white())
      ->set_text(L::Get("OrderReceive", L::LocalizeType::Button));
  // Kept apart from the sprite so the button can stay visible while its collider is off and it
  // takes no clicks.
  board->receiveButtonCollider =
      board->receiveButtonSprite->gameObject()->GetComponent<engine::BoxCollider2D>();
  CaptionButton(body, "CloseButton", "DialogOk", {150, 230, 0}, kDepth + 23, w->gameObject(),
                "Close")
      ->transform()
      .set_localScale({0.4f, 0.8f, 1});
}

// The close button calls the board's CloseReceiveWindow rather than the window's own Close,
// because closing the receipt also starts the card's refill.
void ReceiveWindow(GameObject* ui, OrderManager* board) {
  MessageWindow* w = Dialog(ui, "ReceiveWindow", 340, 260, kDepth + 40, "OrderReceiveTitle");
  board->receiveWindow = w;
  RewardDisplay(w->window.get(), board, {0, 10, 0}, kDepth + 42);
  CaptionButton(w->window.get(), "CloseButton", "DialogOk", {0, -90, 0}, kDepth + 42,
                board->gameObject(), "CloseReceiveWindow");
}

// Builds the go box and the diamond path behind it: the charge button opens the charge window, its
// Yes opens the confirmation, and the Yes there runs ChargeComplete on the board.
void GoWindows(GameObject* ui, OrderManager* board) {
  MessageWindow* go = Dialog(ui, "GoMessageWindow", 340, 300, kDepth + 30, nullptr);
  board->goMessageWindow = go;
  GameObject* body = go->window.get();
  board->createGoSprite =
      Picture(body, "CreateGoSprite", "pict_order_2", 90, 90, kDepth + 32, {0, 50, 0});
  board->createGoLabel = Words(body, "CreateGoLabel", 18, kDepth + 32, {0, -15, 0});
  CaptionButton(body, "GoButton", "OrderGo", {-80, -100, 0}, kDepth + 32, board->gameObject(),
                "ClickCreateGo");
  MessageWindow* charge = Dialog(ui, "ChargeMessageWindow", 320, 220, kDepth + 34, nullptr);
  board->chargeMessageWindow = charge;
  // This button sits in the go box but opens the charge window, so that window has to exist before
  // it.
  board->chargeButton = CaptionButton(body, "ChargeButton", "OrderDiamond", {80, -100, 0},
                                      kDepth + 32, charge->gameObject(), "Open");
  // The price is shown twice, under the charge button and in the charge window; both labels need
  // the same amount.
  board->chargeButtonText = Words(board->chargeButton.get(), "Price", 16, kDepth + 34, {0, -34, 0});
  board->chargeButtonText2 = Words(charge->window.get(), "Price", 22, kDepth + 36, {0, 20, 0});
  MessageWindow* confirm = Dialog(ui, "ConfirmationWindow", 300, 200, kDepth + 38, nullptr);
  board->confirmationWindow = confirm;
  CaptionButton(charge->window.get(), "YesButton", "OrderYes", {0, -60, 0}, kDepth + 36,
                confirm->gameObject(), "Open");
  CaptionButton(confirm->window.get(), "YesButton", "OrderYes", {-70, -50, 0}, kDepth + 40,
                board->gameObject(), "ChargeComplete");
  // No closes just the confirmation; the charge window beneath is not touched by this click.
  CaptionButton(confirm->window.get(), "NoButton", "OrderNo", {70, -50, 0}, kDepth + 40,
                confirm->gameObject(), "Close");
  board->buyDiamondWindow = board->gameObject()->AddComponent<BuyDiamondWindow>();
}

}  // namespace

// The caption is looked up once, when the button is made.
GameObject* CaptionButton(GameObject* parent, const std::string& name, const char* key, Vector3 at,
                          int depth, GameObject* target, const char* method) {
  GameObject* b =
      dialog_widgets::Button(parent, name, L::Get(key, L::LocalizeType::Button), 140, 48, depth);
  b->transform().set_localPosition(at);
  if (auto* button = b->GetComponent<engine::ui::Button>())
    button->onClick.push_back(engine::ui::Callback(target, method));
  return b;
}

OrderManager* Build(GameObject* uiRoot, CityLevelUpManager* levelUp,
                    const std::function<CatManager*(GameObject*)>& makePet) {
  MessageWindow* window = Dialog(uiRoot, "OrderWindow", 420, 680, kDepth, "OrderBoardTitle");
  // The manager shares the window's object, which lets buttons target board->gameObject() for its
  // methods.
  auto* board = window->gameObject()->AddComponent<OrderManager>();
  board->orderWindow = window;
  // Must equal the depth Card gives the bed pictures.
  board->bedDepth = kDepth + 2;
  // May be null, as in the tests; the receipt then gives no exp.
  board->cityLevelUpManager = levelUp;
  // The loop index sets each card's place, flip and position in orderItemList, so the three always
  // agree.
  for (int i = 0; i < kCards; ++i)
    board->orderItemList.emplace_back(Card(window->window.get(), i, board, makePet));
  CaptionButton(window->window.get(), "CloseButton", "DialogOk", {150, 315, 0}, kDepth + 10,
                window->gameObject(), "Close")
      ->transform()
      .set_localScale({0.4f, 0.8f, 1});
  PetWindow(uiRoot, board);
  ReceiveWindow(uiRoot, board);
  GoWindows(uiRoot, board);
  return board;
}

}  // namespace order_board_scene
