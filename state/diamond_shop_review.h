#pragma once
// The review-request and pet mood settings that the server's product-info
// reply stores in the preferences, each with its built-in default. The
// diamond shop writes them; the record owner's harvest counter and pet mood
// timers read them.

#include <string>

class DiamondShop {
 public:
  static bool ReviewHarvest();                // "ReviewHarvestKey" is 1 (default 0)
  static int ReviewHarvestNum();              // "ReviewHarvestNumKey", 9999999
  static bool ReviewHarvestNo();              // "ReviewHarvestNoKey" is 1 (default 1)
  static int ReviewHarvestNext();             // "ReviewHarvestNextKey", 9999999
  static int ReviewHarvestNoNext();           // "ReviewHarvestNoNextKey", 9999999
  static std::string ReviewHarvestURL();      // "ReviewHarvestURLKey", ""
  static std::string ReviewHarvestTitleJP();  // "ReviewHarvestTitleJPKey", ""
  static std::string ReviewHarvestTitleEN();  // "ReviewHarvestTitleENKey", ""
  static int FeelingTime();                   // "FeelingTimeKey", 3600 s until a wish
  static int DiseaseTime();                   // "DiseaseTimeKey", 432000 s until sick
  static int FeelingRandomTime();             // "FeelingRandomTimeKey", 600 s of spread

  // ---- what the stage reads (stand-ins in shop/ until the shop's settings land)
  static bool AdUserCheck();
  static bool DifficultStageFree();
  static int AdDispStage();
  static int ResultHeaderPercentage();
  static int ResultHeaderNum();
  static int ResultFooterAdPercentage();
  static int ResultFooterAdNum();
  static int ResultFooterNormalPercentage();
  static int ResultFooterNormalNum();
};
