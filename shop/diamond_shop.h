#pragma once
// The server settings the stage reads, over the preferences store, with
// their defaults. A stand-in: the settings reply and the shop window come
// with the shop screens.
//
//   int price = DiamondShop::HammerPrice();         // 20 until the server says
//   if (DiamondShop::StageClearAfterCage()) ...

#include <string>

class DiamondShop {
 public:
  // ---- stored settings (preference key in the .cpp)
  static int AdDispStage();
  static int ContinuePrice();
  static bool ContinuePriceTypeDiamond();
  static bool ContinueSale();
  static int HammerPrice();
  static bool HammerPriceTypeDiamond();
  static bool HammerSale();
  static int ShufflePrice();
  static bool ShufflePriceTypeDiamond();
  static bool ShuffleSale();
  static bool VideoCoin();
  static int VideoCoinStage();
  static int VideoCoinDisp();
  static int VideoCoinParcent();
  static int VideoDiamondParcent();

  // ---- run-time switches (not stored; back to these values at the reset)
  struct Switches {
    bool DifficultStageFree = false;
    bool ResultSocialFlag = false;
    bool FacebookFlag = false;
    std::string ResultSocialURL, ResultSocialURLiOS;
    int ResultHeaderPercentage = 0, ResultHeaderNum = 0;
    int ResultFooterAdPercentage = 0, ResultFooterAdNum = 0;
    int ResultFooterNormalPercentage = 0, ResultFooterNormalNum = 0;
  };
  static Switches& switches();

  // True when a clear leads back to the house: bit 256 of the record's
  // notification setting is clear (a new player's 256 leads to the stages);
  // true without a live record.
  static bool StageClearAfterCage();
};
