/*
 * Shows one catalogue page at a time and lets the group titles choose it. A title's Click hands
 * its group number to the shop window, whose ClickTitleButton calls Set, and Prev and Next call
 * Set with the neighbouring number. Set updates the pages, arrows and label together, then opens
 * the window.
 */
#include "town/shop_new_catalog_dialog.h"

#include <algorithm>

#include "engine/core/messages.h"
#include "shell/localization_custom.h"
#include "town/shop_window.h"

void ShopNewCatalogDialog::Set(int newFlag) {
  curIdx = newFlag;
  const int n = int(catalogObjects.size());
  // Groups count from 1 and pages from 0. With 5 pages, group 3 gives page 2 and the label "3/5";
  // group 0 gives the first page.
  const int page = newFlag >= 1 ? std::max(0, std::min(newFlag - 1, n - 1)) : 0;
  for (int i = 0; i < n; ++i)
    if (catalogObjects[size_t(i)]) catalogObjects[size_t(i)]->SetActive(i == page);
  if (prevButton) prevButton->SetActive(page > 0);
  if (nextButton) nextButton->SetActive(page < n - 1);
  if (pageLabel) pageLabel->set_text(std::to_string(page + 1) + "/" + std::to_string(n));
  if (messageWindow) messageWindow->Open();
}

const engine::MethodTable* ShopNewCatalogDialog::GetMethods() const {
  using D = ShopNewCatalogDialog;
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ClickPrev", &D::ClickPrev), engine::Method("ClickNext", &D::ClickNext)});
  return &table;
}

void ShopTitleItem::Initialize(int flag) {
  newFlag = flag;
  if (titleLabel)
    titleLabel->set_text(
        LocalizationCustom::Get(TitleKey(flag), LocalizationCustom::LocalizeType::Normal));
}

void ShopTitleItem::Click() {
  if (shopWindow) shopWindow->ClickTitleButton(newFlag);
}

const engine::MethodTable* ShopTitleItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &ShopTitleItem::Click)});
  return &table;
}
