/*
 * Builds the daily loop's windows and their buttons in code: login bonus, daily missions,
 * collectibles, collection book, achievements and sale. BuildDailyLoopWindows runs the builders in
 * order, and BuildSaleWindow can also be called alone. A builder adds the component, makes its
 * widgets and stores them in the component's fields; what happens after a tap is up to the
 * component. Buttons mostly reach it by a method name given as text, so renaming a method means
 * changing the text here too. Depth numbers decide what covers what, and later windows are given
 * higher ones.
 */
#include "shop/daily_loop_scenes.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/breath_move.h"
#include "shell/dialog_parts.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "shop/achieve_manager.h"
#include "shop/collection_list_window.h"
#include "shop/collection_manager.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "shop/login_bonus.h"
#include "shop/sale_manager.h"
#include "shop/shop_hooks.h"

namespace {

namespace dw = dialog_widgets;
using dialog_parts::At;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::SpriteWidget;

std::string Key(const char* key, LocalizationCustom::LocalizeType slot) {
  return LocalizationCustom::Get(key, slot);
}
// Captions come from the table's Button slot. Keys are plain text, either a number such as "15" or
// a name such as "AchieveTitle".
std::string ButtonText(const char* key) {
  return Key(key, LocalizationCustom::LocalizeType::Button);
}

// The label starts empty because the component, or the caller afterwards, supplies the text. Dark
// grey is the default, for the light window backgrounds.
Label* TextAt(GameObject* parent, const std::string& name, int size, int depth, Vector3 p,
              engine::Color color = {0.2f, 0.2f, 0.2f, 1}) {
  Label* label = dw::Text(parent, name, "", size, depth, color);
  At(label->gameObject(), p);
  return label;
}

// Returns the widget and not its object, so that a component can change the sprite later. Callers
// that just show and hide the picture store its gameObject().
SpriteWidget* PictureAt(GameObject* parent, const std::string& name, const std::string& sprite,
                        int w, int h, int depth, Vector3 p) {
  SpriteWidget* s = dw::Sprite(parent, name, sprite, w, h, depth);
  At(s->gameObject(), p);
  return s;
}

// A button that sends `method` to `target` by name when tapped.
GameObject* Send(GameObject* parent, const std::string& name, const std::string& caption, int w,
                 Vector3 p, GameObject* target, const char* method, int depth = kDepth + 6) {
  // At places the button and hands the same object back, so the message is added to the button
  // itself.
  GameObject* b = At(dw::Button(parent, name, caption, w, 50, depth), p);
  b->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, "");
  return b;
}

// A picture button of the house that sends `method` to `target`.
GameObject* HouseButton(GameObject* parent, const std::string& name, const std::string& sprite,
                        Vector3 p, GameObject* target, const char* method) {
  // House buttons lie at depth 8; the badges placed on them use 9 to stay in front.
  SpriteWidget* face = PictureAt(parent, name, sprite, 64, 56, 8, p);
  // The tap area is taken from the picture's size, so it has to be fitted after the picture is
  // made.
  engine::ui::FitCollider(face);
  face->gameObject()->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, "");
  return face->gameObject();
}

// A clipped region the finger scrolls, for a list longer than its window.
GameObject* ScrollList(GameObject* parent, const std::string& name, Vector3 p, int w, int h,
                       int depth) {
  // Panel and ScrollView sit on the same object. What should scroll and be cut off at the edge
  // must be made a child of the object returned, and not of the window's body.
  GameObject* list = At(engine::ui::CreateChild(parent, name), p);
  auto* panel = list->AddComponent<engine::ui::Panel>();
  panel->depth = depth;
  panel->clipping = engine::ui::Clipping::Clip;
  panel->clipSize = {float(w), float(h)};
  auto* scroll = list->AddComponent<engine::ui::ScrollView>();
  scroll->movement = engine::ui::ScrollView::Movement::Vertical;
  return list;
}

// A clear tap area over a row that calls `method` on `target`; its target
// follows the row when the row is cloned.
GameObject* TapArea(GameObject* parent, int w, int h, int depth, GameObject* target,
                    const char* method) {
  auto* box = engine::ui::SolidBox(parent, "Tap", {0, 0, 0, 0}, w, h);
  box->depth = depth;
  engine::ui::FitCollider(box);
  auto* area = box->gameObject()->AddComponent<engine::ui::Button>();
  // The button tints its box when hovered, pressed or disabled. With these colours clear as well,
  // the area stays invisible in those states.
  area->hover = area->pressed = area->disabledColor = {0, 0, 0, 0};
  area->onClick.push_back(engine::ui::Callback(target, method));
  return box->gameObject();
}

// A window with its title and a close button at the foot. An empty title is passed where the text
// depends on what is being shown and the component sets it later.
MessageWindow* Window(GameObject* parent, const std::string& name, const std::string& title, int w,
                      int h, int depth = kDepth) {
  MessageWindow* window = dw::Window(parent, name, w, h, depth);
  if (window->titleLabel) window->titleLabel->set_text(title);
  // The button stands 40 above the lower edge: a height of 700 gives -350 + 40 = -310. It sends
  // Close to the window itself, so the owner needs no method for it.
  Send(window->window.get(), "CloseButton", ButtonText("15"), 140, {0, -float(h) / 2 + 40, 0},
       window->gameObject(), "Close", depth + 6);
  return window;
}

// A reward icon template: picture and "x" with the amount.
GameObject* RewardIcon(GameObject* parent, const std::string& name, Vector3 p, int depth) {
  GameObject* go = At(engine::ui::CreateChild(parent, name), p);
  auto* icon = go->AddComponent<CollectionRewardItem>();
  icon->_itemSprite = PictureAt(go, "Item", "coin", 56, 56, depth, {0, 10, 0});
  icon->_volumeLabel = TextAt(go, "Volume", 20, depth + 1, {0, -30, 0});
  return go;
}

// The grid's position is that of its first cell, so callers pass the left or top end of the list.
// perLine stays 0 for lists of a single row or column; the entry lists pass 4 to wrap after four.
engine::ui::Grid* GridOf(GameObject* parent, const std::string& name, Vector3 p, float w, float h,
                         bool vertical, int perLine = 0) {
  GameObject* go = At(engine::ui::CreateChild(parent, name), p);
  auto* grid = go->AddComponent<engine::ui::Grid>();
  grid->cellWidth = w;
  grid->cellHeight = h;
  grid->maxPerLine = perLine;
  grid->arrangement = vertical ? engine::ui::Grid::Arrangement::Vertical
                               : engine::ui::Grid::Arrangement::Horizontal;
  return grid;
}

// ---- the login bonus

void BuildLoginBonus(GameObject* uiRoot, bool catVariant) {
  // 30 above the base of the mission, collection and achievement windows, so the bonus covers them
  // when it appears over one.
  const int depth = kDepth + 40;
  GameObject* go = engine::ui::CreateChild(uiRoot, catVariant ? "CatLoginBonus" : "LoginBonus");
  GameObject* panel = engine::ui::CreateChild(go, "LoginBonusPanel");
  auto* bonus = go->AddComponent<LoginBonus>();
  bonus->catBonusFlag = catVariant;
  bonus->loginBonusPanel = panel;
  // Two below the calendar: it darkens the scene behind but not the calendar or the logo.
  bonus->dispFilter = dw::Filter(go, "DispFilter", depth - 2, 0.5f);
  bonus->loginBonusLogo =
      PictureAt(panel, "LoginBonusLogo", "login_bonus_logo", 320, 96, depth + 20, {0, 250, 0});
  MessageWindow* calendar = dw::Window(panel, "LoginBonusWindow", 440, 400, depth);
  // Moved down to make room for the logo. The calendar's top is at -20 + 200 = 180, and the logo,
  // 96 high at 250, begins at 202.
  At(calendar->gameObject(), {0, -20, 0});
  bonus->messageWindow = calendar;
  // FinishClose runs on the bonus once the calendar has closed, so whatever must follow the
  // closing belongs there and not in the button's method.
  calendar->closeFinishMethodList.emplace_back(go, "FinishClose");
  GameObject* body = calendar->window.get();
  if (calendar->titleLabel) calendar->titleLabel->set_text("");
  bonus->continueLabel = TextAt(body, "ContinueLabel", 24, depth + 4, {0, 140, 0});
  bonus->totalLabel = TextAt(body, "TotalLabel", 18, depth + 4, {0, 108, 0});

  // The template cell: a frame, the day's icon with its pulse, the mark of
  // today and the dimmed mark a past day keeps.
  GameObject* cell = At(engine::ui::CreateChild(body, "BonusBase"), {0, 30, 0});
  auto* base = cell->AddComponent<LoginBonusBase>();
  base->frame = PictureAt(cell, "Frame", "login_bonus_frame_1", 56, 76, depth + 2, {0, 0, 0});
  base->icon = PictureAt(cell, "Icon", "coin", 50, 50, depth + 3, {0, 6, 0});
  auto* pulse = base->icon->gameObject()->AddComponent<BreathMove>();
  pulse->sclMoveRadius = {0.06f, 0.06f, 0};
  pulse->sclMoveSpeed = {4, 4, 0};
  base->desLabel = TextAt(cell, "Des", 14, depth + 4, {0, -28, 0}, {0.8f, 0.25f, 0.2f, 1});
  // As large as the frame and above icon and text, so a past day is dimmed as a whole. The check
  // mark lies one higher and stays bright.
  auto* past = engine::ui::SolidBox(cell, "Filter", {0, 0, 0, 0.35f}, 56, 76);
  past->depth = depth + 5;
  base->filter = past->gameObject();
  base->check = PictureAt(cell, "Check", "check", 40, 40, depth + 6, {14, -14, 0})->gameObject();
  bonus->bonusBase = base;
  // Slightly more than the frame's 56 by 76, so that neighbouring cells do not touch; a larger
  // frame needs larger numbers here.
  bonus->offsetPos = {58, 90, 0};
  bonus->bonusTotalY = 1;

  bonus->itemLabel = TextAt(body, "ItemLabel", 18, depth + 4, {0, -36, 0});
  bonus->getItemSprite = PictureAt(body, "GetItemSprite", "coin", 44, 44, depth + 4, {-36, -82, 0});
  bonus->getItemNumLabel = TextAt(body, "GetItemNum", 26, depth + 4, {30, -82, 0});
  // Drawn below the cells' frames, which start at depth + 2, so the sparkle shows around a cell
  // and does not cover its icon.
  GameObject* sparkle =
      PictureAt(body, "BonusParticle", "login_bonus_sparkle", 72, 72, depth + 1, {})->gameObject();
  sparkle->SetActive(false);
  bonus->bonusParticle = sparkle;
  // Sends "close" to the bonus and not to the window, unlike the close button made by Window, so
  // the component decides when the calendar closes.
  Send(body, "CloseButton", "OK", 160, {0, -150, 0}, go, "close", depth + 6);
  // Just the panel is hidden. The LoginBonus sits on the parent, which stays active, so the
  // component can still run and show the panel itself.
  panel->SetActive(false);
}

// ---- daily missions

void BuildDailyMissions(GameObject* uiRoot, GameObject* buttons) {
  const int depth = kDepth + 10;
  GameObject* go = engine::ui::CreateChild(uiRoot, "DailyMissionManager");
  auto* missions = go->AddComponent<DailyMissionManager>();
  GameObject* button = HouseButton(buttons, "MissionButton", "btn_mission", {0, 0, 0}, go, "Open");
  missions->flagObject = PictureAt(button, "Flag", "new", 28, 20, 9, {22, 20, 0})->gameObject();

  MessageWindow* list =
      Window(go, "DailyMissionWindow", ButtonText("DailyMissionTitle"), 420, 600, depth);
  missions->listWindow = list;
  GameObject* body = list->window.get();
  // Rows are 370 by 86 in cells of 380 by 96, which leaves 10 between them.
  engine::ui::Grid* rows = GridOf(body, "MissionGrid", {0, 180, 0}, 380, 96, true);
  missions->listGrid = rows;
  // The template sits inside the grid and its parts are stored in its own component, so a copy
  // made from it has a complete set to fill. The other list templates are built the same way.
  GameObject* row = engine::ui::CreateChild(rows->gameObject(), "DailyMissionItem");
  auto* item = row->AddComponent<DailyMissionItem>();
  engine::ui::SolidBox(row, "Bg", {1, 0.96f, 0.88f, 1}, 370, 86)->depth = depth + 2;
  item->missionSprite = PictureAt(row, "Icon", "icon_mission_1", 60, 60, depth + 3, {-145, 0, 0});
  item->missionLabel = TextAt(row, "Label", 18, depth + 4, {10, 14, 0});
  item->countLabel = TextAt(row, "Count", 20, depth + 4, {10, -20, 0});
  item->clearObject =
      PictureAt(row, "Clear", "check", 44, 44, depth + 5, {150, 0, 0})->gameObject();
  missions->dailyMissionItemBase = row;

  // Steps of 120 from -120 put three tiers at -120, 0 and 120, evenly about the middle.
  engine::ui::Grid* tiers = GridOf(body, "RewardTierGrid", {-120, -130, 0}, 120, 100, false);
  missions->iconGrid = tiers;
  GameObject* tier = engine::ui::CreateChild(tiers->gameObject(), "DailyMissionRewardItem");
  auto* tierItem = tier->AddComponent<DailyMissionRewardItem>();
  tierItem->_itemSprite = PictureAt(tier, "Item", "coin", 50, 50, depth + 3, {0, 8, 0});
  tierItem->_volumeLabel = TextAt(tier, "Volume", 18, depth + 4, {0, -26, 0});
  tierItem->countLabel = TextAt(tier, "Count", 16, depth + 4, {0, 42, 0});
  tierItem->clearObject =
      PictureAt(tier, "Clear", "check", 36, 36, depth + 5, {22, -6, 0})->gameObject();
  missions->dailyMissionRewardItemBase = tier;

  // 30 above the list: its rows, icons and close button reach at most depth + 6, so none of them
  // shows through the reward.
  MessageWindow* reward = Window(go, "DailyMissionRewardWindow", ButtonText("DailyMissionReward"),
                                 360, 300, depth + 30);
  missions->rewardWindow = reward;
  engine::ui::Grid* icons = GridOf(reward->window.get(), "RewardGrid", {-80, 20, 0}, 80, 90, false);
  missions->rewardGrid = icons;
  missions->collectionRewardItemBase =
      RewardIcon(icons->gameObject(), "RewardItem", {}, depth + 34);
}

// ---- collectibles

void BuildCollections(GameObject* uiRoot, Header* bar) {
  const int depth = kDepth + 10;
  GameObject* go = engine::ui::CreateChild(uiRoot, "CollectionManager");
  // Manager and window share one object, so a message sent to it by name reaches whichever has the
  // method: OpenCollectionWindow belongs to the window, OpenHamsterGetWindow to the manager.
  auto* manager = go->AddComponent<CollectionManager>();
  auto* window = go->AddComponent<CollectionWindow>();
  window->collectionManager = manager;
  MessageWindow* w = Window(go, "CollectionWindow", ButtonText("CollectionTitle"), 430, 700, depth);
  window->collectionWindow = w;
  GameObject* body = w->window.get();
  GameObject* list = ScrollList(body, "List", {0, 10, 0}, 410, 560, depth + 1);
  // The visible region is 560 high, so it ends 280 above its middle. The first strip, 130 high at
  // 210, ends at 275, just inside.
  GameObject* content = At(engine::ui::CreateChild(list, "Content"), {0, 210, 0});
  auto* strip = engine::ui::SolidBox(content, "ScrollBg", {1, 0.95f, 0.85f, 1}, 400, 130);
  strip->depth = depth + 1;
  window->scrollBgBase = strip->gameObject();
  GameObject* cell = engine::ui::CreateChild(content, "CollectionItem");
  auto* item = cell->AddComponent<CollectionItem>();
  // The picture's width also places the columns: the first stands at half the width minus 200,
  // here 40 - 200 = -160. Changing 80 moves the whole grid.
  item->sprite = PictureAt(cell, "Sprite", "c_1_1", 80, 80, depth + 2, {0, 10, 0});
  item->numLabel = TextAt(cell, "Num", 18, depth + 3, {0, -44, 0});
  item->newSprite = PictureAt(cell, "New", "new", 36, 24, depth + 4, {26, 40, 0})->gameObject();
  // The hint is made beside the list and not inside the cell, so copies of the cell refer to this
  // one window and do not each bring their own.
  MessageWindow* hint = Window(go, "CollectionItemMessageWindow", "", 360, 240, depth + 30);
  item->itemMessageWindow = hint;
  window->collectionItemBase = cell;
  // Lies above the cell's pictures and NEW mark, so a tap anywhere on the cell counts.
  TapArea(cell, 90, 120, depth + 5, cell, "OpenItemMessageWindow");

  // The foot's row, left to right: the help, the close, the pet gift when
  // it shows, each clear of the others.
  constexpr float kFootY = -310;
  // Window has already put the button at this height; what changes is x, to make room for its
  // neighbours. The row then runs: help -205 to -145, close -130 to 10, gift 20 to 200, within the
  // window's 215 to either side.
  if (engine::Transform* close = body->transform().Find("CloseButton"))
    close->set_localPosition({-60, kFootY, 0});
  manager->hamsterButton = Send(body, "HamsterButton", ButtonText("CollectionPetButton"), 180,
                                {110, kFootY, 0}, go, "OpenHamsterGetWindow", depth + 6);
  manager->helpButton =
      At(dw::Button(body, "HelpButton", "?", 60, 50, depth + 6), {-175, kFootY, 0});
  // The collections' help paper, read again whenever asked for.
  manager->helpButton->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([] {
        // Goes through a hook, so the collections do not depend on the code that shows the paper.
        shop_hooks::CallIf(shop_hooks::Hooks().showPaperTutorial,
                           shop_hooks::PaperTutorialType::Collection);
      }));
  MessageWindow* gift = Window(go, "CollectionItemGetWindow", "", 360, 300, depth + 30);
  manager->itemGetWindow = gift;
  manager->itemGetSprite =
      PictureAt(gift->window.get(), "Pet", "chara_25_1", 120, 120, depth + 34, {0, 20, 0});
  // The manager is told after the gift window has closed, by whichever way it was closed.
  gift->closeFinishMethodList.emplace_back(go, "GetHamsterCloseButton");
  // A scene without a header passes null; the windows are still built, but no header button opens
  // them.
  if (bar) TouchMessage::SendOnlyTo(bar->collectionButton.get(), go, "OpenCollectionWindow");
}

// ---- the collection book

GameObject* ListEntry(GameObject* parent, const std::string& name, CollectionListWindow* book,
                      int depth) {
  // The entry template shared by the book's three lists and the food grids of its details. Each
  // entry keeps a reference to the book, and a tap reaches the entry's own Click first.
  GameObject* go = engine::ui::CreateChild(parent, name);
  auto* entry = go->AddComponent<CollectionListItem>();
  entry->collectionListWindow = book;
  entry->icon = PictureAt(go, "Icon", "star_2", 64, 64, depth, {0, 10, 0});
  entry->collider =
      TapArea(go, 90, 100, depth + 3, go, "Click")->GetComponent<engine::BoxCollider2D>();
  // The stars stand at -20, 0 and 20; at 18 wide they leave 2 between them.
  for (int i = 0; i < 3; ++i)
    entry->starObjects.emplace_back(PictureAt(go, std::string("Star").append(std::to_string(i + 1)),
                                              "star_2", 18, 18, depth + 1,
                                              {-20.0f + 20 * i, -32, 0}));
  // Lock and flag share a depth above icon and stars, and the tap area lies one higher still. An
  // entry thus takes up depth to depth + 3, which callers need to leave free.
  entry->lockObject = PictureAt(go, "Lock", "lock", 30, 30, depth + 2, {0, 10, 0})->gameObject();
  entry->flagObject = PictureAt(go, "Flag", "new", 28, 20, depth + 2, {26, 36, 0})->gameObject();
  return go;
}

// The book's windows open over one another, and their depths follow that path: categories at
// depth, lists at + 10, details at + 20 and the reward at + 40. Keep the gaps when adding parts,
// or those of a lower window will show through the one above.
void BuildCollectionBook(GameObject* uiRoot, GameObject* buttons) {
  const int depth = kDepth + 10;
  GameObject* go = engine::ui::CreateChild(uiRoot, "CollectionListWindow");
  auto* book = go->AddComponent<CollectionListWindow>();
  GameObject* button =
      HouseButton(buttons, "CollectionBookButton", "btn_collection_book", {0, -64, 0}, go, "Open");
  book->buttonFlag = PictureAt(button, "Flag", "new", 28, 20, 9, {22, 20, 0})->gameObject();

  MessageWindow* top =
      Window(go, "CollectionCategoryWindow", ButtonText("CollectionBookTitle"), 380, 420, depth);
  book->categoryWindow = top;
  // These three arrays run in step: index 1 joins OpenLoveList, its caption and loveFlag. A name
  // in `lists` serves both as the button's object name and as the method it calls, so it must
  // match a method of the book.
  const char* lists[] = {"OpenFoodList", "OpenLoveList", "OpenCookingList"};
  const char* captions[] = {"CollectionBookRestaurant", "CollectionBookLove",
                            "CollectionBookCooking"};
  // Pointers to the book's own fields, so the loop below can store each flag straight into its
  // place.
  engine::Ref<GameObject>* flags[] = {&book->restaurantFoodFlag, &book->loveFlag,
                                      &book->categoryFoodFlag};
  for (int i = 0; i < 3; ++i) {
    GameObject* b = Send(top->window.get(), lists[i], ButtonText(captions[i]), 240,
                         {0, 90.0f - 80 * i, 0}, go, lists[i], depth + 6);
    *flags[i] = PictureAt(b, "Flag", "new", 28, 20, depth + 8, {110, 20, 0})->gameObject();
  }

  // Builds one list window and fills the book's fields through the references. It returns the
  // window so that the caller can add the labels that differ from list to list.
  const auto list = [&](const char* name, engine::Ref<MessageWindow>& window,
                        engine::Ref<engine::ui::Grid>& grid, engine::Ref<GameObject>& base,
                        const char* title) {
    MessageWindow* w = Window(go, name, ButtonText(title), 430, 700, depth + 10);
    window = w;
    // 40 lower than the collectibles' list: its top edge is at 10 + 260 = 270, which leaves the
    // line at 290 free for the labels.
    GameObject* list = ScrollList(w->window.get(), "List", {0, 10, 0}, 410, 520, depth + 11);
    // Four columns in steps of 100 from -150 stand at -150, -50, 50 and 150, centred in the
    // window.
    engine::ui::Grid* g = GridOf(list, "Grid", {-150, 200, 0}, 100, 110, false, 4);
    grid = g;
    base = ListEntry(g->gameObject(), "CollectionListItem", book, depth + 12);
    return w;
  };
  MessageWindow* food = list("CollectionFoodListWindow", book->listWindow, book->scrollGrid,
                             book->collectionListItemBase, "CollectionBookRestaurant");
  book->foodLabel = TextAt(food->window.get(), "FoodLabel", 20, depth + 14, {-120, 290, 0});
  book->restaurantLabel =
      TextAt(food->window.get(), "RestaurantLabel", 20, depth + 14, {0, 290, 0});
  book->rankLabel = TextAt(food->window.get(), "RankLabel", 20, depth + 14, {120, 290, 0});
  MessageWindow* love = list("CollectionLoveListWindow", book->loveListWindow, book->loveScrollGrid,
                             book->loveCollectionListItemBase, "CollectionBookLove");
  book->animalNumLabel = TextAt(love->window.get(), "AnimalNum", 20, depth + 14, {-80, 290, 0});
  book->loveRankLabel = TextAt(love->window.get(), "LoveRank", 20, depth + 14, {80, 290, 0});
  MessageWindow* cooking =
      list("CollectionCookingListWindow", book->cookingListWindow, book->cookingScrollGrid,
           book->cookingCollectionListItemBase, "CollectionBookCooking");
  book->cookingRankLabel =
      TextAt(cooking->window.get(), "CookingRank", 20, depth + 14, {0, 290, 0});
  // One label per cooking category, six in steps of 60 from -150 to 150. The order in the list is
  // what ties a label to its category.
  for (int c = 0; c < 6; ++c)
    book->cookingCategoryLabels.emplace_back(
        TextAt(cooking->window.get(), std::string("Category").append(std::to_string(c + 1)), 16,
               depth + 14, {-150.0f + 60 * c, -200, 0}));

  // The details: one window each, with their own entry lists.
  const auto detail = [&](const char* name, engine::Ref<MessageWindow>& window,
                          const char* complete) {
    // Depth + 20 clears the lists below, whose highest part is the close button at depth + 16.
    MessageWindow* w = Window(go, name, "", 400, 560, depth + 20);
    window = w;
    // The method named by `complete` runs on the book when the window has finished opening, so
    // effects started there are not hidden by the opening itself.
    w->openFinishMethodList.emplace_back(go, complete);
    return w->window.get();
  };
  GameObject* rd = detail("RestaurantDetailWindow", book->restaurantDetailWindow,
                          "OpenRestaurantDetailComplete");
  book->restaurantSprite = PictureAt(rd, "Sprite", "star_2", 90, 90, depth + 24, {-110, 170, 0});
  book->restaurantNameLabel = TextAt(rd, "Name", 22, depth + 24, {40, 200, 0});
  book->restaurantDesLabel = TextAt(rd, "Des", 16, depth + 24, {40, 160, 0});
  book->restaurantRewardSprite =
      PictureAt(rd, "Reward", "star_2", 60, 60, depth + 24, {110, 120, 0});
  book->restaurantRewardLabel = TextAt(rd, "RewardName", 16, depth + 24, {40, 120, 0});
  for (int i = 0; i < 3; ++i)
    book->restaurantDetailStars.emplace_back(
        PictureAt(rd, std::string("Star").append(std::to_string(i + 1)), "star_2", 24, 24,
                  depth + 24, {-140.0f + 30 * i, 110, 0}));
  // This window is 400 wide against the lists' 430, so the columns are 95 apart: -140, -45, 50 and
  // 145.
  engine::ui::Grid* rg = GridOf(rd, "FoodGrid", {-140, 40, 0}, 95, 110, false, 4);
  book->foodCollectionGrid = rg;
  book->foodCollectionItemBase =
      ListEntry(rg->gameObject(), "FoodCollectionItem", book, depth + 26);
  // The entries begin at depth + 26 and end with their tap areas at + 29, so + 30 puts the trophy
  // in front of them.
  book->restaurantCompleteObject =
      PictureAt(rd, "Complete", "trophy", 80, 80, depth + 30, {120, 200, 0})->gameObject();

  GameObject* fd = detail("FoodDetailWindow", book->foodDetailWindow, "OpenFoodDetailComplete");
  book->foodSprite = PictureAt(fd, "Sprite", "star_2", 90, 90, depth + 24, {0, 140, 0});
  book->foodNameLabel = TextAt(fd, "Name", 22, depth + 24, {0, 70, 0});
  book->foodDesLabel = TextAt(fd, "Des", 16, depth + 24, {0, 30, 0});
  book->foodCurrentLabel = TextAt(fd, "Current", 20, depth + 24, {-80, -30, 0});
  book->foodNextLabel = TextAt(fd, "Next", 20, depth + 24, {80, -30, 0});
  book->foodCompleteObject =
      PictureAt(fd, "Complete", "trophy", 80, 80, depth + 30, {120, 200, 0})->gameObject();
  book->foodUnfinishObject = TextAt(fd, "Unfinish", 16, depth + 24, {80, -60, 0})->gameObject();

  GameObject* ld = detail("LoveDetailWindow", book->loveDetailWindow, "OpenLoveDetailComplete");
  book->animalSprite = PictureAt(ld, "Sprite", "chara_1_1", 90, 90, depth + 24, {-110, 170, 0});
  book->animalNameLabel = TextAt(ld, "Name", 22, depth + 24, {40, 200, 0});
  book->rewardSprite = PictureAt(ld, "Reward", "star_2", 60, 60, depth + 24, {110, 120, 0});
  book->rewardLabel = TextAt(ld, "RewardName", 16, depth + 24, {40, 120, 0});
  book->currentLoveLabel = TextAt(ld, "Love", 20, depth + 24, {-80, 40, 0});
  book->currentLoveSprite = PictureAt(ld, "LoveGauge", "gauge", 200, 20, depth + 24, {40, 40, 0});
  // A filled sprite draws just the part given by its fill amount, which lets the gauge show
  // progress without being resized.
  book->currentLoveSprite->type = SpriteWidget::Type::Filled;
  book->nextLoveLabel = TextAt(ld, "Next", 20, depth + 24, {80, 0, 0});
  book->rewardDesLabel = TextAt(ld, "RewardDes", 16, depth + 24, {0, -40, 0});
  for (int i = 0; i < 3; ++i)
    book->loveRankStars.emplace_back(
        PictureAt(ld, std::string("Star").append(std::to_string(i + 1)), "star_2", 24, 24,
                  depth + 24, {-140.0f + 30 * i, 110, 0}));
  book->loveCompleteObject =
      PictureAt(ld, "Complete", "trophy", 80, 80, depth + 30, {120, 200, 0})->gameObject();
  book->loveUnfinishObject = TextAt(ld, "Unfinish", 16, depth + 24, {0, -80, 0})->gameObject();

  // Same places and sizes as the restaurant's detail; a change to one layout usually belongs in
  // the other as well.
  GameObject* cd =
      detail("CookingDetailWindow", book->cookingDetailWindow, "OpenCookingDetailComplete");
  book->cookingSprite = PictureAt(cd, "Sprite", "star_2", 90, 90, depth + 24, {-110, 170, 0});
  book->cookingNameLabel = TextAt(cd, "Name", 22, depth + 24, {40, 200, 0});
  book->cookingDesLabel = TextAt(cd, "Des", 16, depth + 24, {40, 160, 0});
  book->cookingRewardSprite = PictureAt(cd, "Reward", "star_2", 60, 60, depth + 24, {110, 120, 0});
  book->cookingRewardLabel = TextAt(cd, "RewardName", 16, depth + 24, {40, 120, 0});
  for (int i = 0; i < 3; ++i)
    book->cookingDetailStars.emplace_back(
        PictureAt(cd, std::string("Star").append(std::to_string(i + 1)), "star_2", 24, 24,
                  depth + 24, {-140.0f + 30 * i, 110, 0}));
  engine::ui::Grid* cg = GridOf(cd, "FoodGrid", {-140, 40, 0}, 95, 110, false, 4);
  book->cookingCollectionGrid = cg;
  book->cookingCollectionItemBase =
      ListEntry(cg->gameObject(), "CookingCollectionItem", book, depth + 26);
  book->cookingCompleteObject =
      PictureAt(cd, "Complete", "trophy", 80, 80, depth + 30, {120, 200, 0})->gameObject();

  // Above the trophies at depth + 30, so the reward can open while a detail is still showing.
  MessageWindow* reward = Window(go, "CollectionRewardWindow", ButtonText("CollectionBookReward"),
                                 380, 320, depth + 40);
  book->rewardWindow = reward;
  auto* clip = engine::ui::CreateChild(reward->window.get(), "RewardPanel")
                   ->AddComponent<engine::ui::Panel>();
  book->rewardScrollPanel = clip;
  engine::ui::Grid* icons =
      GridOf(clip->gameObject(), "RewardGrid", {-120, 20, 0}, 80, 90, false, 4);
  book->rewardGrid = icons;
  book->collectionRewardItemBase = RewardIcon(icons->gameObject(), "RewardItem", {}, depth + 44);
}

// ---- achievements

void BuildAchievements(GameObject* uiRoot, Header* bar) {
  const int depth = kDepth + 10;
  GameObject* go = engine::ui::CreateChild(uiRoot, "AchieveManager");
  auto* manager = go->AddComponent<AchieveManager>();
  MessageWindow* w = Window(go, "AchieveWindow", ButtonText("AchieveTitle"), 430, 700, depth);
  manager->achieveWindow = w;
  GameObject* body = w->window.get();
  auto* panel = engine::ui::CreateChild(body, "AchievePanel")->AddComponent<engine::ui::Panel>();
  panel->clipping = engine::ui::Clipping::Clip;
  panel->clipSize = {400, 560};
  panel->transform().set_localPosition({0, 0, -100});
  panel->gameObject()->AddComponent<engine::ui::ScrollView>()->movement =
      engine::ui::ScrollView::Movement::Vertical;
  manager->panel = panel;
  // Marks beyond the visible region, which ends at 280. A row is 104 high, so with its middle at
  // 340 its nearer edge is at 288 and the row is out of sight.
  manager->limitTop = At(engine::ui::CreateChild(body, "LimitTop"), {0, 340, 0});
  manager->limitBottom = At(engine::ui::CreateChild(body, "LimitBottom"), {0, -340, 0});
  // The first row's upper edge is at 220 + 52 = 272, just inside the visible 280.
  GameObject* row = At(engine::ui::CreateChild(panel->gameObject(), "AchieveBase"), {0, 220, 0});
  auto* base = row->AddComponent<AchieveBase>();
  auto* frame = engine::ui::SolidBox(row, "Frame", {1, 0.96f, 0.88f, 1}, 390, 104);
  frame->depth = depth + 2;
  base->itemSprite = PictureAt(row, "Item", "diamond", 56, 56, depth + 3, {-150, 0, 0});
  base->itemLabel = TextAt(row, "ItemNum", 16, depth + 4, {-150, -36, 0});
  base->conditionLabel = TextAt(row, "Condition", 18, depth + 4, {-10, 20, 0});
  base->conditionNumLabel = TextAt(row, "ConditionNum", 18, depth + 4, {-10, -16, 0});
  base->getButton = At(dw::Button(row, "GetButton", "", 100, 50, depth + 6), {135, 0, 0});
  // The target is the row and not the manager, so the component that answers is the one holding
  // that achievement.
  base->getButton->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(row, "GetItem"));
  // dw::Button keeps its text in a child named Caption. The row needs that label because the
  // caption is empty here and is set later; without such a child the field is null.
  base->getButtonLabel =
      base->getButton->transform().Find("Caption")
          ? base->getButton->transform().Find("Caption")->gameObject()->GetComponent<Label>()
          : nullptr;
  // Takes the same spot as the button, one level in front of it.
  base->clearLabel = PictureAt(row, "Clear", "check", 48, 48, depth + 7, {135, 0, 0})->gameObject();
  manager->achieveBase = base;
  MessageWindow* got = Window(go, "AchieveGetItemWindow", "", 340, 280, depth + 30);
  manager->getItemWindow = got;
  got->textMesh = TextAt(got->window.get(), "Text", 20, depth + 34, {0, 80, 0});
  manager->getItemSprite =
      PictureAt(got->window.get(), "Item", "diamond", 72, 72, depth + 34, {0, 10, 0});
  manager->getItemNum = TextAt(got->window.get(), "Num", 22, depth + 34, {0, -40, 0});
  if (bar) {
    TouchMessage::SendOnlyTo(bar->achieveButton.get(), go, "Open");
    // The badge hangs on the header's button, so it is made only where that button exists.
    // Otherwise both lists stay empty, and code that walks them has nothing to do.
    if (bar->achieveButton) {
      GameObject* badge =
          PictureAt(bar->achieveButton.get(), "AchieveNum", "balloon", 30, 24, 9, {22, 20, 0})
              ->gameObject();
      // Badge and number are added in pairs, so the same index in both lists belongs to one badge.
      manager->achieveNumObjectList.emplace_back(badge);
      manager->achieveNumLabelList.emplace_back(
          TextAt(badge, "Num", 14, 10, {}, engine::Color::white()));
    }
  }
}

}  // namespace

// The caller chooses where the sale button stands and gets the manager back to work with. Expects
// the diamond shop to exist already, as it is looked up at the end.
SaleManager* BuildSaleWindow(GameObject* uiRoot, Vector3 buttonAt) {
  const int depth = kDepth + 20;
  GameObject* go = engine::ui::CreateChild(uiRoot, "SaleManager");
  auto* sale = go->AddComponent<SaleManager>();
  SpriteWidget* face = PictureAt(go, "SaleButton", "bt_sale", 64, 64, 8, buttonAt);
  engine::ui::FitCollider(face);
  face->gameObject()->AddComponent<TouchMessage>()->sendObjects.emplace_back(go, "OpenSale", "");
  sale->saleButton = face->gameObject();
  sale->saleImage = face;
  sale->restTimeButtonLabel = TextAt(face->gameObject(), "RestTime", 16, 9, {0, -38, 0});
  // Hidden until a sale is on. The manager sits on the parent, which stays active, so it can show
  // the button again.
  sale->saleButton->SetActive(false);

  // Tall enough for the rest time under the buttons of a product sale.
  MessageWindow* w = dw::Window(go, "SaleWindow", 420, 660, depth);
  sale->messageWindow = w;
  GameObject* body = w->window.get();
  if (w->titleLabel) sale->titleLabels.emplace_back(w->titleLabel.get());
  for (int i = 0; i < 3; ++i) {
    // Three places at -130, 0 and 130. The index joins picture, name and number of one item across
    // the three lists.
    const float x = -130.0f + 130 * i;
    sale->spriteList.emplace_back(PictureAt(body, std::string("Item").append(std::to_string(i + 1)),
                                            "diamond", 80, 80, depth + 4, {x, 150, 0}));
    Label* name =
        TextAt(body, std::string("Name").append(std::to_string(i + 1)), 14, depth + 5, {x, 92, 0});
    // 124 wide in steps of 130 keeps 6 between neighbouring names.
    name->SetDimensions(124, 40);  // a long name breaks over two lines
    name->maxLineCount = 2;
    sale->nameList.emplace_back(name);
    sale->numList.emplace_back(
        TextAt(body, std::string("Num").append(std::to_string(i + 1)), 18, depth + 5, {x, 58, 0}));
  }
  // The prices sit below the item names, which two items stack at the
  // middle of the window.
  GameObject* price = At(engine::ui::CreateChild(body, "PriceObject"), {0, -90, 0});
  sale->priceObject = price;
  sale->beforeLabel = TextAt(price, "Before", 22, depth + 5, {-90, 0, 0});
  sale->afterLabel = TextAt(price, "After", 30, depth + 5, {60, 0, 0}, {0.85f, 0.2f, 0.2f, 1});
  sale->offLabel = TextAt(body, "Off", 26, depth + 5, {120, 220, 0}, {0.85f, 0.2f, 0.2f, 1});
  // Stands in the same place as PriceObject and starts hidden, because a sale shows either the two
  // prices or the product. Showing both would print one over the other.
  GameObject* product = At(engine::ui::CreateChild(body, "PurchaseObject"), {0, -90, 0});
  product->SetActive(false);
  sale->purchaseObject = product;
  sale->diamondSprite =
      PictureAt(product, "Diamond", "shop_icon_diamond_1", 60, 60, depth + 4, {-120, -10, 0});
  sale->description = TextAt(product, "Description", 16, depth + 5, {0, 10, 0});
  sale->diamondNum = TextAt(product, "DiamondNum", 20, depth + 5, {-120, -50, 0});
  sale->diamondPrice = TextAt(product, "Price", 22, depth + 5, {60, -40, 0});
  // The rest time and the date hang on one object, so they can be moved or hidden together.
  GameObject* time = At(engine::ui::CreateChild(body, "TimeObject"), {0, -110, 0});
  sale->timeObject = time;
  sale->restTimeLabel = TextAt(time, "RestTime", 18, depth + 5, {});
  sale->dateLabel = TextAt(time, "Date", 16, depth + 5, {0, -24, 0});
  // The buttons end at -250 - 25 = -275 and the window at -330, which leaves 55 for the rest time
  // beneath them. Side by side they run from -185 to -5 and from 25 to 165.
  Send(body, "BuyButton", ButtonText("745"), 180, {-95, -250, 0}, go, "Buy", depth + 6);
  Send(body, "CloseButton", ButtonText("15"), 140, {95, -250, 0}, w->gameObject(), "Close",
       depth + 6);
  // 30 above the sale window, so the thanks can appear while the sale is still open behind it.
  MessageWindow* thanks = dw::Window(go, "SaleSuccessWindow", 340, 240, depth + 30);
  if (thanks->titleLabel) thanks->titleLabel->set_text(ButtonText("745"));
  thanks->textMesh = TextAt(thanks->window.get(), "Text", 20, depth + 34, {0, 30, 0});
  // Its text says what was paid (SaleManager::PaidText).
  Send(thanks->window.get(), "OkButton", "OK", 140, {0, -70, 0}, thanks->gameObject(), "Close",
       depth + 36);
  sale->successWindow = thanks;
  // Looked up once, here. A shop built after this call is not picked up, so its windows have to
  // come first.
  sale->diamondShop = engine::FindObjectOfType<DiamondShop>();
  if (auto* buy = engine::FindObjectOfType<BuyDiamondWindow>()) sale->buyDiamondWindow = buy;
  return sale;
}

void BuildDailyLoopWindows(GameObject* uiRoot) {
  // The search includes inactive objects, so a header that is hidden at this moment is still
  // found. If there is none, bar is null and the builders skip the header's buttons.
  Header* bar = uiRoot->GetComponentInChildren<Header>(true);
  // One parent for the house's buttons, so they move together. The mission button is at its origin
  // and the book's 64 below, which leaves 8 between pictures 56 high.
  GameObject* buttons = At(engine::ui::CreateChild(uiRoot, "DailyLoopButtons"), {190, 60, 0});
  BuildDailyMissions(uiRoot, buttons);
  BuildCollections(uiRoot, bar);
  BuildCollectionBook(uiRoot, buttons);
  BuildAchievements(uiRoot, bar);
  BuildSaleWindow(uiRoot, kHouseSaleButtonAt);
  // The pet variant first: it looks for a grant of an earlier scene before
  // this scene's normal variant grants today's.
  BuildLoginBonus(uiRoot, true);
  BuildLoginBonus(uiRoot, false);
}
