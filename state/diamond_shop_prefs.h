/*
 * Ties each setting to a compile-time constant that carries its preference key and default, while
 * the value itself lives in PlayerPrefs. Readers can call the plain accessors of DiamondShopPrefs,
 * which forward to Get on the matching constant; writers call Set on the constant. Nothing is
 * cached here, so each accessor call asks the preferences again. No call has to come first: until
 * a key is stored, Get answers with the default.
 */
#pragma once
// The settings the server's start-up reply stores in the preferences, each a
// key with its built-in default. The shop writes them; the shop, the stage,
// the record owner's harvest counter and pet timers and the review window
// read them. Flags are stored in one of two ways, fixed per key: on-is-1
// (absent reads off) or on-is-0 (absent reads on).
//
//   int price = DiamondShopPrefs::HeartPrice();              // 25 until a reply
//   DiamondShopPrefs::kHeartPrice.Set(30);

#include <string>

namespace shop_prefs {

// One stored setting of each kind, with its key and built-in default.
struct IntPref {
  // The text identifies the stored value, so after a change of key the value under the old one is
  // no longer read and the setting is back at its default.
  const char* key;
  // Handed over at each read and not stored by Get, so a new default takes effect wherever the key
  // is still absent.
  int def;
  int Get() const;
  void Set(int value) const;
};
// A flag kept as an integer. Flipping onIsZero for a key already in use inverts its meaning: a
// stored 0 that read on then reads off, and a stored 1 the other way round.
struct FlagPref {
  const char* key;
  bool onIsZero;  // stored 0 for on: an absent key reads on
  // Compared just like a stored value, so its meaning depends on onIsZero: 0 is on for an on-is-0
  // key and off for an on-is-1 key. An on-is-1 key with def 1 therefore reads on while absent.
  int def = 0;    // the stored value while absent
  bool Get() const;
  void Set(bool on) const;
};
struct TextPref {
  const char* key;
  // The struct keeps only the pointer, so the text must live as long as the setting does; string
  // literals do.
  const char* def;
  std::string Get() const;
  void Set(const std::string& value) const;
};
struct FloatPref {
  const char* key;
  float def;
  float Get() const;
  void Set(float value) const;
};

}  // namespace shop_prefs

// The setting types have to stay outside this class: the constants need them complete, and the
// default of FlagPref's def could not be used here if FlagPref were nested in the same class.
class DiamondShopPrefs {
 public:
  using IntPref = shop_prefs::IntPref;
  using FlagPref = shop_prefs::FlagPref;
  using TextPref = shop_prefs::TextPref;
  using FloatPref = shop_prefs::FloatPref;

  // Four groups joined with "&", each of two numbers joined with "_". It has to stay above
  // kMixTime, whose initializer names it.
  static constexpr const char* MixTimeDefault = "8_100&4_50&2_20&1_10";
  // Seven groups joined with "&", each of four fields joined with "_". A blank field holds one
  // space, so the groups all keep four fields. This is not counter text: Decimal in
  // counter_text.cpp accepts neither a space nor the plus sign of "+200".
  static constexpr const char* LoginBonusItemDefault =
      "1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_300_+200_+200";

  static constexpr IntPref kAdDispStage{"AdDispStageKey", 99999};
  static constexpr IntPref kBannerAdDispStage{"BannerAdDispStageKey", 99999};
  static constexpr IntPref kAdUserNo{"AdUserNoKey", -1};
  // The true is the way of storing, not the default: an absent key gives 0, 0 means on, and the
  // flag reads true. This flag and the next have no accessor below, so they are read with Get on
  // the constant.
  static constexpr FlagPref kBannerDisp{"BannerDispKey", true};
  static constexpr FlagPref kBannerNoDispAdUser{"BannerNoDispAdUserKey", false};
  static constexpr IntPref kStageUnlockDiamondNum{"StageUnlockDiamondNumKey", 10};
  static constexpr FlagPref kStageUnlockDiamond{"StageUnlockDiamondKey", true};
  // The false selects on-is-1: the absent value 0 does not equal 1, so the flag reads off until a
  // 1 is stored.
  static constexpr FlagPref kStageUnlockSale{"StageUnlockSaleKey", false};
  static constexpr IntPref kFreeStageTime{"FreeStageTimeKey", 3600};
  static constexpr IntPref kFreeStagePrice{"FreeStagePriceKey", 30};
  static constexpr FlagPref kFreeStagePriceTypeDiamond{"FreeStagePriceTypeDiamondKey", true};
  static constexpr FlagPref kFreeStage{"FreeStageKey", true};
  static constexpr IntPref kFreeStrokeTime{"FreeStrokeTimeKey", 120};
  static constexpr IntPref kFreeStrokePrice{"FreeStrokePriceKey", 30};
  static constexpr FlagPref kFreeStrokePriceTypeDiamond{"FreeStrokePriceTypeDiamondKey", true};
  static constexpr FlagPref kFreeStroke{"FreeStrokeKey", true};
  // The key contains the word Default, yet it holds the current setting; MixTimeDefault applies
  // while that key is absent.
  static constexpr TextPref kMixTime{"MixTimeDefaultKey", MixTimeDefault};
  static constexpr FloatPref kMixTimeMagni{"MixTimeMagniKey", 1.0f};
  static constexpr TextPref kLoginBonusItemString{"LoginBonusItemKey", LoginBonusItemDefault};
  static constexpr IntPref kFeelingTime{"FeelingTimeKey", 3600};
  static constexpr IntPref kDiseaseTime{"DiseaseTimeKey", 432000};
  static constexpr IntPref kFeelingRandomTime{"FeelingRandomTimeKey", 600};
  static constexpr TextPref kFeelingExpAndCoinString{"FeelingExpAndCoinKey", "1_1"};
  static constexpr IntPref kMedicinePrice{"MedicinePriceKey", 3};
  static constexpr FlagPref kMedicinePriceTypeDiamond{"MedicinePriceTypeDiamondKey", true};
  // Price, price type and sale are three separate keys, so writing one leaves the other two as
  // they were. With none stored they read 25, true and false.
  static constexpr IntPref kHeartPrice{"HeartPriceKey", 25};
  static constexpr FlagPref kHeartPriceTypeDiamond{"HeartPriceTypeDiamondKey", true};
  static constexpr FlagPref kHeartSale{"HeartSaleKey", false};
  static constexpr IntPref kHammerPrice{"HammerPriceKey", 20};
  static constexpr FlagPref kHammerPriceTypeDiamond{"HammerPriceTypeDiamondKey", true};
  static constexpr FlagPref kHammerSale{"HammerSaleKey", false};
  static constexpr IntPref kShufflePrice{"ShufflePriceKey", 13};
  static constexpr FlagPref kShufflePriceTypeDiamond{"ShufflePriceTypeDiamondKey", true};
  static constexpr FlagPref kShuffleSale{"ShuffleSaleKey", false};
  static constexpr IntPref kContinuePrice{"ContinuePriceKey", 25};
  static constexpr FlagPref kContinuePriceTypeDiamond{"ContinuePriceTypeDiamondKey", true};
  static constexpr FlagPref kContinueSale{"ContinueSaleKey", false};
  static constexpr IntPref kRecoveryStaminaPrice{"RecoveryStaminaPriceKey", 8};
  static constexpr FlagPref kRecoveryStaminaPriceTypeDiamond{"RecoveryStaminaPriceTypeDiamondKey",
                                                             true};
  static constexpr FlagPref kRecoveryStaminaSale{"RecoveryStaminaSaleKey", false};
  static constexpr IntPref kRecoveryStaminaVideoValue{"RecoveryStaminaVideoValueKey", 10};
  static constexpr IntPref kVideoCoinStage{"VideoCoinStageKey", 0};
  static constexpr IntPref kVideoCoinDisp{"VideoCoinDispKey", 0};
  static constexpr IntPref kVideoCoinParcent{"VideoCoinParcentKey", 0};
  static constexpr IntPref kVideoDiamondParcent{"VideoDiamondParcentKey", 0};
  // A key of its own: storing the four numbers above does not turn it on.
  static constexpr FlagPref kVideoCoin{"VideoCoinKey", false};
  static constexpr IntPref kReviewHarvestNum{"ReviewHarvestNumKey", 9999999};
  static constexpr IntPref kReviewHarvestNext{"ReviewHarvestNextKey", 9999999};
  static constexpr IntPref kReviewHarvestNoNext{"ReviewHarvestNoNextKey", 9999999};
  static constexpr TextPref kReviewHarvestURL{"ReviewHarvestURLKey", ""};
  static constexpr TextPref kReviewHarvestTitleJP{"ReviewHarvestTitleJPKey", ""};
  static constexpr TextPref kReviewHarvestTitleEN{"ReviewHarvestTitleENKey", ""};
  static constexpr FlagPref kReviewHarvest{"ReviewHarvestKey", false};
  // This flag and kReviewLevelNo are the two that pass def. The absent value 1 equals the on value
  // 1, so they read true, the No answer, before an answer is stored; without the 1 they would read
  // false.
  static constexpr FlagPref kReviewHarvestNo{"ReviewHarvestNoKey", false, 1};
  // The level settings repeat the harvest ones under their own keys, so a value or an answer
  // stored for one kind leaves the other alone.
  static constexpr IntPref kReviewLevelNum{"ReviewLevelNumKey", 9999999};
  static constexpr IntPref kReviewLevelNext{"ReviewLevelNextKey", 9999999};
  static constexpr IntPref kReviewLevelNoNext{"ReviewLevelNoNextKey", 9999999};
  static constexpr TextPref kReviewLevelURL{"ReviewLevelURLKey", ""};
  static constexpr TextPref kReviewLevelTitleJP{"ReviewLevelTitleJPKey", ""};
  static constexpr TextPref kReviewLevelTitleEN{"ReviewLevelTitleENKey", ""};
  static constexpr FlagPref kReviewLevel{"ReviewLevelKey", false};
  static constexpr FlagPref kReviewLevelNo{"ReviewLevelNoKey", false, 1};
  static constexpr IntPref kPelorinRouletteTime{"PelorinRouletteTimeKey", 0};
  static constexpr IntPref kPelorinRouletteShorter{"PelorinRouletteShorterKey", 1800};

  // Each accessor has its constant's name without the k. The two are matched by hand, so a new
  // setting needs both lines, and the return type has to fit the constant's kind.
  static int AdDispStage() { return kAdDispStage.Get(); }
  static int BannerAdDispStage() { return kBannerAdDispStage.Get(); }
  static int AdUserNo() { return kAdUserNo.Get(); }
  static int StageUnlockDiamondNum() { return kStageUnlockDiamondNum.Get(); }
  static bool StageUnlockDiamond() { return kStageUnlockDiamond.Get(); }
  static bool StageUnlockSale() { return kStageUnlockSale.Get(); }
  static int FreeStageTime() { return kFreeStageTime.Get(); }
  static int FreeStagePrice() { return kFreeStagePrice.Get(); }
  static bool FreeStagePriceTypeDiamond() { return kFreeStagePriceTypeDiamond.Get(); }
  static bool FreeStage() { return kFreeStage.Get(); }
  static int FreeStrokeTime() { return kFreeStrokeTime.Get(); }
  static int FreeStrokePrice() { return kFreeStrokePrice.Get(); }
  static bool FreeStrokePriceTypeDiamond() { return kFreeStrokePriceTypeDiamond.Get(); }
  static bool FreeStroke() { return kFreeStroke.Get(); }
  // Returns the whole text; splitting it into groups and fields is left to the caller.
  static std::string MixTime() { return kMixTime.Get(); }
  static float MixTimeMagni() { return kMixTimeMagni.Get(); }
  static std::string LoginBonusItemString() { return kLoginBonusItemString.Get(); }
  static int FeelingTime() { return kFeelingTime.Get(); }
  static int DiseaseTime() { return kDiseaseTime.Get(); }
  static int FeelingRandomTime() { return kFeelingRandomTime.Get(); }
  static std::string FeelingExpAndCoinString() { return kFeelingExpAndCoinString.Get(); }
  static int MedicinePrice() { return kMedicinePrice.Get(); }
  static bool MedicinePriceTypeDiamond() { return kMedicinePriceTypeDiamond.Get(); }
  static int HeartPrice() { return kHeartPrice.Get(); }
  static bool HeartPriceTypeDiamond() { return kHeartPriceTypeDiamond.Get(); }
  static bool HeartSale() { return kHeartSale.Get(); }
  static int HammerPrice() { return kHammerPrice.Get(); }
  static bool HammerPriceTypeDiamond() { return kHammerPriceTypeDiamond.Get(); }
  static bool HammerSale() { return kHammerSale.Get(); }
  static int ShufflePrice() { return kShufflePrice.Get(); }
  static bool ShufflePriceTypeDiamond() { return kShufflePriceTypeDiamond.Get(); }
  static bool ShuffleSale() { return kShuffleSale.Get(); }
  static int ContinuePrice() { return kContinuePrice.Get(); }
  static bool ContinuePriceTypeDiamond() { return kContinuePriceTypeDiamond.Get(); }
  static bool ContinueSale() { return kContinueSale.Get(); }
  static int RecoveryStaminaPrice() { return kRecoveryStaminaPrice.Get(); }
  static bool RecoveryStaminaPriceTypeDiamond() { return kRecoveryStaminaPriceTypeDiamond.Get(); }
  static bool RecoveryStaminaSale() { return kRecoveryStaminaSale.Get(); }
  static int RecoveryStaminaVideoValue() { return kRecoveryStaminaVideoValue.Get(); }
  static int VideoCoinStage() { return kVideoCoinStage.Get(); }
  static int VideoCoinDisp() { return kVideoCoinDisp.Get(); }
  static int VideoCoinParcent() { return kVideoCoinParcent.Get(); }
  static int VideoDiamondParcent() { return kVideoDiamondParcent.Get(); }
  static bool VideoCoin() { return kVideoCoin.Get(); }
  static bool ReviewHarvest() { return kReviewHarvest.Get(); }
  static int ReviewHarvestNum() { return kReviewHarvestNum.Get(); }
  static bool ReviewHarvestNo() { return kReviewHarvestNo.Get(); }
  static int ReviewHarvestNext() { return kReviewHarvestNext.Get(); }
  static int ReviewHarvestNoNext() { return kReviewHarvestNoNext.Get(); }
  static std::string ReviewHarvestURL() { return kReviewHarvestURL.Get(); }
  static std::string ReviewHarvestTitleJP() { return kReviewHarvestTitleJP.Get(); }
  static std::string ReviewHarvestTitleEN() { return kReviewHarvestTitleEN.Get(); }
  static bool ReviewLevel() { return kReviewLevel.Get(); }
  static int ReviewLevelNum() { return kReviewLevelNum.Get(); }
  static bool ReviewLevelNo() { return kReviewLevelNo.Get(); }
  static int ReviewLevelNext() { return kReviewLevelNext.Get(); }
  static int ReviewLevelNoNext() { return kReviewLevelNoNext.Get(); }
  static std::string ReviewLevelURL() { return kReviewLevelURL.Get(); }
  static std::string ReviewLevelTitleJP() { return kReviewLevelTitleJP.Get(); }
  static std::string ReviewLevelTitleEN() { return kReviewLevelTitleEN.Get(); }
  static int PelorinRouletteTime() { return kPelorinRouletteTime.Get(); }
  static int PelorinRouletteShorter() { return kPelorinRouletteShorter.Get(); }
  // The review prompt's last answer per kind: true for No.
  static void set_ReviewHarvestNo(bool no) { kReviewHarvestNo.Set(no); }
  // True stores 1 and false stores 0. With nothing stored yet, true leaves the reading as it was,
  // since the absent key already reads true, while false changes it.
  static void set_ReviewLevelNo(bool no) { kReviewLevelNo.Set(no); }
};
