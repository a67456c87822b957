/*
 * Fills the building shop's list from the master records and carries a tapped row through
 * confirmation to purchase. CreateShopitemList does the filling for whichever tab baseCategory and
 * recipeFlag name, so both must be set before it runs, and it refills pooled rows instead of
 * destroying them. The confirmation reads its details from currentShopItem, and the later buy goes
 * through the same field, so the row must be stored there first. Whether the seed is being bought
 * travels separately, in the static seedFlag.
 */
#include "town/shop_window.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/possession_item.h"
#include "town/tab_item.h"
#include "town/type_tab_item.h"

namespace {

using Cat = BuyDiamondWindow::Category;
using Category = ORMAccess::CategoryType;
using Place = CityTutorial::Place;

std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The owned-item category of a purchase tab (kitchens 2 .. decorations 5).
Category OwnedCategory(int purchaseCategory) {
  // The offset is fixed: the table tab, 43, gives 3. It holds just for the building tabs, 42 to
  // 45.
  return Category(purchaseCategory - 40);
}

}  // namespace

// Stripping before adding makes the call repeatable: "tab_on" marked on again stays "tab_on" and
// does not grow a second suffix.
void ShopWindow::MarkTab(engine::ui::SpriteWidget* sprite, bool on) {
  if (!sprite) return;
  std::string name = sprite->spriteName();
  const std::string suffix = TabOnName;
  if (name.ends_with(suffix)) name.erase(name.size() - suffix.size());
  if (on) name += suffix;
  sprite->set_spriteName(name);
}

void ShopWindow::Awake() {
  // The flag is static, so a new shop has to clear what an earlier confirmation left in it.
  seedFlag() = false;
  if (!create) CreateShopitemList(0);
}

void ShopWindow::OnEnable() {
  UpdateNewRelease();
  CreateShopitemList(0);
  if (haveItemLabel) haveItemLabel->set_text(Text("365"));
  if (haveItemSprite)
    haveItemSprite->set_spriteName(
        LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal) ? "tx_item_jp"
                                                                               : "tx_item");
}

void ShopWindow::UpdateLimit() {
  CreateFurniture::SetLimitLabel(kitchenLimitLabel.get(), tableLimitLabel.get());
}

// ---- the list

void ShopWindow::CreateShopitemList(int changeType) {
  SaveData* owner = SaveData::instance();
  InitTabScrollView();
  ShopItem* base = (recipeFlag ? recipeItemBase : shopItemBase).get();
  std::vector<engine::Ref<ShopItem>>& rows = recipeFlag ? recipeItemList : shopItemList;
  std::vector<engine::Ref<ShopItem>>& other = recipeFlag ? shopItemList : recipeItemList;
  auto showTemplates = [&](bool on) {
    if (base) base->gameObject()->SetActive(on);
    if (possessionItemBase) possessionItemBase->gameObject()->SetActive(on);
    if (tabItemBase) tabItemBase->gameObject()->SetActive(on);
  };
  // The templates are on while rows are copied and off again afterwards, so they do not stand in
  // the grid as items.
  showTemplates(true);
  if (changeType == 0) ResetCategoryPanel();

  // Counts the rows used in this pass: those below index are current, those from it on still hold
  // an earlier tab's item.
  size_t index = 0;
  auto copy = [&]() -> ShopItem* {
    ShopItem* row = engine::Instantiate(base, base->transform().parent());
    row->transform().set_localScale(base->transform().localScale());
    row->transform().set_localEulerAngles(base->transform().localEulerAngles());
    row->shopWindow = this;
    rows.emplace_back(row);
    return row;
  };
  if (base && owner) {
    if (baseCategory == int(Cat::Decoration)) {
      // The seed takes slot 0 whatever that row showed before, and the buildings then start at
      // slot 1.
      ShopItem* seed = rows.empty() ? copy() : rows[0].get();
      seed->InitSeed();
      seed->gameObject()->SetActive(true);
      index = 1;
    }
    const std::vector<Mst_Building>& buildings = owner->GetBuildingList(baseCategory);
    MainManager* m = MainManager::instance();
    // The debug switch lists every building, in development builds only.
    const bool listAll = MainManager::IsDebug() && Debug::isDebugBuild();
    for (const Mst_Building& b : buildings) {
      // On sale means a money type up to 3 and a release level of 0 or more, so a release_lv of -1
      // takes a building off sale. An owned one keeps its row even then.
      const bool sold = b.money_type <= 3 && b.release_lv >= 0;
      const bool owned =
          b.acquired != 0 && m && m->GetIdentityNo(OwnedCategory(baseCategory), b.id) != 0;
      if (!(base == recipeItemBase.get() || listAll || sold || owned)) continue;
      ShopItem* row = nullptr;
      // Pooled rows are refilled in order before any copy is made. Once the pool is used up, all
      // its rows belong to this pass, so the id search below finds real duplicates and not another
      // tab's leftovers.
      if (index < rows.size()) {
        row = rows[index].get();
      } else {
        const bool shown =
            std::any_of(rows.begin(), rows.end(),
                        [&](const engine::Ref<ShopItem>& r) { return r && r->cityItemId == b.id; });
        if (shown) continue;
        row = copy();
      }
      const bool newRelease = std::any_of(newReleaseList.begin(), newReleaseList.end(),
                                          [&](const Mst_Building& n) { return n.id == b.id; });
      row->gameObject()->SetActive(true);
      row->Init(b, newRelease);
      ++index;
    }
  }
  // With 12 pooled rows and 5 used, rows 5 to 11 are hidden and wait for a longer tab.
  for (size_t i = index; i < rows.size(); ++i)
    if (rows[i]) rows[i]->gameObject()->SetActive(false);
  for (const engine::Ref<ShopItem>& r : other)
    if (r) r->gameObject()->SetActive(false);
  showTemplates(false);

  // Set even without save data or a template: it says that a pass has run, not that rows exist.
  create = true;
  for (const engine::Ref<TabItem>& tab : tabItemList)
    if (tab) MarkTab(tab->tabSprite.get(), tab->category == baseCategory);
  if (itemGrid) itemGrid->Reposition();
  UpdateLimit();
  CityTutorial::SetData(Place::BuyTable, false);
  if (!CityTutorial::Tutorial())
    CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType::Shop);
}

// The category has to change before the window opens, because opening enables the shop and
// OnEnable builds the list from baseCategory. The second argument has no effect.
void ShopWindow::SetTabOpen(int category, bool /*shopOpen*/) {
  if (!create) CreateShopitemList(0);
  baseCategory = category;
  CreateShopitemList();
  if (messageWindow) messageWindow->Open();
}

// Uses the tab's own click, so the shop reacts as it does to a tap. For a category without a tab,
// nothing opens.
void ShopWindow::SetTabOpenCity(int category) {
  for (const engine::Ref<TabItem>& tab : tabItemList) {
    if (!tab || tab->category != category) continue;
    tab->OnClick();
    if (messageWindow) messageWindow->Open();
    return;
  }
}

void ShopWindow::SetItemName() {
  for (auto* list : {&recipeItemList, &shopItemList})
    for (const engine::Ref<ShopItem>& r : *list)
      if (r) r->SetItemName();
}

// Offset and position are set as a pair; changing one alone would shift the visible region and not
// just scroll the list.
void ShopWindow::PanelReset() {
  if (!draggablePanel) return;
  draggablePanel->clipOffset.y = -210;
  engine::Vector3 p = draggablePanel->transform().localPosition();
  p.y = 95;
  draggablePanel->transform().set_localPosition(p);
}

// The two values cancel out: the panel goes 190 left and its clip 190 right, so the region stays
// put while the sub-tabs return to their start.
void ShopWindow::ResetCategoryPanel() {
  if (!typeTabDraggablePanel) return;
  typeTabDraggablePanel->clipOffset.x = 190;
  engine::Vector3 p = typeTabDraggablePanel->transform().localPosition();
  p.x = -190;
  typeTabDraggablePanel->transform().set_localPosition(p);
}

// The flag is set after the null check, so a call made without a panel leaves the capture to a
// later one.
void ShopWindow::InitTabScrollView() {
  if (tabScrollInit_ || !tabDraggablePanel) return;
  tabScrollInit_ = true;
  tabClipOffset_ = tabDraggablePanel->clipOffset;
  tabPosition_ = tabDraggablePanel->transform().localPosition();
}

// ---- the confirmation

void ShopWindow::OpenConfirmationWindow(engine::ui::SpriteWidget* itemSprite,
                                        const std::string& itemName, bool recipe, bool placeLimit,
                                        bool seed) {
  if (!confirmationWindow) return;
  confirmationWindow->closeTweenType = MessageWindow::TweenType::Scale;
  confirmationWindow->Open();
  if (buyItemIcon && itemSprite) {
    buyItemIcon->atlas = itemSprite->atlas;
    buyItemIcon->set_spriteName(itemSprite->spriteName());
  }
  // Written on every opening, so confirming a building after the seed clears the flag.
  seedFlag() = seed;
  if (currentShopItem) FillConfirmation(*currentShopItem, recipe, seed);
  Show(limitObject.get(), placeLimit);
  Show(tutorialFinger.get(), CityTutorial::Tutorial());
  if (buyItemName)
    buyItemName->set_text(Text(recipe ? "700" : "699") + itemName + Text(recipe ? "701" : "732"));
}

// Both branches switch every optional part on or off, because the dialog is reused and would
// otherwise keep what the last row showed.
void ShopWindow::FillConfirmation(const ShopItem& row, bool /*recipe*/, bool seed) {
  // The count is hidden through the label's parent, so that object must hold nothing else.
  engine::GameObject* volume = volumeLabel ? volumeLabel->transform().parent()
                                                 ? volumeLabel->transform().parent()->gameObject()
                                                 : nullptr
                                           : nullptr;
  if (seed) {
    Show(createdMenuObject.get(), false);
    Show(volume, false);
    Show(putOnFunction.get(), false);
    Show(soundFunction.get(), false);
    Show(seedHelpObject.get(), true);
    return;
  }
  SaveData* owner = SaveData::instance();
  const int c = row.building ? row.building->category : 0;
  // Building categories 2 to 4 lie one below the owned ones, so 2 becomes 3. Anything else, a row
  // without a building included, counts as a kitchen.
  const Category owned = c >= 2 && c <= 4 ? Category(c + 1) : Category::Kitchen;
  int rowsOwned = 0, notPlaced = 0;
  if (owner && owner->oRMAccess)
    if (auto list = owner->oRMAccess->GetDataItemList(owned, row.cityItemId))
      for (const Tbl_User_Item& r : *list) {
        // Entries with the Building flag stay out of both numbers. Of the rest, flag 0 counts
        // towards the total alone: two entries with 0 and one with another flag read "1/3".
        if (r.use_flag == int(ORMAccess::UseFlagType::Building)) continue;
        ++rowsOwned;
        if (r.use_flag != 0) ++notPlaced;
      }
  Show(volume, true);
  if (volumeLabel)
    volumeLabel->set_text(std::to_string(notPlaced) + "/" + std::to_string(rowsOwned));
  if (owned == Category::Kitchen && row.building && owner) {
    Show(createdMenuObject.get(), true);
    const std::vector<Mst_Recipe> recipes =
        owner->GetRecipeFromCategory(row.building->recipe_category);
    // Shared by both loops: the first shows a picture per recipe, the second hides the surplus.
    // Three recipes and five pooled pictures leave pictures 3 and 4 hidden.
    size_t i = 0;
    if (createdMenuItemBase) {
      for (; i < recipes.size(); ++i) {
        if (i >= createdMenuItemList.size()) {
          engine::GameObject* copy = engine::Instantiate(createdMenuItemBase.get(),
                                                         createdMenuItemBase->transform().parent());
          createdMenuItemList.emplace_back(copy);
        }
        engine::GameObject* picture = createdMenuItemList[i].get();
        picture->SetActive(true);
        if (auto* sprite = picture->GetComponent<engine::ui::SpriteWidget>())
          sprite->set_spriteName("item_" + std::to_string(recipes[i].item_id));
      }
      createdMenuItemBase->SetActive(false);
    }
    for (; i < createdMenuItemList.size(); ++i) Show(createdMenuItemList[i].get(), false);
    if (createdMenuGrid) createdMenuGrid->Reposition();
  } else {
    Show(createdMenuObject.get(), false);
  }
  Show(putOnFunction.get(), row.building && row.building->bottom == 1);
  Show(soundFunction.get(), row.building && row.building->sound_id > 0);
  Show(seedHelpObject.get(), false);
}

void ShopWindow::SetPriceAndBuy() {
  if (!currentShopItem) return;
  CityTutorial::SetData(Place::PutTable, false);
  currentShopItem->SetPriceAndBuy(true, false, {}, false, false);
}

void ShopWindow::OpenBuySuccessWindow() {
  if (!buySuccessWindow) return;
  buySuccessWindow->text(Text("386"));
  buySuccessWindow->Open();
}

// The hook has to run before Load, which brings the scene up anew and replaces this window.
void ShopWindow::CheckBuyCat() {
  if (baseCategory != int(Cat::Cat)) return;
  if (openPetListAfterLoad) openPetListAfterLoad();
  SceneManager2::Load(engine::Scenes::GetActiveSceneName());
}

void ShopWindow::CloseNewItemWindow() {
  if (newItemWindow) newItemWindow->Close();
  if (itemGrid) itemGrid->gameObject()->SetActive(true);
}

// Buttons name their target as text, so each entry must match the string the scene code passes,
// such as "CloseNewItemWindow". SetTabOpen is overloaded; the cast picks the form without
// arguments, which reads tabOpenCategory.
const engine::MethodTable* ShopWindow::GetMethods() const {
  using W = ShopWindow;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("SetPriceAndBuy", static_cast<void (W::*)()>(&W::SetPriceAndBuy)),
       engine::Method("OpenBuySuccessWindow", &W::OpenBuySuccessWindow),
       engine::Method("CheckBuyCat", &W::CheckBuyCat),
       engine::Method("CreateBuilding", &W::CreateBuilding),
       engine::Method("CloseNewItemWindow", &W::CloseNewItemWindow),
       engine::Method("OpenNewItemWindow", &W::OpenNewItemWindow),
       engine::Method("SetTabOpen", static_cast<void (W::*)()>(&W::SetTabOpen))});
  return &table;
}
