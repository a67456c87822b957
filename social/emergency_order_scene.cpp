// The visiting pet's order in the house: the button with the pet and the
// time left, the order window with the two foods, and the thank-you and
// not-enough windows.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/town_entrances.h"
#include "social/emergency_order_manager.h"
#include "social/social_scenes.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Body;
using social_scenes::TextAt;
using social_scenes::Window;

// One food of the order: its icon, the amount wanted and the stock.
GameObject* FoodSlot(GameObject* grid, int n, engine::ui::SpriteWidget*& icon, Label*& need,
                     Label*& stock) {
  // The labels are children of the icon and not of the slot, so hiding the icon of an unused food
  // hides its amount and stock too. The three widgets go back through the reference parameters.
  GameObject* slot = engine::ui::CreateChild(grid, "Food" + std::to_string(n));
  icon = dialog_widgets::Sprite(slot, "Icon", "", 64, 64, kDepth + 14);
  need = TextAt(icon->gameObject(), "Need", 18, {30, -30, 0}, kDepth + 15);
  stock = TextAt(icon->gameObject(), "Stock", 14, {0, -52, 0}, kDepth + 15);
  return slot;
}

}  // namespace

// Builds the button and the three windows and hands their widgets to one EmergencyOrderManager.
// Sprites and labels that depend on the order start empty; the component fills them from the
// player record at run time.
void BuildEmergencyOrder(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "EmergencyOrderManager");
  auto* order = owner->AddComponent<EmergencyOrderManager>();

  // At the right, under the daily buttons and above the entrances' row; the
  // time left is written on its plate, the asking pet's face on its corner.
  GameObject* button = town_entrances::PictureButton(uiRoot, "EmergencyOrderButton",
                                                     "btn_emergency_order", "", {186, -170, 0});
  // The callback names the method as text, which must match an entry in the component's GetMethods
  // table.
  button->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "OpenEmergencyOrder"));
  order->buttonPetSprite =
      dialog_widgets::Sprite(button, "Pet", "", 30, 30, town_entrances::kDepth + 3);
  order->buttonPetSprite->transform().set_localPosition({22, 18, 0});
  // The button is made with an empty caption, and that label then serves as the time plate. Both
  // Find and GetComponent are used unchecked, so PictureButton has to keep a child of this name
  // with a Label.
  order->buttonTimeLabel =
      button->transform().Find("Caption")->gameObject()->GetComponent<engine::ui::Label>();
  // Hidden until UpdateOrder finds an order to show; UpdateTime also skips its work while the
  // button is inactive.
  button->SetActive(false);
  order->button = button;

  MessageWindow* window =
      Window(owner, "EmergencyOrderWindow", Body("EmergencyOrder"), 440, 460, kDepth + 10);
  order->orderWindow = window;
  GameObject* body = window->gameObject();
  order->petSprite = dialog_widgets::Sprite(body, "Pet", "", 80, 80, kDepth + 12);
  order->petSprite->transform().set_localPosition({-140, 120, 0});
  order->userNameLabel = TextAt(body, "UserName", 18, {-140, 66, 0}, kDepth + 12);
  order->timeLabel = TextAt(body, "Time", 18, {50, 150, 0}, kDepth + 12);
  GameObject* grid = engine::ui::CreateChild(body, "Foods");
  grid->transform().set_localPosition({0, 70, 0});
  // Lays the two food slots out 110 apart; OpenEmergencyOrder asks it to reposition after
  // switching the icons.
  auto* layout = grid->AddComponent<engine::ui::Grid>();
  layout->cellWidth = 110;
  order->foodGrid = layout;
  // Both FoodSlot calls write into these three pointers, so the first food's widgets must be
  // stored in the component before the second call replaces them.
  engine::ui::SpriteWidget* icon = nullptr;
  Label *need = nullptr, *stock = nullptr;
  FoodSlot(grid, 1, icon, need, stock);
  order->foodIcon1 = icon, order->needLabel1 = need, order->stockLabel1 = stock;
  FoodSlot(grid, 2, icon, need, stock);
  order->foodIcon2 = icon, order->needLabel2 = need, order->stockLabel2 = stock;
  dialog_widgets::Sprite(body, "Coin", "coin", 32, 32, kDepth + 12)
      ->transform()
      .set_localPosition({-30, -60, 0});
  // First of two reward labels; the thank-you window adds the other, and one loop in
  // OpenEmergencyOrder fills both.
  order->coinLabelList.emplace_back(TextAt(body, "CoinNum", 20, {20, -60, 0}, kDepth + 12));
  // Leads to Check, which decides between the thank-you and the not-enough window.
  Button(body, "GiveButton", Body("PostGive"), 140, {-80, -150, 0}, owner, "Check",
         {0.35f, 0.6f, 0.3f, 1});
  Button(body, "VisitButton", Body("SocialVisit"), 140, {80, -150, 0}, owner, "Visit",
         {0.3f, 0.55f, 0.8f, 1});

  // Ten depth steps above the order window, because Check and FinishVisitor open a result without
  // closing the order beneath it.
  MessageWindow* done =
      Window(owner, "EmergencySuccessWindow", Body("EmergencyThanks"), 360, 260, kDepth + 20);
  dialog_widgets::Sprite(done->gameObject(), "Coin", "coin", 32, 32, kDepth + 22)
      ->transform()
      .set_localPosition({-30, 0, 0});
  order->coinLabelList.emplace_back(
      TextAt(done->gameObject(), "CoinNum", 20, {20, 0, 0}, kDepth + 22));
  order->successWindow = done;
  // Shares the depth of the thank-you window, as one check ends in one or the other, and needs no
  // coin label since nothing is paid.
  order->failureWindow =
      Window(owner, "EmergencyFailureWindow", Body("EmergencyShort"), 360, 240, kDepth + 20);
}
