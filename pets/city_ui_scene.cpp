/*
 * Builds the town's on-screen interface: header, footer, mission windows, first-pet choice, need
 * hint and tutorial. AddCityUi runs the builders in a fixed order, because the mission builder
 * wires a button the header made and the tutorial layer hooks into the first-pet window. The
 * builders create objects under the ui node, store the widgets in the fields of manager components
 * and leave the behaviour to those components. Taps travel as TouchMessage entries that name the
 * receiving method as text. The tutorial masks instead hold functions that look up a step's free
 * control when called, so that control may appear long after the masks are made.
 */
#include "pets/city_ui_scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources_bytes_loader.h"
#include "pets/animal_select_window.h"
#include "pets/babyroom_manager.h"
#include "pets/cage_layers.h"
#include "pets/cage_window_manager.h"
#include "pets/feeling_check_window.h"
#include "pets/initial_animal_window.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/name_input_window.h"
#include "shell/touch_message.h"
#include "shell/touch_move.h"
#include "shell/town_entrances.h"
#include "shell/world_to_screen.h"
#include "state/cage_cats.h"
#include "town/city_footer.h"
#include "town/city_header.h"
#include "town/city_mission_item.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/fortune_telling_manager.h"
#include "town/furniture_manager.h"
#include "town/recipe_window.h"
#include "town/restaurant_manager.h"
#include "town/shop_item.h"
#include "town/shop_window.h"
#include "town/tutorial_mask.h"
#include "town/under_windows.h"

namespace {

namespace dw = dialog_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::SpriteWidget;

constexpr int kBarDepth = 60;        // the bars, over the town's own widgets
// The highest offset passed on top of this is 64, in the need hint, which gives 364 and stays
// below the tutorial's 400. A larger offset has to keep that gap.
constexpr int kWindowDepth = 300;    // the bars' windows
constexpr int kTutorialDepth = 400;  // the tutorial over the town's windows
constexpr int kImageDepth = 2;       // the tutorial's world image, under every widget
// Panels: the touch masks over every window, the tutorial's box, finger,
// marker and paper over the masks.
constexpr int kMaskPanel = cage_layers::kTutorialMasks;
// Panels are a second ordering besides widget depth: the message window, the fingers and the
// marker each get a panel of this depth, and the help paper one that is 10 higher.
constexpr int kTutorialPanel = cage_layers::kTutorial;
const Color kInk{0.25f, 0.16f, 0.08f, 1};
const Color kBar{1, 0.96f, 0.86f, 0.92f};

// Hands back the object it moved, so that creation and placement can be chained in one expression.
// The position is local to the parent, as in all the helpers below.
GameObject* Place(GameObject* go, Vector3 at) {
  go->transform().set_localPosition(at);
  return go;
}
GameObject* Node(GameObject* parent, const std::string& name, Vector3 at = {}) {
  return Place(engine::ui::CreateChild(parent, name), at);
}
Label* Text(GameObject* parent, const std::string& name, const std::string& text, int size,
            Vector3 at, int depth) {
  Label* l = dw::Text(parent, name, text, size, depth, kInk);
  Place(l->gameObject(), at);
  return l;
}
SpriteWidget* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                     int h, Vector3 at, int depth) {
  SpriteWidget* s = dw::Sprite(parent, name, sprite, w, h, depth);
  Place(s->gameObject(), at);
  return s;
}
// A tap on `go` sends `method` (with `param`) to `target`.
void OnTap(GameObject* go, GameObject* target, const std::string& method,
           const std::string& param = "") {
  // Every call adds a TouchMessage component of its own holding one entry. The method name is
  // plain text, so renaming a method in the receiving class still compiles and the name given here
  // has to be changed along with it.
  go->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, param);
}
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, Vector3 at, GameObject* target, const std::string& method, int depth,
                   const std::string& param = "") {
  GameObject* b = Place(dw::Button(parent, name, caption, w, h, depth), at);
  OnTap(b, target, method, param);
  return b;
}
// A picture w x h that takes taps, or a square one of side `size`.
GameObject* PictureButton(GameObject* parent, const std::string& name, const std::string& sprite,
                          int w, int h, Vector3 at, GameObject* target, const std::string& method,
                          int depth) {
  SpriteWidget* s = Sprite(parent, name, sprite, w, h, at, depth);
  // The collider is fitted to the widget, so the sprite must already have its size. It is added
  // even without a target: callers that pass null get a button with a collider but no message, and
  // can attach one later with OnTap, as the mission and first-pet buttons do.
  engine::ui::FitCollider(s);
  if (target) OnTap(s->gameObject(), target, method);
  return s->gameObject();
}
GameObject* PictureButton(GameObject* parent, const std::string& name, const std::string& sprite,
                          int size, Vector3 at, GameObject* target, const std::string& method,
                          int depth) {
  return PictureButton(parent, name, sprite, size, size, at, target, method, depth);
}
// Body reads the Normal texts and Caption the Button texts. A key belongs to one of these kinds,
// so moving a text from one helper to the other changes where its key is looked up.
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

// ---- the header: level and exp, coins, and the town's badges
CityHeader* BuildHeader(GameObject* ui) {
  GameObject* go = Node(ui, "CityHeader", {0, 246, 0});
  auto* h = go->AddComponent<CityHeader>();
  engine::ui::SolidBox(go, "Bar", kBar, 450, 56)->depth = kBarDepth;
  GameObject* exp = Node(go, "Exp", {-150, 0, 0});
  h->expObject = exp;
  Sprite(exp, "LevelStar", "ham_level_star", 46, 46, {-52, 0, 0}, kBarDepth + 1);
  h->levelLabel = Text(exp, "Level", "", 20, {-52, -2, 0}, kBarDepth + 2);
  engine::ui::SolidBox(exp, "ExpBack", {0.85f, 0.78f, 0.66f, 1}, 90, 14)->depth = kBarDepth + 1;
  h->expMeter = Sprite(exp, "ExpMeter", "gauge", 90, 14, {}, kBarDepth + 2);
  // The filled meter has the same 90 x 14 size and centre as ExpBack and lies one depth above it,
  // so the back shows through wherever the meter is not filled.
  h->expMeter->type = SpriteWidget::Type::Filled;
  h->expLabel = Text(exp, "ExpLabel", "", 14, {0, -17, 0}, kBarDepth + 3);
  GameObject* coins = Node(go, "Coin", {-30, 0, 0});
  h->coinObject = coins;
  Sprite(coins, "Icon", "coin", 30, 30, {-32, 0, 0}, kBarDepth + 1);
  h->coinNumList.emplace_back(Text(coins, "CoinNum", "", 20, {14, 0, 0}, kBarDepth + 2));
  h->loveMaxFlag = Sprite(go, "LoveMax", "heart", 22, 22, {-205, 18, 0}, kBarDepth + 3);
  h->loveMaxFlag->gameObject()->SetActive(false);
  GameObject* fortune = Node(go, "Fortune", {66, 0, 0});
  // The standby button and the effect icon share one place and one depth. The time label is a
  // child of the effect icon, so it is hidden along with it.
  h->_fortuneStandbyButton =
      PictureButton(fortune, "FortuneStandby", "clover", 40, {}, nullptr, "", kBarDepth + 1);
  h->_fortueEffectSprite = Sprite(fortune, "FortuneEffect", "", 40, 40, {}, kBarDepth + 1);
  h->_fortueEffectLabel =
      Text(h->_fortueEffectSprite->gameObject(), "Time", "", 12, {0, -24, 0}, kBarDepth + 2);
  // The standby button asks for a reading, the active fortune's icon shows
  // its effect: the fortune teller tells which.
  if (auto* teller = engine::FindObjectOfType<FortuneTellingManager>()) {
    // The teller is searched for once, while the header is built, so it has to be in the scene
    // before AddCityUi runs. Without it neither picture sends a message, and the effect icon does
    // not even get a collider.
    OnTap(h->_fortuneStandbyButton.get(), teller->gameObject(), "OpenEffect");
    engine::ui::FitCollider(h->_fortueEffectSprite.get());
    OnTap(h->_fortueEffectSprite->gameObject(), teller->gameObject(), "OpenEffect");
  }
  h->_marketButton = PictureButton(go, "MarketButton", "btn_furniture_shop", 48, 40, {112, 0, 0},
                                   nullptr, "", kBarDepth + 1);
  // The tap goes to the header's own object, where the CityHeader component sits.
  h->babyroomButton = PictureButton(go, "BabyroomButton", "BabyRoom_Icon", 42, {160, 0, 0}, go,
                                    "ClickBabyroomButton", kBarDepth + 1);
  h->babyroomNotice =
      Sprite(h->babyroomButton.get(), "Notice", "new", 24, 14, {14, 18, 0}, kBarDepth + 3)
          ->gameObject();
  h->babyroomNameObject =
      Text(h->babyroomButton.get(), "Name", Body("BabyRoom"), 11, {0, -24, 0}, kBarDepth + 2)
          ->gameObject();
  // The time takes the same place and depth as the name above, so the two are meant to be shown in
  // turn; both at once would overlap.
  h->babyroomTimeLabel = Text(h->babyroomButton.get(), "Time", "", 11, {0, -24, 0}, kBarDepth + 2);
  h->missionButton = PictureButton(go, "MissionButton", "btn_mission", 42, 37, {203, 0, 0}, nullptr,
                                   "", kBarDepth + 1);
  return h;
}

// ---- the footer: the lives and the stage button; the town's entrances
// (shell/town_entrances.h) sit in it beside them and in the row above it
CityFooter* BuildFooter(GameObject* ui) {
  GameObject* go = Node(ui, "CityFooter", {0, -360, 0});
  auto* f = go->AddComponent<CityFooter>();
  // The bar lies under the entrances it holds.
  engine::ui::SolidBox(go, "Bar", kBar, 450, 80)->depth = town_entrances::kDepth - 1;
  Sprite(go, "Heart", "heart", 38, 34, {-198, 12, 0}, kBarDepth + 1);
  f->lifeNumLabel = Text(go, "LifeNum", "", 18, {-198, 11, 0}, kBarDepth + 2);
  f->lifeTimeLabel = Text(go, "LifeTime", "", 14, {-198, -20, 0}, kBarDepth + 2);
  // Left of the centre, under the tutorial's finger of its last step.
  PictureButton(go, "StageButton", "btn_stage", 132, 44, {-12, 14, 0}, go, "StageStart",
                kBarDepth + 1);
  return f;
}

// ---- the starter missions: list with its cards, detail, reward, all-clear
CityMissionManager* BuildMissions(GameObject* ui, CityHeader* header) {
  GameObject* go = Node(ui, "CityMissionManager");
  auto* m = go->AddComponent<CityMissionManager>();
  m->headerButton = header->missionButton;
  // The badge becomes a child of the header's button, so it moves and hides with it, although the
  // mission manager holds the reference.
  m->headerNotice =
      Sprite(header->missionButton.get(), "Notice", "new", 24, 14, {14, 18, 0}, kBarDepth + 3)
          ->gameObject();
  OnTap(header->missionButton.get(), go, "Open");

  MessageWindow* list = dw::Window(ui, "CityMissionListWindow", 420, 560, kWindowDepth);
  m->listWindow = list;
  GameObject* body = list->window.get();
  Text(body, "Title", Caption("ch10"), 22, {0, 240, 0}, kWindowDepth + 3);
  GameObject* gridObject = Node(body, "Grid", {-130, 150, 0});
  auto* grid = gridObject->AddComponent<engine::ui::Grid>();
  // A card's frame is 116 x 126, so cells of 130 x 140 leave 14 units between neighbours both
  // ways. Resizing the frame means changing the cell as well.
  grid->cellWidth = 130;
  grid->cellHeight = 140;
  grid->maxPerLine = 3;
  m->listGrid = grid;
  GameObject* card = Node(gridObject, "CityMissionItem");
  auto* item = card->AddComponent<CityMissionItem>();
  item->cityMissionManager = m;
  // Front and back hang from one node, so turning that node turns both sides of the card together.
  // The card object above it stays still and carries the component.
  item->rotateObject = Node(card, "Rotate");
  item->frontObject = Node(item->rotateObject.get(), "Front");
  item->backObject = Node(item->rotateObject.get(), "Back");
  auto* frame = engine::ui::SolidBox(item->frontObject.get(), "Frame", kBar, 116, 126);
  frame->depth = kWindowDepth + 2;
  item->buttonCollider = engine::ui::FitCollider(frame);
  // The frame takes the tap because it has the collider, but the message goes to the card, where
  // CityMissionItem sits. As the frame is part of the front, hiding the front also takes the tap
  // away.
  OnTap(frame->gameObject(), card, "Click");
  item->missionSprite =
      Sprite(item->frontObject.get(), "Icon", "", 64, 64, {0, 14, 0}, kWindowDepth + 3);
  item->countLabel = Text(item->frontObject.get(), "Count", "", 16, {0, -44, 0}, kWindowDepth + 3);
  item->noticeObject =
      Sprite(item->frontObject.get(), "Notice", "new", 30, 18, {44, 52, 0}, kWindowDepth + 4)
          ->gameObject();
  engine::ui::SolidBox(item->backObject.get(), "Back", {0.8f, 0.7f, 0.5f, 1}, 116, 126)->depth =
      kWindowDepth + 2;
  Sprite(item->backObject.get(), "Clear", "check", 48, 48, {}, kWindowDepth + 3);
  m->cityMissionItemBase = item;
  Button(body, "CloseButton", Caption("OK"), 160, 52, {0, -245, 0}, list->gameObject(), "Close",
         kWindowDepth + 4);

  // The mission windows are stacked in bands of depth: the list uses 300 to 304, the detail 320 to
  // 324, the all-clear 330 to 333, the reward 340 to 343 and the rotate filter 350. A widget added
  // with an offset beyond its window's band could be drawn over the next window.
  MessageWindow* detail = dw::Window(ui, "CityMissionDetailWindow", 380, 360, kWindowDepth + 20);
  m->detailWindow = detail;
  GameObject* d = detail->window.get();
  m->missionSprite = Sprite(d, "Icon", "", 72, 72, {0, 100, 0}, kWindowDepth + 23);
  m->missionLabel = Text(d, "Mission", "", 18, {0, 40, 0}, kWindowDepth + 23);
  m->countLabel = Text(d, "Count", "", 18, {0, 10, 0}, kWindowDepth + 23);
  // The sprite and the label of a reward stand at the same index in two parallel lists, so an
  // entry added to one needs its partner in the other.
  m->rewardSprites.emplace_back(Sprite(d, "Reward", "", 44, 44, {-30, -40, 0}, kWindowDepth + 23));
  m->rewardLabels.emplace_back(Text(d, "RewardNum", "", 18, {30, -40, 0}, kWindowDepth + 23));
  m->buttonSprite = Sprite(d, "GetButton", "", 150, 52, {0, -110, 0}, kWindowDepth + 23);
  // The collider is kept in a field next to the sprite, so the manager can change the button's
  // look and its response to touch separately.
  m->buttonCollider = engine::ui::FitCollider(m->buttonSprite.get());
  OnTap(m->buttonSprite->gameObject(), go, "GetReward");
  Button(d, "CloseButton", Caption("15"), 100, 44, {140, 140, 0}, detail->gameObject(), "Close",
         kWindowDepth + 24);

  MessageWindow* reward = dw::Window(ui, "CityMissionRewardWindow", 320, 220, kWindowDepth + 40);
  m->rewardWindow = reward;
  // Closing the reward window sends RotateItem to the manager, so the card's turn is tied to the
  // end of that window and not to the tap that claimed the reward.
  reward->closeFinishMethodList.emplace_back(go, "RotateItem");
  Button(reward->window.get(), "OkButton", Caption("OK"), 140, 52, {0, -60, 0},
         reward->gameObject(), "Close", kWindowDepth + 43);
  m->rotateFilter = dw::Filter(ui, "CityMissionRotateFilter", kWindowDepth + 50, 0);

  MessageWindow* all = dw::Window(ui, "CityMissionAllClearWindow", 380, 320, kWindowDepth + 30);
  m->allClearWindow = all;
  GameObject* a = all->window.get();
  Text(a, "Title", Caption("ch10"), 20, {0, 110, 0}, kWindowDepth + 33);
  m->allClearRewardSprite = Sprite(a, "Reward", "", 56, 56, {-30, 20, 0}, kWindowDepth + 33);
  m->allClearRewardLabel = Text(a, "RewardNum", "", 18, {30, 20, 0}, kWindowDepth + 33);
  m->allClearButtonSprite = Sprite(a, "GetButton", "", 150, 52, {0, -80, 0}, kWindowDepth + 33);
  m->allClearButtonCollider = engine::ui::FitCollider(m->allClearButtonSprite.get());
  // This sends the same GetReward as the detail window's button and adds no parameter, so the
  // message itself does not say which of the two windows it came from.
  OnTap(m->allClearButtonSprite->gameObject(), go, "GetReward");
  return m;
}

// ---- the first-pet choice: three kinds, then yes or no
InitialAnimalWindow* BuildInitialAnimal(GameObject* ui, CageManager* house) {
  MessageWindow* select = dw::Window(ui, "InitialAnimalWindow", 420, 380, kTutorialDepth + 10);
  // The component sits on the selection window's own object. That is why the messages ClickAnimal,
  // ClickDecision and CloseComplete are all addressed to that object, including the one from the
  // check window's yes button.
  auto* w = select->gameObject()->AddComponent<InitialAnimalWindow>();
  w->selectWindow = select;
  w->cageManager = house;
  GameObject* body = select->window.get();
  for (int kind = 1; kind <= 3; ++kind) {
    const std::string k = std::to_string(kind);
    // The offset (kind - 2) * 125 puts kinds 1, 2 and 3 at x = -125, 0 and 125, which leaves 25
    // units between pictures 100 wide. The target is null here because PictureButton cannot pass a
    // parameter; the OnTap below adds the message with the kind as text, such as "3".
    GameObject* b = PictureButton(body, "Animal" + k, CatManager::GetImageNameNGUI(kind), 100,
                                  {float(kind - 2) * 125, 10, 0}, nullptr, "", kTutorialDepth + 13);
    OnTap(b, select->gameObject(), "ClickAnimal", k);
  }
  // This entry is made first. When the scene has a tutorial, BuildTutorialLayer appends
  // FinishWorldImage to the same list, so code that replaces the list instead of adding to it
  // would lose one of the two.
  select->closeFinishMethodList.emplace_back(select->gameObject(), "CloseComplete");
  if (select->titleLabel) select->titleLabel->set_text(Body("InitialAnimalTitle"));

  MessageWindow* check = dw::Window(ui, "InitialAnimalCheckWindow", 360, 300, kTutorialDepth + 20);
  w->checkWindow = check;
  if (check->titleLabel) check->titleLabel->set_text(Body("InitialAnimalCheck"));
  GameObject* c = check->window.get();
  w->animalSprite = Sprite(c, "Animal", "", 100, 100, {0, 40, 0}, kTutorialDepth + 23);
  w->animalNameLabel = Text(c, "Name", "", 20, {0, -30, 0}, kTutorialDepth + 23);
  Button(c, "YesButton", "OK", 120, 50, {-70, -100, 0}, select->gameObject(), "ClickDecision",
         kTutorialDepth + 24);
  // No closes the check window alone and sends nothing to the selection window, so the player can
  // pick another kind there.
  Button(c, "NoButton", Caption("15"), 120, 50, {70, -100, 0}, check->gameObject(), "Close",
         kTutorialDepth + 24);
  return w;
}

// ---- the need hint: to the shop, or closed for this run
void BuildFeelingCheck(GameObject* ui) {
  MessageWindow* window = dw::Window(ui, "FeelingCheckWindow", 380, 260, kWindowDepth + 60);
  // The hint shares its object with the message window, so both buttons address the window's
  // object to reach it.
  auto* hint = window->gameObject()->AddComponent<FeelingCheckWindow>();
  hint->messageWindow = window;
  Button(window->window.get(), "ShopButton", "OK", 120, 50, {-70, -80, 0}, window->gameObject(),
         "SetTabOpen", kWindowDepth + 64);
  Button(window->window.get(), "CloseButton", Caption("15"), 120, 50, {70, -80, 0},
         window->gameObject(), "CloseWindow", kWindowDepth + 64);
}

// ---- the tutorial's touch masks: each step leaves only its control free
using Control = std::function<GameObject*()>;

using ::ActiveNamed;
// Takes the components that the managers' fields refer to, and accepts null, so the lookups below
// can pass a field's value without testing it. The using line above is needed because this
// overload would otherwise hide the global one inside the namespace.
GameObject* ActiveNamed(engine::Component* root, std::string_view name) {
  return root ? ActiveNamed(root->gameObject(), name) : nullptr;
}
// The first active kitchen or table of the town.
Control Building(ORMAccessMst::BuildingCategory category) {
  return [category]() -> GameObject* {
    // The search runs at each call and not while the masks are built, so a building that is placed
    // later is still found. With none in the town the result is null.
    FurnitureManager* b = CityTutorial::FindBuilding(int(category));
    return b ? b->gameObject() : nullptr;
  };
}
Control Named(std::string name) {
  // Finds the object by its name across the scene at each call. StageButton is the name
  // BuildFooter gives its button, so renaming it there would leave the last step without its
  // control.
  return [name] { return GameObject::Find(name); };
}

// The close button of the new recipes' window while it is open.
GameObject* NewRecipesClose() {
  RestaurantManager* r = RestaurantManager::Instance();
  // Null stands for "no such window open", which lets the level-up and result steps fall through
  // to their own buttons.
  if (!r || !r->recipeWindow || !r->recipeWindow->IsOpen()) return nullptr;
  return ActiveNamed(r->recipeWindow.get(), "CloseButton");
}

// The control of each step that asks for a touch. The name dialog, the
// first-pet choice and the help papers take every touch themselves, and
// the two waits leave nothing free.
std::vector<std::pair<CityTutorial::Place, Control>> MaskControls(CityTutorial* t,
                                                                  CageWindowManager* hub) {
  using P = CityTutorial::Place;
  using BC = ORMAccessMst::BuildingCategory;
  // The lambdas are stored in the masks and run long after this function has returned, so they
  // capture these references by value and test them before each use.
  engine::Ref<CityTutorial> tutorial(t);
  engine::Ref<CageWindowManager> h(hub);
  auto recipes = [h] { return h ? h->recipeWindow.get() : nullptr; };
  return {
      {P::First,
       [tutorial] { return tutorial ? ActiveNamed(tutorial->touchObject.get(), "Tap") : nullptr; }},
      {P::TapKitchen, Building(BC::kitchen)},
      // The row under the finger (the first row when none is).
      {P::SelectRecipe,
       [recipes, tutorial]() -> GameObject* {
         RecipeWindow* w = recipes();
         if (!w || !tutorial || tutorial->fingerList.empty() || !tutorial->fingerList[0])
           return nullptr;
         // The finger's position picks the row: the row whose collider contains it is returned at
         // once. Otherwise the first row with an active button and a collider is used. With three
         // rows, the first of them inactive, and the finger over none, the second row is returned.
         const Vector3 tip = tutorial->fingerList[0]->transform().position();
         GameObject* first = nullptr;
         for (const auto& row : w->recipeItemList) {
           GameObject* b = ActiveNamed(row.get(), "Button");
           auto* box = b ? b->GetComponent<engine::BoxCollider2D>() : nullptr;
           // Rows that are hidden or have no collider are skipped entirely, so they cannot become
           // the fallback either.
           if (!box) continue;
           if (box->OverlapPoint({tip.x, tip.y})) return b;
           if (!first) first = b;
         }
         return first;
       }},
      {P::SelectHamster,
       [recipes]() -> GameObject* {
         // The first pet in list order with an active icon is chosen; pets whose icon is hidden
         // are passed over.
         if (RecipeWindow* w = recipes())
           for (const auto& pet : w->careSelectButtonList)
             if (GameObject* b = ActiveNamed(pet.get(), "Icon")) return b;
         return nullptr;
       }},
      {P::StartCook,
       [recipes]() -> GameObject* {
         RecipeWindow* w = recipes();
         return w ? ActiveNamed(w->confirmationMessageWindow.get(), "OkButton") : nullptr;
       }},
      {P::SkipCook, nullptr},
      {P::CollectFood, Building(BC::kitchen)},
      {P::TapTable, Building(BC::table)},
      {P::StartTable,
       []() -> GameObject* {
         RestaurantManager* r = RestaurantManager::Instance();
         return r ? ActiveNamed(r->feedButton.get(), "FeedButton") : nullptr;
       }},
      {P::SkipTable, nullptr},
      {P::CollectTable, Building(BC::table)},
      // The new recipes' window over the result first: the level-up waits
      // for it to close.
      {P::LevelUp,
       [h]() -> GameObject* {
         // While the new recipes' window is open its close button is the only free control. Once
         // it has closed, the same step yields the level-up's OK button, with no change of mask.
         if (GameObject* close = NewRecipesClose()) return close;
         CityLevelUpManager* l = h ? h->cityLevelUpManager.get() : nullptr;
         return l ? ActiveNamed(l->messageWindow.get(), "OkButton") : nullptr;
       }},
      {P::ResultTable,
       []() -> GameObject* {
         if (GameObject* close = NewRecipesClose()) return close;
         RestaurantManager* r = RestaurantManager::Instance();
         return r ? ActiveNamed(r->buttonObject.get(), "OkButton") : nullptr;
       }},
      {P::ShopTable, Named("BuildingShopButton")},
      // The table's row, then the confirmation's yes.
      {P::BuyTable,
       [h]() -> GameObject* {
         ShopWindow* shop = h ? h->shopWindow.get() : nullptr;
         if (!shop) return nullptr;
         // The confirmation is asked first because the shop's rows may still be active behind it.
         // With the window closed, its YesButton is not active, the lookup gives null and the
         // table's row is used.
         if (GameObject* yes = ActiveNamed(shop->confirmationWindow.get(), "YesButton")) return yes;
         // Only rows of the table category count, and a row whose frame is hidden is skipped in
         // favour of the next one.
         for (const auto& row : shop->shopItemList)
           if (row && row->type == int(BC::table))
             if (GameObject* frame = ActiveNamed(row.get(), "Frame")) return frame;
         return nullptr;
       }},
      {P::PutTable, [] { return ActiveNamed(GameObject::Find("SelectBuilding"), "FinishButton"); }},
      {P::ToPuzzle, Named("StageButton")},
  };
}

void BuildTutorialMasks(const CityUiParts& p, CityTutorial* t) {
  GameObject* root = Node(p.ui, "CityTutorialMasks");
  // The list has one slot for every tutorial step, so a step's number is its index. Steps without
  // an entry in MaskControls, such as the name dialog, keep an empty slot and have no mask.
  t->colliderList.assign(CityTutorial::kSteps, {});
  for (auto& [step, control] : MaskControls(t, p.cage->GetComponent<CageWindowManager>())) {
    TutorialMask* mask = TutorialMask::Create(root, "Mask" + std::to_string(int(step)), p.uiCamera,
                                              p.camera, kMaskPanel);
    // The table returned by MaskControls lives only as long as the loop, so each function can be
    // moved out of it. The two waiting steps hand over an empty function, which leaves nothing
    // free to touch.
    mask->target = std::move(control);
    t->colliderList[size_t(step)] = mask->gameObject();
  }
}

// ---- the tutorial's own layer
void BuildTutorialLayer(const CityUiParts& p, CityTutorial* t, InitialAnimalWindow* first) {
  GameObject* root = Node(p.ui, "CityTutorialRoot");
  // Everything placed under this root goes off with it. The masks and the help paper hang from the
  // ui node instead, so they have to be switched separately.
  t->activeFalseObject = root;
  // The world image lies under the bars and the name dialog.
  GameObject* image = Node(root, "WorldImage");
  engine::ui::SolidBox(image, "Sky", {0.62f, 0.82f, 0.95f, 1}, 460, 810)->depth = kImageDepth;
  Sprite(image, "Cloud1", "cloud_puff", 140, 80, {-120, 200, 0}, kImageDepth + 1);
  Sprite(image, "Cloud2", "cloud_puff", 110, 64, {130, 120, 0}, kImageDepth + 1);
  Sprite(image, "Ground", "ground", 460, 300, {0, -250, 0}, kImageDepth + 1);
  Sprite(image, "Pet", "chara_1_1", 120, 120, {0, -60, 0}, kImageDepth + 2);
  // The world image, the message window, the fingers, the marker and the paper all start hidden,
  // each switched by its own node, so a step can show one without the others.
  image->SetActive(false);
  t->worldImage = image;

  GameObject* window = Node(root, "Window", {0, CityTutorial::TopWindowY, 0});
  window->AddComponent<engine::ui::Panel>()->depth = kTutorialPanel;
  auto* box = engine::ui::SolidBox(window, "Box", {1, 1, 0.97f, 0.96f}, 420, 110);
  box->depth = kTutorialDepth;
  t->messageLabel = Text(window, "Message", "", 18, {0, 4, 0}, kTutorialDepth + 1);
  GameObject* touch = Node(window, "Touch");
  // An invisible box exactly over the message box serves as the touch area. It has its own parent,
  // so taps can be switched off while the text stays visible. The first step's mask finds it by
  // the name "Tap", which must therefore be kept.
  auto* tap = engine::ui::SolidBox(touch, "Tap", {0, 0, 0, 0}, 420, 110);
  tap->depth = kTutorialDepth + 2;
  engine::ui::FitCollider(tap);
  OnTap(tap->gameObject(), p.cage, "NextData");
  t->touchObject = touch;
  t->nextMarkObject =
      Sprite(window, "NextMark", "direction_2", 24, 24, {186, -36, 0}, kTutorialDepth + 3)
          ->gameObject();
  window->SetActive(false);
  t->window = window;

  GameObject* fingers = Node(root, "Fingers");
  fingers->AddComponent<engine::ui::Panel>()->depth = kTutorialPanel;
  // The finger has to be the first entry, because the recipe step's mask reads the position of
  // fingerList[0]. It lies one depth above the ring.
  t->fingerList.emplace_back(
      Sprite(fingers, "Finger", "tutorial_finger", 64, 64, {}, kTutorialDepth + 6));
  t->fingerList.emplace_back(
      Sprite(fingers, "Ring", "tutorial_ring", 64, 64, {}, kTutorialDepth + 5));
  fingers->SetActive(false);
  t->fingers = fingers;

  GameObject* marker = Node(root, "Marker");
  marker->AddComponent<engine::ui::Panel>()->depth = kTutorialPanel;
  SpriteWidget* arrow =
      Sprite(marker, "Arrow", "direction_1", 40, 40, {0, 60, 0}, kTutorialDepth + 4);
  arrow->transform().set_localEulerAngles({0, 0, -90});  // pointing down at the building
  // The component moves the marker node itself, so the arrow's offset of 60 keeps it above the
  // point being followed.
  auto* follow = marker->AddComponent<WorldToScreenUIObject>();
  follow->uiCamera = p.uiCamera;
  marker->AddComponent<UnderWindows>();
  marker->SetActive(false);
  t->worldToScreenNGUIObject = follow;

  GameObject* paper = Node(p.ui, "PaperTutorial");
  paper->AddComponent<engine::ui::Panel>()->depth = kTutorialPanel + 10;
  auto* frame = engine::ui::SolidBox(paper, "Frame", {0, 0, 0, 0.6f}, 460, 810);
  // The paper is layered by depth: frame 420, picture 421, Close button 422. The picture is no
  // widget, so its sorting order is computed as panel depth times 1000 plus widget depth, and has
  // to be changed along with either number.
  frame->depth = kTutorialDepth + 20;
  // The frame has a collider but no message, so a touch beside the Close button ends at the paper
  // and does not reach the town below.
  engine::ui::FitCollider(frame);
  GameObject* picture = Node(paper, "Picture", {0, 40, 0});
  picture->transform().set_localScale({100, 100, 1});  // 400 px at 100 px a unit
  // A picture, not a widget: it sorts with the widgets by their draw order.
  picture->AddComponent<engine::SpriteRenderer>()->sortingOrder =
      (kTutorialPanel + 10) * 1000 + kTutorialDepth + 21;
  t->paperResources = picture->AddComponent<ResourcesBytesLoader>();
  Button(paper, "Close", Caption("OK"), 160, 56, {0, -250, 0}, p.cage, "EndPaper",
         kTutorialDepth + 22);
  paper->SetActive(false);
  t->paperTutorial = paper;

  t->touchMove = p.touchMove;
  // This is the selection window's object, since BuildInitialAnimal puts the component there.
  t->_initialAnimalWindow = first->gameObject();
  // The world image goes once the first pet is chosen.
  if (first->selectWindow)
    first->selectWindow->closeFinishMethodList.emplace_back(p.cage, "FinishWorldImage");
  // The name dialog is looked up once, so it has to exist by now. When there is one, it also gets
  // the first-pet window; without one the tutorial's field stays null.
  t->nameInputWindow = engine::FindObjectOfType<NameInputWindow>();
  if (t->nameInputWindow) t->nameInputWindow->_initialAnimalWindow = first->gameObject();
}

void RegisterLinks() {
  // The functions are stored with the CityHeader class and not with a header object, and they
  // capture nothing. They can therefore be set before a header exists, and running this again just
  // replaces them with equal ones.
  CityHeader::Links& l = CityHeader::links();
  l.babyroomCheckLevel = [] { return BabyroomManager::CheckLevel(); };
  l.babyroomInitial = [] { return BabyroomManager::Initial(); };
  l.openNoLifeWindow = [] {
    // The hub is looked up at the time of the call, and without one the request is dropped.
    if (CageWindowManager* hub = CageWindowManager::Instance()) hub->OpenNoLifeWindow();
  };
  l.loveMaxAnimalNo = [] { return AnimalSelectWindow::LoveMaxAnimalNo(); };
  // The call returns a reference to the stored function, and the assignment replaces it. Each call
  // of it adds 1 to the fortune-telling mission.
  FortuneTellingManager::CityMissionProgress() = [] {
    CityMissionManager::AddMissionProgress(CityMissionManager::MissionType::FortuneTelling, 1);
  };
}

}  // namespace

GameObject* ActiveNamed(GameObject* root, std::string_view name) {
  // An inactive object ends the search for its whole branch, so a hidden control is never
  // returned, even when its name matches.
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  // The search goes depth first in child order, so when several active objects share a name the
  // first one met wins. Callers pass a narrow root, such as a single row, to get the right
  // "Button".
  for (engine::Transform* child : root->transform().children())
    if (GameObject* hit = ActiveNamed(child->gameObject(), name)) return hit;
  return nullptr;
}

void AddCityUi(const CityUiParts& p) {
  // Runs before BuildHeader, so the links are already set when the CityHeader component is
  // created.
  RegisterLinks();
  CityHeader* header = BuildHeader(p.ui);
  BuildFooter(p.ui);
  BuildMissions(p.ui, header);
  BuildFeelingCheck(p.ui);
  // The first-pet windows are built whether or not there is a tutorial; the tutorial layer needs
  // the result to add its own closing message.
  InitialAnimalWindow* first = BuildInitialAnimal(p.ui, p.house);
  // Without a CityTutorial on the cage object, neither its layer nor its masks are created.
  if (auto* t = p.cage->GetComponent<CityTutorial>()) {
    BuildTutorialLayer(p, t, first);
    BuildTutorialMasks(p, t);
  }
}
