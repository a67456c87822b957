#include "pets/cage_scene.h"

#include <map>
#include <memory>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources.h"
#include "framework/touch_event_camera.h"
#include "net/url.h"
#include "pets/album_scene.h"
#include "pets/animal_select_scene.h"
#include "pets/animal_select_window.h"
#include "pets/bed_manager.h"
#include "pets/cage_layers.h"
#include "pets/cage_window_manager.h"
#include "pets/care_select_window.h"
#include "pets/cat_info_window.h"
#include "pets/cat_needs_scene.h"
#include "pets/cat_select_window.h"
#include "pets/cat_skill_select_scene.h"
#include "pets/cat_sprite_loader.h"
#include "pets/cat_status_window.h"
#include "pets/city_ui_scene.h"
#include "pets/coupling_scene.h"
#include "pets/empty_collision.h"
#include "pets/feeling_check_window.h"
#include "pets/harvest_effect.h"
#include "pets/house_scene_parts.h"
#include "pets/icon_hold_relay.h"
#include "pets/pet_window_links.h"
#include "shell/android_back_button_custom.h"
#include "shell/cage_dialogs.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/review_window.h"
#include "shell/shell_links.h"
#include "shell/shell_scenes.h"
#include "shell/top_bar_scene.h"
#include "shell/touch_move.h"
#include "shell/town_entrances.h"
#include "shop/buy_check_window.h"
#include "social/emergency_order_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/box_window.h"
#include "town/box_window_scene.h"
#include "town/building_links.h"
#include "town/building_templates.h"
#include "town/city_header.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/exhibition_sale_scene.h"
#include "town/extension_manager.h"
#include "town/fortune_telling_scene.h"
#include "town/furniture_manager.h"
#include "town/obstacle_removal_window.h"
#include "town/order_board_links.h"
#include "town/order_board_scene.h"
#include "town/order_manager.h"
#include "town/recipe_menu_scene.h"
#include "town/recipe_window.h"
#include "town/recipe_window_scene.h"
#include "town/restaurant_links.h"
#include "town/restaurant_scene.h"
#include "town/select_building.h"
#include "town/select_vegetables.h"
#include "town/shop_window.h"
#include "town/shop_window_scene.h"
#include "town/shorter_working_window.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace house_parts;

constexpr float kDragUnit = 1.0f / 40;
// World units per town pixel: the drag camera's first size shows about
// 2000 pixels of the town from top to bottom (1125 across).
constexpr float kTown = 1.2f * kPixel;
// The town (2800 x 1600 pixels) with a view's margin on each side, in drag
// units.
constexpr Vector3 kDragArea{2 * (1400 * kTown / kDragUnit + 300),
                            2 * (800 * kTown / kDragUnit + 500), 1};
// Where the tutorial's step 18 puts the town camera (drag units) and the
// free floor it is to look at there (town pixels, on the tile lattice).
constexpr Vector3 kTutorialTableCamera{-705, -295, 0};
constexpr Vector3 kTutorialTableSpot{-355.5f, -320, 0};

// The pet template: body, colliders, heart, need bubble, reward star and
// mark, and the visitor's name plate.
CatManager* BuildCatBase(GameObject* city, ExtensionManager* floors, engine::Camera* camera,
                         CageManager* house) {
  GameObject* go = Child(city, "CatBase");
  auto* pet = go->AddComponent<CatManager>();
  GameObject* body = Child(go, "CatSprite");
  body->transform().set_localScale({kPicture, kPicture, 1});
  pet->catSprite = body->AddComponent<engine::SpriteRenderer>();
  pet->boxCollider = go->AddComponent<engine::BoxCollider>();
  pet->boxCollider->size = {110, 110, 1};
  pet->boxCollider->center = {0, 40, 0};
  pet->heartSprite = Picture(go, "Heart", "Sprite/Feeling/heart", 900);
  pet->heartSprite->color = {1, 1, 1, 0};
  // The need bubble, hidden until the needs show it.
  pet->fukidasiSprite = Picture(go, "Fukidasi", "Sprite/Feeling/fukidasi", 901);
  // The need sits in the bubble, which already carries the pictures' scale.
  pet->feelingSprite =
      Child(pet->fukidasiSprite->gameObject(), "Feeling")->AddComponent<engine::SpriteRenderer>();
  pet->feelingSprite->SetSprite("Sprite/Feeling/ham_feeling_1");
  pet->feelingSprite->sortingOrder = 902;
  pet->fukidasiSprite->gameObject()->SetActive(false);
  GameObject* mark = Child(go, "CityStrokeOk", {0, 120, 0});
  pet->cityStrokeOkSprite = Picture(mark, "Mark", "Sprite/Feeling/level_star", 903);
  pet->cityStrokeOkSprite->gameObject()->SetActive(false);
  pet->expBoxCollider = mark->AddComponent<engine::BoxCollider>();
  pet->expBoxCollider->size = {60, 60, 1};
  GameObject* starHolder = Child(city, "SendExpStar");
  pet->sendExpStarObject = starHolder;
  GameObject* star = Child(go, "ExpStar", {0, 140, 0});
  pet->expStarSpriteList.emplace_back(Picture(star, "Star", "Sprite/Feeling/level_star", 904));
  GameObject* num = Child(star, "Num", {40, 0, 0});
  num->transform().set_localScale({kPicture, kPicture, 1});
  pet->expStarNum = num->AddComponent<engine::TextRenderer>();
  pet->expStarNum->sortingOrder = 905;
  star->SetActive(false);
  pet->expStarObject = star;
  GameObject* plate = Child(go, "VisitorName", {0, -30, 0});
  plate->transform().set_localScale({kPicture, kPicture, 1});
  auto* name = plate->AddComponent<engine::TextRenderer>();
  name->characterSize = 0.3f;
  name->sortingOrder = 906;
  plate->SetActive(false);
  pet->visitorNameObject = plate;
  pet->extensionManager = floors;
  pet->camera = camera;
  pet->cageManager = house;
  pet->catDefaultScaleX = 110;
  go->SetActive(false);
  return pet;
}

// The notice that a held building overlaps another, with its OK.
MessageWindow* BuildPlaceBlockedWindow(GameObject* ui) {
  MessageWindow* window = Window(ui, "PlaceBlockedWindow", 240);
  window->textMesh->transform().set_localPosition({0, 30, 0});
  window->textMesh->SetDimensions(340, 110);
  window->textMesh->fontSize = 22;
  ClickButton(window->window.get(), "OkButton", "OK", {0, -75, 0}, window->gameObject(), "Close",
              42);
  return window;
}

// The bare floor behind pets and buildings.
EmptyCollision* BuildEmptyFloor(GameObject* city, CageManager* house, engine::Camera* camera) {
  GameObject* go = Child(city, "EmptyCollision", {0, 0, 500});
  go->AddComponent<engine::BoxCollider>()->size = {3000, 1800, 1};
  auto* floor = go->AddComponent<EmptyCollision>();
  floor->cageManager = house;
  floor->camera = camera;
  return floor;
}

CatSelectWindow* BuildPetList(GameObject* ui, CageManager* house) {
  MessageWindow* window = Window(ui, "CatSelectWindow", 600);
  auto* list = window->gameObject()->AddComponent<CatSelectWindow>();
  list->catSelectWindow = window;
  list->cageManager = house;
  list->titleLabel = engine::ui::AddChild<engine::ui::Label>(window->window.get(), "Title");
  list->titleLabel->transform().set_localPosition({0, 240, 0});
  list->titleLabel->depth = 42;
  list->titleLabel->color = {0.35f, 0.22f, 0.12f, 1};
  list->titleLabel->fontSize = 28;
  list->titleLabel->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  list->desLabel = window->textMesh;
  list->desLabel->transform().set_localPosition({0, -208, 0});
  list->desLabel->SetDimensions(340, 60);
  list->desLabel->fontSize = 18;
  // The icons scroll inside a clipped panel.
  GameObject* scroll = engine::ui::CreateChild(window->window.get(), "Scroll");
  scroll->transform().set_localPosition({0, 20, 0});
  auto* clip = scroll->AddComponent<engine::ui::Panel>();
  clip->clipping = engine::ui::Clipping::Clip;
  clip->clipSize = {380, 400};
  clip->depth = 45;
  scroll->AddComponent<engine::ui::ScrollView>();
  GameObject* grid = engine::ui::CreateChild(scroll, "Grid");
  grid->transform().set_localPosition({0, 130, 0});
  GameObject* iconGo = engine::ui::CreateChild(grid, "CatIconBase");
  auto* icon = iconGo->AddComponent<CatIcon>();
  icon->iconSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(iconGo, "Icon");
  icon->iconSprite->depth = 43;
  icon->iconSprite->SetDimensions(100, 100);
  auto* tap = icon->iconSprite->gameObject()->AddComponent<engine::ui::Button>();
  tap->hover = tap->pressed = engine::Color::white();
  tap->onClick.push_back(engine::ui::Callback(iconGo, "SelectCat"));
  engine::ui::FitCollider(icon->iconSprite.get());
  auto* pet = iconGo->AddComponent<CatManager>();
  pet->catSpriteUI = icon->iconSprite;
  pet->iconFlag = true;
  pet->catDefaultScaleX = 100;
  // Held, the icon opens the pet's status window: the widget's finger is
  // told to the figure.
  icon->iconSprite->gameObject()->AddComponent<IconHoldRelay>();
  pet->boxCollider = iconGo->AddComponent<engine::BoxCollider>();
  pet->boxCollider->size = {100, 100, 1};
  icon->catManager = pet;
  // A pet in the house bears a check mark at the icon's corner.
  icon->checkSprite = dialog_widgets::Sprite(iconGo, "Check", "check", 40, 40, 44);
  icon->checkSprite->transform().set_localPosition({34, -34, 0});
  icon->checkSprite->gameObject()->SetActive(false);
  for (auto [field, name] : {std::pair{&icon->lockSprite, "Lock"},
                             {&icon->newSprite, "New"},
                             {&icon->babySprite, "Baby"},
                             {&icon->heartSprite, "Heart"},
                             {&icon->loveSprite, "Love"}}) {
    *field = engine::ui::AddChild<engine::ui::SpriteWidget>(iconGo, name);
    (*field)->depth = 44;
    (*field)->gameObject()->SetActive(false);
  }
  icon->nameLabel = engine::ui::AddChild<engine::ui::Label>(iconGo, "Name");
  icon->nameLabel->depth = 45;
  icon->nameLabel->transform().set_localPosition({0, -60, 0});
  iconGo->SetActive(false);
  list->catIconBase = icon;
  ClickButton(window->window.get(), "CloseButton", "OK", {0, -262, 0}, window->gameObject(),
              "Close");
  return list;
}

CatStatusWindow* BuildStatusWindow(GameObject* ui) {
  MessageWindow* window = Window(ui, "CatStatusWindow", 574);
  auto* status = window->gameObject()->AddComponent<CatStatusWindow>();
  status->messageWindow = window;
  status->titleLabel = window->textMesh;
  ClickButton(window->window.get(), "CloseButton", "OK", {0, -230, 0}, window->gameObject(),
              "Close");
  status->checkWindow = Window(ui, "CatStatusCheckWindow", 220);
  MessageWindow* goodBye = Window(ui, "GoodByeWindow", 400);
  status->goodByeWindow = goodBye;
  goodBye->openFinishMethodList.emplace_back(window->gameObject(), "StartGoodByeAnimation");
  GameObject* body = goodBye->window.get();
  auto house = [&](const char* name, float x) {
    auto* h = engine::ui::AddChild<engine::ui::SpriteWidget>(body, name);
    h->set_spriteName("Sprite/Utility/house");
    h->depth = 42;
    h->transform().set_localPosition({x, 20, 0});
    return h->gameObject();
  };
  status->myHouseSprite = house("MyHouse", -150);
  status->otherHouseSprite = house("OtherHouse", 150);
  status->babyMove = engine::ui::CreateChild(body, "BabyMove");
  status->babyScale = engine::ui::CreateChild(status->babyMove.get(), "BabyScale");
  GameObject* baby = engine::ui::CreateChild(status->babyScale.get(), "Baby");
  auto* babySprite = engine::ui::AddChild<engine::ui::SpriteWidget>(baby, "Sprite");
  babySprite->depth = 43;
  babySprite->SetDimensions(90, 90);
  auto* babyPet = baby->AddComponent<CatManager>();
  babyPet->catSpriteUI = babySprite;
  babyPet->iconFlag = true;
  status->babySprite = babyPet;
  auto* heart = engine::ui::AddChild<engine::ui::SpriteWidget>(body, "Heart");
  heart->set_spriteName("Sprite/Feeling/heart");
  heart->depth = 44;
  heart->gameObject()->SetActive(false);
  status->heart = heart->gameObject();
  status->babyStartPosMy = {-150, 0, 0};
  status->babyEndPosMy = {-150, -60, 0};
  status->babyStartPosOther = {150, -60, 0};
  status->babyEndPosOther = {150, 0, 0};
  status->heartStartPos = {150, 40, 0};
  status->heartEndPos = {150, 100, 0};
  return status;
}

HarvestEffect* BuildHarvestEffect(GameObject* ui) {
  GameObject* go = engine::ui::CreateChild(ui, "HarvestEffect");
  auto* fx = go->AddComponent<HarvestEffect>();
  GameObject* itemGo = engine::ui::CreateChild(go, "HarvestEffectItem");
  auto* item = itemGo->AddComponent<HarvestEffectItem>();
  item->sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(itemGo, "Icon");
  item->sprite->depth = 200;
  item->num = engine::ui::AddChild<engine::ui::Label>(itemGo, "Num");
  item->num->depth = 201;
  fx->itemBase = item;
  return fx;
}

// The buildings' questions to this house and its flying icons; `blocked`
// tells why a held building cannot be put down.
void LinkBuildings(CageManager* house, MessageWindow* blocked) {
  engine::Ref<CageManager> h(house);
  building_links::Steps& links = building_links::Hooks();
  links.windowOpen = [h] { return h && h->CheckWindowOpen(); };
  links.catsCatch = [h] { return h && h->CheckCatsCatch(); };
  links.itemCatch = [h] { return h && h->CheckItemCatch(); };
  links.addMoveItem = [h](StationaryMove* m) {
    if (h) h->moveItemList.emplace_back(m);
  };
  links.petObject = [h](int kind, int identity) -> GameObject* {
    CatManager* pet = h ? h->GetCatManager(kind, identity) : nullptr;
    return pet ? pet->gameObject() : nullptr;
  };
  links.setPetCooking = [h](int kind, int identity, bool cooking) {
    if (CatManager* pet = h ? h->GetCatManager(kind, identity) : nullptr)
      pet->cookingFlag = cooking;
  };
  links.recipeWindowCreate = [](FurnitureManager* kitchen) {
    CageWindowManager* hub = CageWindowManager::Instance();
    if (!hub || !hub->recipeWindow) return false;
    hub->recipeWindow->Create(kitchen);
    return true;
  };
  links.openShopWindow = [] {
    CageWindowManager* hub = CageWindowManager::Instance();
    if (!hub || !hub->shopWindow) return false;
    hub->OpenShopWindow();
    return true;
  };
  engine::Ref<MessageWindow> notice(blocked);
  links.cannotPlace = [notice] {
    if (!notice) return;
    notice->text(
        LocalizationCustom::Get("MovePlaceBlocked", LocalizationCustom::LocalizeType::Normal));
    notice->Open();
  };
  links.harvestEffect = [](const building_links::Steps::Flight& f) {
    HarvestEffect* fx = HarvestEffect::Instance();
    if (!fx) return;
    using Ease = engine::tween::EaseType;
    fx->SetHarvestEffect(f.count, Ease::Linear, f.overshoot ? Ease::EaseOutBack : Ease::Linear,
                         f.box ? HarvestEffect::EffectType::Box : HarvestEffect::EffectType::Coin,
                         f.sprite, f.shown, false, f.start, f.startScale, 0.5f, nullptr, f.coins,
                         f.atlas);
  };
}

// A pet button of a care or cook choice: the icon, a lock while the pet
// cooks, the order mark and the nursery mark.
CareSelectButton* CareButtonTemplate(GameObject* gridObject, int depth) {
  GameObject* b = engine::ui::CreateChild(gridObject, "CareSelectButton");
  auto* button = b->AddComponent<CareSelectButton>();
  auto* icon = engine::ui::AddChild<engine::ui::SpriteWidget>(b, "Icon");
  icon->depth = depth + 4;
  icon->SetDimensions(100, 100);
  auto* tap = icon->gameObject()->AddComponent<engine::ui::Button>();
  tap->hover = tap->pressed = engine::Color::white();
  tap->onClick.push_back(engine::ui::Callback(b, "Click"));
  button->buttonCollider = engine::ui::FitCollider(icon);
  button->catSprite = icon;
  auto* lock = engine::ui::SolidBox(b, "Lock", {0, 0, 0, 0.45f}, 100, 100);
  lock->depth = depth + 5;
  button->lockObject = lock->gameObject();
  auto* order =
      dialog_widgets::Sprite(b, "OrderFlag", "Sprite/Feeling/level_star", 36, 36, depth + 6);
  order->transform().set_localPosition({38, 38, 0});
  button->orderFlag = order->gameObject();
  auto* baby = dialog_widgets::Sprite(b, "BabyIcon", "", 40, 40, depth + 6);
  baby->transform().set_localPosition({-38, -38, 0});
  button->babyIcon = baby;
  return button;
}

// The kitchens' recipe window on the hub; its cook choice shows the house
// pets as care buttons, a cooking pet locked.
void WireRecipeWindow(GameObject* cage, GameObject* ui, engine::Camera* camera) {
  auto* hub = cage->GetComponent<CageWindowManager>();
  if (!hub) return;
  RecipeWindow* recipes = BuildRecipeWindow(ui, camera);
  hub->recipeWindow = recipes;
  recipes->buyCheckWindow = hub->buyCheckWindow;
  CareSelectButton* base = CareButtonTemplate(recipes->scrollGrid->gameObject(), 124);
  base->gameObject()->SetActive(false);
  recipes->careSelectButtonBase = base->gameObject();
  recipes->showPets = [](RecipeWindow& w, const std::vector<Tbl_User_Item>& pets) {
    engine::Ref<RecipeWindow> self(&w);
    for (size_t i = 0; i < pets.size(); ++i) {
      if (w.careSelectButtonList.size() < i + 1) {
        if (!w.careSelectButtonBase) break;
        GameObject* copy = engine::Instantiate(w.careSelectButtonBase.get(),
                                               w.careSelectButtonBase->transform().parent());
        copy->transform().set_localScale({1, 1, 1});
        copy->set_name("RecipeCook" + std::to_string(i + 1));
        copy->GetComponent<CareSelectButton>()->clickAction = [self](const Tbl_User_Item& pet) {
          if (self) self->SelectAnimal(pet);
        };
        w.careSelectButtonList.emplace_back(copy);
      }
      GameObject* b = w.careSelectButtonList[i].get();
      b->GetComponent<CareSelectButton>()->SetInfo(pets[i], false);
      b->SetActive(true);
    }
    for (size_t i = pets.size(); i < w.careSelectButtonList.size(); ++i)
      w.careSelectButtonList[i]->SetActive(false);
    if (w.scrollGrid) w.scrollGrid->Reposition();
  };
}

// The care choice: the building's icon over a grid of the house pets, each
// button locked while its pet cooks; a confirmation after a choice.
CareSelectWindow* BuildCareSelectWindow(GameObject* ui, engine::Camera* camera) {
  constexpr int kDepth = 120;
  GameObject* root = engine::ui::CreateChild(ui, "CareSelect");
  auto* choice = root->AddComponent<CareSelectWindow>();
  choice->activeFalseObject = root;
  choice->fieldCamera = camera;
  MessageWindow* window = dialog_widgets::Window(root, "CareSelectWindow", 400, 520, kDepth);
  choice->animalSelectWindow = window;
  window->closeFinishMethodList.emplace_back(root, "CloseFinish");
  GameObject* body = window->window.get();
  choice->buildingSprite = dialog_widgets::Sprite(body, "BuildingSprite", "", 90, 90, kDepth + 3);
  choice->buildingSprite->transform().set_localPosition({0, 190, 0});
  GameObject* gridObject = engine::ui::CreateChild(body, "Grid");
  gridObject->transform().set_localPosition({-120, 90, 0});
  auto* grid = gridObject->AddComponent<engine::ui::Grid>();
  grid->cellWidth = grid->cellHeight = 120;
  grid->maxPerLine = 3;
  choice->scrollGrid = grid;
  CareSelectButton* button = CareButtonTemplate(gridObject, kDepth);
  choice->careSelectButtonBase = button;
  ClickButton(body, "CloseButton", Caption("15"), {0, -220, 0}, window->gameObject(), "Close");

  MessageWindow* confirm =
      dialog_widgets::Window(root, "CareConfirmationWindow", 320, 200, kDepth + 20);
  choice->confirmationWindow = confirm;
  ClickButton(confirm->window.get(), "YesButton", "OK", {-80, -50, 0}, root, "StartCare");
  ClickButton(confirm->window.get(), "NoButton", Caption("15"), {80, -50, 0}, confirm->gameObject(),
              "Close");
  return choice;
}

// The building panel at the foot of the screen with its four buttons and
// the floor grids it pulses, and the planter's crop choice above it.
void BuildMovePanels(GameObject* ui, engine::Camera* town, engine::Camera* screen,
                     GameObject* city) {
  constexpr int kDepth = 70;
  GameObject* root = engine::ui::CreateChild(ui, "SelectBuilding");
  auto* select = root->AddComponent<SelectBuilding>();
  GameObject* bar = engine::ui::CreateChild(root, "Panel");
  bar->transform().set_localPosition({0, -170, 0});  // above the footer
  select->panel = bar->AddComponent<engine::ui::Panel>();
  select->panel->depth = kDepth;
  select->panel->alpha = 0;
  select->camera = town;
  struct Entry {
    const char* name;
    const char* picture;
    const char* key;
    const char* method;
  } entries[] = {{"FinishButton", "btn_move_finish", "MoveFinish", "BuildingMoveFinish"},
                 {"CancelButton", "btn_cancel", "MoveCancel", "BuildingMoveCancel"},
                 {"BoxButton", "btn_move_box", "MoveBox", "BuildingBox"},
                 {"ReverceButton", "btn_move_mirror", "MoveMirror", "BuildingReverse"}};
  for (int i = 0; i < 4; ++i) {
    // Four to a row at the entrances' spacing, clear of the urgent order
    // at the right.
    GameObject* b =
        town_entrances::PictureButton(bar, entries[i].name, entries[i].picture, entries[i].key,
                                      {-112.5f + 75.0f * i, 0, 0}, kDepth + 1);
    b->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(root, entries[i].method));
    if (i == 2) {
      select->boxSprite = b->GetComponent<engine::ui::Widget>();
      select->boxSpriteCollider = b->GetComponent<engine::BoxCollider2D>();
    } else if (i == 3) {
      select->reverceSprite = b->GetComponent<engine::ui::Widget>();
      select->reverceSpriteCollider = b->GetComponent<engine::BoxCollider2D>();
    }
  }
  GameObject* grid = Child(city, "FloorGrid");
  grid->SetActive(false);
  select->gridContent = grid;
  for (std::size_t i = 0; i < ExtensionManager::FloorCentres().size(); ++i) {
    GameObject* floor =
        Child(grid, "Grid" + std::to_string(i + 1), ExtensionManager::FloorCentres()[i]);
    select->grids.emplace_back(Picture(floor, "GridSprite", "Sprite/Town/floor_grid", -996));
  }

  GameObject* cropRoot = engine::ui::CreateChild(ui, "SelectVegetables");
  auto* crops = cropRoot->AddComponent<SelectVegetables>();
  GameObject* cropPanel = engine::ui::CreateChild(cropRoot, "Panel");
  cropPanel->transform().set_localPosition({0, -150, 0});
  crops->panel = cropPanel->AddComponent<engine::ui::Panel>();
  crops->panel->depth = kDepth + 10;
  crops->camera = crops->fieldCamera = town;
  crops->myCamera = screen;
  crops->messageWindow =
      dialog_widgets::Window(cropPanel, "CropWindow", 180, 120, kDepth + 11, true);
  crops->background = dialog_widgets::Sprite(cropPanel, "Background", "", 110, 110, kDepth + 11);
  crops->defaultFalseObject = cropPanel;
  crops->hideObject = engine::ui::CreateChild(cropRoot, "Hide");
  GameObject* cancel =
      dialog_widgets::Button(cropPanel, "CancelArea", Caption("15"), 110, 40, kDepth + 12);
  cancel->transform().set_localPosition({0, -80, 0});
  cancel->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(cropRoot, "Cancel"));
  crops->cancelCollider = cancel->GetComponent<engine::BoxCollider2D>();
  GameObject* b = engine::ui::CreateChild(cropPanel, "CropButton");
  auto* button = b->AddComponent<SelectVegetablesButton>();
  button->icon = dialog_widgets::Sprite(b, "Icon", "", 60, 60, kDepth + 13);
  auto* tap = button->icon->gameObject()->AddComponent<engine::ui::Button>();
  tap->onClick.push_back(engine::ui::Callback(b, "OnClick"));
  engine::ui::FitCollider(button->icon.get());
  button->time = dialog_widgets::Text(b, "Time", "", 16, kDepth + 14);
  button->time->transform().set_localPosition({0, -38, 0});
  button->haveNum = dialog_widgets::Text(b, "HaveNum", "", 16, kDepth + 14);
  button->haveNum->transform().set_localPosition({22, 22, 0});
  button->selectVegetables = crops;
  crops->selectVegetablesButtonBase = button;
  crops->currentCropSprite =
      dialog_widgets::Sprite(cropRoot, "CurrentCrop", "", 60, 60, kDepth + 20);
  crops->currentCropSprite->gameObject()->SetActive(false);
  MessageWindow* confirm =
      dialog_widgets::Window(cropRoot, "CropConfirmWindow", 320, 220, kDepth + 30);
  crops->confirmWindow = confirm;
  crops->createPlantSprite =
      dialog_widgets::Sprite(confirm->window.get(), "Plant", "", 60, 60, kDepth + 33);
  crops->createPlantSprite->transform().set_localPosition({0, 40, 0});
  crops->createPlantNameLabel =
      dialog_widgets::Text(confirm->window.get(), "PlantName", "", 18, kDepth + 33);
  ClickButton(confirm->window.get(), "YesButton", "OK", {-80, -60, 0}, cropRoot, "StartPlant");
  ClickButton(confirm->window.get(), "NoButton", Caption("15"), {80, -60, 0}, confirm->gameObject(),
              "Close");
}

// The hub's windows beside the level-up manager the shared parts gave it.
void WireWindowHub(GameObject* cage, ReviewWindow* review, CareSelectWindow* care) {
  auto* hub = cage->GetComponent<CageWindowManager>();
  if (!hub) return;
  hub->reviewWindow = review;
  hub->careSelectWindow = care;
  hub->catInfoWindow = cage->GetComponent<CatInfoWindow>();
}

// The timer shortening and obstacle removal windows; a building's
// shortening button reaches the window through the hub.
void BuildTownTimerWindows(GameObject* cage, GameObject* ui) {
  ShorterWorkingWindow* shorter = ShorterWorkingWindow::Build(ui);
  if (auto* hub = cage->GetComponent<CageWindowManager>()) hub->shorterWorkingWindow = shorter;
  building_links::Hooks().shorterWorkingWindowOpen = [](FurnitureManager* building) {
    CageWindowManager* hub = CageWindowManager::Instance();
    if (!hub || !hub->shorterWorkingWindow) return false;
    hub->shorterWorkingWindow->OpenWindow(building);
    return true;
  };
  ObstacleRemovalWindow::Build(ui);
}

// The dialogs the other folders' builders made, on the hub: the shops'
// not-enough prompt (the recipe window's short-coin prompt) and the coin
// shop, diamond shop and no-lives dialogs the top bar holds. A house built
// without the shops keeps the fields empty and the openers do nothing.
void WireShopDialogs(GameObject* cage, GameObject* ui) {
  auto* hub = cage->GetComponent<CageWindowManager>();
  if (!hub) return;
  // The prompts are hidden dialogs: look among inactive objects too.
  const std::vector<BuyCheckWindow*> prompts = ui->GetComponentsInChildren<BuyCheckWindow>(true);
  if (!prompts.empty()) hub->buyCheckWindow = prompts.front();
  if (Header* bar = ui->GetComponentInChildren<Header>(true)) {
    hub->coinShopWindow = bar->coinShopWindow;
    hub->diamondShopWindow = bar->diamondShopWindow;
    hub->noLifeWindow = bar->noLifeWindow;
  }
}

// One coin counter in the house: the top bar's coin label is the town
// header's, which rolls and holds back the coins still flying in, so the bar
// leaves it alone and the header's own coin slot goes.
void ShareCoinCounter(GameObject* ui) {
  Header* bar = ui->GetComponentInChildren<Header>(true);
  CityHeader* town = ui->GetComponentInChildren<CityHeader>(true);
  if (!bar || !town || !bar->coinNum) return;
  if (GameObject* own = town->coinObject.get()) engine::Destroy(own);
  town->coinObject = nullptr;
  town->coinNumList = {bar->coinNum};
  bar->coinNum = nullptr;
}

// Where the harvest flights land: coins on the coin counter, boxes on the
// item box's entrance.
void AimHarvestFlights(GameObject* ui) {
  auto* fx = ui->GetComponentInChildren<HarvestEffect>(true);
  if (!fx) return;
  if (auto* town = ui->GetComponentInChildren<CityHeader>(true))
    if (!town->coinNumList.empty() && town->coinNumList.front())
      fx->coinObject = town->coinNumList.front()->gameObject();
  fx->boxObject = GameObject::Find("ItemBoxButton");
}

// The visiting pet's urgent order, built by the friends' window builder.
void WireEmergencyOrder(GameObject* cage) {
  if (auto* hub = cage->GetComponent<CageWindowManager>())
    hub->emergencyOrderManager = engine::FindObjectOfType<EmergencyOrderManager>();
}

// The building shop and the item box, opened by the hub; the shop's short
// prompt is the hub's.
void WireBuildingShop(GameObject* ui, GameObject* cage) {
  auto* builder = cage->GetComponent<CreateFurniture>();
  auto* hub = cage->GetComponent<CageWindowManager>();
  ShopWindow* shop =
      shop_window_scene::Build(ui, builder, hub ? hub->buyCheckWindow.get() : nullptr);
  shop->openPetListAfterLoad = [] { CatSelectWindow::CatSelectOpenFlag() = true; };
  BoxWindow* box = box_window_scene::Build(ui, builder);
  if (hub) {
    hub->shopWindow = shop;
    hub->boxWindow = box;
  }
  // The need hint is about the water bowl: its shop button opens the tables.
  shop->tabOpenCategory = int(BuyDiamondWindow::Category::Table);
  for (FeelingCheckWindow* hint : ui->GetComponentsInChildren<FeelingCheckWindow>(true))
    hint->shopWindow = shop;
  Entrance(ui, "BuildingShopButton", "TownShopButton", cage, "OpenShopWindow");
  Entrance(ui, "ItemBoxButton", "TownBoxButton", cage, "OpenBoxWindow");
}

// The order board, its card pets and the hub's button that opens it.
void WireOrderBoard(GameObject* cage, GameObject* ui) {
  auto& links = order_board_links::Hooks();
  links.showCardPet = [](CatManager* pet, int kind, bool flip) {
    pet->ChangeAtlas(kind, -1);
    pet->ChangeMotion(CatManager::MotionType::OrderSleep);
    if (flip) pet->SetDirection(1);
    // The card draws the pet in the UI: its picture, not the world frames.
    pet->ShowUiPicture(kind);
  };
  links.setPetSortingOrder = [](CatManager* pet, int order) {
    if (pet->catSprite) pet->catSprite->sortingOrder = order;
    if (pet->catSpriteUI) pet->catSpriteUI->depth = order;
  };
  links.openShopWindow = [](int category) {
    CageWindowManager::OpenShopWindow(BuyDiamondWindow::Category(category));
  };
  links.openBoxWindow = [](int category, int itemId) {
    CageWindowManager::OpenBoxWindow(category, itemId);
  };
  links.openRecipeWindow = &CageWindowManager::OpenRecipeWindow;
  links.moveRecipeCamera = &CageWindowManager::MoveRecipeCamera;
  links.moveCareObject = &CageWindowManager::MoveCareObject;
  links.openCareSelectWindow = &CageWindowManager::OpenCareSelectWindow;
  auto* hub = cage->GetComponent<CageWindowManager>();
  OrderManager* board = order_board_scene::Build(
      ui, hub ? hub->cityLevelUpManager.get() : nullptr, [](GameObject* parent) {
        auto* sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(parent, "Sprite");
        sprite->depth = 103;  // over the card's bed
        sprite->SetDimensions(84, 84);
        auto* pet = parent->AddComponent<CatManager>();
        pet->catSpriteUI = sprite;
        pet->iconFlag = true;
        pet->catDefaultScaleX = 84;
        return pet;
      });
  if (!hub) return;
  hub->orderManager = board;
  Entrance(ui, "OrderBoardButton", "OrderBoardTitle", cage, "OpenOrderManager");
}

// The animals list, opened through the hub and by the nursery's new pet.
void WireAnimalsList(GameObject* cage, GameObject* ui, CageManager* house) {
  pet_window_links::Hooks().openAnimalListAt = [](int kind) {
    AnimalSelectWindow::AutoOpen() = true;
    AnimalSelectWindow::TargetAnimalId() = kind;
  };
  AnimalSelectWindow* list = animal_select_scene::Build(ui, house);
  if (auto* hub = cage->GetComponent<CageWindowManager>()) hub->animalSelectWindow = list;
  Entrance(ui, "AnimalListButton", "AnimalListTitle", list->gameObject(), "Open");
}

// The market with its view, and the fortune teller with its windows.
void AddMarketAndFortune(GameObject* city, engine::Camera* camera, TouchMove* move, GameObject* ui,
                         FurnitureManager* decorationBase) {
  AddExhibitionSale({camera, move, city, ui, decorationBase, nullptr});
  AddFortuneTelling(city, ui);
}

// The restaurant's windows, and what its go buttons and tables ask of the
// house: the hub's windows and the visitors' pictures.
void WireRestaurant(GameObject* cage, GameObject* ui) {
  RestaurantManager* restaurant = BuildRestaurantWindows(ui);
  BuildRecipeMenuWindow(ui);
  if (auto* hub = cage->GetComponent<CageWindowManager>())
    restaurant->cityLevelUpManager = hub->cityLevelUpManager;
  auto& links = restaurant_links::Hooks();
  links.openRecipeWindow = [](const Tbl_User_Item& k) { CageWindowManager::OpenRecipeWindow(k); };
  links.moveRecipeCamera = [](int id) { CageWindowManager::MoveRecipeCamera(id); };
  links.openBoxWindow = [](int c, int id) { CageWindowManager::OpenBoxWindow(c, id); };
  links.openShopWindow = [](int c, int) {
    CageWindowManager::OpenShopWindow(BuyDiamondWindow::Category(c));
  };
  // One loader per table's visitor, made on its first picture.
  auto loaders = std::make_shared<
      std::map<engine::SpriteRenderer*, std::unique_ptr<CatManager::SpriteLoader>>>();
  links.visitorSprite = [loaders](engine::SpriteRenderer* r, int kind, int motion) {
    auto& loader = (*loaders)[r];
    if (!loader || loader->SpriteRenderer.get() != r)
      loader = std::make_unique<CatManager::SpriteLoader>(URL::AssetBundle(),
                                                          CatManager::AssetBundleVersion, r);
    const std::string name =
        std::string(CatManager::ImageName) + std::to_string(kind) + "_" + std::to_string(motion);
    if (loader->SpriteName != name) loader->Load(name);
  };
}

// The town's bars, missions, first-pet choice, need hint and tutorial layer.
void WireCityUi(GameObject* cage, GameObject* ui, CageManager* house, TouchMove* move,
                engine::Camera* camera, engine::Camera* uiCamera) {
  AddCityUi({ui, cage, house, move, camera, uiCamera});
}

// The skill pet's button and list, with the coin shop for a short unlock.
void WireSkillPet(GameObject* cage, GameObject* ui) {
  auto* hub = cage->GetComponent<CageWindowManager>();
  cat_skill_select_scene::Build(ui, hub ? hub->coinShopWindow.get() : nullptr);
}

// The pairing window and the pet list's pairing parts.
void WirePairing(GameObject* ui, CageManager* house) {
  coupling_scene::Build(ui, house->catSelectWindow.get());
}

// In a friend's town the player buys nothing and starts no stage: the
// own shop and the stage button are off there. The visit's header takes
// the top of the screen, where the own town's level and nursery would be.
void HideOwnControlsOnVisits(GameObject* cage, GameObject* ui) {
  auto* hub = cage->GetComponent<CageWindowManager>();
  if (!hub) return;
  for (const char* path : {"BuildingShopButton", "CityFooter/StageButton", "CityHeader"})
    if (engine::Transform* t = ui->transform().Find(path))
      hub->visitHideList.emplace_back(t->gameObject());
}

void BuildCage() {
  BringUpRecord();
  FurnitureManager::SetLayerCollisions();
  GameObject* cage = GameObject::Create("Cage");
  cage->AddComponent<ResourcesManager>();
  cage->AddComponent<AndroidBackButtonCustom>();
  cage->AddComponent<CageMusic>();
  cage->AddComponent<TouchMessageReset>();
  cage->AddComponent<CityTutorial>();
  cage->AddComponent<CreateFurniture>();

  // The camera drag works in units of 1/40 of the world: the camera sits
  // under a root of that scale, and so does the area it may show.
  const Vector3 two = ExtensionManager::FloorCentres()[1];
  GameObject* cameraRoot = GameObject::Create("CameraRoot");
  cameraRoot->transform().set_localScale({kDragUnit, kDragUnit, 1});
  // The tutorial's table step puts the camera at a fixed spot of this root,
  // where the bought table lands: the root lies so that the spot looks at
  // free ground of floor 2 beside the first kitchen. The drag area stays
  // around the town.
  const Vector3 rootAt = kTutorialTableSpot * kTown - kTutorialTableCamera * kDragUnit;
  cameraRoot->transform().set_localPosition({rootAt.x, rootAt.y, 0});
  auto* camera = Child(cameraRoot, "Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  camera->transform().set_position({two.x * kTown, two.y * kTown, -10});
  camera->orthographicSize = TouchMove::FirstSize;
  camera->backgroundColor = {0.36f, 0.5f, 0.3f, 1};
  camera->cullingMask = ~(1 << engine::LayerMask::kUI);
  camera->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = camera;
  GameObject* area = Child(cameraRoot, "TownArea");
  area->transform().set_localScale(kDragArea);
  area->transform().set_localPosition({-rootAt.x / kDragUnit, -rootAt.y / kDragUnit, 0});
  auto* move = camera->gameObject()->AddComponent<TouchMove>();
  move->camera = camera;
  move->background = area;

  GameObject* city = GameObject::Create("City");
  city->transform().set_localScale({kTown, kTown, kTown});

  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("Cage UI Root");
  GameObject* ui = root->gameObject();
  root->camera()->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = root->camera();
  MessageWindow* extensionWindow = Window(ui, "ExtensionWindow", 240);
  ExtensionManager* floors = BuildFloors(city, extensionWindow);

  // The buildings: their animation objects, templates and meters.
  if (SaveData* owner = SaveData::instance())
    building_templates::RegisterAnimations(owner->buildingList);
  const building_templates::Bases bases =
      building_templates::BuildBases(city, camera, root->camera());
  auto* builder = cage->GetComponent<CreateFurniture>();
  builder->camera = camera;
  builder->kitchenBase = bases.kitchen;
  builder->tableBase = bases.table;
  builder->obstacleBase = bases.obstacle;
  builder->decorationBase = bases.decoration;

  GameObject* houseObject = GameObject::Create("CageManager");
  houseObject->SetActive(false);  // started once every part is set
  auto* house = houseObject->AddComponent<CageManager>();
  house->extensionManager = floors;
  house->cityTutorial = cage->GetComponent<CityTutorial>();
  house->createFurniture = cage->GetComponent<CreateFurniture>();
  LinkBuildings(house, BuildPlaceBlockedWindow(ui));
  house->catBase = BuildCatBase(city, floors, camera, house);
  house->emptyCollision = BuildEmptyFloor(city, house, camera);
  MessageWindow* over = Window(ui, "CatOverWindow", 240);
  house->catOverWindow = over;
  house->userTiredWindow = Window(ui, "UserTiredWindow", 240);
  house->userTiredMaxWindow = Window(ui, "UserTiredMaxWindow", 240);
  house->catSelectWindow = BuildPetList(ui, house);
  house->catStatusWindow = BuildStatusWindow(ui);
  BuildWindows(ui, cage);
  BuildHarvestEffect(ui);
  AddAlbum(city, floors, {camera, root->camera()}, ui);

  Entrance(ui, "CatSelectButton", "93", houseObject, "OpenCatSelectWindow");
  ReviewWindow* review = AddCageDialogs(ui);
  WireWindowHub(cage, review, BuildCareSelectWindow(ui, camera));
  BuildMovePanels(ui, camera, root->camera(), city);
  AddCageTopBar(ui);
  // A builder may add another; it runs in this walk too.
  const auto& builders = shell_links::Hooks().buildCageWindows;
  for (size_t i = 0; i < builders.size(); ++i) builders[i](ui);
  WireShopDialogs(cage, ui);
  WireEmergencyOrder(cage);
  BuildTownTimerWindows(cage, ui);
  cat_needs_scene::AddNeeds(house->catBase.get(), root->camera());
  WireOrderBoard(cage, ui);
  WireAnimalsList(cage, ui, house);
  AddMarketAndFortune(city, camera, move, ui, bases.decoration);
  WireRestaurant(cage, ui);
  WireRecipeWindow(cage, ui, camera);
  WireCityUi(cage, ui, house, move, camera, root->camera());
  ShareCoinCounter(ui);
  WireSkillPet(cage, ui);
  WirePairing(ui, house);
  WireBuildingShop(ui, cage);
  HideOwnControlsOnVisits(cage, ui);
  AimHarvestFlights(ui);
  // Every window over the bars, under the tutorial.
  cage_layers::LiftWindows(ui);
  houseObject->SetActive(true);
}

}  // namespace

void RegisterCageScene() {
  StationaryMove::RegisterTouchHook();
  engine::Scenes::Register("Cage", BuildCage);
}
