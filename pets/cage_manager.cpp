// Stand-in: the house's pets in random order.

#include "engine/core/random.h"
#include "state/cage_cats.h"

std::vector<Tbl_User_Item> CageManager::GetCageCatsShuffle(int cageNo) {
  std::vector<Tbl_User_Item> cats = GetCageCats(cageNo);
  for (int i = int(cats.size()) - 1; i > 0; --i)
    std::swap(cats[size_t(i)], cats[size_t(engine::Random::Range(0, i + 1))]);
  return cats;
}
