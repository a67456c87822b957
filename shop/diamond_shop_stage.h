#pragma once
// Stand-in values of the shop's server settings that the stage reads, at
// their built-in defaults; tests change them here until the shop's settings
// store lands.

#include <string>

struct DiamondShopStageSettings {
  bool adUserCheck = false;
  bool difficultStageFree = false;
  int adDispStage = 99999;
  bool bannerDisp = false;  // DiamondShop.BannerDisp: the banner shows on the stage
  int resultHeaderPercentage = 0, resultHeaderNum = 0;
  int resultFooterAdPercentage = 0, resultFooterAdNum = 0;
  int resultFooterNormalPercentage = 0, resultFooterNormalNum = 0;
  bool resultSocialFlag = false;
  bool facebookFlag = false;
  std::string resultSocialURL, resultSocialURLiOS;  // the links of shared results
};

// Back to the defaults at every engine reset.
DiamondShopStageSettings& DiamondShopStage();
