/*
 * Builds a grid of pet cells and runs the message windows that open over it. Open shows the list,
 * and Create fills it from the save's rows the first time only, so later openings just refresh
 * names and favourite icons. Static values carry requests in from outside: Start acts on the
 * automatic opening and its target kind, Open on the love notice. Releasing a kind takes two
 * calls, SetRelease to remember the cell and ReleaseAnimal to spend the stars. Update copies
 * counts and flags from the save to the labels each frame.
 */
#include "pets/animal_select_window.h"

#include <algorithm>

#include "framework/reset_static.h"
#include "pets/animal_select_button.h"
#include "pets/animal_select_sprite_anime.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"

namespace {

// These are static and not window fields, so a caller can set them before the window that will
// read them exists.
struct Statics {
  int loveMaxAnimalNo = 0;
  bool autoOpen = false;
  int targetAnimalId = 0;
};
Statics& S() {
  return ResetStatic<Statics>();
}

void OpenDialog(const engine::Ref<MessageWindow>& w) {
  if (w) w->openFlag(true);
}
void CloseDialog(const engine::Ref<MessageWindow>& w) {
  if (w) w->openFlag(false);
}

}  // namespace

int& AnimalSelectWindow::LoveMaxAnimalNo() {
  return S().loveMaxAnimalNo;
}
bool& AnimalSelectWindow::AutoOpen() {
  return S().autoOpen;
}
int& AnimalSelectWindow::TargetAnimalId() {
  return S().targetAnimalId;
}

// Open has to come first: Create works out targetPosY while it places the cells, by comparing them
// with TargetAnimalId. The target is therefore cleared only at the end. When no cell matches,
// targetPosY keeps its 0 and the panel's y is set to 0.
void AnimalSelectWindow::Start() {
  if (!AutoOpen()) return;
  Open();
  if (scrollPanel) {
    engine::Vector3 p = scrollPanel->transform().localPosition();
    // The panel and its clip offset move by opposite amounts, so the content scrolls while the
    // visible area stays where it was. With a targetPosY of -260 the panel goes up to 260 and the
    // clip offset becomes -260.
    p.y = -targetPosY;
    scrollPanel->transform().set_localPosition(p);
    scrollPanel->clipOffset = {0, targetPosY};
  }
  AutoOpen() = false;
  TargetAnimalId() = 0;
}

void AnimalSelectWindow::Open() {
  if (activeFalseObject) activeFalseObject->SetActive(true);
  Create();
  if (LoveMaxAnimalNo() > 0) {
    // The index returns to 0 before SetSprite, so the new kind does not start at an index left by
    // the one before.
    if (animalSpriteAnime) {
      animalSpriteAnime->index = 0;
      animalSpriteAnime->animalNo = LoveMaxAnimalNo();
      animalSpriteAnime->SetSprite();
    }
    OpenDialog(loveMaxWindow);
    LoveMaxAnimalNo() = 0;
  }
  // Each opening starts outside favourite mode. The two refreshes after it are needed because
  // Create does nothing to cells that exist already.
  ChangeSelectFavoriteMode(false);
  SetFavoriteIconAll();
  SetNameAll();
  autoClose = false;
}

void AnimalSelectWindow::Create() {
  OpenDialog(animalSelectWindow);
  if (create) return;
  create = true;
  SaveData* owner = SaveData::instance();
  AnimalSelectButton* base = animalSelectButtonBase.get();
  if (!owner || !base) return;
  const float startY = base->transform().localPosition().y;
  animalSelectButtonList.clear();
  // The template is active only while it is cloned. It is hidden after the loop, so it does not
  // show as a cell of its own.
  base->gameObject()->SetActive(true);
  const std::vector<Tbl_User_Item> rows =
      owner->oRMAccess ? owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Cat)
                       : std::vector<Tbl_User_Item>{};
  // Cells follow kind order, with one attempt for each row of a kind. A sold row still sets the
  // flag, so a kind whose only row is sold gets no cell at all, not even a locked one.
  for (int kind = 1; kind <= CatManager::CatMax(); ++kind) {
    bool any = false;
    for (const Tbl_User_Item& r : rows)
      if (r.item_id == kind) {
        any = true;
        CheckAddButtonList(&r, kind, true, -DistanceX, startY);
      }
    if (!any) CheckAddButtonList(nullptr, kind, false, -DistanceX, startY);
  }
  base->gameObject()->SetActive(false);
  CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType::Animal);
}

void AnimalSelectWindow::CheckAddButtonList(const Tbl_User_Item* row, int kind, bool owned,
                                            float startX, float startY) {
  SaveData* owner = SaveData::instance();
  AnimalSelectButton* base = animalSelectButtonBase.get();
  if (!owner || !base) return;
  if (row && row->use_flag == int(ORMAccess::UseFlagType::Sell)) return;
  const Mst_Cat* master = owner->SearchCat(kind);
  if (master) {
    // A stage_no of -1 means a cell only for owned pets. Other kinds also get a locked cell,
    // provided purchase is 0. A kind without a master row skips this test and gets its cell.
    const bool made = master->stage_no == -1 ? owned : master->purchase == 0 || owned;
    if (!made) return;
  }
  engine::GameObject* go = engine::Instantiate(base->gameObject(), base->transform().parent());
  go->set_name("AnimalSelectButton" + std::to_string(kind));
  go->transform().set_localScale(base->transform().localScale());
  go->transform().set_localEulerAngles(base->transform().localEulerAngles());
  const int n = int(animalSelectButtonList.size());
  // The position comes from the number of cells made so far, not from the kind, so skipped kinds
  // leave no gaps. The fifth cell has n = 4, which gives column 1 and row 1: x is 133.5 - 133.5 =
  // 0 and y is startY - 155.
  const float x = float(n % Row) * DistanceX + startX;
  const float y = startY - float(n / Row) * DistanceY;
  go->transform().set_localPosition({x, y, base->transform().localPosition().z});
  auto* cell = go->GetComponent<AnimalSelectButton>();
  cell->animalNo = kind;
  cell->animalSelectWindow = this;
  if (master) cell->mstCat = *master;
  if (owned && row) {
    cell->identityNo = row->state03;
    cell->babyFlag = row->state05;
    go->set_name(go->name() + "_" + std::to_string(row->state03));
    cell->tblUserItem = *row;
    // Only the pet with identity 1 can be the scroll target. The extra 50 is added to the cell's
    // own y.
    if (row->item_id == TargetAnimalId() && row->state03 == 1) targetPosY = y + DistanceDiffY;
  } else {
    cell->identityNo = 0;
    cell->babyFlag = 0;
    cell->tblUserItem.reset();
  }
  cell->Init(owned);
  go->SetActive(true);
  animalSelectButtonList.emplace_back(cell);
}

void AnimalSelectWindow::ChangeSelectFavoriteMode() {
  ChangeSelectFavoriteMode(!selectFavorite);
}

// The mode is stored even when there is no tween to play. Turning it off leaves the tween's object
// active, because the reverse play still has to be seen.
void AnimalSelectWindow::ChangeSelectFavoriteMode(bool on) {
  selectFavorite = on;
  if (!tweenScale) return;
  if (!on) {
    tweenScale->PlayReverse();
    return;
  }
  if (!tweenScale->gameObject()->activeSelf()) {
    tweenScale->gameObject()->SetActive(true);
    tweenScale->set_enabled(true);
  }
  tweenScale->PlayForward();
}

void AnimalSelectWindow::SetFavoriteIconAll() {
  for (const auto& cell : animalSelectButtonList)
    if (cell) cell->SetFavoriteIcon();
  SaveData* owner = SaveData::instance();
  if (favoriteIcon && owner)
    favoriteIcon->set_spriteName(CatManager::GetImageNameNGUI(owner->data.favoriteAnimalId));
}

void AnimalSelectWindow::SetNameAll() {
  for (const auto& cell : animalSelectButtonList)
    if (cell) cell->UpdateName();
}

// A request to close works once. Open also clears the flag, so an old request cannot close a list
// that was just opened.
void AnimalSelectWindow::AutoClose() {
  if (!autoClose) return;
  autoClose = false;
  CloseDialog(animalSelectWindow);
}

void AnimalSelectWindow::SetRelease(AnimalSelectButton* cell) {
  currentAnimalSelectButton = cell;
  OpenDialog(confirmationWindow);
}

// Checks come before any change to the save. With need_star at 20, a starNum of 19 opens the
// notice and spends nothing, while 25 leaves 5. A cell without master data costs 0.
void AnimalSelectWindow::ReleaseAnimal() {
  SaveData* owner = SaveData::instance();
  AnimalSelectButton* cell = currentAnimalSelectButton.get();
  if (!owner || !cell || !notEnougStarWindow) return;
  const int need = cell->mstCat ? cell->mstCat->need_star : 0;
  if (owner->data.starNum < need) {
    OpenDialog(notEnougStarWindow);
    return;
  }
  const int kind = cell->animalNo;
  // Ownership is tested before the stars are taken, so a second confirmation for the same kind
  // costs nothing.
  if (owner->CheckHaveCat(kind)) return;
  owner->data.starNum -= need;
  if (owner->oRMAccess)
    owner->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Cat, kind, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, ORMAccess::UseFlagType::Get);
  owner->SendGetCatData(kind, 0, 0, ORMAccess::CategoryType::Cat);
  owner->LoadUserCat();
  owner->CheckAndAddStrokeCoolTimeCat(kind, 0);
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("ReleaseNewCat"));
  if (!animalReleaseWindow) return;
  OpenDialog(animalReleaseWindow);
  if (animalReleaseSprite) animalReleaseSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
  CloseDialog(confirmationWindow);
  // The cell was built as locked, with no row of its own, so it loads the new row before it is set
  // up again as owned.
  cell->LoadTblUserItem();
  cell->Init(true);
}

// The number of places bought picks the price: 0, 1 and 2 give 30, 60 and 120 from the default
// list. From 3 on the method returns, which keeps the index inside the list, and a negative count
// is read as 0. The animalsOverWindow closes in either case.
void AnimalSelectWindow::OpenUpAnimalNumWindow() {
  CloseDialog(animalsOverWindow);
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.catCapacityBuy > 2) return;
  animalPlusPrice = buyValueList[size_t(std::max(0, owner->data.catCapacityBuy))];
  // The price is written into the shared item table as well, so the button's item and the label
  // carry the same number.
  if (buyDiamondButton)
    BuyDiamondButton::itemList()[size_t(buyDiamondButton->itemType)].itemPrice = animalPlusPrice;
  if (plusValue) plusValue->set_text(std::to_string(animalPlusPrice));
  OpenDialog(upAnimalNumWindow);
}

// The price checked here is the one OpenUpAnimalNumWindow stored, so that method has to run first.
void AnimalSelectWindow::OpenConfirmationAnimalNumWindow() {
  if (BuyDiamondWindow::CheckCurrency(true, 0, animalPlusPrice))
    OpenDialog(confirmationAnimalNumWindow);
}

void AnimalSelectWindow::BuySuccess() {
  CloseDialog(upAnimalNumWindow);
  CloseDialog(confirmationAnimalNumWindow);
}

void AnimalSelectWindow::GoStage() {
  SceneManager2::Load("Stage");
}

void AnimalSelectWindow::CloseFinish() {
  if (activeFalseObject) activeFalseObject->SetActive(false);
}

void AnimalSelectWindow::Update() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int cats = CageManager::catNum(), capacity = SaveData::GetCatCapacity();
  // The tint marks free room: 1 of 3 gives "[FFCECE]1[FFFFFF]/3", while a full house gives
  // "3[FFFFFF]/3".
  const bool room = cats < capacity;
  capacityText_.assign(room ? "[FFCECE]" : "")
      .append(std::to_string(cats))
      .append("[FFFFFF]/")
      .append(std::to_string(capacity));
  for (const auto& label : capacityNumList)
    if (label) label->set_text(capacityText_);
  if (!capacityNumList.empty() && noticeObject) noticeObject->SetActive(room);
  if (favoriteAnimalIcon) {
    // This writes to the save and not just to the icon: a favourite of 0 or less becomes kind 1,
    // but only where favoriteAnimalIcon is set.
    if (owner->data.favoriteAnimalId <= 0) owner->data.favoriteAnimalId = 1;
    const std::string name = "animal_" + std::to_string(owner->data.favoriteAnimalId);
    if (favoriteAnimalIcon->spriteName() != name) favoriteAnimalIcon->set_spriteName(name);
  }
  if (starNum) starNum->set_text(std::to_string(owner->data.starNum));
  if (diamondObject)
    diamondObject->SetActive(owner->tbl_user_catList.size() > 1 &&
                             owner->data.favoriteDiamond == 0);
  if (plusButton) plusButton->SetActive(owner->data.catCapacityBuy < 3);
}

const engine::MethodTable* AnimalSelectWindow::GetMethods() const {
  using W = AnimalSelectWindow;
  // Methods are found here by their text names, so renaming one means changing its string and
  // whatever uses it. The cast picks the toggling overload without arguments.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("Open", &W::Open),
          engine::Method("ChangeSelectFavoriteMode",
                         static_cast<void (W::*)()>(&W::ChangeSelectFavoriteMode)),
          engine::Method("ReleaseAnimal", &W::ReleaseAnimal),
          engine::Method("OpenUpAnimalNumWindow", &W::OpenUpAnimalNumWindow),
          engine::Method("OpenConfirmationAnimalNumWindow", &W::OpenConfirmationAnimalNumWindow),
          engine::Method("BuySuccess", &W::BuySuccess),
          engine::Method("GoStage", &W::GoStage),
          engine::Method("CloseFinish", &W::CloseFinish),
      });
  return &table;
}
