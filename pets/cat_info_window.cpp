/*
 * Fills a message window with one pet's saved row and master record. Open stores which pet to show
 * and fills the window before opening it; Update then counts updateTimer down and fills it again,
 * pausing while the window is closed. UpdateStatus rearms the timer before its early returns, so
 * the refresh goes on even when no row is found.
 */
#include "pets/cat_info_window.h"

#include <algorithm>

#include "engine/core/time.h"
#include "pets/pet_window_links.h"
#include "shell/localization_custom.h"
#include "state/cage_cats.h"
#include "state/orm_access.h"
#include "state/save_data.h"

void CatInfoWindow::Open(int kind, int identity) {
  catNo = kind;
  identityNo = identity;
  if (catSprite) catSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
  UpdateStatus();
  if (catStatusWindow) catStatusWindow->Open();
}

void CatInfoWindow::Update() {
  if (!catStatusWindow || !catStatusWindow->IsOpen() || updateTimer <= 0) return;
  updateTimer -= engine::Time::deltaTime;
  if (updateTimer <= 0) UpdateStatus();
}

void CatInfoWindow::UpdateStatus() {
  updateTimer = UpdateTime;
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  const auto row =
      owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, catNo, identityNo);
  if (!row) return;
  catData = *row;
  if (const Mst_Cat* mst = owner->SearchCat(catNo)) catMst = *mst;
  const std::string name =
      LocalizationCustom::Get(catMst.name.value_or(""), LocalizationCustom::LocalizeType::Normal);
  const std::string own = row->name.value_or("");
  // The pet's own name wins over the kind's name, while the title shows the kind's name in either
  // case.
  if (catNameLabel) catNameLabel->set_text(own.empty() ? name : own);
  if (titleLabel) titleLabel->set_text(name);
  if (strokeNumLabel)
    strokeNumLabel->set_text(row->state01 <= 0 ? "0" : std::to_string(row->state01));
  if (loveMaxLabel) loveMaxLabel->gameObject()->SetActive(row->state06 >= CatManager::CityLoveMax);
  // A state06 of 45 fills the bar to 0.45 and 130 to 1; the label above tests the unclamped value.
  if (loveBarSprite) loveBarSprite->fillAmount = float(std::clamp(row->state06, 0, 100)) / 100;
}

void CatInfoWindow::OpenCatNameInputWindow() {
  if (auto& open = pet_window_links::Hooks().openCatNameInput) open(catNo, identityNo);
}

const engine::MethodTable* CatInfoWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("UpdateStatus", &CatInfoWindow::UpdateStatus),
       engine::Method("OpenCatNameInputWindow", &CatInfoWindow::OpenCatNameInputWindow)});
  return &table;
}
