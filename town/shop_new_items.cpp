// The building shop's new releases: the badges and tab notices after a
// level-up released buildings, the new-items notice, and the new-items
// window with its group titles and catalogue.

#include <algorithm>

#include "engine/core/game_object.h"
#include "platform/prefs.h"
#include "shell/ui_notice.h"
#include "state/save_data.h"
#include "town/shop_new_catalog_dialog.h"
#include "town/shop_window.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The notice of a building category: 0 itself, kitchens and tables 1,
// obstacles 2, decorations 3; -1 none.
int NoticeOf(int category) {
  switch (category) {
    case 0:
      return 0;
    case 1:
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return -1;
  }
}

// A copy of `base` under its parent, with its scale and rotation.
template <class T>
T* Copy(const T* base) {
  // The position is left to the caller, which lays the copies out.
  T* copy = engine::Instantiate(base, base->transform().parent());
  copy->transform().set_localScale(base->transform().localScale());
  copy->transform().set_localEulerAngles(base->transform().localEulerAngles());
  return copy;
}

}  // namespace

void ShopWindow::UpdateNewRelease() {
  SaveData* owner = SaveData::instance();
  for (const auto& n : tabNotices) Show(n, false);
  if (UINotice::GetNotice(UINoticeType::Shop) <= 0 || !owner) {
    newReleaseList.clear();
  } else {
    // The notice is used up here, so the badges last until the next call, which finds 0 and clears
    // the list.
    UINotice::SetNotice(UINoticeType::Shop, 0);
    newReleaseList = owner->GetMstBuildingFromReleaseLv(owner->GetCurrentLevelNum());
    int highest = 0;
    for (const Mst_Building& b : newReleaseList) highest = std::max(highest, b.release_lv);
    // Only the newest release level is kept: rows released at levels 4, 5 and 5 leave the two of
    // level 5.
    std::erase_if(newReleaseList, [&](const Mst_Building& b) { return b.release_lv < highest; });
    for (const Mst_Building& b : newReleaseList)
      if (const int n = NoticeOf(b.category); n >= 0 && size_t(n) < tabNotices.size())
        Show(tabNotices[size_t(n)], true);
  }
  // The seen version is stored at once, so the notice shows on one call for each raise of
  // newItemVersion.
  const bool fresh = platform::PlayerPrefs::GetInt(NewItemVersionKey, 0) < newItemVersion;
  if (fresh) {
    platform::PlayerPrefs::SetInt(NewItemVersionKey, newItemVersion);
    platform::PlayerPrefs::Save();
  }
  Show(newItemNotice, fresh);
}

void ShopWindow::OpenNewItemWindow() {
  SaveData* owner = SaveData::instance();
  if (!owner || !newShopItemBase || !shopTitleItemBase) return;
  std::vector<Mst_Building> items;
  for (const Mst_Building& b : owner->buildingList)
    if (b.new_flag > 0 && b.money_type != 2 && b.release_lv >= 0) items.push_back(b);
  // The newest group comes first, with ids rising inside it. The loop below starts a title
  // whenever the flag changes, so the rows of a group must be adjacent, and the catalogue check at
  // the end relies on the first row having the highest flag.
  std::stable_sort(items.begin(), items.end(), [](const Mst_Building& a, const Mst_Building& b) {
    return a.new_flag != b.new_flag ? a.new_flag > b.new_flag : a.id < b.id;
  });

  newShopItemBase->gameObject()->SetActive(true);
  const engine::Vector3 itemAt = newShopItemBase->transform().localPosition();
  const engine::Vector3 titleAt = shopTitleItemBase->transform().localPosition();
  size_t groups = 0;
  int column = 0, group = 0;
  float titleY = titleAt.y, lastItemY = titleAt.y;
  for (size_t k = 0; k < items.size(); ++k) {
    const Mst_Building& b = items[k];
    if (k == 0 || b.new_flag != group) {
      group = b.new_flag;
      // Titles and rows from earlier openings are reused by index, and copies are made only when
      // the lists run short.
      if (groups >= shopTitleItemList.size()) {
        ShopTitleItem* title = Copy(shopTitleItemBase.get());
        title->transform().set_localScale({1, 1, 1});
        title->shopWindow = this;
        shopTitleItemList.emplace_back(title);
      }
      ShopTitleItem* title = shopTitleItemList[groups].get();
      // Each later title hangs one title step from the last row of the group before it, so the
      // groups follow on whatever their length.
      titleY = groups == 0 ? titleAt.y : lastItemY + ShopTitleDiffPosY;
      title->transform().set_localPosition({titleAt.x, titleY, titleAt.z});
      title->Initialize(group);
      title->gameObject()->SetActive(true);
      ++groups;
      column = 0;
    }
    if (k >= newShopItemList.size()) {
      ShopItem* row = Copy(newShopItemBase.get());
      row->shopWindow = this;
      newShopItemList.emplace_back(row);
    }
    ShopItem* row = newShopItemList[k].get();
    lastItemY = titleY + ShopTitleDiffPosY - float(column / 3) * NewShopDiffPosY;
    row->transform().set_localPosition(
        {itemAt.x + float(column % 3) * NewShopDiffPosX, lastItemY, 0});
    row->gameObject()->SetActive(true);
    row->Init(b, false);
    ++column;
  }
  // An earlier opening may have needed more rows or titles than this one; the surplus is hidden
  // and kept for reuse.
  for (size_t i = items.size(); i < newShopItemList.size(); ++i)
    newShopItemList[i]->gameObject()->SetActive(false);
  for (size_t i = groups; i < shopTitleItemList.size(); ++i)
    shopTitleItemList[i]->gameObject()->SetActive(false);
  // The template was active only while copies were made, so it does not appear among them.
  newShopItemBase->gameObject()->SetActive(false);
  if (newItemWindow) {
    newItemWindow->openTweenType = MessageWindow::TweenType::Slide_Down;
    newItemWindow->closeTweenType = MessageWindow::TweenType::Slide_Down;
    newItemWindow->Open();
  }
  if (itemGrid) itemGrid->gameObject()->SetActive(false);
  // The catalogue opens by itself only for a group newer than the last one recorded. The empty
  // check must come first, because front() needs an element.
  if (!items.empty() && items.front().new_flag > owner->data.newestShopFlag) {
    owner->data.newestShopFlag = items.front().new_flag;
    ClickTitleButton(items.front().new_flag);
  }
}

void ShopWindow::ClickTitleButton(int newFlag) {
  if (shopNewCatalogDialog) shopNewCatalogDialog->Set(newFlag);
}
