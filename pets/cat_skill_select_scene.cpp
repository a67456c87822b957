/*
 * Assembles the skill pet's widgets under the UI root: a house button, a candidate list and an
 * unlock offer. One root object carries both the select and the unlock component, and the buttons
 * call them by method name. The list's icon is made once as a hidden template, which
 * CatSkillSelectWindow::Open copies for each pet. The hooks set at the end of Build lead to the
 * two components from code that holds no pointer to them.
 */
#include "pets/cat_skill_select_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "pets/cat_icon.h"
#include "pets/cat_skill_select_window.h"
#include "pets/cat_skill_unlock_window.h"
#include "pets/pet_window_links.h"
#include "shell/dialog_widgets.h"
#include "town/order_board_scene.h"

namespace cat_skill_select_scene {

namespace {

using engine::GameObject;
constexpr int kDepth = 120;

// Makes both the list's template and the single picture in the offer; the latter is not tappable
// and gets neither collider nor button.
CatIcon* Icon(GameObject* parent, const std::string& name, bool tappable) {
  GameObject* go = engine::ui::CreateChild(parent, name);
  auto* icon = go->AddComponent<CatIcon>();
  icon->iconSprite = dialog_widgets::Sprite(go, "Icon", "", 90, 90, kDepth + 3);
  if (tappable) {
    // The collider takes its size from the sprite, so the sprite must already have its 90 by 90.
    engine::ui::FitCollider(icon->iconSprite.get());
    auto* tap = icon->iconSprite->gameObject()->AddComponent<engine::ui::Button>();
    // White for hover and pressed keeps the button from tinting the pet's picture.
    tap->hover = tap->pressed = engine::Color::white();
    // The button sits on the sprite's child object, but the call goes to the parent, which holds
    // the CatIcon.
    tap->onClick.push_back(engine::ui::Callback(go, "SelectCatSkill"));
  }
  auto* pet = go->AddComponent<CatManager>();
  // The pet draws into the icon's own sprite; both fields point to the same widget.
  pet->catSpriteUI = icon->iconSprite;
  pet->iconFlag = true;
  icon->catManager = pet;
  icon->nameLabel = dialog_widgets::Text(go, "Name", "", 16, kDepth + 4);
  icon->nameLabel->transform().set_localPosition({110, 0, 0});
  icon->skillLockSprite =
      dialog_widgets::Sprite(go, "SkillLock", "Sprite/Order/bt_3", 40, 20, kDepth + 4);
  icon->skillLockSprite->transform().set_localPosition({-60, -35, 0});
  return icon;
}

}  // namespace

CatSkillSelectWindow* Build(GameObject* uiRoot, MessageWindow* coinShopWindow) {
  GameObject* root = engine::ui::CreateChild(uiRoot, "CatSkillSelectWindow");
  auto* select = root->AddComponent<CatSkillSelectWindow>();
  select->use = true;
  select->cageNo = 0;
  MessageWindow* list = dialog_widgets::Window(uiRoot, "CatSkillList", 380, 560, kDepth);
  select->messageWindow = list;
  list->textMesh = dialog_widgets::Text(list->window.get(), "Text", "", 18, kDepth + 2);
  list->textMesh->transform().set_localPosition({0, 220, 0});
  CatIcon* base = Icon(list->window.get(), "CatIconBase", true);
  base->transform().set_localPosition({-100, 140, 0});
  // Stays hidden so that the template never shows as a candidate.
  base->gameObject()->SetActive(false);
  select->catIconBase = base;
  order_board_scene::CaptionButton(list->window.get(), "CloseButton", "DialogOk", {0, -240, 0},
                                   kDepth + 2, list->gameObject(), "Close");

  // The skill button: the chosen pet, its cool time, and the list behind it.
  GameObject* skill = engine::ui::CreateChild(uiRoot, "SkillObject");
  // The rest time and the pet's button are siblings at the same place, not parent and child.
  // CatSkillSelectWindow::Start therefore hides each of them when there is no pet to show.
  skill->transform().set_localPosition({-40, 240, 0});
  select->skillObject = skill;
  GameObject* button = engine::ui::CreateChild(uiRoot, "SkillButton");
  button->transform().set_localPosition({-40, 240, 0});
  auto* sprite = dialog_widgets::Sprite(button, "Sprite", "", 70, 70, 60);
  engine::ui::FitCollider(sprite);
  // Goes to the root, where the select component sits. "Open" must stay in that class's method
  // table.
  sprite->gameObject()->AddComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(root, "Open"));
  auto* pet = button->AddComponent<CatManager>();
  pet->catSpriteUI = sprite;
  pet->iconFlag = true;
  select->skillButton = pet;
  select->restTimeLabel = dialog_widgets::Text(skill, "RestTime", "", 14, 61);
  select->restTimeLabel->transform().set_localPosition({0, -45, 0});

  auto* unlock = root->AddComponent<CatSkillUnlockWindow>();
  MessageWindow* offer =
      dialog_widgets::Window(uiRoot, "CatSkillUnlockWindow", 340, 300, kDepth + 20);
  offer->textMesh = dialog_widgets::Text(offer->window.get(), "Text", "", 18, kDepth + 22);
  offer->textMesh->transform().set_localPosition({0, -40, 0});
  unlock->unlockWindow = offer;
  unlock->coinShopWindow = coinShopWindow;
  unlock->unlockCatIcon = Icon(offer->window.get(), "UnlockCatIcon", false);
  unlock->unlockCatIcon->transform().set_localPosition({0, 50, 0});
  unlock->priceLabel = dialog_widgets::Text(offer->window.get(), "Price", "", 20, kDepth + 22);
  unlock->priceLabel->transform().set_localPosition({0, -80, 0});
  // Same root again: here the name is meant for the unlock component, so the two components must
  // not share method names used by buttons.
  order_board_scene::CaptionButton(offer->window.get(), "UnlockButton", "SkillUnlock", {0, -120, 0},
                                   kDepth + 22, root, "Unlock");
  // The list's icons, copies of the template: a locked one offers the unlock.
  base->catSkillUnlockWindow = unlock;

  // The hooks capture references and test them at each call, so a window that is gone turns the
  // call into nothing.
  engine::Ref<CatSkillSelectWindow> selectRef(select);
  engine::Ref<CatSkillUnlockWindow> unlockRef(unlock);
  // The hook table is shared with the pet list's pairing steps; these lines set the three skill
  // entries and leave the others alone.
  auto& links = pet_window_links::Hooks();
  links.chooseSkillCat = [selectRef](int kind, int identity) {
    if (CatSkillSelectWindow* w = selectRef.get()) w->ChooseSkillCat(kind, identity);
  };
  links.openSkillUnlock = [unlockRef](CatIcon* icon) {
    if (CatSkillUnlockWindow* w = unlockRef.get()) w->OpenUnlockWindow(icon);
  };
  // Reads static state, so it needs no window.
  links.skillCatTapped = [] { return CatSkillUnlockWindow::SaveSkillCatTap(); };
  return select;
}

}  // namespace cat_skill_select_scene
