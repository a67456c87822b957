/*
 * Creates the animals list and its dialogs in code and stores the parts in the fields of one
 * AnimalSelectWindow, which Build returns. Buttons are wired by target object and method name, so
 * each string must match an entry in the target's method table. The grid gets a single inactive
 * cell as the pattern for the rest. Depths count up from kDepth, so that dialogs opened over
 * others are drawn above them.
 */
#include "pets/animal_select_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "pets/animal_select_button.h"
#include "pets/animal_select_sprite_anime.h"
#include "pets/animal_select_window.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "town/order_board_scene.h"

namespace animal_select_scene {

namespace {

using engine::GameObject;
using engine::Vector3;
using L = LocalizationCustom;
constexpr int kDepth = 100;
const engine::Color kInk{0.35f, 0.22f, 0.12f, 1};

engine::ui::Label* Words(GameObject* parent, const std::string& name, int size, int depth,
                         Vector3 at, const std::string& text = "") {
  auto* l = dialog_widgets::Text(parent, name, text, size, depth, kInk);
  l->transform().set_localPosition(at);
  return l;
}

GameObject* Button(GameObject* parent, const std::string& name, const char* key, Vector3 at,
                   int depth, GameObject* target, const char* method) {
  return order_board_scene::CaptionButton(parent, name, key, at, depth, target, method);
}

MessageWindow* Dialog(GameObject* ui, const std::string& name, int h, const char* textKey,
                      int depth) {
  MessageWindow* w = dialog_widgets::Window(ui, name, 340, h, depth);
  // The text can be changed later through textMesh; a null key leaves it empty.
  w->textMesh = Words(w->window.get(), "Text", 18, depth + 2, {0, 10, 0},
                      textKey ? L::Get(textKey, L::LocalizeType::Normal) : "");
  // Sits 40 above the lower edge: for h = 220 that is y = -70. Close goes to the dialog itself,
  // not to the list's window.
  Button(w->window.get(), "CloseButton", "DialogOk", {0, -h / 2.0f + 40, 0}, depth + 2,
         w->gameObject(), "Close");
  return w;
}

AnimalSelectButton* Cell(GameObject* grid, AnimalSelectWindow* window, CageManager* house) {
  GameObject* go = engine::ui::CreateChild(grid, "AnimalSelectButtonBase");
  auto* cell = go->AddComponent<AnimalSelectButton>();
  cell->cageManager = house;
  cell->animalSelectWindow = window;
  // The depth given here is counted from kDepth, while Words and Button take the full value.
  auto sprite = [&](const char* name, const std::string& picture, int w, int h, int depth,
                    Vector3 at) {
    auto* s = dialog_widgets::Sprite(go, name, picture, w, h, kDepth + depth);
    s->transform().set_localPosition(at);
    return s;
  };
  cell->frame = sprite("Frame", "frame_3", 124, 146, 1, {});
  // The collider must be fitted before the next line looks it up; Init later switches it with
  // ownership, so a locked cell's frame takes no tap.
  engine::ui::FitCollider(cell->frame.get());
  cell->buttonCollider = cell->frame->gameObject()->GetComponent<engine::BoxCollider2D>();
  auto* tap = cell->frame->gameObject()->AddComponent<engine::ui::Button>();
  tap->hover = tap->pressed = engine::Color::white();
  // The tap lands on the frame but calls the cell's root, where AnimalSelectButton lives.
  tap->onClick.push_back(engine::ui::Callback(go, "SelectCat"));
  cell->animalIcon = sprite("AnimalIcon", "", 90, 90, 2, {0, 10, 0});
  cell->check = sprite("Check", "check", 30, 30, 4, {45, 55, 0});
  cell->check->gameObject()->SetActive(false);
  cell->favoriteIcon = sprite("FavoriteIcon", "Sprite/Order/love", 30, 30, 4, {-45, 55, 0});
  cell->favoriteIcon->gameObject()->SetActive(false);
  cell->foodIcon = sprite("FoodIcon", "", 30, 30, 4, {45, -20, 0});
  cell->babyIcon = sprite("BabyIcon", "BabyRoom_Icon2", 30, 30, 4, {-45, -20, 0});
  // The meter's parts share one parent, and the lock's another, so Init swaps an owned cell's look
  // for a locked one's with two calls.
  cell->meterObject = engine::ui::CreateChild(go, "Meter");
  cell->meterObject->transform().set_localPosition({0, -45, 0});
  engine::ui::SolidBox(cell->meterObject.get(), "MeterBack", {0.85f, 0.8f, 0.75f, 1}, 100, 10)
      ->depth = kDepth + 3;
  cell->loveMeter = dialog_widgets::Sprite(cell->meterObject.get(), "LoveMeter", "love_meter", 100,
                                           10, kDepth + 4);
  // Filled makes the bar follow fillAmount, which SetLoveMeter sets between 0 and 1.
  cell->loveMeter->type = engine::ui::SpriteWidget::Type::Filled;
  cell->lovePercent = Words(cell->meterObject.get(), "LovePercent", 12, kDepth + 5, {0, -12, 0});
  cell->animalName = Words(go, "AnimalName", 14, kDepth + 5, {0, -62, 0});
  cell->animalName->SetDimensions(120, 20);
  cell->lockObject = engine::ui::CreateChild(go, "Lock");
  // Under the lock, so it disappears once the pet is owned. It calls the cell, which hands itself
  // to the window as the pet to release.
  GameObject* release = Button(cell->lockObject.get(), "ReleaseButton", "AnimalRelease",
                               {0, -20, 0}, kDepth + 6, go, "SetRelease");
  release->transform().set_localScale({0.8f, 0.8f, 1});
  cell->needStarNum = Words(cell->lockObject.get(), "NeedStarNum", 16, kDepth + 8, {0, 15, 0});
  cell->noticeObject =
      sprite("Notice", "Sprite/Order/notice", 24, 24, 6, {52, -52, 0})->gameObject();
  go->SetActive(false);
  return cell;
}

}  // namespace

AnimalSelectWindow* Build(GameObject* uiRoot, CageManager* house) {
  // The dialogs below are made beside this object under uiRoot, not inside it, so hiding or
  // destroying it alone would leave them.
  GameObject* root = engine::ui::CreateChild(uiRoot, "AnimalSelectWindow");
  auto* window = root->AddComponent<AnimalSelectWindow>();
  MessageWindow* list = dialog_widgets::Window(root, "List", 420, 640, kDepth);
  list->titleLabel->set_text(L::Get("AnimalListTitle", L::LocalizeType::Normal));
  list->closeFinishMethodList.emplace_back(root, "CloseFinish");
  window->animalSelectWindow = list;
  GameObject* body = list->window.get();
  GameObject* scroll = engine::ui::CreateChild(body, "Scroll");
  scroll->transform().set_localPosition({0, 10, 0});
  auto* clip = scroll->AddComponent<engine::ui::Panel>();
  clip->clipping = engine::ui::Clipping::Clip;
  // Centred at y = 10, the view spans -225 to 245, which keeps scrolled cells off the number row
  // at -265.
  clip->clipSize = {410, 470};
  clip->depth = kDepth + 5;
  scroll->AddComponent<engine::ui::ScrollView>();
  window->scrollPanel = clip;
  GameObject* grid = engine::ui::CreateChild(scroll, "Grid");
  window->animalSelectButtonBase = Cell(grid, window, house);
  // The frame is 146 high, so its top is at 160 + 73 = 233, just inside the view's half height of
  // 235.
  window->animalSelectButtonBase->transform().set_localPosition({0, 160, 0});
  window->capacityNumList.emplace_back(Words(body, "CapacityNum", 20, kDepth + 3, {-120, -265, 0}));
  window->starNum = Words(body, "StarNum", 20, kDepth + 3, {0, -265, 0});
  window->plusButton = Button(body, "PlusButton", "AnimalPlus", {130, -265, 0}, kDepth + 3, root,
                              "OpenUpAnimalNumWindow");
  window->plusButton->transform().set_localScale({0.6f, 0.8f, 1});
  Button(body, "CloseButton", "DialogOk", {160, 295, 0}, kDepth + 3, list->gameObject(), "Close")
      ->transform()
      .set_localScale({0.4f, 0.7f, 1});

  window->confirmationWindow =
      Dialog(uiRoot, "AnimalConfirmationWindow", 220, "AnimalReleaseAsk", kDepth + 20);
  // Yes goes to the list's window, which does the release, while the close button made by Dialog
  // merely shuts the question.
  Button(window->confirmationWindow->window.get(), "YesButton", "OrderYes", {0, -30, 0},
         kDepth + 22, root, "ReleaseAnimal");
  MessageWindow* released =
      Dialog(uiRoot, "AnimalReleaseWindow", 260, "AnimalReleased", kDepth + 24);
  window->animalReleaseWindow = released;
  window->animalReleaseSprite =
      dialog_widgets::Sprite(released->window.get(), "AnimalSprite", "", 100, 100, kDepth + 26);
  window->animalReleaseSprite->transform().set_localPosition({0, 40, 0});
  // This is the dialog's own text label, so a name written here replaces the AnimalReleased words.
  window->animalReleaseName = released->textMesh;
  window->notEnougStarWindow =
      Dialog(uiRoot, "NotEnougStarWindow", 200, "AnimalNoStar", kDepth + 20);
  window->animalsOverWindow =
      Dialog(uiRoot, "AnimalsOverWindow", 200, "AnimalHouseFull", kDepth + 20);
  window->animalsCareWindow = Dialog(uiRoot, "AnimalsCareWindow", 200, "AnimalAtWork", kDepth + 20);
  // Buying room goes in steps: PlusButton opens this dialog, BuyButton the confirmation, drawn 4
  // higher, and its YesButton calls OpenBuyWindow.
  MessageWindow* up = Dialog(uiRoot, "UpAnimalNumWindow", 240, "AnimalPlusAsk", kDepth + 20);
  window->upAnimalNumWindow = up;
  window->plusValue = Words(up->window.get(), "PlusValue", 22, kDepth + 22, {0, -20, 0});
  MessageWindow* confirmNum =
      Dialog(uiRoot, "ConfirmationAnimalNumWindow", 220, "AnimalPlusAsk", kDepth + 24);
  window->confirmationAnimalNumWindow = confirmNum;
  Button(up->window.get(), "BuyButton", "OrderYes", {0, -70, 0}, kDepth + 22, root,
         "OpenConfirmationAnimalNumWindow");
  // Lives on root as a plain component with no picture of its own, and reports a finished purchase
  // by calling BuySuccess there.
  auto* buy = root->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::CityAnimalCapacity;
  buy->buySccessMethodList.emplace_back(root, "BuySuccess", "");
  window->buyDiamondButton = buy;
  Button(confirmNum->window.get(), "YesButton", "OrderYes", {0, -30, 0}, kDepth + 26, root,
         "OpenBuyWindow");
  MessageWindow* loveMax = Dialog(uiRoot, "LoveMaxWindow", 300, "AnimalLoveMax", kDepth + 30);
  window->loveMaxWindow = loveMax;
  GameObject* animeGo = engine::ui::CreateChild(loveMax->window.get(), "AnimalSpriteAnime");
  auto* anime = animeGo->AddComponent<AnimalSpriteAnime>();
  // The renderer must be in place before the first SetAnimalNo, since the loader is made there
  // with whatever renderer is set.
  anime->spriteRenderer = animeGo->AddComponent<engine::SpriteRenderer>();
  anime->animeNoList = {1, 2};
  window->animalSpriteAnime = anime;
  return window;
}

}  // namespace animal_select_scene
