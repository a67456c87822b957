/*
 * Shows a locked pet in a confirmation window and, when the player agrees, trades coins for its
 * skill. Opening copies the tapped icon's look to the preview and keeps the icon and its price for
 * the later purchase. The purchase writes the database row and then each copy of that row held in
 * memory, so that lists and stage play agree without a reload. Separately, each frame checks
 * whether an unlocked skill pet is in use, which hides the hint balloon for good.
 */
#include "pets/cat_skill_unlock_window.h"

#include "pets/cat_icon.h"
#include "pets/cat_skill_select_window.h"
#include "platform/prefs.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"

namespace {
constexpr int kSkillUnlockLog = 38;

// Every copy of the tapped icon's row that the stages and the lists read:
// the cached pet list, the chosen skill pet and the icons of its list.
void MarkUnlocked(SaveData& owner, CatIcon& tapped) {
  // Kind and identity together name one pet; two pets of the same kind differ only in state03, so
  // matching by kind alone would unlock both.
  const int kind = tapped.item.item_id, identity = tapped.item.state03;
  auto same = [&](const Tbl_User_Item& r) { return r.item_id == kind && r.state03 == identity; };
  for (Tbl_User_Item& r : owner.tbl_user_catList)
    if (same(r)) r.state07 = 1;
  if (auto& chosen = CatSkillSelectWindow::UseCat(); chosen && same(*chosen)) chosen->state07 = 1;
  // The cast gives null when the icon belongs to no such list, and then only the other copies are
  // marked.
  if (auto* list = dynamic_cast<CatSkillSelectWindow*>(tapped.catSkillSelectWindow.get()))
    for (const auto& ref : list->catIconList)
      if (CatIcon* shown = ref.get(); shown && shown->hasItem && same(shown->item))
        shown->item.state07 = 1;
  // Set directly as well, since the tapped icon need not be among the list's icons.
  tapped.item.state07 = 1;
}
}  // namespace

bool CatSkillUnlockWindow::SaveSkillCatTap() {
  return platform::PlayerPrefs::GetInt(SaveSkillCatTapKey, 0) == 1;
}

void CatSkillUnlockWindow::SaveSkillCatTap(bool value) {
  if (value) platform::PlayerPrefs::SetInt(SaveSkillCatTapKey, 1);
}

void CatSkillUnlockWindow::OpenUnlockWindow(CatIcon* icon) {
  if (!icon) return;
  if (CatIcon* shown = unlockCatIcon.get()) {
    shown->mstCat = icon->mstCat;
    shown->hasMstCat = icon->hasMstCat;
    shown->item = icon->item;
    shown->hasItem = icon->hasItem;
    // The preview takes the scale of the tapped pet, so a baby drawn at 0.4 in the list is also
    // 0.4 here.
    if (CatManager* pet = shown->catManager.get()) {
      const int kind = icon->item.item_id, identity = icon->item.state03;
      pet->nonWall = true;
      pet->iconFlag = true;
      if (icon->catManager) pet->Scale(icon->catManager->Scale());
      pet->ChangeAtlas(kind, identity);
    }
    if (shown->iconSprite) {
      shown->iconSprite->atlas = CatAtlasList::Background();
      shown->iconSprite->set_spriteName(CatManager::GetImageNameNGUI(icon->item.item_id));
    }
    if (shown->nameLabel && icon->nameLabel) shown->nameLabel->set_text(icon->nameLabel->text());
    // Badge visibility is copied from the list icon instead of being worked out again, and only
    // where both icons have the sprite.
    for (auto [to, from] : {std::pair{shown->babySprite.get(), icon->babySprite.get()},
                            {shown->loveSprite.get(), icon->loveSprite.get()}})
      if (to && from) to->gameObject()->SetActive(from->gameObject()->activeSelf());
  }
  if (unlockWindow) {
    unlockWindow->text(LocalizationCustom::Get("252", LocalizationCustom::LocalizeType::Normal));
    unlockWindow->openFlag(true);
  }
  // Unlock charges this stored price, so OpenUnlockWindow has to run first.
  unlockValue = icon->hasMstCat ? icon->mstCat.skill_value : 0;
  if (priceLabel) priceLabel->set_text(std::string("x").append(std::to_string(unlockValue)));
  selectCatIcon = icon;
}

// The coin check comes before any change, so a refused purchase leaves coins and rows untouched.
// It compares with less-than, so a balance equal to the price is enough.
void CatSkillUnlockWindow::Unlock() {
  SaveData* owner = SaveData::instance();
  CatIcon* icon = selectCatIcon.get();
  if (!owner || !icon) return;
  if (owner->data.coinNum < unlockValue) {
    if (coinShopWindow) coinShopWindow->openFlag(true);
    return;
  }
  owner->data.coinNum -= unlockValue;
  if (owner->oRMAccess)
    owner->oRMAccess->UnlockSkill(ORMAccess::CategoryType::Cat, icon->item.item_id,
                                  icon->item.state03);
  MarkUnlocked(*owner, *icon);
  owner->Save();
  // The coins are already taken, so the balance before the purchase is rebuilt by adding the
  // price: at price 300 with 0 left, the last three values are 300, 300 and 0.
  BuyDiamondWindow::SendUserItemsData(kSkillUnlockLog, 0, 0, icon->mstCat.id, icon->mstCat.skill_id,
                                      icon->mstCat.skill_score_id, unlockValue,
                                      owner->data.coinNum + unlockValue, owner->data.coinNum);
  if (unlockWindow) unlockWindow->openFlag(false);
}

// The flag is stored before the balloon is set, so the balloon disappears in the same frame.
// Choosing a locked pet later does not bring it back, because the stored flag is never cleared
// here.
void CatSkillUnlockWindow::Update() {
  const auto& cat = CatSkillSelectWindow::UseCat();
  if (cat && cat->state07 >= 1 && !SaveSkillCatTap()) SaveSkillCatTap(true);
  if (baloon) baloon->SetActive(!SaveSkillCatTap());
}

const engine::MethodTable* CatSkillUnlockWindow::GetMethods() const {
  using W = CatSkillUnlockWindow;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Unlock", &W::Unlock)});
  return &table;
}
