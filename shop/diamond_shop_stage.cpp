/*
 * Answers the stage's questions about shop settings from one shared DiamondShopStageSettings
 * object, reached through DiamondShopStage(). The getters keep no copy, so a field changed through
 * that reference shows at the next call.
 */
#include "shop/diamond_shop_stage.h"

#include "framework/reset_static.h"
#include "state/diamond_shop_review.h"

DiamondShopStageSettings& DiamondShopStage() {
  return ResetStatic<DiamondShopStageSettings>();
}

bool DiamondShop::AdUserCheck() {
  return DiamondShopStage().adUserCheck;
}
bool DiamondShop::DifficultStageFree() {
  return DiamondShopStage().difficultStageFree;
}
int DiamondShop::AdDispStage() {
  return DiamondShopStage().adDispStage;
}
int DiamondShop::ResultHeaderPercentage() {
  return DiamondShopStage().resultHeaderPercentage;
}
int DiamondShop::ResultHeaderNum() {
  return DiamondShopStage().resultHeaderNum;
}
int DiamondShop::ResultFooterAdPercentage() {
  return DiamondShopStage().resultFooterAdPercentage;
}
int DiamondShop::ResultFooterAdNum() {
  return DiamondShopStage().resultFooterAdNum;
}
int DiamondShop::ResultFooterNormalPercentage() {
  return DiamondShopStage().resultFooterNormalPercentage;
}
int DiamondShop::ResultFooterNormalNum() {
  return DiamondShopStage().resultFooterNormalNum;
}
bool DiamondShop::ResultSocialFlag() {
  return DiamondShopStage().resultSocialFlag;
}
// Returns a copy, so the caller's text stays valid when the settings are changed or reset. It is
// empty by default, as is the iOS link.
std::string DiamondShop::ResultSocialURL() {
  return DiamondShopStage().resultSocialURL;
}
std::string DiamondShop::ResultSocialURLiOS() {
  return DiamondShopStage().resultSocialURLiOS;
}
bool DiamondShop::FacebookFlag() {
  return DiamondShopStage().facebookFlag;
}
