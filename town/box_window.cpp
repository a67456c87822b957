/*
 * Rebuilds the item box for the current tab and shows it. The tab setters store baseType and
 * selectTab and then call Create, which reads both, gathers the owned rows or item counts and
 * fills BoxItem rows from the front of a list. Buildings have one such list, crops and foods
 * another; rows are cloned once, reused by later builds and hidden when not needed. OpenCode and
 * Close move the box and its limit display together.
 */
#include "town/box_window.h"

#include <charconv>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "state/save_data.h"
#include "town/create_furniture.h"
#include "town/shop_window.h"

namespace {

using Category = ORMAccess::CategoryType;
using MC = ORMAccessMst::MstItemCategory;

}  // namespace

// Purchase categories lie 40 above the ORMAccess ones, so 42 reads category 2 and 45 reads
// category 5. Without save data the result is empty.
std::vector<Tbl_User_Item> BoxWindow::GetOwnedRows(int purchaseCategory) {
  SaveData* owner = SaveData::instance();
  std::vector<Tbl_User_Item> rows;
  if (!owner || !owner->oRMAccess) return rows;
  for (Tbl_User_Item& r : owner->oRMAccess->GetDataItemList(Category(purchaseCategory - 40)))
    if (r.use_flag != int(ORMAccess::UseFlagType::Building)) rows.push_back(std::move(r));
  return rows;
}

void BoxWindow::Create(bool windowOpen, bool /*changeType*/) {
  SaveData* owner = SaveData::instance();
  std::vector<int> counts;
  size_t crops = 0;
  switch (Type(baseType)) {
    case Type::Kitchen:
      baseCategory = 42;
      material = false;
      break;
    case Type::Table:
      baseCategory = 43;
      material = false;
      break;
    case Type::Decoration:
      baseCategory = 45;
      material = false;
      break;
    case Type::Item:
      baseCategory = 48;
      material = true;
      if (owner) {
        counts = owner->GetItemCityList(MC::expand);
        crops = counts.size();
        const std::vector<int>& foods = owner->GetItemCityList(MC::food);
        counts.insert(counts.end(), foods.begin(), foods.end());
      }
      break;
    default:
      baseCategory = -1;
      break;
  }
  BoxItem* base = (material ? materialItem : buildingItem).get();
  std::vector<engine::Ref<BoxItem>>& rows = material ? materialItemList : buildingItemList;
  std::vector<engine::Ref<BoxItem>>& other = material ? buildingItemList : materialItemList;
  // The template is active only while rows are cloned from it; the end of Create hides it again.
  if (base) base->gameObject()->SetActive(true);

  const bool buildingTab = baseCategory == 42 || baseCategory == 43 || baseCategory == 45;
  std::vector<Tbl_User_Item> owned, placed;
  if (buildingTab && owner && owner->oRMAccess) {
    const Category c = Category(baseCategory - 40);
    owned = GetOwnedRows(baseCategory);
    placed = owner->oRMAccess->GetDataItemList(c, ORMAccess::UseFlagType::Cage1);
  }
  // Rows are cleared before filling, since Init adds to a row's copies and looks at mstBuilding
  // before mstItem.
  for (const engine::Ref<BoxItem>& r : rows)
    if (r) r->Clear();

  int shown = 0;
  if (base && owner) {
    if (buildingTab) {
      std::set<int> listed;
      for (const Tbl_User_Item& row : owned) {
        // One row per building: Init counts its copies from owned, so five owned rows of one id
        // give a single entry.
        if (listed.count(row.item_id)) continue;
        const Mst_Building* mst = owner->GetMstBuilding(row.item_id);
        if (!mst) continue;
        // Numbered sub-tabs list every owned building: the callers number
        // them by building or crop id, not by a kind of building.
        if (selectTab == 0 &&
            std::none_of(placed.begin(), placed.end(),
                         [&](const Tbl_User_Item& p) { return p.item_id == row.item_id; }))
          continue;
        listed.insert(row.item_id);
        BoxItem* item = GetBoxItemCopy(rows, shown, base);
        item->mstBuilding = *mst;
        item->Init(owned, 0);
        item->gameObject()->SetActive(true);
        ++shown;
      }
    } else if (material) {
      for (size_t i = 0; i < counts.size(); ++i) {
        const int c = counts[i];
        if (c <= 0) continue;
        // counts holds the crops and then the foods. With 10 crops, index 12 is food 3 on a
        // numbered sub-tab, while the other sub-tabs look up item id 13, which relies on the ids
        // running on in the same order.
        const Mst_Item* mst = selectTab <= 0 ? owner->GetMstItem(int(i) + 1)
                              : i < crops    ? owner->GetMstItem(MC::expand, int(i) + 1)
                                             : owner->GetMstItem(MC::food, int(i - crops) + 1);
        BoxItem* item = GetBoxItemCopy(rows, shown, base);
        item->mstItem = mst ? std::optional<Mst_Item>(*mst) : std::nullopt;
        item->Init({}, c);
        item->gameObject()->SetActive(true);
        ++shown;
      }
    }
  }
  // Rows left from a longer list stay for reuse: after 7 rows, a build of 4 hides indexes 4 to 6.
  for (size_t i = size_t(shown); i < rows.size(); ++i)
    if (rows[i]) rows[i]->gameObject()->SetActive(false);
  for (const engine::Ref<BoxItem>& r : other)
    if (r) r->gameObject()->SetActive(false);

  for (size_t i = 0; i < tabBackSpriteList.size(); ++i)
    ShopWindow::MarkTab(tabBackSpriteList[i].get(), int(i) == baseType);
  if (base) base->gameObject()->SetActive(false);
  InitScrollView();
  UpdateLimit();
  if (windowOpen) OpenCode();
}

void BoxWindow::UpdateLimit() {
  CreateFurniture::SetLimitLabel(kitchenLimitLabel.get(), tableLimitLabel.get());
}

void BoxWindow::SetTabString(std::string indexString) {
  int type = 0;
  const char* end = indexString.data() + indexString.size();
  if (std::from_chars(indexString.data(), end, type).ptr != end) type = 0;
  SetTab(type);
}

void BoxWindow::SetTab(int type) {
  if (type == baseType) return;
  selectTab = -1;
  baseType = type;
  Create(true, false);
}

void BoxWindow::SetTab(int category, int itemId) {
  int tab = 0;
  if (category == 42)
    tab = int(Type::Kitchen);
  else if (category == 43)
    tab = int(Type::Table);
  else if (category == 45)
    tab = int(Type::Decoration);
  else
    return;
  SetTypeTab(tab, itemId);
}

// Unlike SetTab(int), this rebuilds even when the tab is unchanged, as the sub-tab may differ.
void BoxWindow::SetTypeTab(int type, int tab) {
  selectTab = tab;
  baseType = type;
  Create(true, false);
}

void BoxWindow::OpenCode() {
  if (messageWindow) messageWindow->Open();
  if (limitValueWindow) limitValueWindow->Open();
}

void BoxWindow::Close() {
  if (messageWindow) messageWindow->Close();
  if (limitValueWindow) limitValueWindow->Close();
}

BoxItem* BoxWindow::GetBoxItemCopy(std::vector<engine::Ref<BoxItem>>& list, int itemCount,
                                   BoxItem* baseItem) {
  if (size_t(itemCount) < list.size() && list[size_t(itemCount)])
    return list[size_t(itemCount)].get();
  BoxItem* copy = engine::Instantiate(baseItem, baseItem->transform().parent());
  copy->transform().set_localScale(baseItem->transform().localScale());
  copy->transform().set_localEulerAngles(baseItem->transform().localEulerAngles());
  copy->boxWindow = this;
  const engine::Vector3 at = baseItem->transform().localPosition();
  copy->transform().set_localPosition(
      {at.x + float(itemCount % 4) * distanceX, at.y - float(itemCount / 4) * distanceY, at.z});
  copy->gameObject()->SetActive(true);
  list.emplace_back(copy);
  return copy;
}

void BoxWindow::InitScrollView() {
  if (!itemBoxViewPanel) return;
  // The first call only records the panel's place, so it has to come before the player scrolls;
  // later calls put the list back there.
  if (!initScrollView) {
    initScrollView = true;
    panelClipOffsetDefault = itemBoxViewPanel->clipOffset;
    panelPosDefault = itemBoxViewPanel->transform().localPosition();
    return;
  }
  itemBoxViewPanel->clipOffset = panelClipOffsetDefault;
  itemBoxViewPanel->transform().set_localPosition(panelPosDefault);
}

const engine::MethodTable* BoxWindow::GetMethods() const {
  using W = BoxWindow;
  // SetTab is bound to the text version because the tab buttons pass their number as a string.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Create", static_cast<void (W::*)()>(&W::Create)),
       engine::Method("SetTab", &W::SetTabString), engine::Method("OpenCode", &W::OpenCode),
       engine::Method("Close", &W::Close)});
  return &table;
}
