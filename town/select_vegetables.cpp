/*
 * Runs the crop choice from finding a table to confirming a crop. Open picks an idle table, moves
 * the camera there and lays out the buttons; a pressed button sets the shared crop mode and hands
 * its crop to SelectPlant, which asks for confirmation. Mode flags and crop id are static, so
 * buttons, panel and finger icon work on the same state until the touch ends. The open flag only
 * sets a direction: Update turns it into movement and fading frame by frame.
 */
#include "town/select_vegetables.h"

#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"
#include "town/field_camera.h"
#include "town/furniture_manager.h"
#include "town/select_building.h"
#include "town/stationary_move.h"

namespace {
// Lives apart from the component behind the static accessors; when a choice is destroyed, only the
// instance pointer is cleared.
struct State {
  engine::Ref<SelectVegetables> instance;
  bool cropMode = false, harvestMode = false;
  int cropIndex = 0;
};
State& S() {
  return ResetStatic<State>();
}

using ItemCategory = ORMAccessMst::MstItemCategory;
using Slot = LocalizationCustom::LocalizeType;

std::string ItemSprite(int id) {
  return "item_" + std::to_string(id);
}

// A table without a timer record gives false, so "idle" means that a record exists and its
// createNo is 0.
bool Idle(const FurnitureManager& table) {
  return table.buildingItem && table.buildingItem->createNo == 0;
}

// The first table of the builder's list that the test accepts and whose
// timer record makes nothing.
template <class Test>
FurnitureManager* FirstIdleTable(Test accepts) {
  // Empty references are passed over before the test runs, so the test can take a plain reference.
  for (const auto& ref : TownBuildingLists::tableList())
    if (FurnitureManager* t = ref.get(); t && accepts(*t) && Idle(*t)) return t;
  return nullptr;
}
}  // namespace

// ---- button

void SelectVegetablesButton::Init(const Mst_Item& crop) {
  // A full copy, because the list that Open passes crops from is local and gone once it returns.
  plantItem = crop;
  if (icon) icon->set_spriteName(ItemSprite(crop.id));
  // The item master holds no growing time: the label shows the id / 60.
  if (time)
    time->set_text(std::to_string(crop.id / 60) +
                   (LocalizationCustom::Japanese(Slot::Normal) ? "分" : "m"));
}

void SelectVegetablesButton::OnClick() {
  SelectVegetables::CropMode() = true;
  SelectVegetables::CropIndex() = plantItem.id;
  if (selectVegetables) selectVegetables->SelectPlant(plantItem);
}

void SelectVegetablesButton::Update() {
  SaveData* owner = SaveData::instance();
  // Read anew each frame, so the label follows the save without being told of changes. With no
  // save it keeps its old text.
  if (haveNum && owner)
    haveNum->set_text("x" +
                      std::to_string(owner->GetItemCityNum(ItemCategory::expand, plantItem.id)));
}

// Points the copy at its own widgets, so that filling in one button doesn't write to the
// template's. The link to the choice isn't mapped, as Open sets it on each copy.
void SelectVegetablesButton::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  time = map.Map(time);
  haveNum = map.Map(haveNum);
}

const engine::MethodTable* SelectVegetablesButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &SelectVegetablesButton::OnClick)});
  return &table;
}

// ---- choice

SelectVegetables* SelectVegetables::Instance() {
  return S().instance.get();
}

bool& SelectVegetables::CropMode() {
  return S().cropMode;
}

bool& SelectVegetables::HarvestMode() {
  return S().harvestMode;
}

int& SelectVegetables::CropIndex() {
  return S().cropIndex;
}

void SelectVegetables::Awake() {
  S().instance = this;
}

void SelectVegetables::Start() {
  if (panel) {
    // Must be read before Open widens the background, since each layout starts from this size.
    if (background) defaultSize = {float(background->width()), float(background->height())};
    slide.defaultPos = panel->transform().localPosition();
  }
  if (defaultFalseObject) defaultFalseObject->SetActive(false);
}

void SelectVegetables::OnDestroy() {
  // A newer choice may have taken the slot in its Awake; the check keeps the old one from clearing
  // it.
  if (Instance() == this) S().instance = nullptr;
}

void SelectVegetables::MoveCamera(int itemId) {
  FurnitureManager* planter =
      FirstIdleTable([itemId](const FurnitureManager& t) { return t.itemNo == itemId; });
  if (!planter) return;
  MoveFieldCamera(fieldCamera.get(), planter->transform());
  FurnitureManager::touchEventDownFurniture() = planter;
}

void SelectVegetables::Open(int itemId) {
  if (FurnitureManager* planter =
          FirstIdleTable([itemId](const FurnitureManager& t) { return t.itemNo == itemId; }))
    Open(planter);
}

void SelectVegetables::Open(FurnitureManager* planter) {
  using C = FurnitureManager::BuildingCategory;
  if (!planter)
    planter =
        FirstIdleTable([](const FurnitureManager& t) { return t.buildingCategory == C::table; });
  // Stored even when null, so a failed search also forgets the earlier planter. A planter that the
  // caller passes in is taken as it is, without the idle check.
  selectPlanter = planter;
  if (!planter) return;
  MoveFieldCamera(fieldCamera.get(), planter->transform());
  open = true;
  if (messageWindow) messageWindow->gameObject()->SetActive(true);
  if (defaultFalseObject) defaultFalseObject->SetActive(true);

  // A planter offers the crops whose id is its master category.
  std::vector<Mst_Item> crops;
  SaveData* owner = SaveData::instance();
  // Without a master row the category becomes -1, which matches no crop as long as ids aren't
  // negative.
  const int category = planter->mstBuilding ? planter->mstBuilding->category : -1;
  if (owner)
    for (const Mst_Item& crop : owner->GetMstItemList(ItemCategory::expand))
      if (crop.id == category) crops.push_back(crop);
  if (crops.empty()) return;

  // Back to the recorded size first, because the loop below adds to the current width.
  if (background) background->SetDimensions(int(defaultSize.x), int(defaultSize.y));
  SelectVegetablesButton* base = selectVegetablesButtonBase.get();
  if (!base) return;
  base->gameObject()->SetActive(true);
  const float n = float(crops.size());
  for (std::size_t i = 0; i < crops.size(); ++i) {
    // Buttons are kept from one opening to the next. At index i the list already holds at least i
    // entries, so one copy closes the gap.
    if (selectVegetablesButtonList.size() < i + 1) {
      SelectVegetablesButton* copy = engine::Instantiate(base, base->transform().parent());
      copy->transform().set_localScale(base->transform().localScale());
      copy->transform().set_localEulerAngles(base->transform().localEulerAngles());
      copy->selectVegetables = this;
      selectVegetablesButtonList.emplace_back(copy);
    }
    SelectVegetablesButton* button = selectVegetablesButtonList[i].get();
    if (!button) continue;
    // Centres the row on x 0: four crops stand at -105, -35, 35 and 105.
    const float x = crops.size() == 1 ? 0 : float(i) * DistanceX - (n - 1) * DistanceX / 2;
    button->transform().set_localPosition({x, 0, base->transform().localPosition().z});
    button->Init(crops[i]);
    // The first button fits the recorded width and each further one adds 70, so four crops turn
    // 100 into 310.
    if (i > 0 && background)
      background->SetDimensions(background->width() + int(DistanceX), int(defaultSize.y));
  }
  base->gameObject()->SetActive(false);
}

void SelectVegetables::SelectPlant(const Mst_Item& crop) {
  selectPlant = crop;
  if (createPlantSprite) createPlantSprite->set_spriteName(ItemSprite(crop.id));
  if (createPlantNameLabel)
    createPlantNameLabel->set_text(LocalizationCustom::Get(crop.name.value_or(""), Slot::Normal) +
                                   LocalizationCustom::Get("684", Slot::Normal));
  if (confirmWindow) confirmWindow->openFlag(true);
}

void SelectVegetables::StartPlant() {
  if (MainManager* m = MainManager::instance())
    m->PlaySound(MainManager::Sound("TreeConstruction"));
  if (confirmWindow) confirmWindow->openFlag(false);
  open = false;
}

void SelectVegetables::SetCancelColliderTutorial(bool active) {
  if (cancelCollider) cancelCollider->gameObject()->SetActive(active);
}

void SelectVegetables::Update() {
  if (panel) {
    StationaryMove* held = StationaryMove::NowStationaryMove().get();
    const bool low =
        open && held && camera && PanelSlide::IsLow(*camera, held->transform().position());
    slide.Update(open, low, engine::Time::deltaTime);
    panel->transform().set_localPosition(slide.Position());
    panel->alpha = slide.T();
    const float t = slide.T();
    // The clamp lets t reach exactly 1, so this waits for the panel to be fully in place. The two
    // modes keep the window enabled even while the panel slides out.
    if (messageWindow) messageWindow->set_enabled(t >= 1 || CropMode() || HarvestMode());
    if (cancelCollider) cancelCollider->set_enabled(t >= 1);
    // Stays on until the slide has run all the way back, not just until open turns false.
    if (hideObject) hideObject->SetActive(t > 0);
  }
  UpdateCropIcon();
}

void SelectVegetables::UpdateCropIcon() {
  if (currentCropSprite) {
    currentCropSprite->gameObject()->SetActive(CropMode());
    if (CropMode()) currentCropSprite->set_spriteName(ItemSprite(CropIndex()));
  }
  if (!CropMode() && !HarvestMode()) return;
  // Without a touch the mode stays on, so a chosen crop waits for the next finger.
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (currentCropSprite && myCamera) {
    const engine::Vector3 world =
        myCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    currentCropSprite->transform().set_position(world);
  }
  // A cancelled touch ends the mode like a lifted one; otherwise the icon would stay on screen.
  // The icon has already moved to the last position by now.
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    CropMode() = HarvestMode() = false;
    CropIndex() = 0;
  }
}

const engine::MethodTable* SelectVegetables::GetMethods() const {
  using V = SelectVegetables;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Cancel", &V::Cancel),
                                             engine::Method("StartPlant", &V::StartPlant),
                                         });
  return &table;
}
