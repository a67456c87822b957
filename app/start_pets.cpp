/*
 * Checks the asked-for kinds against the pet list before touching a row, so a refused kind leaves
 * the record as it was, then moves or inserts each pet, reloads the pets and saves.
 */
#include "app/start_pets.h"

#include "app/start_stars.h"
#include "state/save_data.h"

bool WriteStartPets(const std::vector<int>& kinds) {
  SaveData* owner = OpenStartOwner();
  if (!owner) return false;
  const int catMax = int(owner->mst_catList.size());
  for (int kind : kinds)
    if (kind > catMax) return false;
  using C = ORMAccess::CategoryType;
  for (int kind : kinds) {
    if (owner->oRMAccess->GetDataItemOne(C::Cat, kind, 0))
      owner->oRMAccess->UpdateDataItem(C::Cat, kind, 0, ORMAccess::UseFlagType::Cage1);
    else
      owner->oRMAccess->InsertDataItem(C::Cat, kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, std::nullopt);
  }
  owner->LoadUserCat();
  // Room for 2 with three kinds asked raises the capacity by 1.
  const int room = SaveData::GetCatCapacity();
  if (room < int(kinds.size())) owner->data.catCapacityCurrent += int(kinds.size()) - room;
  owner->Save();
  return true;
}
