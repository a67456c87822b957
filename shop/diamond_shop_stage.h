#pragma once
// Stand-in values of the shop's server settings that the stage reads, at
// their built-in defaults; tests change them here until the shop's settings
// store lands.

struct DiamondShopStageSettings {
  bool adUserCheck = false;
  bool difficultStageFree = false;
  int adDispStage = 99999;
  int resultHeaderPercentage = 0, resultHeaderNum = 0;
  int resultFooterAdPercentage = 0, resultFooterAdNum = 0;
  int resultFooterNormalPercentage = 0, resultFooterNormalNum = 0;
  bool resultSocialFlag = false;
  bool facebookFlag = false;
};

// Back to the defaults at every engine reset.
DiamondShopStageSettings& DiamondShopStage();
