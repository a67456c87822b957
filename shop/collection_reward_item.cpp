/*
 * Fills a reward icon and keeps a growing pool of cloned rows, so that a list shown again reuses
 * its objects instead of cloning new ones.
 */
#include "shop/collection_reward_item.h"

void CollectionRewardItem::Initialize(BuyDiamondWindow::Category category, int itemId, int volume) {
  BuyDiamondWindow::SetSpriteName(_itemSprite.get(), category, itemId, false);
  if (_volumeLabel) _volumeLabel->set_text(std::string("x").append(std::to_string(volume)));
}

std::vector<engine::GameObject*> LayoutRows(engine::GameObject* base,
                                            std::vector<engine::Ref<engine::GameObject>>& rows,
                                            size_t count) {
  std::vector<engine::GameObject*> used;
  // Without a template nothing is returned and existing rows stay as they are.
  if (!base) return used;
  base->SetActive(true);
  for (size_t i = 0; i < count; ++i) {
    // An emptied slot is refilled in place, so row i stays at index i. Asking for 3 rows after 5
    // hides the last two.
    if (i >= rows.size() || !rows[i]) {
      engine::GameObject* row = engine::Instantiate(base, base->transform().parent());
      row->set_name(base->name() + std::string("_").append(std::to_string(i + 1)));
      if (i < rows.size())
        rows[i] = row;
      else
        rows.emplace_back(row);
    }
    rows[i]->SetActive(true);
    used.push_back(rows[i].get());
  }
  for (size_t i = count; i < rows.size(); ++i)
    if (rows[i]) rows[i]->SetActive(false);
  base->SetActive(false);
  return used;
}
