/*
 * Fills a house with decorations by cloning one template. On a visit, each decoration of the
 * visited house gets a shown copy at its own position; at home, a fixed set of slots is made and
 * the owned rows are bound to them by item id.
 */
#include <string>

#include "social/visit_manager.h"
#include "town/furniture_manager.h"

void DecorationManager::Start() {
  decorationList.clear();
  if (!decorationBase) return;
  engine::Transform* parent = decorationBase->transform().parent();
  auto slot = [&](const std::string& name, engine::Vector3 at, int itemNo) {
    FurnitureManager* f = engine::Instantiate(decorationBase.get(), parent);
    f->gameObject()->set_name(name);
    f->transform().set_localScale({1, 1, 1});
    f->transform().set_localPosition(at);
    f->itemNo = itemNo;
    decorationList.emplace_back(f);
    return f;
  };
  const engine::Vector3 base = decorationBase->transform().localPosition();
  if (VisitManager::VisitMode()) {
    if (const auto& house = VisitManager::userOuchiInfo())
      for (const auto& d : house->decoration) {
        if (d.id <= 0) continue;
        slot("Decoration" + std::to_string(d.id), {float(d.x), float(d.y), base.z}, d.id)
            ->gameObject()
            ->SetActive(true);
      }
  } else {
    // These copies keep the template's active state, so the template must already be hidden or
    // empty slots would show.
    for (int k = 1; k <= SlotCount; ++k) slot("Decoration" + std::to_string(k), base, k);
    SaveData* owner = SaveData::instance();
    if (owner && owner->oRMAccess)
      for (const Tbl_User_Item& r :
           owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Decoration)) {
        if (r.item_id < 1 || r.item_id > SlotCount) continue;
        FurnitureManager* f = decorationList[size_t(r.item_id - 1)].get();
        // Id 3 goes to index 2. If rows share an id, the last one stays bound, and one placed row
        // is enough to show the slot.
        f->useItem = r;
        if (r.use_flag == 0) f->gameObject()->SetActive(true);
      }
  }
  decorationBase->gameObject()->SetActive(false);
}
