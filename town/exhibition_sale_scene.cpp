/*
 * Builds the market's objects in the town scene and hands them to one ExhibitionSaleManager.
 * AddExhibitionSale makes the manager first, because the builders need it as the target of taps
 * and as the holder of the references they fill in. The merchant goes into the town, the market
 * ground with its slots and camera stands apart from it, and the windows, title and fade go under
 * the shared UI. The merchant, market ground, market UI and fade start inactive and the market
 * camera disabled. Buttons and tap areas find their handlers by method name, so renaming a handler
 * means changing its string here too.
 */
#include "town/exhibition_sale_scene.h"

#include <string>

#include "engine/core/messages.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/touch_event_camera.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/buy_check_window.h"
#include "town/building_item.h"
#include "town/exhibision_sale_product.h"
#include "town/exhibition_sale_manager.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"
#include "town/stationary_move.h"
#include "town/tile_depth.h"
#include "town/touch_move_exhibition_sale.h"
#include "town/town_scene_widgets.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// World units per market unit: 40 market units make one world unit.
constexpr float kDragUnit = 1.0f / 40;
// The market view stands this far right of the town, in world units.
constexpr Vector3 kMarketAt{400, 0, 0};
// Town pixels per market unit, and the sets a little larger than in town.
constexpr float kSetScale = 0.48f * 1.5f;
// Base depth of the market's UI: the title and back button lie 10 below it, the confirmation's
// contents up to 6 above, and the two notices start 20 above.
constexpr int kDepth = 150;
// The slots' places on the market ground (market units).
constexpr Vector3 kSlots[] = {{-110, 230, 0}, {110, 90, 0}, {-110, -50, 0}};

using namespace town_widgets;

// The merchant beside the house's first floor.
GameObject* BuildMerchant(GameObject* city, GameObject* market) {
  // Index 1 is read without a check, so FloorCentres must hold at least two entries. The offset
  // puts the merchant to the right of that centre and below it.
  const Vector3 at = ExtensionManager::FloorCentres()[1] + Vector3{420, -260, 0};
  const Standing stand = StandAt(city, "Merchant", at);
  GameObject* merchant = stand.object;
  Picture(merchant, "Sprite", "Sprite/Town/merchant", stand.order);
  // The tap goes to the manager's object, not to the merchant's own.
  Tappable(merchant, {200, 200, 1}, market, "Click");
  merchant->SetActive(false);
  return merchant;
}

// Carries the parts of the view back to AddExhibitionSale, which stores all but root in the
// manager.
struct View {
  GameObject *root, *objects, *collision;
  engine::Camera* camera;
  TouchMoveExhibitionSale* move;
};

View BuildView(ExhibitionSaleManager* market) {
  View v{};
  v.root = GameObject::Create("ExhibitionSale");
  v.root->transform().set_position(kMarketAt);
  // Shrinks x and y only, so a slot at x 110 stands 2.75 world units right of the root, while z
  // distances keep their size.
  v.root->transform().set_localScale({kDragUnit, kDragUnit, 1});
  GameObject* camGo = Child(v.root, "ExhibitionCamera", {0, 0, -10 / kDragUnit});
  v.camera = camGo->AddComponent<engine::Camera>();
  v.camera->orthographicSize = TouchMove::FirstSize;
  v.camera->backgroundColor = {0.62f, 0.78f, 0.52f, 1};
  // Every layer but the UI one, so that this camera does not draw the interface as well.
  v.camera->cullingMask = ~(1 << engine::LayerMask::kUI);
  camGo->AddComponent<TouchEventCamera>()->targetCamera = v.camera;
  GameObject* area = Child(v.root, "MarketArea");
  // An area without a picture, 700 by 1000 market units or 17.5 by 25 world units, that serves
  // only as the drag control's background.
  area->transform().set_localScale({700, 1000, 1});
  v.move = camGo->AddComponent<TouchMoveExhibitionSale>();
  v.move->camera = v.camera;
  v.move->background = area;
  // The view starts at rest: dragging is stopped here and the camera disabled just below, leaving
  // the town's own camera in use.
  v.move->stop = true;
  v.camera->set_enabled(false);

  v.objects = Child(v.root, "ExhibitionObject");
  GameObject* ground = Child(v.objects, "Ground");
  ground->transform().set_localScale({kSetScale * 1.4f, kSetScale * 1.4f, 1});
  Picture(ground, "Floor", "Sprite/Town/floor", -990);
  // Slots enter _exhibisionSaleProducts in the order of kSlots, so a new place there adds a slot
  // without other changes here.
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    GameObject* go = Child(v.objects, "Product" + std::to_string(i + 1), kSlots[i]);
    go->transform().set_localScale({kSetScale, kSetScale, 1});
    auto* slot = go->AddComponent<ExhibisionSaleProduct>();
    slot->_exhibitionSaleManager = market;
    GameObject* seat = Child(go, "Seat", {0, 40, 0});
    Picture(seat, "Sprite", "Sprite/Town/market_seat", -980);
    slot->_seatObject = seat;
    // The tap calls the slot's own Click; the slot reaches the manager through the pointer set
    // above.
    Tappable(go, {320, 220, 1}, go, "Click");
    market->_exhibisionSaleProducts.emplace_back(slot);
  }
  v.objects->SetActive(false);
  // At z 50 the box lies behind the slots at z 0, as seen from the camera on the negative side.
  // Its 2000 units span 50 world units each way.
  v.collision = Child(v.root, "ExhibitionSaleCollision", {0, 0, 50});
  v.collision->AddComponent<engine::BoxCollider>()->size = {2000, 2000, 1};
  v.collision->SetActive(false);
  return v;
}

// Lays out the window with empty name, price and description labels and stores them in the
// manager, to be filled for the chosen set.
void BuildConfirmation(GameObject* ui, ExhibitionSaleManager* m) {
  GameObject* self = m->gameObject();
  MessageWindow* w = dialog_widgets::Window(ui, "ExhibitionConfirmationWindow", 400, 560, kDepth);
  m->_confirmationWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("MarketConfirmTitle"));
  m->_nameLabel = Line(body, "Name", "", {0, 200, 0}, 24, kDepth + 3);
  GameObject* gridGo = engine::ui::CreateChild(body, "BuildingGrid");
  gridGo->transform().set_localPosition({-120, 120, 0});
  auto* grid = gridGo->AddComponent<engine::ui::Grid>();
  // Four cells of 80 span 320 of the window's 400. Starting at x -120, the columns step through
  // -40 and 40 to 120, even about the middle.
  grid->cellWidth = 80;
  grid->cellHeight = 96;
  grid->maxPerLine = 4;
  m->_buildingItemGrid = grid;
  GameObject* tileGo = engine::ui::CreateChild(gridGo, "BuildingItem");
  auto* tile = tileGo->AddComponent<BuildingItem>();
  tile->_buildingSprite = dialog_widgets::Sprite(tileGo, "Sprite", "", 64, 64, kDepth + 4);
  tile->_possetionLabel = Line(tileGo, "Possetion", "", {0, -42, 0}, 16, kDepth + 5);
  // The tile is a pattern kept in _buildingItemBase; inactive, it does not show as an empty cell.
  tileGo->SetActive(false);
  m->_buildingItemBase = tile;

  // Regular prices (the sum of the parts) above the set's prices.
  auto row = [&](const char* name, Vector3 at, const char* key, const char* icon,
                 engine::Ref<GameObject>& object, engine::Ref<engine::ui::Label>& label) {
    GameObject* go = engine::ui::CreateChild(body, name);
    go->transform().set_localPosition(at);
    Line(go, "Caption", Text(key), {-110, 0, 0}, 18, kDepth + 3);
    dialog_widgets::Sprite(go, "Icon", icon, 28, 28, kDepth + 3)
        ->transform()
        .set_localPosition({10, 0, 0});
    label = Line(go, "Value", "", {80, 0, 0}, 20, kDepth + 3);
    // The caller gets the whole row as `object` and the value alone as `label`, so hiding the
    // object takes caption and icon with it.
    object = go;
  };
  GameObject* before = engine::ui::CreateChild(body, "BeforeGrid");
  GameObject* after = engine::ui::CreateChild(body, "AfterGrid");
  m->_beforeObjectGrid = before->AddComponent<engine::ui::Grid>();
  m->_afterObjectGrid = after->AddComponent<engine::ui::Grid>();
  row("CoinBefore", {0, -30, 0}, "MarketRegular", "coin", m->_coinBeforeObject,
      m->_coinBeforeLabel);
  row("DiamondBefore", {0, -60, 0}, "MarketRegular", "diamond", m->_diamondBeforeObject,
      m->_diamondBeforeLabel);
  row("CoinAfter", {0, -95, 0}, "MarketSetPrice", "coin", m->_coinAfterObject, m->_coinAfterLabel);
  row("DiamondAfter", {0, -125, 0}, "MarketSetPrice", "diamond", m->_diamondAfterObject,
      m->_diamondAfterLabel);
  m->_textLabel = Line(body, "Text", "", {0, -170, 0}, 16, kDepth + 3);
  m->_textLabel->SetDimensions(360, 40);
  auto* soon = Line(body, "SoonChange", Text("MarketSoonChange"), {0, 166, 0}, 16, kDepth + 4);
  soon->color = {0.85f, 0.2f, 0.2f, 1};
  // The text is fixed, so the manager keeps just the object, to show or hide it.
  m->_soonChangeObject = soon->gameObject();
  ClickButton(body, "BuyButton", Caption("MarketBuy"), {-85, -235, 0}, self, "ClickBuy",
              kDepth + 6);
  // Closing goes through the manager's CloseConfirmation, whereas the notices' close buttons call
  // Close on their own window.
  ClickButton(body, "CloseButton", Caption("15"), {85, -235, 0}, self, "CloseConfirmation",
              kDepth + 6);
}

// Makes a window with a message and no buttons; the caller adds those, at a depth above the text's
// depth + 3.
MessageWindow* Notice(GameObject* ui, const char* name, const char* key, int depth) {
  MessageWindow* w = dialog_widgets::Window(ui, name, 360, 240, depth);
  auto* l = Line(w->window.get(), "Text", Text(key), {0, 10, 0}, 18, depth + 3);
  l->SetDimensions(320, 100);
  return w;
}

}  // namespace

// The town's camera, drag control, objects and decoration base come from the caller and are only
// referenced here; CreateSet later copies that base.
ExhibitionSaleManager* AddExhibitionSale(const ExhibitionSaleSceneParts& p) {
  GameObject* go = GameObject::Create("ExhibitionSaleManager");
  auto* m = go->AddComponent<ExhibitionSaleManager>();
  m->_cityCamera = p.townCamera;
  m->_cityTouchMove = p.townMove;
  m->_cityObject = p.city;
  m->_cityFooter = p.footer;
  m->_decorationBase = p.decorationBase;
  m->_merchantObject = BuildMerchant(p.city, go);
  const View v = BuildView(m);
  m->_exhibitionCamera = v.camera;
  m->_exhibitionTouchMove = v.move;
  m->_exhibitionObject = v.objects;
  m->_exhibitionSaleCollision = v.collision;

  GameObject* marketUi = engine::ui::CreateChild(p.ui, "ExhibitionUI");
  // Below the town's header; the town's other buttons stay where they are.
  auto* title = Line(marketUi, "Title", Text("MarketTitle"), {0, 290, 0}, 30, kDepth - 10);
  title->color = {0.42f, 0.23f, 0.12f, 1};
  ClickButton(marketUi, "ExhibitionBackButton", Caption("MarketBack"), {-140, 220, 0}, go,
              "ClickBack", kDepth - 10);
  marketUi->SetActive(false);
  m->_exhibitionUI = marketUi;

  BuildConfirmation(p.ui, m);
  // Starting at depth 170, this notice is drawn over the confirmation, whose contents end at 156.
  m->_updateWindow = Notice(p.ui, "ExhibitionUpdateWindow", "MarketUpdate", kDepth + 20);
  ClickButton(m->_updateWindow->window.get(), "StoreButton", Caption("MarketStore"), {-85, -80, 0},
              go, "OpenStore", kDepth + 24);
  ClickButton(m->_updateWindow->window.get(), "CloseButton", Caption("15"), {85, -80, 0},
              m->_updateWindow->gameObject(), "Close", kDepth + 24);
  m->_failureWindow = Notice(p.ui, "ExhibitionFailureWindow", "MarketFailure", kDepth + 20);
  ClickButton(m->_failureWindow->window.get(), "CloseButton", "OK", {0, -80, 0},
              m->_failureWindow->gameObject(), "Close", kDepth + 24);

  GameObject* fade = engine::ui::CreateChild(p.ui, "ExhibitionFadePanel");
  auto* panel = fade->AddComponent<engine::ui::Panel>();
  // Far above the market's other depths, so the black box covers the windows too.
  panel->depth = 900;
  panel->alpha = 0;
  auto* black = engine::ui::SolidBox(fade, "Black", {0, 0, 0, 1}, 2000, 2000);
  black->depth = 900;
  // The collider lets the black box take touches while the fade is active, keeping them from the
  // buttons beneath.
  engine::ui::FitCollider(black);
  fade->SetActive(false);
  m->_fadePanel = panel;
  // The search includes inactive objects, since the prompt may be closed at this point. It must
  // already exist under p.ui; FinishWork passes it to the currency checks.
  m->_buyDiamondWindow = p.ui->GetComponentInChildren<BuyCheckWindow>(true);
  return m;
}
