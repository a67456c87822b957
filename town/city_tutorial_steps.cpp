// The town tutorial's steps on screen: the step table, start and resume,
// the message box, the finger, the marker, the touch masks, the waits for
// the first dish and the first visitor, and the step papers.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "engine/ui/shown.h"
#include "shell/localization_custom.h"
#include "shell/name_input_window.h"
#include "shell/touch_move.h"
#include "shell/world_to_screen.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"

#include "state/cage_cats.h"
#include "town/furniture_manager.h"
#include "town/select_building.h"
#include "town/select_vegetables.h"
#include "town/tutorial_mask.h"

namespace {

using Data = CityTutorial::Data;
using Message = CityTutorial::MessageData;
using Finger = CityTutorial::FingerData;
using BC = ORMAccessMst::BuildingCategory;
using engine::Vector3;
using engine::ui::Show;

// The finger turned by `angle` degrees about the forward axis.
Finger At(Vector3 pos, float angle) {
  return {pos, Vector3{0, 0, 1} * angle};
}
// A message in the upper position; with `next` set the player goes on by tapping it, otherwise
// some other action must move the step.
Message Top(const char* key, bool next = false) {
  return {key, false, next};
}
// A message in the lower position, which always waits for another action.
Message Under(const char* key) {
  return {key, true, false};
}

// Clamps t, so a value beyond 1 stays at b instead of overshooting.
float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Where the fingertip lies from the finger picture's centre, unturned, in
// the interface's units: the top of the 64-unit picture, a little inside.
constexpr engine::Vector3 kFingerTip{0, 22, 0};

// A widget's screen rectangle through `camera`.
engine::Rect ScreenRect(const engine::ui::Widget& w, const engine::Camera& camera) {
  // Turns two opposite corners into screen points and sorts them with min and fabs, so the size
  // stays positive even if the camera swaps their order.
  const engine::Rect b = w.worldBounds();
  const engine::Vector3 a = camera.WorldToScreenPoint({b.xMin(), b.yMin(), 0});
  const engine::Vector3 c = camera.WorldToScreenPoint({b.xMax(), b.yMax(), 0});
  return {std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 give false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

const std::vector<Data>& CityTutorial::DataList() {
  // The index is the step number kept in the player record, so inserting or moving a row changes
  // the meaning of stored steps. The columns are message, finger and paper; step 3, for example,
  // has just paper 2. An empty row hides box and finger. Finish, 21, has no row, and SetData takes
  // any index past the end as the end of the tutorial.
  static const std::vector<Data> list = {
      {},                                                     // 0 NameInput
      {Top("t1", true), std::nullopt, ""},                    // 1 First
      {Top("t2"), std::nullopt, ""},                          // 2 TapKitchen
      {std::nullopt, std::nullopt, "2"},                      // 3 CookingHelp
      {std::nullopt, At({150, 110, 0}, 36), ""},              // 4 SelectRecipe
      {std::nullopt, At({-60, 60, 0}, 36), ""},               // 5 SelectHamster
      {std::nullopt, At({160, -120, 0}, 36), ""},             // 6 StartCook
      {Under("t3"), std::nullopt, ""},                        // 7 SkipCook
      {Top("t4"), std::nullopt, ""},                          // 8 CollectFood
      {Top("t5"), std::nullopt, ""},                          // 9 TapTable
      {std::nullopt, std::nullopt, "7"},                      // 10 TableHelp
      {Top("t6"), At({-100, -315, 0}, -140), ""},             // 11 StartTable
      {Under("t7"), std::nullopt, ""},                        // 12 SkipTable
      {Top("t8"), std::nullopt, ""},                          // 13 CollectTable
      {},                                                     // 14 LevelUp
      {Top("t9"), At({-100, -245, 0}, -140), ""},             // 15 ResultTable
      {Top("t10"), At({147, -290, 0}, -153), ""},             // 16 ShopTable
      {Under("t11"), std::nullopt, ""},                       // 17 BuyTable
      {Top("t12"), At(SelectBuildingFingerPosDown, 36), ""},  // 18 PutTable
      {Top("t13"), At({-17, -290, 0}, 135), ""},              // 19 ToPuzzle
      {},                                                     // 20 PuzzleHelp
  };
  return list;
}

// Steps that take place inside a window or on a paper cannot be picked up directly, so they go to
// the step that leads there: 5 returns to 2, 11 to 9, and 20 to 19. The table purchase restarts at
// 16, which for 14 and 15 is a move forward. Other values come back unchanged.
int CityTutorial::ResumeStep(int stored) {
  switch (stored) {
    case 3:
    case 4:
    case 5:
    case 6:
      return 2;
    case 10:
    case 11:
      return 9;
    case 14:
    case 15:
    case 17:
    case 18:
      return 16;
    case 20:
      return 19;
    default:
      return stored;
  }
}

void CityTutorial::Start() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // A player with any stage stars has already been through the puzzle, so the tutorial is taken as
  // finished whatever step is stored.
  if (!owner->data.stageStars.empty()) owner->data.tutorial = kFinishedStep;
  // Written to the record before SetData compares against it; otherwise a restart such as 6 to 2
  // would be refused as a step back.
  owner->data.tutorial = ResumeStep(owner->data.tutorial);
  // The check is off because the running flag is still false here and Create() sets it afterwards.
  // At step 21 SetData has already run Finish() and returned false, so Finish() runs twice and
  // must stay repeatable.
  if (SetData(owner->data.tutorial, false, false))
    Create();
  else
    Finish();
}

bool CityTutorial::SetData(int dataIndex, bool oneBackOK, bool tutorialCheck) {
  if (tutorialCheck && !Tutorial()) return false;
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  // Comes before the forward test and leaves the record alone: going on from step 20 stops the
  // tutorial on screen, but the stored step stays 20 until End() writes 21.
  if (dataIndex >= int(DataList().size())) {
    Finish();
    return false;
  }
  const int current = owner->data.tutorial;
  // With step 14 stored, 14 and everything later is accepted, 13 needs oneBackOK, and 12 is always
  // refused. Accepting the current step lets Start() show a restarted step again.
  if (!((oneBackOK && current - 1 == dataIndex) || dataIndex >= current)) return false;
  if (dataIndex < 0) return false;
  // The step is stored before anything is drawn, so a quit in the middle of the display resumes
  // from it.
  owner->data.tutorial = dataIndex;
  owner->Save();
  Show(activeFalseObject, true);
  const Data& data = DataList()[size_t(dataIndex)];
  // The message box.
  Show(window, data.messageData.has_value());
  if (data.messageData) {
    const Message& m = *data.messageData;
    if (messageLabel)
      messageLabel->set_text(
          LocalizationCustom::Get(m.message, LocalizationCustom::LocalizeType::Normal));
    Show(touchObject, m.nextMarkFlag);
    Show(nextMarkObject, m.nextMarkFlag);
    if (window)
      window->transform().set_localPosition({0, m.underFlag ? UnderWindowY : TopWindowY, 0});
  } else {
    Show(touchObject, false);
  }
  // The finger.
  Show(fingers, data.fingerData.has_value());
  // All finger pictures get the same place and turn, and the timer starts over so the pulse begins
  // at full opacity.
  if (data.fingerData) {
    for (const auto& f : fingerList) {
      if (!f) continue;
      f->transform().set_localPosition(data.fingerData->pos);
      f->transform().set_localEulerAngles(data.fingerData->rot);
    }
    fingerPosition = data.fingerData->pos;
    fingerMoveLoopTimer = 0;
  }
  // The paper belongs to the step, so closing it moves the tutorial on; with an empty name nothing
  // is opened.
  OpenPaperTutorial(data.paperName, true);
  SetColliders(dataIndex);
  SetAction(dataIndex);
  return true;
}

void CityTutorial::NextData() {
  // Counts from the stored step and respects the running flag, so a late tap after the tutorial
  // has ended does nothing.
  if (const SaveData* owner = SaveData::instance()) SetData(owner->data.tutorial + 1, false, true);
}

// Runs after Start() has shown the first step. From here the entry points accept progress, the hub
// windows are locked and the crops' cancel collider is off; Finish() undoes all three.
void CityTutorial::Create() {
  Tutorial() = true;
  if (links().lockWindows) links().lockWindows(true);
  if (SelectVegetables* crops = SelectVegetables::Instance())
    crops->SetCancelColliderTutorial(false);
  const SaveData* owner = SaveData::instance();
  if (!owner || owner->data.tutorial != int(Place::NameInput)) return;
  // Step 0 has two halves: without a name the player is asked for one, and with a name already
  // stored the choice of the first animal opens instead.
  if (!owner->data.userName || owner->data.userName->empty()) {
    if (nameInputWindow) nameInputWindow->Open();
    Show(worldImage, true);
  } else if (_initialAnimalWindow) {
    _initialAnimalWindow->SendMessage("OpenSelect");
  }
}

// Stops the tutorial in this scene without touching the stored step. The flag for the house is set
// only if that step has reached 21, so ending by running past the last row is not enough.
void CityTutorial::Finish() {
  Tutorial() = false;
  // Past the first start's tutorial the house's tutorial is done: its
  // later entrances (achievements, pairing, sorting, invitations) show.
  const SaveData* owner = SaveData::instance();
  if (owner && owner->data.tutorial >= kFinishedStep) CageManager::CatTutorialFlag(true);
  Show(activeFalseObject, false);
  Show(window, false);
  Show(fingers, false);
  // An index of -1 matches no mask, so all of them are hidden.
  SetColliders(-1);
  if (links().lockWindows) links().lockWindows(false);
  if (SelectVegetables* crops = SelectVegetables::Instance())
    crops->SetCancelColliderTutorial(true);
}

void CityTutorial::SetColliders(int index) {
  // All masks go off first, so at most one blocks touches. A step beyond the list simply has none.
  for (const auto& mask : colliderList) Show(mask, false);
  if (index >= 0 && index < int(colliderList.size())) Show(colliderList[size_t(index)], true);
}

// Walks through every building in the scene, so code that runs each frame goes through Cached()
// instead.
FurnitureManager* CityTutorial::FindBuilding(int buildingCategory) {
  for (FurnitureManager* f : engine::FindObjectsOfType<FurnitureManager>(true))
    if (int(f->buildingCategory) == buildingCategory && f->mstBuilding &&
        f->gameObject()->activeInHierarchy())
      return f;
  return nullptr;
}

namespace {
// The cached building, searched again only while empty.
FurnitureManager* Cached(engine::Ref<FurnitureManager>& cache, BC category) {
  if (!cache) cache = CityTutorial::FindBuilding(int(category));
  return cache.get();
}
}  // namespace

// Moves the marker and the camera for a step. Steps that fall to the default leave the marker as
// it is: the one set at CollectTable, 13, stays through 14 and 15 until ShopTable, 16, hides it.
void CityTutorial::SetAction(int index) {
  auto mark = [&](FurnitureManager* building) {
    if (!building || !worldToScreenNGUIObject) return;
    worldToScreenNGUIObject->target = building->gameObject();
    worldToScreenNGUIObject->gameObject()->SetActive(true);
  };
  auto hideMark = [&] {
    if (worldToScreenNGUIObject) worldToScreenNGUIObject->gameObject()->SetActive(false);
  };
  // Null when the touch mover or its camera is not linked; the camera moves below are then skipped
  // while the marker still works.
  engine::Transform* camera =
      touchMove && touchMove->camera ? &touchMove->camera->transform() : nullptr;
  switch (Place(index)) {
    case Place::TapKitchen:
      mark(FindBuilding(int(BC::kitchen)));
      break;
    case Place::CookingHelp:
    case Place::TableHelp:
    case Place::ShopTable:
      hideMark();
      break;
    case Place::CollectFood:
      // Uses the same cached kitchen whose cooking time Update() watched, so the marker points at
      // the dish that is ready.
      mark(Cached(kitchen, BC::kitchen));
      break;
    case Place::TapTable: {
      FurnitureManager* t = FindBuilding(int(BC::table));
      mark(t);
      if (t && camera) {
        const Vector3 at = t->transform().position();
        // Centres the view on the table but keeps the camera's own depth.
        camera->set_position({at.x, at.y, camera->position().z});
      }
      break;
    }
    case Place::CollectTable:
      mark(Cached(table, BC::table));
      break;
    case Place::PutTable:
      if (camera) camera->set_localPosition({-705, -295, 0});
      break;
    default:
      break;
  }
}

const TutorialMask* CityTutorial::MaskOf(int step) const {
  // Callers use uiCamera without a further test, so a mask without a camera counts as none, and so
  // does a hidden one.
  if (step < 0 || step >= int(colliderList.size()) || !colliderList[size_t(step)]) return nullptr;
  const TutorialMask* mask = colliderList[size_t(step)]->GetComponent<TutorialMask>();
  return mask && mask->gameObject()->activeSelf() && mask->uiCamera ? mask : nullptr;
}

// The step table's finger places were made for another screen: the finger
// keeps the step's turn and moves so that its tip lies on the one control
// the step's mask leaves free, and the message box moves off that control.
void CityTutorial::PointAtFreeControl(int step) {
  const TutorialMask* mask = MaskOf(step);
  const std::optional<engine::Rect> hole = mask ? mask->hole() : std::nullopt;
  if (!hole || !fingers) return;
  const engine::Camera& camera = *mask->uiCamera;
  const engine::Vector2 centre = hole->center();
  const engine::Vector3 world = camera.ScreenToWorldPoint({centre.x, centre.y, 0});
  for (const auto& f : fingerList) {
    if (!f) continue;
    engine::Transform& t = f->transform();
    // Fingers are placed in their parent's space, so the world point is converted first; without a
    // parent the two are the same.
    const engine::Vector3 target = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
    // The offset to the fingertip turns with the picture. Unturned it is (0, 22), so for a control
    // at (100, 50) the finger goes to (100, 28); turned by 180 degrees the tip lies at (0, -22)
    // and the finger goes to (100, 72).
    const engine::Vector3 tip = engine::Quaternion::Euler(t.localEulerAngles()) * kFingerTip;
    fingerPosition = {target.x - tip.x, target.y - tip.y, t.localPosition().z};
    t.set_localPosition(fingerPosition);
  }
}

void CityTutorial::KeepMessageOffFreeControl(int step) {
  const TutorialMask* mask = MaskOf(step);
  const std::optional<engine::Rect> hole = mask ? mask->hole() : std::nullopt;
  // Nothing to move without a free control or while the step shows no message.
  if (!hole || !window || !window->activeSelf()) return;
  const auto* box = window->GetComponentInChildren<engine::ui::Widget>();
  if (!box || !Overlap(ScreenRect(*box, *mask->uiCamera), *hole)) return;
  engine::Transform& t = window->transform();
  // Swaps between the two heights: a box at 252 that covers the control goes to -220, and one at
  // any other height goes to 252.
  const float y = t.localPosition().y == TopWindowY ? UnderWindowY : TopWindowY;
  t.set_localPosition({t.localPosition().x, y, t.localPosition().z});
}

void CityTutorial::Update() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int step = owner->data.tutorial;
  if (fingers && fingers->activeSelf()) {
    // The finger has to follow the building list as it goes down or up, so its place is chosen
    // anew every frame instead of once in SetData.
    if (step == int(Place::PutTable)) {
      fingerPosition =
          SelectBuilding::ObjectDown() ? SelectBuildingFingerPosUp : SelectBuildingFingerPosDown;
      for (const auto& f : fingerList)
        if (f) f->transform().set_localPosition(fingerPosition);
    }
    // Comes after the table positions so that the free control wins whenever the mask has one.
    PointAtFreeControl(step);
    fingerMoveLoopTimer += engine::Time::deltaTime;
    if (fingerMoveLoopTimer > FingerMoveLoopTime) fingerMoveLoopTimer = 0;
    if (fingerList.size() > 1 && fingerList[1]) {
      const float t = fingerMoveLoopTimer / FingerMoveLoopTime;
      // The second picture grows and fades over one second: halfway its scale is 1.25 and its
      // alpha 0.5, then it jumps back to the start.
      const float s = Lerp(1, 1.5f, t);
      fingerList[1]->transform().set_localScale({s, s, s});
      fingerList[1]->set_alpha(Lerp(1, 0, t));
    }
  }
  KeepMessageOffFreeControl(step);
  // Polls the building each frame and goes to the next step once no time is left, whether the time
  // ran out or was shortened. Without such a building it keeps waiting.
  auto wait = [&](engine::Ref<FurnitureManager>& cache, BC category, Place next) {
    FurnitureManager* b = Cached(cache, category);
    if (!b) return;
    // A building that is already set here is left alone.
    if (!FurnitureManager::touchEventDownFurniture())
      FurnitureManager::touchEventDownFurniture() = b;
    if (b->GetShorteningValue() <= 0) SetData(int(next), false, true);
  };
  // Compares with the step read at the start of the frame, so a change made by the first wait
  // cannot set off the second in the same call.
  if (step == int(Place::SkipCook)) wait(kitchen, BC::kitchen, Place::CollectFood);
  if (step == int(Place::SkipTable)) wait(table, BC::table, Place::CollectTable);
}

// Opens a step's paper and remembers whether closing it should go on. It bypasses the once-only
// check, so step papers set no bit in the record and show again when their step is repeated.
void CityTutorial::OpenPaperTutorial(const std::string& paperName, bool flow) {
  if (paperName.empty()) return;
  tutorialFlow = flow;
  OpenPaperTutorial(
      LocalizationCustom::Get("Sprite69", LocalizationCustom::LocalizeType::Normal) + paperName,
      paperTutorial.get(), paperResources.get(), flow, orderManager.get());
}

void CityTutorial::EndPaper() {
  Show(paperTutorial, false);
  if (!tutorialFlow) return;
  // Closing the paper of step 3 leads to step 4. The message after it puts back the animals'
  // sorting order, which was lowered when the paper opened.
  NextData();
  if (orderManager) orderManager->SendMessage("SetAnimalSortingOrder", true);
}

void CityTutorial::FinishWorldImage() {
  // Takes away the picture that Create() shows behind the name input.
  Show(worldImage, false);
}
