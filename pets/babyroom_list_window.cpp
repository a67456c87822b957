/*
 * Shows the player's pets as rows in one shared window, either as a plain list or as the choice of
 * the next baby. OpenList and OpenNewBaby each gather table rows, fill pooled items through ItemAt
 * and end in Finish, which hides the unused items and opens the window. In the choice, a tapped
 * item reports its kind to SelectNextbaby, and DecideNextBaby passes that kind on to the manager.
 * The isNextBaby flag, set by whichever list opened last, decides what closing does.
 */
#include "pets/babyroom_list_window.h"

#include <algorithm>
#include <set>
#include <string>

#include "pets/babyroom_manager.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "state/cage_cats.h"
#include "state/orm_access.h"
#include "state/save_data.h"

namespace {

std::vector<Tbl_User_Item> PetRows() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return {};
  return owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Cat);
}
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// ---- one row

void BabyroomListItem::SetIcon(int animal, int identity, int baby, bool possesion) {
  animalId = animal;
  identityNo = identity;
  babyFlag = baby;
  possesionFlag = possesion;
  if (animalIcon && animalId > 0)
    animalIcon->set_spriteName(CatManager::GetImageNameNGUI(animalId));
  // The baby flag sets both badge and size. A 1 shows BabyRoom_Icon2 at full size, and a larger
  // value shows BabyRoom_Icon with the pet at 0.7. A negative value has no badge but is also
  // small, and 0 is a plain pet at full size.
  const bool badge = babyFlag > 0;
  const std::string badgeName = babyFlag == 1 ? "BabyRoom_Icon2" : "BabyRoom_Icon";
  if (babySprite) {
    babySprite->gameObject()->SetActive(badge);
    if (badge) babySprite->set_spriteName(badgeName);
  }
  const bool small = babyFlag < 0 || (badge && badgeName == "BabyRoom_Icon");
  if (animalIcon) {
    const float s = small ? 0.7f : 1;
    animalIcon->transform().set_localScale({s, s, 1});
  }
  Show(lockObject, possesionFlag);
}

// A state05 of -1 marks the baby still in care, for which OpenList makes a row. These rows are for
// viewing only, so their collider is off.
void BabyroomListItem::CreateBabyroomList(const Tbl_User_Item& row) {
  SetIcon(row.item_id, row.state03, row.state05, false);
  Show(fosteringObject, row.state05 == -1);
  Show(growthObject, row.state05 > 0);
  if (buttonCollider) buttonCollider->set_enabled(false);
}

// A kind that has been raised already shows its lock and cannot be tapped.
void BabyroomListItem::CreateNextBaby(const Tbl_User_Item& row, bool possesion) {
  SetIcon(row.item_id, row.state03, row.state05, possesion);
  Show(fosteringObject, false);
  Show(growthObject, false);
  if (buttonCollider) buttonCollider->set_enabled(!possesion);
}

void BabyroomListItem::SelectAnimal() {
  if (babyroomListWindow) babyroomListWindow->SelectNextbaby(animalId);
}

// Redirects the references to the clone's own parts. Without this a cloned row would go on
// changing the objects its template refers to.
void BabyroomListItem::OnCloned(const engine::CloneMap& map) {
  animalIcon = map.Map(animalIcon);
  babySprite = map.Map(babySprite);
  fosteringObject = map.Map(fosteringObject);
  growthObject = map.Map(growthObject);
  lockObject = map.Map(lockObject);
  buttonCollider = map.Map(buttonCollider);
}

const engine::MethodTable* BabyroomListItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("SelectAnimal", &BabyroomListItem::SelectAnimal)});
  return &table;
}

// ---- the window

BabyroomListItem* BabyroomListWindow::ItemAt(size_t index) {
  // Items are cloned only when the pool is too short and are used again by later lists. The result
  // is null without a template, so callers check it.
  while (babyroomListItemList.size() <= index) {
    if (!itemBase) return nullptr;
    engine::Transform* parent = grid ? &grid->transform() : itemBase->transform().parent();
    BabyroomListItem* item = engine::Instantiate(itemBase.get(), parent);
    item->gameObject()->set_name("Item" + std::to_string(babyroomListItemList.size() + 1));
    item->babyroomListWindow = this;
    babyroomListItemList.emplace_back(item);
  }
  BabyroomListItem* item = babyroomListItemList[index].get();
  if (item) item->gameObject()->SetActive(true);
  return item;
}

void BabyroomListWindow::Finish(size_t used, bool header) {
  // The window's title says which list it is: the next baby's choice or
  // the pets.
  if (listWindow && listWindow->titleLabel)
    listWindow->titleLabel->set_text(LocalizationCustom::Get(
        header ? "BabyroomNext" : "BabyroomList", LocalizationCustom::LocalizeType::Normal));
  // A shorter list leaves items over from a longer one, and these are hidden before the grid is
  // laid out. With 5 items pooled and 3 used, the last 2 go.
  for (size_t i = used; i < babyroomListItemList.size(); ++i)
    if (babyroomListItemList[i]) babyroomListItemList[i]->gameObject()->SetActive(false);
  if (itemBase) itemBase->gameObject()->SetActive(false);
  if (grid) grid->Reposition();
  Show(newBabyHeader, header);
  if (listWindow) listWindow->Open();
}

void BabyroomListWindow::OpenNewBaby() {
  std::vector<Tbl_User_Item> rows = PetRows();
  isNextBaby = true;
  std::set<int> raised;
  // Walking from the end lets rows be erased without shifting those still to be visited. The
  // test-then-decrement form also stops the unsigned index correctly at 0 and on an empty list.
  for (size_t i = rows.size(); i-- > 0;) {
    if (rows[i].state05 > 0) {
      raised.insert(rows[i].item_id);
      rows.erase(rows.begin() + long(i));
    }
  }
  size_t used = 0;
  // Raised pets have left the rows by now, but their kinds lock the remaining ones. If kind 3 has
  // a raised pet and an ordinary one, only the ordinary one is listed, and it is locked.
  for (const Tbl_User_Item& row : rows)
    if (BabyroomListItem* item = ItemAt(used++))
      item->CreateNextBaby(row, raised.count(row.item_id) > 0);
  Finish(used, true);
}

void BabyroomListWindow::OpenList() {
  std::vector<Tbl_User_Item> rows = PetRows();
  isNextBaby = false;
  const SaveData* owner = SaveData::instance();
  // The baby in care is added to this local copy of the rows only. Identity 1 places it after an
  // identity 0 pet of the same kind.
  if (owner && owner->data.babyId > 0) {
    Tbl_User_Item baby;
    baby.category_id = int(ORMAccess::CategoryType::Cat);
    baby.item_id = owner->data.babyId;
    baby.state03 = 1;
    baby.state05 = -1;
    rows.push_back(baby);
  }
  // Sorting moves the baby from the end to its kind. Rows equal in both kind and identity keep
  // their order.
  std::stable_sort(rows.begin(), rows.end(), [](const Tbl_User_Item& a, const Tbl_User_Item& b) {
    return a.item_id != b.item_id ? a.item_id < b.item_id : a.state03 < b.state03;
  });
  size_t used = 0;
  for (const Tbl_User_Item& row : rows)
    if (BabyroomListItem* item = ItemAt(used++)) item->CreateBabyroomList(row);
  Finish(used, false);
}

// Only remembers the kind and fills the confirmation. Nothing is decided until DecideNextBaby. A
// kind without master data gets an empty name.
void BabyroomListWindow::SelectNextbaby(int kind) {
  selectNextBaby = kind;
  if (selectSprite) selectSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
  if (selectNameLabel) {
    const SaveData* owner = SaveData::instance();
    const Mst_Cat* cat = owner ? owner->SearchCat(kind) : nullptr;
    selectNameLabel->set_text(
        cat ? LocalizationCustom::Get(cat->name.value_or(""),
                                      LocalizationCustom::LocalizeType::Normal)
            : "");
  }
  if (confirmWindow) confirmWindow->Open();
}

void BabyroomListWindow::DecideNextBaby() {
  if (listWindow) listWindow->Close();
  if (confirmWindow) confirmWindow->Close();
  if (babyroomManager) babyroomManager->DecideNextBaby(selectNextBaby);
}

void BabyroomListWindow::ClickClose() {
  // Declining to choose a next baby leaves the nursery for the Cage scene, whereas the plain list
  // just closes.
  if (isNextBaby) {
    SceneManager2::Load("Cage");
    return;
  }
  if (listWindow) listWindow->Close();
}

// Pooled items that are hidden are left out, so the result matches the list on screen and not the
// size of the pool.
std::vector<BabyroomListItem*> BabyroomListWindow::ShownItems() const {
  std::vector<BabyroomListItem*> out;
  for (const auto& item : babyroomListItemList)
    if (item && item->gameObject()->activeSelf()) out.push_back(item.get());
  return out;
}

const engine::MethodTable* BabyroomListWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenList", &BabyroomListWindow::OpenList),
          engine::Method("DecideNextBaby", &BabyroomListWindow::DecideNextBaby),
          engine::Method("ClickClose", &BabyroomListWindow::ClickClose),
      });
  return &table;
}
