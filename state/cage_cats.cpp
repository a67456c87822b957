/*
 * Answers questions about the pets in a house from the live player record, and keeps the tutorial
 * preference and the shared pet counters. Without an owner the row queries give an empty list, 0
 * or false.
 */
#include "state/cage_cats.h"

#include "framework/reset_static.h"
#include "platform/prefs.h"
#include "state/save_data.h"

// The rows are copied out in record order, so changing a result does not change the record.
std::vector<Tbl_User_Item> CageManager::GetCageCats(int cageNo) {
  std::vector<Tbl_User_Item> out;
  if (SaveData* owner = SaveData::instance())
    for (const Tbl_User_Item& r : owner->tbl_user_catList)
      if (r.use_flag == cageNo) out.push_back(r);
  return out;
}

bool CageManager::CatTutorialFlag() {
  return platform::PlayerPrefs::GetInt(CatTutorialFlagKey, 0) == 1;
}

// A one-way switch: false is ignored, and true is written and saved only while it is not yet
// stored.
void CageManager::CatTutorialFlag(bool value) {
  if (!value || CatTutorialFlag()) return;
  platform::PlayerPrefs::SetInt(CatTutorialFlagKey, 1);
  platform::PlayerPrefs::Save();
}

int CatManager::CatMax() {
  const SaveData* owner = SaveData::instance();
  return owner ? int(owner->mst_catList.size()) : 0;
}

std::string CatManager::GetImageNameNGUI(int kind) {
  return "chara_" + std::to_string(kind) + "_1";
}

bool CatManager::CheckCageCat(int cageNo, int catNo, int identityNo) {
  for (const Tbl_User_Item& r : CageManager::GetCageCats(cageNo))
    if (r.item_id == catNo && r.state03 == identityNo) return true;
  return false;
}

namespace {
struct CatCounters {
  int strokeNum = 0, eatNum = 0, loveMaxNum = 0;
};
// One shared set for all pets. The accessors below return references into it, so callers can
// assign or add in place.
CatCounters& Counters() {
  return ResetStatic<CatCounters>();
}
}  // namespace

int& CatManager::StrokeNum() {
  return Counters().strokeNum;
}
int& CatManager::EatNum() {
  return Counters().eatNum;
}
int& CatManager::LoveMaxNum() {
  return Counters().loveMaxNum;
}
