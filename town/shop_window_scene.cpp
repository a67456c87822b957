/*
 * Builds the shop's widget tree in code and returns the ShopWindow with its references filled in.
 * Build makes the window, the ShopWindow and the buy window first, then hands them to helpers that
 * attach the tabs, the row template, the confirmation and the new-items dialogs. List rows and
 * menu pictures exist here just as hidden templates; ShopWindow copies them later under the same
 * parent, so where a template hangs decides where its copies appear. Clicks are wired by object
 * and method name, so the component with that method must sit on the object given.
 */
#include "town/shop_window_scene.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "town/create_furniture.h"
#include "town/shop_new_catalog_dialog.h"
#include "town/shop_scene_parts.h"
#include "town/shop_window.h"
#include "town/tab_item.h"

namespace shop_window_scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;
namespace dw = dialog_widgets;

using namespace shop_scene_parts;

// The row template: picture, name, price, production mark, lock and marks.
ShopItem* RowTemplate(GameObject* grid, ShopWindow* shop, CreateFurniture* builder,
                      BuyDiamondWindow* buyWindow) {
  // Depths rise by role: frame, picture, texts, then the lock over all of these. The marks and the
  // finger lie above the lock, so a locked row can still show them.
  GameObject* go = ui::CreateChild(grid, "ShopItem");
  auto* row = go->AddComponent<ShopItem>();
  row->shopWindow = shop;
  row->createFurniture = builder;
  GameObject* frame = Box(go, "Frame", {1, 0.98f, 0.92f, 1}, 200, 200, kDepth + 2, {});
  auto* tap = frame->AddComponent<ui::Button>();
  tap->hover = tap->pressed = Color::white();
  // The button sits on the frame but the ShopItem is on the row's root, so the callback targets
  // the root.
  tap->onClick.push_back(ui::Callback(go, "OpenConfirmationWindow"));
  ui::FitCollider(frame->GetComponent<ui::TextureWidget>());
  row->buttonCollider = tap;
  row->recipeItemSprite = dw::Sprite(go, "Picture", "", 110, 110, kDepth + 3);
  At(row->recipeItemSprite->gameObject(), {0, 22, 0});
  row->recipeNameLabel = Text(go, "Name", {0, -50, 0}, 18, kDepth + 4);
  row->recipeNameLabel->SetDimensions(190, 24);
  row->payIcon = dw::Sprite(go, "PayIcon", "coin", 24, 24, kDepth + 4);
  At(row->payIcon->gameObject(), {-36, -80, 0});
  row->recipeMoneyLabel = Text(go, "Price", {10, -80, 0}, 20, kDepth + 4);
  row->createItemSprite = dw::Sprite(go, "CreateItem", "coin", 20, 20, kDepth + 4);
  At(row->createItemSprite->gameObject(), {-80, 82, 0});
  row->createNumLabel = Text(go, "CreateNum", {-54, 82, 0}, 16, kDepth + 4);
  GameObject* lock = Box(go, "Lock", {0.1f, 0.1f, 0.1f, 0.55f}, 200, 200, kDepth + 6, {});
  row->lockObject = lock;
  row->unlockLevelLabel = dw::Text(lock, "UnlockLevel", "", 20, kDepth + 7, Color::white());
  row->newReleaseObject =
      Box(go, "NewRelease", {0.9f, 0.2f, 0.2f, 1}, 44, 22, kDepth + 8, {72, 86, 0});
  dw::Text(row->newReleaseObject.get(), "New",
           LocalizationCustom::Get("NewMark", LocalizationCustom::LocalizeType::Normal), 14,
           kDepth + 9, Color::white());
  row->soldOutObject = Box(go, "SoldOut", {0.3f, 0.3f, 0.3f, 0.6f}, 200, 40, kDepth + 8, {});
  row->tutorialFinger =
      dw::Sprite(go, "TutorialFinger", "tutorial_finger", 60, 60, kDepth + 10)->gameObject();
  At(row->tutorialFinger.get(), {50, -20, 0});
  row->putOnFunction = Box(go, "PutOn", {0.5f, 0.7f, 0.4f, 1}, 20, 20, kDepth + 8, {80, -50, 0});
  row->soundFunction = Box(go, "Sound", {0.4f, 0.5f, 0.8f, 1}, 20, 20, kDepth + 8, {80, -26, 0});
  GameObject* buy = ui::CreateChild(go, "BuyButton");
  // This object gets no picture and no tap area: a tap on the frame opens the confirmation, and
  // the row keeps the button in buyDiamondButton for the purchase.
  auto* button = buy->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::Kitchen;
  button->buyDiamondWindow = buyWindow;
  button->immediateFlag = true;  // the purchase completes when the copy is placed
  button->onClickFlag = false;
  row->buyDiamondButton = button;
  for (const auto& o : {row->lockObject, row->newReleaseObject, row->soldOutObject,
                        row->tutorialFinger, row->putOnFunction, row->soundFunction})
    o->SetActive(false);
  // The template stays off; CreateShopitemList turns the list's one on just while it copies.
  go->SetActive(false);
  return row;
}

void BuildTabs(GameObject* body, ShopWindow* shop) {
  // Filled in the order of kTabs and read by position at the end, so a change to that order has to
  // be carried over to tabNotices.
  GameObject* notices[3] = {};
  // Obstacles are not sold here: they are removed, not bought.
  constexpr std::array<BuyDiamondWindow::Category, 3> kTabs{BuyDiamondWindow::Category::Kitchen,
                                                            BuyDiamondWindow::Category::Table,
                                                            BuyDiamondWindow::Category::Decoration};
  for (size_t i = 0; i < kTabs.size(); ++i) {
    GameObject* go = ui::CreateChild(body, "Tab");
    // The centres fall at x -104, 0 and 104. Faces 100 wide leave a gap of 4 between tabs.
    At(go, {-ShopWindow::tabDistanceX + float(i) * ShopWindow::tabDistanceX, 300, 0});
    auto* tab = go->AddComponent<TabItem>();
    tab->shopWindow = shop;
    // The number also selects the caption: the table tab, 43, uses the key "shopTab43".
    tab->category = int(kTabs[i]);
    tab->buildingFlag = true;
    GameObject* face = Box(go, "Face", {0.85f, 0.7f, 0.45f, 1}, 100, 44, kDepth + 2, {});
    auto* button = face->AddComponent<ui::Button>();
    button->onClick.push_back(ui::Callback(go, "OnClick"));
    ui::FitCollider(face->GetComponent<ui::TextureWidget>());
    tab->tabLabel = dw::Text(go, "Label", Caption("shopTab" + std::to_string(tab->category)), 16,
                             kDepth + 3, kInk);
    tab->newSprite = Box(go, "New", {0.9f, 0.2f, 0.2f, 1}, 14, 14, kDepth + 4, {44, 18, 0})
                         ->AddComponent<ui::SpriteWidget>();
    tab->newSprite->gameObject()->SetActive(false);
    // SetTabOpenCity and the marking of the current tab both search this list by category, so a
    // tab left out could not be opened from the hub.
    shop->tabItemList.emplace_back(tab);
    notices[i] = Box(go, "Notice", {1, 0.6f, 0.1f, 1}, 14, 14, kDepth + 4, {-44, 18, 0});
    notices[i]->SetActive(false);
  }
  // The notices by building category: the restaurant's (kitchens and
  // tables) on the kitchen tab, the decorations' on theirs; no obstacle tab.
  shop->tabNotices = {nullptr, notices[0], nullptr, notices[2]};
}

// The dialog's depth base of 20 lifts it over the shop's rows, whose parts reach 10.
void BuildConfirmation(GameObject* parent, ShopWindow* shop) {
  MessageWindow* w = Dialog(parent, "ShopConfirmationWindow", 400, 440, kDepth + 20);
  GameObject* body = w->window.get();
  constexpr int d = kDepth + 24;
  shop->confirmationWindow = w;
  shop->buyItemIcon = dw::Sprite(body, "ItemIcon", "", 120, 120, d);
  At(shop->buyItemIcon->gameObject(), {0, 110, 0});
  shop->buyItemName = Text(body, "ItemName", {0, 20, 0}, 20, d);
  shop->buyItemName->SetDimensions(360, 50);
  // The label gets a parent of its own because FillConfirmation hides that parent for the seed.
  // Placed directly on the body, it would take the whole dialog with it.
  GameObject* volume = At(ui::CreateChild(body, "Volume"), {0, -20, 0});
  shop->volumeLabel = dw::Text(volume, "VolumeLabel", "", 18, d, kInk);
  shop->createdMenuObject = At(ui::CreateChild(body, "CreatedMenu"), {0, -60, 0});
  GameObject* grid = At(ui::CreateChild(shop->createdMenuObject.get(), "Grid"), {-120, 0, 0});
  auto* g = grid->AddComponent<ui::Grid>();
  // Pictures 40 wide sit in cells of 48. Starting at x -120, the sixth lands at -120 + 5 * 48 =
  // 120, so a line of six is centred in the dialog.
  g->cellWidth = 48;
  g->cellHeight = 48;
  shop->createdMenuGrid = g;
  shop->createdMenuItemBase = dw::Sprite(grid, "MenuItem", "", 40, 40, d)->gameObject();
  shop->createdMenuItemBase->SetActive(false);
  shop->putOnFunction = Box(body, "PutOn", {0.5f, 0.7f, 0.4f, 1}, 20, 20, d, {150, -20, 0});
  shop->soundFunction = Box(body, "Sound", {0.4f, 0.5f, 0.8f, 1}, 20, 20, d, {174, -20, 0});
  // This text overlaps the count and the menu pictures. They do not clash, because
  // FillConfirmation shows the help for the seed alone and hides the other two then.
  shop->seedHelpObject =
      dw::Text(body, "SeedHelp",
               LocalizationCustom::Get("bseed", LocalizationCustom::LocalizeType::Normal), 16, d,
               kInk)
          ->gameObject();
  At(shop->seedHelpObject.get(), {0, -40, 0});
  shop->limitObject = dw::Text(body, "Limit", "MAX", 18, d, {0.8f, 0.1f, 0.1f, 1})->gameObject();
  At(shop->limitObject.get(), {0, -100, 0});
  shop->tutorialFinger =
      dw::Sprite(body, "TutorialFinger", "tutorial_finger", 60, 60, d + 2)->gameObject();
  // Points at the Yes button, which spans x -160 to -10, from two depths above it.
  At(shop->tutorialFinger.get(), {-40, -170, 0});
  for (const auto& o : {shop->putOnFunction, shop->soundFunction, shop->seedHelpObject,
                        shop->limitObject, shop->tutorialFinger})
    o->SetActive(false);
  // Yes targets the shop and No the dialog itself, so refusing closes the confirmation and leaves
  // the shop open.
  Click(body, "YesButton", Caption("745"), 150, 56, d, {-85, -170, 0}, shop->gameObject(),
        "SetPriceAndBuy");
  Click(body, "NoButton", Caption("15"), 150, 56, d, {85, -170, 0}, w->gameObject(), "Close");
}

// The new-items window with its title and row templates, its button with
// the notice, and the catalogue with one page per group.
void BuildNewItems(GameObject* uiRoot, GameObject* body, ShopWindow* shop, CreateFurniture* builder,
                   BuyDiamondWindow* buyWindow) {
  // Centred at y 250 and 40 high, the button ends at 230, exactly where the list's clip region
  // begins.
  GameObject* button = Click(body, "NewItemButton", Caption("bnsButton"), 120, 40, kDepth + 2,
                             {150, 250, 0}, shop->gameObject(), "OpenNewItemWindow");
  shop->newItemNotice =
      Box(button, "Notice", {0.9f, 0.2f, 0.2f, 1}, 14, 14, kDepth + 4, {56, 16, 0});
  shop->newItemNotice->SetActive(false);
  // This dialog and the catalogue hang from uiRoot and not from the shop's body, so switching the
  // body off does not hide them. Their depth bases, 10 and 30, put the catalogue in front.
  MessageWindow* w = Dialog(uiRoot, "NewItemWindow", 440, 600, kDepth + 10);
  shop->newItemWindow = w;
  GameObject* scroll = At(ui::CreateChild(w->window.get(), "Scroll"), {0, 0, 0});
  auto* clip = scroll->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::Clip;
  clip->clipSize = {420, 500};
  clip->depth = kDepth + 12;
  scroll->AddComponent<ui::ScrollView>();
  GameObject* content = At(ui::CreateChild(scroll, "Content"), {0, 0, 0});
  // Applies on top of the row's own 0.65: a frame of 200 appears 200 * 0.65 * 0.6 = 78 wide, and
  // the column pitch of 140 appears as 84, which leaves 6 between rows side by side.
  content->transform().set_localScale({0.6f, 0.6f, 1});
  GameObject* titleGo = At(ui::CreateChild(content, "ShopTitleItem"), {0, 360, 0});
  auto* title = titleGo->AddComponent<ShopTitleItem>();
  title->shopWindow = shop;
  title->titleLabel = Text(titleGo, "Title", {}, 32, kDepth + 14);
  auto* tap = Box(titleGo, "Face", {0.85f, 0.7f, 0.45f, 1}, 420, 50, kDepth + 12, {})
                  ->AddComponent<ui::Button>();
  tap->onClick.push_back(ui::Callback(titleGo, "Click"));
  ui::FitCollider(tap->GetComponent<ui::TextureWidget>());
  titleGo->SetActive(false);
  shop->shopTitleItemBase = title;
  ShopItem* row = RowTemplate(content, shop, builder, buyWindow);
  At(row->gameObject(), {-ShopWindow::NewShopDiffPosX, 360, 0});
  row->transform().set_localScale({0.65f, 0.65f, 1});
  shop->newShopItemBase = row;
  // Closing goes through the shop and not the window's own Close, because CloseNewItemWindow also
  // switches the item grid on again.
  Click(w->window.get(), "CloseButton", Caption("15"), 150, 50, kDepth + 14, {0, -270, 0},
        shop->gameObject(), "CloseNewItemWindow");

  MessageWindow* c = Dialog(uiRoot, "ShopNewCatalogDialog", 400, 480, kDepth + 30);
  // Added to the object that already holds the MessageWindow, so Prev, Next and Close can all
  // target that one object.
  auto* catalogue = c->gameObject()->AddComponent<ShopNewCatalogDialog>();
  catalogue->messageWindow = c;
  // Pages count from 1 while the list counts from 0, so page 1 is catalogObjects[0]. All pages
  // share one position and start hidden, so just one may be shown at a time.
  for (int page = 1; page <= 10; ++page) {
    GameObject* go = Box(c->window.get(), "Page" + std::to_string(page), {0.98f, 0.9f, 0.75f, 1},
                         360, 320, kDepth + 32, {0, 40, 0});
    dw::Text(go, "Title",
             LocalizationCustom::Get(ShopTitleItem::TitleKey(page),
                                     LocalizationCustom::LocalizeType::Normal),
             26, kDepth + 33, kInk);
    go->SetActive(false);
    catalogue->catalogObjects.emplace_back(go);
  }
  catalogue->pageLabel = Text(c->window.get(), "Page", {0, -150, 0}, 20, kDepth + 33);
  // Going down, the page ends at y -120, the arrows take -125 to -175 and the close button -180 to
  // -230, so 5 is left between each.
  catalogue->prevButton = Click(c->window.get(), "Prev", "<", 60, 50, kDepth + 33, {-150, -150, 0},
                                c->gameObject(), "ClickPrev");
  catalogue->nextButton = Click(c->window.get(), "Next", ">", 60, 50, kDepth + 33, {150, -150, 0},
                                c->gameObject(), "ClickNext");
  Click(c->window.get(), "CloseButton", Caption("15"), 150, 50, kDepth + 33, {0, -205, 0},
        c->gameObject(), "Close");
  shop->shopNewCatalogDialog = catalogue;
}

}  // namespace

// The shop and the buy window must exist before the helpers run, since tabs and rows store
// pointers to them. Both get the same prompt, so they share one not-enough dialog.
ShopWindow* Build(GameObject* uiRoot, CreateFurniture* builder, BuyCheckWindow* prompt) {
  MessageWindow* window = dw::Window(uiRoot, "BuildingShopWindow", 440, 700, kDepth);
  GameObject* body = window->window.get();
  // The body is a picture in place of the plain frame: the town stays hidden
  // between the rows.
  if (engine::Transform* frame = body->transform().Find("Frame"))
    frame->gameObject()->SetActive(false);
  dw::Sprite(body, "Body", "window_body", 440, 700, kDepth);
  // The shop sits on the window's body: it is enabled each time the shop opens.
  auto* shop = body->AddComponent<ShopWindow>();
  shop->messageWindow = window;
  shop->buyCheckWindow = prompt;
  auto* buyWindow = body->AddComponent<BuyDiamondWindow>();
  buyWindow->checkWindow = prompt;
  BuildTabs(body, shop);
  shop->kitchenLimitLabel = Text(body, "KitchenLimit", {-110, 250, 0}, 18, kDepth + 2);
  // Beside the kitchens' count, clear of the new-items button at the right.
  shop->tableLimitLabel = Text(body, "TableLimit", {-20, 250, 0}, 18, kDepth + 2);
  // Between the list's clip region and the close button.
  shop->haveItemLabel = Text(body, "HaveItem", {0, -285, 0}, 16, kDepth + 2);

  // The list's rest state is the one PanelReset returns it to (local y 95,
  // clip offset -210), so a tab switch scrolls it to the top of the same
  // region (centred 20 below the window's middle) instead of moving the
  // region down over the close button.
  GameObject* scroll = At(ui::CreateChild(body, "Scroll"), {0, 95, 0});
  auto* clip = scroll->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::Clip;
  // Centre, offset and the object's own position add up: 95 - 210 + 95 = -20. With a height of 500
  // the region runs from 230 down to -270, clear of the label at -285 and of the close button,
  // whose top is at -300.
  clip->clipCenter = {0, 95};
  clip->clipOffset = {0, -210};
  clip->clipSize = {420, 500};
  clip->depth = kDepth + 1;
  shop->draggablePanel = clip;
  shop->uIScrollView = scroll->AddComponent<ui::ScrollView>();
  // Cells of 226 scaled by 0.85 are about 192 apart, so the two columns stand at x -96 and 96. A
  // scaled frame is 170 wide and reaches 181, inside the clip's edge at 210.
  GameObject* gridObject = At(ui::CreateChild(scroll, "Grid"), {-96, 45, 0});
  gridObject->transform().set_localScale({0.85f, 0.85f, 1});
  auto* grid = gridObject->AddComponent<ui::Grid>();
  grid->cellWidth = ShopWindow::itemDistanceX;
  grid->cellHeight = ShopWindow::itemDistanceY;
  // A third column would be centred near x 288, outside the clip.
  grid->maxPerLine = 2;
  shop->itemGrid = grid;
  // Must hang under the grid, because CreateShopitemList gives each copy the template's parent and
  // then repositions itemGrid.
  shop->shopItemBase = RowTemplate(gridObject, shop, builder, buyWindow);
  // The confirmation leaves the screen with the shop while a bought
  // building is placed.
  BuildConfirmation(body, shop);
  BuildNewItems(uiRoot, body, shop, builder, buyWindow);
  Click(body, "CloseButton", Caption("15"), 150, 50, kDepth + 2, {0, -325, 0}, window->gameObject(),
        "Close");
  // The class starts this at -1, which none of the tabs carries; the kitchens become the tab to
  // begin with.
  shop->baseCategory = int(BuyDiamondWindow::Category::Kitchen);
  return shop;
}

}  // namespace shop_window_scene
