/*
 * Fills one recipe row from its master record, then pays for and starts the cooking it offers.
 * Init stores the recipe and the cooking time after any fortune cut, and the later steps work from
 * those stored values, so Init has to run first. A press only hands the row to its window.
 * StartCreateFood does not compare coins with the price, so CheckMaterial has to have returned 0
 * before it.
 */
#include "town/recipe_item.h"

#include <string>

#include "shell/localization_custom.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/daily_mission_manager.h"
#include "state/save_data.h"
#include "town/furniture_manager.h"
#include "town/recipe_window.h"
#include "town/weight_string.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::Label>& l, std::string text) {
  if (l) l->set_text(std::move(text));
}

}  // namespace

void RecipeItem::Init(const Mst_Recipe& row, bool lockFlag, bool newFlag) {
  recipeNo = row.id;
  SaveData* owner = SaveData::instance();
  if (!owner || owner->mstRecipeList.empty()) return;
  // Compares the id with the list size: with 10 recipes, id 11 hides the row and leaves the stored
  // recipe unchanged.
  if (int(owner->mstRecipeList.size()) < recipeNo) {
    gameObject()->SetActive(false);
    return;
  }
  recipe = row;
  isRelease_ = !lockFlag;

  // The pair is food type, which picks the icon, and food level, which also sets the size of the
  // fortune cut.
  const NumberPair need = ReadPair(row.need_level.value_or(""));
  for (const auto& icon : foodTypeIcons)
    if (icon) icon->set_spriteName("food_type_" + std::to_string(need.first));
  for (const auto& label : foodLevelLabels) SetText(label, "Lv." + std::to_string(need.second));

  Show(lockObject, lockFlag);
  if (boxCollider) boxCollider->set_enabled(!lockFlag);
  Show(newLabel, !lockFlag && newFlag);

  if (recipeItemSprite) recipeItemSprite->set_spriteName("item_" + std::to_string(row.item_id));
  SetText(recipeNameLabel,
          LocalizationCustom::Get(row.name.value_or(""), LocalizationCustom::LocalizeType::Normal));

  _createTime = row.time;
  const bool work = owner->GetFortuneTellingType() == FortuneTellingType::Work;
  // At food level 4 the cut is 4 * 150 = 600 seconds, so 1800 becomes 1200 and the label reads 20
  // minutes.
  if (work) _createTime -= FortuneWorkSecondsPerLevel * need.second;
  Show(_fortuneTellingObject, work);
  // The label has one colour; the outline colours are kept for the scene.
  if (recipeTimeLabel) recipeTimeLabel->color = work ? _fortuneBaseColor : _normalBaseColor;

  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  SetText(recipeTimeLabel, std::to_string(_createTime / 60) + (japanese ? "分" : "m"));
  SetText(recipeMoneyLabel, std::to_string(row.money));
  SetText(recipeHaveNumLabel, "x" + std::to_string(owner->GetItemCityNumFromItemId(row.item_id)));

  // Cleared after the label is set, so NEW stays on this showing and is gone at the next one.
  if (newFlag) owner->ClearItemCityNew(Category::recipe, recipeNo);
}

void RecipeItem::SetCreateFood() {
  if (RecipeWindow* w = recipeWindow.get()) w->SetCreateFood(this);
}

int RecipeItem::CheckMaterial() {
  SaveData* owner = SaveData::instance();
  if (!recipe || !owner) return -1;
  if (owner->data.coinNum >= recipe->money) return 0;
  // The result is -1 even when there is no window to show the prompt.
  if (RecipeWindow* w = recipeWindow.get(); w && w->buyCheckWindow) {
    w->buyCheckWindow->SetCurrencyType(int(BuyDiamondButton::CurrencyType::Coin));
    w->buyCheckWindow->Open();
  }
  return -1;
}

bool RecipeItem::StartCreateFood(FurnitureManager* kitchen, const Tbl_User_Item& pet) {
  SaveData* owner = SaveData::instance();
  if (!owner || !recipe || !kitchen) return false;
  auto record = owner->GetBuildingItem(ORMAccess::CategoryType::Kitchen, kitchen->itemNo,
                                       kitchen->identityNo);
  if (!record) return false;
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin, recipe->money);
  owner->data.coinNum -= recipe->money;
  // Rest and maximum start equal, so the timer begins full; both use the shortened time.
  record->maxTime = record->restTime = float(_createTime);
  record->createNo = recipe->item_id;
  // Kind and identity are stored together, since the kind alone cannot tell two pets of a kind
  // apart.
  record->animalId = pet.item_id;
  record->animalIdentityNo = pet.state03;
  // The kitchen's record and the player's coins are saved by separate calls, so both are needed.
  record->SaveBuildingItem();
  owner->Save();
  return true;
}

// Each reference has to be remapped, or the copy would keep driving the widgets of the row it was
// cloned from.
void RecipeItem::OnCloned(const engine::CloneMap& map) {
  recipeWindow = map.Map(recipeWindow);
  for (auto* o : {&newLabel, &lockObject, &_fortuneTellingObject}) *o = map.Map(*o);
  recipeItemSprite = map.Map(recipeItemSprite);
  for (auto* l : {&recipeNameLabel, &recipeHaveNumLabel, &recipeTimeLabel, &recipeMoneyLabel})
    *l = map.Map(*l);
  boxCollider = map.Map(boxCollider);
  for (auto& icon : foodTypeIcons) icon = map.Map(icon);
  for (auto& label : foodLevelLabels) label = map.Map(label);
}

const engine::MethodTable* RecipeItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("SetCreateFood", &RecipeItem::SetCreateFood)});
  return &table;
}
