/*
 * Fills and runs one cell of the animals list. Init draws the cell from the kind, master row, user
 * row and baby flag, which must be set before it. From then on Update rereads the user row about
 * once a second while the lock is hidden, and refreshes the notice mark as it runs. Taps arrive by
 * name through the method table; SelectCat passes a house move to the CageManager, which reports
 * back through SetFrameSprite.
 */
#include "pets/animal_select_button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "pets/animal_select_window.h"
#include "pets/cage_window_manager.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(const engine::Ref<engine::ui::SpriteWidget>& w, bool on) {
  if (w) w->gameObject()->SetActive(on);
}

}  // namespace

void AnimalSelectButton::Init(bool owned) {
  openFlag = owned;
  // Spreads the first reads of neighbouring cells over time: kind 3 waits 1.3 s, kind 4 waits 1.4
  // s, then UpdateTime applies.
  updateTimer = float(animalNo) * 0.1f + 1.0f;
  if (buttonCollider) buttonCollider->set_enabled(owned);
  Show(foodIcon, owned);
  Show(meterObject.get(), owned);
  Show(lockObject.get(), !owned);
  if (animalIcon) {
    animalIcon->color = owned ? engine::Color::white() : engine::Color{0.3f, 0.3f, 0.3f, 1};
    if (animalNo > 0) animalIcon->set_spriteName(CatManager::GetImageNameNGUI(animalNo));
  }
  if (mstCat) {
    if (foodIcon) foodIcon->set_spriteName("food_" + std::to_string(mstCat->like_recipe_id));
    if (needStarNum) needStarNum->set_text(std::to_string(mstCat->need_star));
    UpdateName();
  }
  if (tblUserItem) SetFrameSprite(tblUserItem->use_flag == 0);
  // Reset first, so a cell that showed a small baby before returns to full size. Flag 1 keeps size
  // 1; other positive flags shrink the pet to 0.7, which SelectCat also passes to the house.
  size = 1;
  if (babyIcon) {
    Show(babyIcon, babyFlag > 0);
    if (babyFlag > 0) {
      babyIcon->set_spriteName(babyFlag == 1 ? "BabyRoom_Icon2" : "BabyRoom_Icon");
      if (babyFlag != 1) size = 0.7f;
    }
  }
  if (animalIcon) animalIcon->transform().set_localScale({size, size, 1});
  SetLoveMeter();
  // Comes after SetFrameSprite, because the notice depends on use.
  SetNoticeObject();
}

void AnimalSelectButton::UpdateName() {
  if (!mstCat || !animalName) return;
  using L = LocalizationCustom;
  animalName->maxLineCount = L::Japanese(L::LocalizeType::Normal) ? 1 : 2;
  animalName->set_text(L::Get(mstCat->name.value_or(""), L::LocalizeType::Normal));
  if (animalSelectWindow && animalSelectWindow->animalSelectButtonBase &&
      animalSelectWindow->animalSelectButtonBase->animalName)
    animalName->SetDimensions(animalSelectWindow->animalSelectButtonBase->animalName->width(),
                              animalName->height());
}

void AnimalSelectButton::SetFrameSprite(bool inHouse) {
  if (frame) frame->set_spriteName(inHouse ? "frame_10" : "frame_3");
  Show(check, inHouse);
  use = inHouse;
}

void AnimalSelectButton::SetLoveMeter() {
  if (!tblUserItem) {
    if (loveMeter) loveMeter->fillAmount = 0;
    if (lovePercent) lovePercent->set_text("");
    return;
  }
  // state06 holds the love; 130 is cut to 100, and 45 fills 0.45 of the bar and reads 45%.
  const int love = std::clamp(tblUserItem->state06, 0, 100);
  if (loveMeter) loveMeter->fillAmount = float(love) / 100;
  if (lovePercent) lovePercent->set_text(std::to_string(love) + "%");
}

void AnimalSelectButton::SetNoticeObject() {
  // An owned pet is marked when the house has room and it is not inside; a locked one when the
  // stars reach its price, equality included.
  if (!noticeObject) return;
  SaveData* owner = SaveData::instance();
  bool on = false;
  if (tblUserItem)
    on = CageManager::catNum() < SaveData::GetCatCapacity() && !use;
  else if (mstCat && owner)
    on = owner->data.starNum >= mstCat->need_star;
  noticeObject->SetActive(on);
}

void AnimalSelectButton::SetFavoriteIcon() {
  SaveData* owner = SaveData::instance();
  Show(favoriteIcon, owner && animalNo == owner->data.favoriteAnimalId);
}

void AnimalSelectButton::LoadTblUserItem() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  tblUserItem =
      owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, animalNo, identityNo);
}

void AnimalSelectButton::SelectCat() {
  SaveData* owner = SaveData::instance();
  AnimalSelectWindow* window = animalSelectWindow.get();
  if (!owner) return;
  if (window && window->selectFavorite) {
    owner->data.favoriteAnimalId = animalNo;
    owner->Save();
    window->ChangeSelectFavoriteMode(false);
    window->SetFavoriteIconAll();
    window->AutoClose();
    // Written with the record's next save.
    if (owner->tbl_user_catList.size() >= 2 && owner->data.favoriteDiamond == 0) {
      // The flag makes the diamond a single gift. With fewer than two pets it stays 0, so a later
      // choice can still earn it.
      owner->data.favoriteDiamond = 1;
      owner->data.diamondPoint += 1;
    }
    return;
  }
  CageManager* house = cageManager ? cageManager.get() : CageManager::Instance();
  // The callback holds a Ref instead of this and tests it, so a report that comes after the cell
  // is gone does nothing.
  engine::Ref<AnimalSelectButton> self(this);
  const bool moved = house && house->ChangeCatAtlas(animalNo, identityNo, size, [self](bool in) {
    if (AnimalSelectButton* b = self.get()) b->SetFrameSprite(in);
  });
  if (moved) {
    if (MainManager* m = MainManager::instance()) m->updateUserOuchiInfo = true;
    return;
  }
  if (!window) return;
  // The house refused the move: a pet at work gets the care dialog, otherwise the house counts as
  // full.
  if (tblUserItem && owner->CheckRunCare(animalNo)) {
    if (window->animalsCareWindow) window->animalsCareWindow->openFlag(true);
  } else if (window->animalsOverWindow) {
    window->animalsOverWindow->openFlag(true);
  }
}

void AnimalSelectButton::StationaryCat() {
  if (animalSelectWindow && animalSelectWindow->selectFavorite) return;
  CageWindowManager::OpenCatInfoWindow(animalNo, identityNo);
}

void AnimalSelectButton::SetRelease() {
  if (animalSelectWindow) animalSelectWindow->SetRelease(this);
}

void AnimalSelectButton::OnCloned(const engine::CloneMap& map) {
  // The copied references still point into the source cell; Map turns them to the copy's own
  // parts. cageManager and animalSelectWindow are shared and stay. A new widget field needs
  // mapping here too.
  buttonCollider = map.Map(buttonCollider);
  for (auto* r : {&frame, &check, &animalIcon, &foodIcon, &favoriteIcon, &loveMeter, &babyIcon})
    *r = map.Map(*r);
  for (auto* r : {&meterObject, &lockObject, &noticeObject}) *r = map.Map(*r);
  for (auto* r : {&lovePercent, &needStarNum, &animalName}) *r = map.Map(*r);
}

void AnimalSelectButton::Update() {
  if (updateTimer > 0 && !(lockObject && lockObject->activeSelf())) {
    updateTimer -= engine::Time::deltaTime;
    if (updateTimer <= 0) {
      LoadTblUserItem();
      SetLoveMeter();
      updateTimer = UpdateTime;
    }
  }
  SetNoticeObject();
}

const engine::MethodTable* AnimalSelectButton::GetMethods() const {
  using B = AnimalSelectButton;
  // Names the scene builder binds as strings must be listed here, such as SelectCat and
  // SetRelease.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("SelectCat", &B::SelectCat),
                                             engine::Method("StationaryCat", &B::StationaryCat),
                                             engine::Method("SetRelease", &B::SetRelease),
                                         });
  return &table;
}
