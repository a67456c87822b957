/*
 * Offers one obstacle at a time for removal, paid for with removal items or with diamonds. Open
 * holds the obstacle in furnitureManager and fills the labels; the pay handlers work out item and
 * count again through Need, debit the save record and hand over to Remove, which deletes the
 * obstacle, saves and closes. A held obstacle makes further calls to Open do nothing until Close
 * lets it go. Build creates the main window with its three notices and ties their buttons to
 * handlers by method name.
 */
#include "town/obstacle_removal_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/widget.h"
#include "framework/reset_static.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"
#include "town/furniture_manager.h"
#include "town/obstacle_event.h"

namespace {
struct WindowState {
  engine::Ref<ObstacleRemovalWindow> instance;
};
WindowState& S() {
  return ResetStatic<WindowState>();
}

std::string ItemSprite(int itemId) {
  return itemId <= 0 ? std::string("diamond") : "item_" + std::to_string(itemId);
}

void OpenDialog(MessageWindow* w) {
  if (w) w->Open();
}
void CloseDialog(MessageWindow* w) {
  if (w) w->Close();
}
}  // namespace

ObstacleRemovalWindow* ObstacleRemovalWindow::Instance() {
  return S().instance.get();
}

void ObstacleRemovalWindow::Awake() {
  S().instance = this;
}

void ObstacleRemovalWindow::OnDestroy() {
  // The comparison keeps an older window that is destroyed late from wiping the reference a newer
  // one has set in Awake.
  if (S().instance == this) S().instance = {};
}

void ObstacleRemovalWindow::OpenStatic(FurnitureManager* obstacle) {
  if (ObstacleRemovalWindow* w = Instance()) w->Open(obstacle);
}

// Writes item and need only when it returns true, so callers must not use them after false.
bool ObstacleRemovalWindow::Need(int& item, int& need) const {
  const FurnitureManager* obstacle = furnitureManager.get();
  if (!obstacle || !obstacle->mstBuilding) return false;
  const int type = obstacle->mstBuilding->money_type;
  // The range test has to come before the lookup because money_type is used as an index. Types 0
  // and 1 map to 0 and are refused, 2 gives item 1 and 3 gives item 2. A successful call therefore
  // yields 1 or 2, which keeps the expandCheese[item - 1] lookups elsewhere in bounds.
  if (type < 0 || type >= int(NeedExpandItem.size()) || NeedExpandItem[size_t(type)] == 0)
    return false;
  item = NeedExpandItem[size_t(type)];
  need = obstacle->mstBuilding->money;
  return true;
}

void ObstacleRemovalWindow::Open(FurnitureManager* obstacle) {
  // While an obstacle is held, a second tap can't swap it for another under a price already on
  // display.
  if (furnitureManager || !obstacle || !obstacle->mstBuilding) return;
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("TouchSound"));
  // Need reads the member and not the parameter, so the obstacle is stored first. It is dropped
  // again if nothing can be asked for it, or else later calls would be turned away by the test at
  // the top.
  furnitureManager = obstacle;
  int item = 0, need = 0;
  if (!Need(item, need)) {
    furnitureManager = {};
    return;
  }
  SaveData* owner = SaveData::instance();
  // Without a save record the count is zero, and the button then turns grey for any positive need.
  const int have = owner ? owner->GetItemCityNumFromItemId(item) : 0;
  if (expandButton) {
    // Starts from the stored colour, not the button's present one; otherwise each opening with too
    // few items would halve it again, 0.5 and then 0.25. The tint is only a hint: the button still
    // takes clicks, and ClickItem answers a shortage with the notice.
    const engine::Color c = expandButtonColor;
    const float tint = have < need ? 0.5f : 1.0f;  // grey, or white: untinted
    expandButton->color = {c.r * tint, c.g * tint, c.b * tint, c.a};
  }
  if (needItemIcon) needItemIcon->set_spriteName(ItemSprite(item));
  if (needNumLabel) needNumLabel->set_text(std::to_string(need) + "/" + std::to_string(have));
  // For three pieces of item 2 this is 25 * 3 = 75. ClickCheese repeats the calculation, so the
  // two must stay in step for the price shown to be the price charged.
  const std::string price = std::to_string(expandCheese[size_t(item - 1)] * need);
  for (const auto& l : needCheseLabels)
    if (l) l->set_text(price);
  OpenDialog(messageWindow.get());
}

void ObstacleRemovalWindow::ClickItem() {
  int item = 0, need = 0;
  SaveData* owner = SaveData::instance();
  if (!owner || !Need(item, need)) return;
  // Holding exactly the needed number is enough. On a shortage the obstacle stays held, so the
  // player can close the notice and still choose diamonds.
  if (owner->GetItemCityNumFromItemId(item) < need) {
    OpenCheck(item);
    return;
  }
  // The debit is a negative addition and comes before Remove, whose save then includes it.
  owner->AddItemCityFromItemId(item, -need, false);
  Remove();
}

void ObstacleRemovalWindow::ClickCheese() {
  int item = 0, need = 0;
  SaveData* owner = SaveData::instance();
  if (!owner || !Need(item, need)) return;
  const int price = need * expandCheese[size_t(item - 1)];
  if (owner->data.diamondPoint < price) {
    OpenDialog(diamondNotEnoughWindow.get());
    return;
  }
  // The balance before the purchase is rebuilt from the one after it: with 200 diamonds and a
  // price of 75, after is 125 and after + price gives 200 again.
  owner->data.diamondPoint -= price;
  const int after = owner->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(LogCategory, 0, 0, 0, 0, 0, price, after + price, after);
  Remove();
}

void ObstacleRemovalWindow::Remove() {
  FurnitureManager* obstacle = furnitureManager.get();
  if (!obstacle) return;
  // The removal animation's event reaches the obstacle through this.
  if (auto* event = obstacle->GetComponentInChildren<ObstacleEvent>(true))
    event->furnitureManager = obstacle;
  obstacle->DeleteObstacle();
  // The debit, the removal and its reward land together.
  if (SaveData* owner = SaveData::instance()) owner->Save();
  // Closing comes last and clears furnitureManager. Another press on a pay button then gets false
  // from Need and debits nothing.
  Close();
}

// Only asks for confirmation; the charge waits for ClickCheese on that notice's OK button.
void ObstacleRemovalWindow::OpenDiamondUse() {
  OpenDialog(diamondUseWindow.get());
}

// Going to the shop gives up the held obstacle, so the removal has to be started afresh from the
// obstacle afterwards.
void ObstacleRemovalWindow::OpenDiamond() {
  if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
  Close();
}

void ObstacleRemovalWindow::OpenCheck(int itemId) {
  if (checkItemIcon) checkItemIcon->set_spriteName(ItemSprite(itemId));
  OpenDialog(checkWindow.get());
}

void ObstacleRemovalWindow::Close() {
  furnitureManager = {};
  for (const auto* w : {&messageWindow, &checkWindow, &diamondUseWindow, &diamondNotEnoughWindow})
    CloseDialog(w->get());
}

// Points the clone's references at the objects the map pairs with the old ones. A new Ref member
// has to be added here too; plain values such as expandButtonColor need no mapping.
void ObstacleRemovalWindow::OnCloned(const engine::CloneMap& map) {
  for (auto* w : {&messageWindow, &checkWindow, &diamondUseWindow, &diamondNotEnoughWindow})
    *w = map.Map(*w);
  diamondShopWindow = map.Map(diamondShopWindow);
  needItemIcon = map.Map(needItemIcon);
  expandButton = map.Map(expandButton);
  checkItemIcon = map.Map(checkItemIcon);
  needNumLabel = map.Map(needNumLabel);
  for (auto& l : needCheseLabels) l = map.Map(l);
  furnitureManager = map.Map(furnitureManager);
}

const engine::MethodTable* ObstacleRemovalWindow::GetMethods() const {
  using W = ObstacleRemovalWindow;
  // These names must match the strings Build passes to ClickTo for this window's own handlers.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ClickItem", &W::ClickItem), engine::Method("ClickCheese", &W::ClickCheese),
       engine::Method("OpenDiamondUse", &W::OpenDiamondUse),
       engine::Method("OpenDiamond", &W::OpenDiamond), engine::Method("Close", &W::Close)});
  return &table;
}

// ---- the scene's window

namespace {
using LC = LocalizationCustom;

std::string Text(const char* key) {
  return LC::Get(key, LC::LocalizeType::Normal);
}

// The target is separate from the parent, so a button inside a notice can call either this window
// or the notice itself. The callback is appended, which leaves handlers already on the button in
// place.
engine::GameObject* ClickTo(engine::GameObject* parent, const char* name,
                            const std::string& caption, engine::Vector3 at,
                            engine::GameObject* target, const char* method) {
  engine::GameObject* b = dialog_widgets::Button(parent, name, caption, 150, 54, 150);
  b->transform().set_localPosition(at);
  if (auto* click = b->GetComponent<engine::ui::Button>())
    click->onClick.push_back(engine::ui::Callback(target, method));
  return b;
}

MessageWindow* Notice(engine::GameObject* uiRoot, const char* name, const char* textKey,
                      int depth) {
  MessageWindow* w = dialog_widgets::Window(uiRoot, name, 340, 240, depth);
  if (w->textMesh) w->textMesh->set_text(Text(textKey));
  return w;
}
}  // namespace

ObstacleRemovalWindow* ObstacleRemovalWindow::Build(engine::GameObject* uiRoot) {
  MessageWindow* window = dialog_widgets::Window(uiRoot, "ObstacleRemovalWindow", 400, 360, 130);
  auto* self = window->gameObject()->AddComponent<ObstacleRemovalWindow>();
  engine::GameObject* me = self->gameObject();
  self->messageWindow = window;
  if (window->textMesh) window->textMesh->set_text(Text("ObstacleRemovalTitle"));
  engine::GameObject* body = window->window.get();
  self->needItemIcon = dialog_widgets::Sprite(body, "NeedItem", "item_1", 60, 60, 140);
  self->needItemIcon->transform().set_localPosition({-60, 70, 0});
  self->needNumLabel = dialog_widgets::Text(body, "NeedNum", "0/0", 28, 140);
  self->needNumLabel->transform().set_localPosition({30, 70, 0});
  self->expandButton =
      ClickTo(body, "ItemButton", Text("ObstacleRemovalItems"), {-85, -20, 0}, me, "ClickItem")
          ->GetComponent<engine::ui::Widget>();
  // Read here, before any Open has tinted the button, so it is the true untinted colour.
  if (self->expandButton) self->expandButtonColor = self->expandButton->color;
  ClickTo(body, "DiamondButton", Text("ObstacleRemovalDiamonds"), {85, -20, 0}, me,
          "OpenDiamondUse");
  dialog_widgets::Sprite(body, "Diamond", "diamond", 30, 30, 160)
      ->transform()
      .set_localPosition({60, -70, 0});
  // The first of two price labels; the other sits in the diamond confirmation. Open writes the
  // same text to both.
  self->needCheseLabels.emplace_back(dialog_widgets::Text(body, "Price", "0", 24, 160));
  self->needCheseLabels.back()->transform().set_localPosition({100, -70, 0});
  ClickTo(body, "CloseButton", LC::Get("15", LC::LocalizeType::Button), {0, -135, 0}, me, "Close");

  self->checkWindow = Notice(uiRoot, "ObstacleCheckWindow", "ObstacleRemovalShort", 170);
  engine::GameObject* check = self->checkWindow->window.get();
  self->checkItemIcon = dialog_widgets::Sprite(check, "CheckItem", "item_1", 60, 60, 180);
  ClickTo(check, "CloseButton", "OK", {0, -80, 0}, self->checkWindow->gameObject(), "Close");

  self->diamondUseWindow =
      Notice(uiRoot, "ObstacleDiamondUseWindow", "ObstacleRemovalDiamondUse", 170);
  engine::GameObject* use = self->diamondUseWindow->window.get();
  self->needCheseLabels.emplace_back(dialog_widgets::Text(use, "Price", "0", 26, 180));
  ClickTo(use, "OkButton", "OK", {-80, -80, 0}, me, "ClickCheese");
  ClickTo(use, "CloseButton", LC::Get("15", LC::LocalizeType::Button), {80, -80, 0},
          self->diamondUseWindow->gameObject(), "Close");

  // Gets depth 180 because ClickCheese opens it while the confirmation, at 170, is still up.
  self->diamondNotEnoughWindow =
      Notice(uiRoot, "ObstacleDiamondNotEnoughWindow", "ObstacleRemovalDiamondShort", 180);
  engine::GameObject* poor = self->diamondNotEnoughWindow->window.get();
  ClickTo(poor, "ShopButton", Text("49"), {-80, -80, 0}, me, "OpenDiamond");
  ClickTo(poor, "CloseButton", LC::Get("15", LC::LocalizeType::Button), {80, -80, 0},
          self->diamondNotEnoughWindow->gameObject(), "Close");
  // Takes the first shop found. If there is none, OpenDiamond merely closes the window.
  for (DiamondShop* shop : engine::FindObjectsOfType<DiamondShop>(true)) {
    self->diamondShopWindow = shop;
    break;
  }
  return self;
}
