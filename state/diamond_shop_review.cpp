/*
 * Every getter looks up its preference afresh and keeps no copy, so a value stored meanwhile shows
 * at the next call. Switches are stored as integers, and only exactly 1 reads as true. The two
 * setters write the keys that their matching getters read, so the key names and the 1/0 coding
 * must change together.
 */
#include "state/diamond_shop_review.h"

#include "platform/prefs.h"

using platform::PlayerPrefs;

bool DiamondShop::ReviewHarvest() {
  return PlayerPrefs::GetInt("ReviewHarvestKey", 0) == 1;
}
int DiamondShop::ReviewHarvestNum() {
  return PlayerPrefs::GetInt("ReviewHarvestNumKey", 9999999);
}
// The default of 1 makes a missing key read as true, so a player who has never answered looks the
// same as one who answered No.
bool DiamondShop::ReviewHarvestNo() {
  return PlayerPrefs::GetInt("ReviewHarvestNoKey", 1) == 1;
}
int DiamondShop::ReviewHarvestNext() {
  return PlayerPrefs::GetInt("ReviewHarvestNextKey", 9999999);
}
int DiamondShop::ReviewHarvestNoNext() {
  return PlayerPrefs::GetInt("ReviewHarvestNoNextKey", 9999999);
}
std::string DiamondShop::ReviewHarvestURL() {
  return PlayerPrefs::GetString("ReviewHarvestURLKey", "");
}
std::string DiamondShop::ReviewHarvestTitleJP() {
  return PlayerPrefs::GetString("ReviewHarvestTitleJPKey", "");
}
std::string DiamondShop::ReviewHarvestTitleEN() {
  return PlayerPrefs::GetString("ReviewHarvestTitleENKey", "");
}
bool DiamondShop::ReviewLevel() {
  return PlayerPrefs::GetInt("ReviewLevelKey", 0) == 1;
}
int DiamondShop::ReviewLevelNum() {
  return PlayerPrefs::GetInt("ReviewLevelNumKey", 9999999);
}
bool DiamondShop::ReviewLevelNo() {
  return PlayerPrefs::GetInt("ReviewLevelNoKey", 1) == 1;
}
int DiamondShop::ReviewLevelNext() {
  return PlayerPrefs::GetInt("ReviewLevelNextKey", 9999999);
}
int DiamondShop::ReviewLevelNoNext() {
  return PlayerPrefs::GetInt("ReviewLevelNoNextKey", 9999999);
}
std::string DiamondShop::ReviewLevelURL() {
  return PlayerPrefs::GetString("ReviewLevelURLKey", "");
}
std::string DiamondShop::ReviewLevelTitleJP() {
  return PlayerPrefs::GetString("ReviewLevelTitleJPKey", "");
}
std::string DiamondShop::ReviewLevelTitleEN() {
  return PlayerPrefs::GetString("ReviewLevelTitleENKey", "");
}
// Storing false writes 0 rather than removing the key, so the default of 1 no longer applies
// afterwards.
void DiamondShop::set_ReviewHarvestNo(bool no) {
  PlayerPrefs::SetInt("ReviewHarvestNoKey", no ? 1 : 0);
}
void DiamondShop::set_ReviewLevelNo(bool no) {
  PlayerPrefs::SetInt("ReviewLevelNoKey", no ? 1 : 0);
}
int DiamondShop::FeelingTime() {
  return PlayerPrefs::GetInt("FeelingTimeKey", 3600);
}
// 432000 s is 5 days of 86400 s.
int DiamondShop::DiseaseTime() {
  return PlayerPrefs::GetInt("DiseaseTimeKey", 432000);
}
int DiamondShop::FeelingRandomTime() {
  return PlayerPrefs::GetInt("FeelingRandomTimeKey", 600);
}
