/*
 * Fills one market tile from the building's master row and the player's owned rows: the picture
 * first, then the stored count over the owned count.
 */
#include "town/building_item.h"

#include <string>

#include "state/save_data.h"
#include "town/furniture_manager.h"

void BuildingItem::Initialize(int itemNo) {
  SaveData* owner = SaveData::instance();
  const Mst_Building* mst = owner ? owner->GetMstBuilding(itemNo) : nullptr;
  if (!mst) return;
  // The shop's pictures of the buildings are the loose building pictures.
  if (_buildingSprite)
    _buildingSprite->set_spriteName(FurnitureManager::GetBuildingSpriteName(
        ORMAccessMst::BuildingCategory(mst->category), itemNo, true, false));
  if (!_possetionLabel) return;
  // Owned-row category: building category + 1 for tables to decorations.
  const int category = mst->category >= 2 && mst->category <= 4 ? mst->category + 1 : 2;
  int stored = 0, owned = 0;
  if (owner->oRMAccess)
    if (auto rows = owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType(category), itemNo)) {
      owned = int(rows->size());
      // A use_flag of 0 is a placed copy, so flags 0, -1 and -1 give 2/3.
      for (const Tbl_User_Item& r : *rows)
        if (r.use_flag != 0) ++stored;
    }
  _possetionLabel->set_text(std::to_string(stored) + "/" + std::to_string(owned));
}
