#pragma once
// Which owned pets live in a house, read from the record owner's pet list.
// The pet and house screens build on these two classes.

#include <vector>

#include "state/user_tables.h"

class CageManager {
 public:
  // The live owner's pet rows whose use_flag is the house number; empty
  // without an owner.
  static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
};

class CatManager {
 public:
  // True when house `cageNo` holds the pet of this kind and identity.
  static bool CheckCageCat(int cageNo, int catNo, int identityNo);
  // Love points at which a pet's love is full.
  static constexpr int LoveMax = 100;
  static bool CheckCityLoveMax(int love) { return love >= LoveMax; }
  // Totals over the owned pets, recomputed by the owner's pet reload; back
  // to 0 at the engine reset.
  static int& StrokeNum();
  static int& EatNum();
  static int& LoveMaxNum();
};
