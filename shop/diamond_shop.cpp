#include "platform/prefs.h"
#include "state/diamond_shop_review.h"
#include "state/save_data.h"

namespace {

using platform::PlayerPrefs;

// Flags the server writes as "on-is-0" read on while absent; "on-is-1" read off.
bool OnIsZero(const char* key) {
  return PlayerPrefs::GetInt(key, 0) == 0;
}
bool OnIsOne(const char* key) {
  return PlayerPrefs::GetInt(key, 0) == 1;
}

}  // namespace

int DiamondShop::ContinuePrice() {
  return PlayerPrefs::GetInt("ContinuePriceKey", 25);
}
bool DiamondShop::ContinuePriceTypeDiamond() {
  return OnIsZero("ContinuePriceTypeDiamondKey");
}
bool DiamondShop::ContinueSale() {
  return OnIsOne("ContinueSaleKey");
}
int DiamondShop::HammerPrice() {
  return PlayerPrefs::GetInt("HammerPriceKey", 20);
}
bool DiamondShop::HammerPriceTypeDiamond() {
  return OnIsZero("HammerPriceTypeDiamondKey");
}
bool DiamondShop::HammerSale() {
  return OnIsOne("HammerSaleKey");
}
int DiamondShop::ShufflePrice() {
  return PlayerPrefs::GetInt("ShufflePriceKey", 13);
}
bool DiamondShop::ShufflePriceTypeDiamond() {
  return OnIsZero("ShufflePriceTypeDiamondKey");
}
bool DiamondShop::ShuffleSale() {
  return OnIsOne("ShuffleSaleKey");
}
bool DiamondShop::VideoCoin() {
  return OnIsOne("VideoCoinKey");
}
int DiamondShop::VideoCoinStage() {
  return PlayerPrefs::GetInt("VideoCoinStageKey", 0);
}
int DiamondShop::VideoCoinDisp() {
  return PlayerPrefs::GetInt("VideoCoinDispKey", 0);
}
int DiamondShop::VideoCoinParcent() {
  return PlayerPrefs::GetInt("VideoCoinParcentKey", 0);
}
int DiamondShop::VideoDiamondParcent() {
  return PlayerPrefs::GetInt("VideoDiamondParcentKey", 0);
}
int DiamondShop::StageUnlockDiamondNum() {
  return PlayerPrefs::GetInt("StageUnlockDiamondNumKey", 10);
}
bool DiamondShop::StageUnlockDiamond() {
  return OnIsZero("StageUnlockDiamondKey");
}
bool DiamondShop::StageUnlockSale() {
  return OnIsOne("StageUnlockSaleKey");
}

bool DiamondShop::StageClearAfterCage() {
  SaveData* owner = SaveData::instance();
  if (!owner) return true;
  return owner->GetHarvestNotification(SaveData::HarvestNotificationType::StageClearAfterCage);
}
