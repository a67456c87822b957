/*
 * Runs the choice of the first pet through methods that are also bound by name. OpenSelect clears
 * isDecision, ClickAnimal fills selectAnimalId, ClickDecision stores the pet and sets the flag,
 * and CloseComplete acts only when it is set. Scene references that are empty are skipped.
 */
#include "pets/initial_animal_window.h"

#include <charconv>

#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"

namespace {
using Category = ORMAccess::CategoryType;
constexpr int kFirstIdentity = 0;
}  // namespace

void InitialAnimalWindow::OpenSelect() {
  isDecision = false;
  if (selectWindow) selectWindow->Open();
}

void InitialAnimalWindow::ClickAnimal(const std::string& text) {
  // Cleared before the parse, so a refused text leaves 0 and not the previous kind.
  selectAnimalId = 0;
  int kind = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, kind);
  // The second test wants the whole text used: "3a" parses as 3 but stops at the "a".
  if (error != std::errc() || at != end) return;
  selectAnimalId = kind;
  if (animalSprite) animalSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
  if (SaveData* owner = SaveData::instance(); owner && animalNameLabel)
    animalNameLabel->set_text(owner->GetCatName(kind));
  if (checkWindow) checkWindow->Open();
}

void InitialAnimalWindow::ClickDecision() {
  SaveData* owner = SaveData::instance();
  // One pet per opening: a second tap of yes while the windows close adds nothing.
  if (!owner || isDecision) return;
  const int kind = selectAnimalId;
  owner->data.favoriteAnimalId = kind;
  owner->Save();
  // The row goes in before LoadUserCat, which reads the stored rows back.
  if (owner->oRMAccess)
    owner->oRMAccess->InsertDataItem(Category::Cat, kind, int(ORMAccess::UseFlagType::Get), 0, 0,
                                     kFirstIdentity, 0, 0, 0, 0, 0, 0, 0, std::string());
  owner->SendGetCatData(kind, kFirstIdentity, 0, Category::Cat);
  owner->LoadUserCat();
  owner->CheckAndAddStrokeCoolTimeCat(kind, kFirstIdentity);
  if (cageManager) cageManager->ChangeCatAtlas(kind, kFirstIdentity, 1);
  // Set before the windows close, because CloseComplete follows the selection's close and reads
  // it.
  isDecision = true;
  if (selectWindow) selectWindow->Close();
  if (checkWindow) checkWindow->Close();
}

void InitialAnimalWindow::CloseComplete() {
  if (isDecision) CityTutorial::SetData(CityTutorial::Place::First, false);
}

const engine::MethodTable* InitialAnimalWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenSelect", &InitialAnimalWindow::OpenSelect),
       engine::Method("ClickAnimal", &InitialAnimalWindow::ClickAnimal),
       engine::Method("ClickDecision", &InitialAnimalWindow::ClickDecision),
       engine::Method("CloseComplete", &InitialAnimalWindow::CloseComplete)});
  return &table;
}
