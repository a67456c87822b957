#pragma once
// The review-request settings that the server's product-info reply stores in
// the preferences, each with its built-in default. The diamond shop writes
// them; the record owner's harvest counter reads them.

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
};
