// The collectibles' grid, its NEW marks against the counts of the last
// opening, and the pets given for the number of kinds owned.

#include "shop/collection_manager.h"

#include "engine/core/scenes.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"

namespace {

using Cat = BuyDiamondWindow::Category;

// A piece that is not a number reads 0.
int PieceValue(const std::string& piece) {
  try {
    size_t used = 0;
    const int v = std::stoi(piece, &used);
    // std::stoi stops at the first character that is no digit: "12a" gives 12 with used at 2, and
    // the size of 3 turns that into 0.
    return used == piece.size() ? v : 0;
  } catch (...) {
    // An empty piece and a number outside the int range both throw and land here.
    return 0;
  }
}

// Trailing underscores are dropped, so "3_0_2_" gives three parts. An empty piece in the middle is
// kept, which leaves the later pieces at their own index. Text made only of underscores gives no
// parts.
std::vector<std::string> SplitUnderscore(std::string text) {
  while (!text.empty() && text.back() == '_') text.pop_back();
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('_', start);
    // For the last piece end is npos; substr cuts the oversized length at the end of the text, and
    // the break comes before npos + 1 could wrap start to 0.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

// With nothing stored yet the record's own text is the baseline, so a first opening does not mark
// everything already owned as new.
std::string CollectionManager::oldCollectionListString() {
  SaveData* owner = SaveData::instance();
  const std::string current = owner ? owner->data.collectionNum.value_or("") : "";
  return platform::PlayerPrefs::GetString(OldCollectionListKey, current);
}

// Counts kinds, not pieces: counts of 3, 0 and 1 give 2.
int CollectionManager::HaveCollectionNum() {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  int n = 0;
  for (int count : owner->collectionNumList) n += count > 0 ? 1 : 0;
  return n;
}

// The kind is an index from 0, and the second argument has no effect. Negative values are refused
// before the cast, which would turn them into huge indexes.
int CollectionManager::GetCollectionNum(int type, int) {
  SaveData* owner = SaveData::instance();
  if (!owner || type < 0 || size_t(type) >= owner->collectionNumList.size()) return 0;
  return owner->collectionNumList[size_t(type)] > 0 ? 1 : 0;
}

// id is an index into itemGetInfoList, not the pet's item id. With 12 kinds and pet 25 owned,
// index 0 fails because its pet is there, while index 1 passes with 10 kinds needed and pet 26
// missing. Passing also switches the buttons and notes the gift.
bool CollectionManager::GetItemCheck(int id) {
  SaveData* owner = SaveData::instance();
  if (!owner || id < 0 || size_t(id) >= itemGetInfoList.size()) return false;
  const ItemGetInfo& gift = itemGetInfoList[size_t(id)];
  if (HaveCollectionNum() < gift.collectionNum || gift.getItem != GiveItemType::Hamster)
    return false;
  for (const Tbl_User_Item& pet : owner->tbl_user_catList)
    if (pet.item_id == gift.id) return false;
  if (hamsterButton) hamsterButton->SetActive(true);
  if (helpButton) helpButton->SetActive(false);
  // A gift already waiting is not replaced; -1 means none is waiting.
  if (giveItemId == -1) giveItemId = id;
  return true;
}

// Stops at the first gift due. The list rises by kinds needed, so the lowest missing pet comes
// first and the others wait for a later check.
void CollectionManager::GetItemCheckAll() {
  for (int i = 0; i < int(itemGetInfoList.size()); ++i)
    if (GetItemCheck(i)) return;
  if (hamsterButton) hamsterButton->SetActive(false);
  if (helpButton) helpButton->SetActive(true);
}

void CollectionManager::OpenHamsterGetWindow() {
  if (giveItemId == -1) return;
  BuyDiamondWindow::GetItem(Cat::Cat, itemGetInfoList[size_t(giveItemId)].id, 1, 0, false);
  SetItemGetWindow(giveItemId);
  // Cleared last, since the grant and the window both still need the index; from here a second
  // press does nothing until a check finds another gift.
  giveItemId = -1;
}

void CollectionManager::SetItemGetWindow(int id) {
  if (id < 0 || size_t(id) >= itemGetInfoList.size()) return;
  const ItemGetInfo& gift = itemGetInfoList[size_t(id)];
  BuyDiamondWindow::SetSpriteName(itemGetSprite.get(), Cat::Cat, gift.id, false);
  if (!itemGetWindow) return;
  itemGetWindow->Open();
  if (itemGetWindow->titleLabel)
    itemGetWindow->titleLabel->set_text(
        std::to_string(gift.collectionNum) +
        LocalizationCustom::Get("643", LocalizationCustom::LocalizeType::Normal));
}

// Sets the picture only, and only while the window is closed, so a hint on screen keeps its image.
// Kinds count from 0 and item ids from 1, hence type + 1.
void CollectionManager::SetMessageWindow(int type) {
  if (messageWindow && !messageWindow->IsOpen())
    BuyDiamondWindow::SetSpriteName(messageSprite.get(), Cat::Collection, type + 1, false);
}

void CollectionManager::GetHamsterCloseButton() {
  SceneManager2::Load(engine::Scenes::GetActiveSceneName());
}

void CollectionManager::Start() {
  if (hamsterButton) hamsterButton->SetActive(false);
  if (helpButton) helpButton->SetActive(true);
}

const engine::MethodTable* CollectionManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenHamsterGetWindow", &CollectionManager::OpenHamsterGetWindow),
       engine::Method("GetHamsterCloseButton", &CollectionManager::GetHamsterCloseButton)});
  return &table;
}

// Kind 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, so "c_2_3". The 4 has to match
// CollectionWindow::Num.
std::string CollectionItem::SpriteName(int type) {
  return std::string(ImageName) + std::to_string(type / 4 + 1) +
         std::string("_").append(std::to_string(type % 4 + 1));
}

void CollectionItem::SetType(int t) {
  type = t;
  if (sprite) sprite->set_spriteName(SpriteName(t));
}

void CollectionItem::Init(int num, bool newFlag) {
  getNum = num;
  if (numLabel) numLabel->set_text(std::to_string(num));
  if (newSprite) newSprite->SetActive(newFlag);
  // Opaque black leaves just the outline of a missing kind visible.
  if (sprite) sprite->color = num > 0 ? engine::Color::white() : engine::Color{0, 0, 0, 1};
}

void CollectionItem::OpenItemMessageWindow() {
  if (getNum > 0 || !itemMessageWindow) return;
  SaveData* owner = SaveData::instance();
  itemMessageWindow->Open();
  if (owner && size_t(type) < owner->mst_collectionList.size() && itemMessageWindow->titleLabel)
    itemMessageWindow->titleLabel->set_text(
        LocalizationCustom::Get(owner->mst_collectionList[size_t(type)].description.value_or(""),
                                LocalizationCustom::LocalizeType::Normal));
}

const engine::MethodTable* CollectionItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenItemMessageWindow", &CollectionItem::OpenItemMessageWindow)});
  return &table;
}

void CollectionWindow::Start() {
  if (!scrollBgBase || !collectionItemBase) return;
  const engine::Vector3 bg = scrollBgBase->transform().localPosition();
  for (int k = 0; k < NumType; ++k) {
    engine::GameObject* strip =
        engine::Instantiate(scrollBgBase.get(), scrollBgBase->transform().parent());
    strip->transform().set_localScale({1, 1, 1});
    strip->transform().set_localPosition({bg.x, bg.y - 140.0f * float(k), bg.z});
  }
  // Hidden only after the loop, because clones take over the template's active state.
  scrollBgBase->SetActive(false);
  const engine::Vector3 cell = collectionItemBase->transform().localPosition();
  const auto* base = collectionItemBase->GetComponent<CollectionItem>();
  const float spriteWidth = base && base->sprite ? float(base->sprite->width()) : 0;
  for (int row = 0; row < NumType; ++row)
    for (int column = 0; column < Num; ++column) {
      const int index = row * Num + column;
      engine::GameObject* go =
          engine::Instantiate(collectionItemBase.get(), collectionItemBase->transform().parent());
      go->set_name(std::string("Collection ").append(std::to_string(index)));
      go->transform().set_localScale({1, 1, 1});
      // Cells start half a sprite right of -200, which is half of FrameWidth: a sprite 80 wide
      // puts the columns at -160, -60, 40 and 140. The row step of 140 equals that of the strips,
      // which keeps both aligned.
      go->transform().set_localPosition({spriteWidth * 0.5f - 200 + 100.0f * float(column),
                                         cell.y - 140.0f * float(row), cell.z});
      if (auto* item = go->GetComponent<CollectionItem>()) {
        item->SetType(index);
        // OpenCollectionWindow uses the position in this list as the kind, so cells must be added
        // in index order.
        saveCollectionList.emplace_back(item);
      }
    }
  collectionItemBase->SetActive(false);
}

void CollectionWindow::OpenCollectionWindow() {
  if (collectionWindow) collectionWindow->Open();
  if (collectionManager) collectionManager->GetItemCheckAll();
  // Read before the new baseline is stored below; otherwise the counts would be compared with
  // themselves and no cell would be marked.
  const std::vector<std::string> old =
      SplitUnderscore(CollectionManager::oldCollectionListString());
  SaveData* owner = SaveData::instance();
  for (size_t k = 0; k < saveCollectionList.size(); ++k) {
    if (!saveCollectionList[k]) continue;
    const int count =
        owner && k < owner->collectionNumList.size() ? owner->collectionNumList[k] : 0;
    // With old text "0_2" and counts 1 and 3, kind 0 is new and kind 1 is not. A kind the old text
    // does not reach is never marked.
    const bool isNew = k < old.size() && PieceValue(old[k]) <= 0 && count > 0;
    saveCollectionList[k]->Init(count, isNew);
  }
  if (owner) {
    // Saved before the record's text is read, so that the stored baseline follows the current
    // counts.
    owner->SaveCollectionNumList();
    platform::PlayerPrefs::SetString(CollectionManager::OldCollectionListKey,
                                     owner->data.collectionNum.value_or(""));
  }
}

const engine::MethodTable* CollectionWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenCollectionWindow", &CollectionWindow::OpenCollectionWindow)});
  return &table;
}
