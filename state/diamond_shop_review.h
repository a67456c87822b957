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
  static bool ReviewLevel();                  // "ReviewLevelKey" is 1 (default 0)
  static int ReviewLevelNum();                // "ReviewLevelNumKey", 9999999
  static bool ReviewLevelNo();                // "ReviewLevelNoKey" is 1 (default 1)
  static int ReviewLevelNext();               // "ReviewLevelNextKey", 9999999
  static int ReviewLevelNoNext();             // "ReviewLevelNoNextKey", 9999999
  static std::string ReviewLevelURL();        // "ReviewLevelURLKey", ""
  static std::string ReviewLevelTitleJP();    // "ReviewLevelTitleJPKey", ""
  static std::string ReviewLevelTitleEN();    // "ReviewLevelTitleENKey", ""
  // The review prompt's last answer per kind: true for No, stored as 1 or 0.
  static void set_ReviewHarvestNo(bool no);
  static void set_ReviewLevelNo(bool no);
  static int FeelingTime();        // "FeelingTimeKey", 3600 s until a wish
  static int DiseaseTime();        // "DiseaseTimeKey", 432000 s until sick
  static int FeelingRandomTime();  // "FeelingRandomTimeKey", 600 s of spread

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
  static bool ResultSocialFlag();
  static std::string ResultSocialURL();     // the link shared results carry; empty
  static std::string ResultSocialURLiOS();  // the iOS link beside it; empty
  static bool FacebookFlag();
  // Prices and sale marks of the continue, hammer and shuffle rows.
  static int ContinuePrice();              // "ContinuePriceKey", 25
  static bool ContinuePriceTypeDiamond();  // "ContinuePriceTypeDiamondKey" 0 (on) unless set
  static bool ContinueSale();              // "ContinueSaleKey" is 1
  static int HammerPrice();                // "HammerPriceKey", 20
  static bool HammerPriceTypeDiamond();    // "HammerPriceTypeDiamondKey" 0 (on) unless set
  static bool HammerSale();                // "HammerSaleKey" is 1
  static int ShufflePrice();               // "ShufflePriceKey", 13
  static bool ShufflePriceTypeDiamond();   // "ShufflePriceTypeDiamondKey" 0 (on) unless set
  static bool ShuffleSale();               // "ShuffleSaleKey" is 1
  // The video-for-coins offer of the result (all off at 0).
  static bool VideoCoin();           // "VideoCoinKey" is 1
  static int VideoCoinStage();       // "VideoCoinStageKey", 0
  static int VideoCoinDisp();        // "VideoCoinDispKey", 0
  static int VideoCoinParcent();     // "VideoCoinParcentKey", 0
  static int VideoDiamondParcent();  // "VideoDiamondParcentKey", 0
  // The play lock's diamond option.
  static int StageUnlockDiamondNum();  // "StageUnlockDiamondNumKey", 10 diamonds
  static bool StageUnlockDiamond();    // offered while "StageUnlockDiamondKey" is 0 (default)
  static bool StageUnlockSale();       // "StageUnlockSaleKey" is 1
  // True when a clear leads back to the house: bit 256 of the record's
  // notification setting is clear (a new player's 256 leads to the stages);
  // true without a live record.
  static bool StageClearAfterCage();
};
