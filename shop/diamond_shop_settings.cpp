// The start-up settings reply: run-time switches reset before each reply,
// the persistent settings written row by row, the coin packs replaced, and
// the getters that add logic to them.

#include <charconv>
#include <cstdlib>

#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/text_case.h"
#include "framework/text_split.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/contact_manager.h"
#include "shop/buy_diamond_button.h"
#include "shop/coin_shop.h"
#include "shop/diamond_shop.h"
#include "shop/shop_hooks.h"
#include "state/save_data.h"

namespace {

using Row = DiamondShop::ProductInfo::ProductData;
using Type = BuyDiamondButton::ItemType;
using HeartType = DiamondShop::HeartType;
using Prefs = DiamondShopPrefs;

void Price(Type type, int price, bool diamond) {
  BuyDiamondButton::UpdatePrice(type, price, diamond);
}

// A price row: price = volume, currency diamonds when priceJp is 0, sale at deleteFlg 2.
void PriceRow(const Row& r, const Prefs::IntPref& price, const Prefs::FlagPref& diamond,
              const Prefs::FlagPref& sale, std::initializer_list<Type> rows) {
  price.Set(r.volume);
  // In price rows priceJp is only a currency mark, not an amount: volume 5 with priceJp 0 is a
  // price of 5 diamonds.
  diamond.Set(r.priceJp == 0);
  sale.Set(r.deleteFlg == 2);
  for (Type t : rows) Price(t, r.volume, r.priceJp == 0);
}

// Writes the number in `text` when there is one.
template <class F>
void IfNumber(const std::string& text, F&& write) {
  int n = 0;
  // Text that is empty, malformed or out of int range leaves the setting at its earlier value,
  // while "0" does write 0. TryPerceInt zeroes n on failure, so its result has to be checked.
  if (DiamondShop::TryPerceInt(text, n)) write(n);
}

// Rows 118, 147, 148: when a heart type's video is offered.
void VideoRule(const Row& r, HeartType t) {
  // Types 0 to 3 are taken; a row with 4 or -1 keeps the type set before. The daily count is
  // likewise kept unless the row's number is above 0.
  if (r.volume >= 0 && r.volume <= 3) DiamondShop::SetUnityAdsType(t, r.volume);
  if (r.priceJp > 0) DiamondShop::SetUnityAdsDailyDispNum(t, r.priceJp);
  IfNumber(r.descriptionJp, [&](int n) { DiamondShop::SetUnityAdsHeartMaxNum(t, n); });
  // productId carries a number here, and the heart type decides where it goes; for Disease it is
  // not read.
  if (t == HeartType::Life)
    IfNumber(r.productId, [&](int n) { DiamondShop::SetUnityAdsHeartTime(t, n); });
  if (t == HeartType::Stamina)
    IfNumber(r.productId, [&](int n) { Prefs::kRecoveryStaminaVideoValue.Set(n); });
}

// Rows 152, 153: a review prompt's settings.
struct ReviewKeys {
  // References to the preferences, not values. Rows 152 and 153 fill this struct by position, so
  // the order of the fields matters.
  const Prefs::IntPref &num, &next, &noNext;
  const Prefs::TextPref &url, &titleJP, &titleEN;
  const Prefs::FlagPref& on;
};
void ReviewRow(const Row& r, const ReviewKeys& k) {
  k.num.Set(r.volume);
  k.next.Set(r.priceJp);
  IfNumber(r.price, [&](int n) { k.noNext.Set(n); });
  k.url.Set(r.productId);
  k.titleJP.Set(r.descriptionJp);
  k.titleEN.Set(r.description);
  IfNumber(r.spriteName, [&](int n) { k.on.Set(n == 1); });
}

// Rows 134, 135: a free-play offer.
void FreeRow(const Row& r, const Prefs::IntPref& price, const Prefs::IntPref& time,
             const Prefs::FlagPref& diamond, const Prefs::FlagPref& on) {
  price.Set(r.volume);
  time.Set(r.priceJp);
  // These two text fields count 0 as yes: "0" in descriptionJp switches the offer on, "1" switches
  // it off, and text that is no number leaves the flag as stored.
  IfNumber(r.price, [&](int n) { diamond.Set(n == 0); });
  IfNumber(r.descriptionJp, [&](int n) { on.Set(n == 0); });
}

// Tells whether this app may use a feature that needs version v. 0 means no requirement; with
// kAppVersion at 45, 45 would pass and 46 would not.
bool VersionOk(int v) {
  return v == 0 || v <= DiamondShop::kAppVersion;
}

using Handler = void (*)(const Row&);
// Pairs a row id with its action. apply is a plain function pointer, so a handler's lambda cannot
// capture; it reaches its targets through the preferences, switches() and other static accessors.
struct RowHandler {
  int id;
  Handler apply;
};

// Every row that has an effect, by id; other ids are skipped.
const RowHandler kRows[] = {
    {108,
     [](const Row& r) {
       // Row 113 gives the ad user a stage of their own. Returning here keeps it when 113 came
       // first; when 113 comes later it overwrites kAdDispStage, so either order ends with 113's
       // value.
       if (DiamondShop::AdUserCheck()) return;
       Prefs::kAdDispStage.Set(r.volume);
       Prefs::kBannerAdDispStage.Set(r.priceJp);
     }},
    {109, [](const Row&) { DiamondShop::switches().EventButtonActive = true; }},
    {110,
     [](const Row& r) {
       DiamondShop::switches().WeeklyEventButtonActive = r.volume == 0;
       DiamondShop::switches().BattleEventButtonActive = r.priceJp == 0;
     }},
    {111,
     [](const Row& r) {
       DiamondShop::switches().DifficultStageButtonActive = true;
       DiamondShop::switches().DifficultStageFree = r.volume != 0;
     }},
    {112,
     [](const Row& r) {
       // Only turns the button on: a required version that is too new leaves the off state from
       // InitFlag. Row 119 works the same way.
       if (VersionOk(r.volume)) DiamondShop::switches().VisitButtonActive = true;
     }},
    {113,
     [](const Row& r) {
       // Stored before the check, because AdUserCheck compares the save's adUser with AdUserNo().
       Prefs::kAdUserNo.Set(r.priceJp);
       if (DiamondShop::AdUserCheck()) Prefs::kAdDispStage.Set(r.volume);
     }},
    {117,
     [](const Row& r) {
       auto& s = DiamondShop::switches();
       if (r.volume != 0) s.ResultSocialFlag = true;
       s.ResultSocialURL = r.descriptionJp;
       s.ResultSocialURLiOS = r.description;
     }},
    {118, [](const Row& r) { VideoRule(r, HeartType::Life); }},
    {119,
     [](const Row& r) {
       if (VersionOk(r.volume)) DiamondShop::switches().FacebookFlag = true;
     }},
    {121,
     [](const Row& r) {
       DiamondShop::switches().ResultHeaderPercentage = r.volume;
       DiamondShop::switches().ResultHeaderNum = r.priceJp;
     }},
    {122,
     [](const Row& r) {
       ContactManager::ContactFlag() = true;
       ContactManager::MAIL_ADRESS() = r.descriptionJp;
     }},
    {123,
     [](const Row& r) {
       if (SaveData* owner = SaveData::instance()) owner->data.staminaTime = r.priceJp;
     }},
    {124,
     [](const Row& r) {
       PriceRow(r, Prefs::kRecoveryStaminaPrice, Prefs::kRecoveryStaminaPriceTypeDiamond,
                Prefs::kRecoveryStaminaSale, {Type::TrainingStamina});
     }},
    {130, [](const Row&) { DiamondShop::switches().GachaButtonFlag = true; }},
    {131, [](const Row&) { DiamondShop::switches().InviteButtonFlag = true; }},
    {132,
     [](const Row& r) {
       // Lower-casing makes "JP" and "jp" match alike. The country picks the field: volume for
       // "jp", priceJp for "tw", the price text elsewhere. 0 shows the banner, and only the text
       // form can leave the old choice in place.
       const std::string country = ToLowerAscii(Global::country);
       if (country == "jp")
         Prefs::kBannerDisp.Set(r.volume == 0);
       else if (country == "tw")
         Prefs::kBannerDisp.Set(r.priceJp == 0);
       else
         IfNumber(r.price, [](int n) { Prefs::kBannerDisp.Set(n == 0); });
       IfNumber(r.descriptionJp, [](int n) { Prefs::kBannerNoDispAdUser.Set(n == 1); });
     }},
    {133,
     [](const Row& r) {
       Prefs::kStageUnlockDiamondNum.Set(r.volume);
       Prefs::kStageUnlockDiamond.Set(r.priceJp == 0);
       Prefs::kStageUnlockSale.Set(r.deleteFlg == 2);
       // The button is always given diamonds, as in InitFlag; the row's own currency mark goes
       // only to the preference.
       Price(Type::StagePlayUnlock, r.volume, true);
     }},
    {134,
     [](const Row& r) {
       FreeRow(r, Prefs::kFreeStagePrice, Prefs::kFreeStageTime, Prefs::kFreeStagePriceTypeDiamond,
               Prefs::kFreeStage);
     }},
    {135,
     [](const Row& r) {
       FreeRow(r, Prefs::kFreeStrokePrice, Prefs::kFreeStrokeTime,
               Prefs::kFreeStrokePriceTypeDiamond, Prefs::kFreeStroke);
     }},
    {136,
     [](const Row& r) {
       Prefs::kMixTime.Set(r.descriptionJp);
       float magni = 0;
       if (DiamondShop::TryPerceFloat(r.price, magni)) Prefs::kMixTimeMagni.Set(magni);
     }},
    {140, [](const Row& r) { Prefs::kLoginBonusItemString.Set(r.descriptionJp); }},
    {141,
     [](const Row& r) {
       IfNumber(r.spriteName, [](int n) { Prefs::kFeelingRandomTime.Set(n); });
       Prefs::kFeelingTime.Set(r.volume);
       Prefs::kDiseaseTime.Set(r.priceJp);
       Prefs::kFeelingExpAndCoinString.Set(r.price);
       IfNumber(r.descriptionJp, [](int n) { Prefs::kMedicinePrice.Set(n); });
       IfNumber(r.description, [](int n) { Prefs::kMedicinePriceTypeDiamond.Set(n == 0); });
     }},
    {143,
     [](const Row& r) {
       PriceRow(r, Prefs::kHeartPrice, Prefs::kHeartPriceTypeDiamond, Prefs::kHeartSale,
                {Type::LifeUp});
     }},
    {144,
     [](const Row& r) {
       PriceRow(r, Prefs::kHammerPrice, Prefs::kHammerPriceTypeDiamond, Prefs::kHammerSale,
                {Type::HammerOne});
     }},
    {145,
     [](const Row& r) {
       PriceRow(r, Prefs::kShufflePrice, Prefs::kShufflePriceTypeDiamond, Prefs::kShuffleSale,
                {Type::Shuffle});
     }},
    {146,
     [](const Row& r) {
       PriceRow(r, Prefs::kContinuePrice, Prefs::kContinuePriceTypeDiamond, Prefs::kContinueSale,
                {Type::ContinueTicket, Type::EventContinueTicket});
     }},
    {147, [](const Row& r) { VideoRule(r, HeartType::Stamina); }},
    {148, [](const Row& r) { VideoRule(r, HeartType::Disease); }},
    {151,
     [](const Row& r) {
       Prefs::kVideoCoinStage.Set(r.volume);
       Prefs::kVideoCoinDisp.Set(r.priceJp);
       IfNumber(r.price, [](int n) { Prefs::kVideoCoinParcent.Set(n); });
       IfNumber(r.descriptionJp, [](int n) { Prefs::kVideoCoin.Set(n == 1); });
       IfNumber(r.spriteName, [](int n) { Prefs::kVideoDiamondParcent.Set(n); });
     }},
    {152,
     [](const Row& r) {
       ReviewRow(
           r, {Prefs::kReviewHarvestNum, Prefs::kReviewHarvestNext, Prefs::kReviewHarvestNoNext,
               Prefs::kReviewHarvestURL, Prefs::kReviewHarvestTitleJP, Prefs::kReviewHarvestTitleEN,
               Prefs::kReviewHarvest});
     }},
    {153,
     [](const Row& r) {
       ReviewRow(r, {Prefs::kReviewLevelNum, Prefs::kReviewLevelNext, Prefs::kReviewLevelNoNext,
                     Prefs::kReviewLevelURL, Prefs::kReviewLevelTitleJP, Prefs::kReviewLevelTitleEN,
                     Prefs::kReviewLevel});
     }},
    {155,
     [](const Row& r) {
       DiamondShop::switches().ShowroomNoticeSpan = r.priceJp;
       IfNumber(r.descriptionJp, [](int n) { DiamondShop::switches().MissionFlag = n == 1; });
     }},
    {156,
     [](const Row& r) {
       auto& s = DiamondShop::switches();
       s.PelorinRouletteActive = r.priceJp == 1;
       Prefs::kPelorinRouletteTime.Set(r.volume);
       IfNumber(r.descriptionJp, [](int n) { Prefs::kPelorinRouletteShorter.Set(n); });
       // Runs after priceJp has set the flag, so it can only take the roulette away: a required
       // version above kAppVersion turns it off, and text without a number changes nothing.
       IfNumber(r.description, [&](int n) {
         if (n > DiamondShop::kAppVersion) s.PelorinRouletteActive = false;
       });
       IfNumber(r.name, [&](int n) {
         if (n > 0) s.PelorinRouletteGaccaId = n;
       });
     }},
};

}  // namespace

// The row handlers, the loader and the list getters share this one object, so what a handler
// writes is what later calls see.
DiamondShop::Switches& DiamondShop::switches() {
  return ResetStatic<Switches>();
}

// Reads the whole text as a decimal int: "12" and "+12" give 12, while "12a", " 12", "" and
// "3000000000" fail. number is 0 after a failure, which the callers that ignore the result rely
// on.
bool DiamondShop::TryPerceInt(const std::string& text, int& number) {
  number = 0;
  if (text.empty()) return false;
  int value = 0;
  const char* end = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  auto r = std::from_chars(begin, end, value);
  if (r.ec != std::errc() || r.ptr != end || begin == end) return false;
  number = value;
  return true;
}

// Same contract for a float, except that a leading plus is refused: "1.5" is read, "+1.5" and
// "1.5x" leave 0 and return false.
bool DiamondShop::TryPerceFloat(const std::string& text, float& number) {
  number = 0;
  if (text.empty()) return false;
  float value = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end) return false;
  number = value;
  return true;
}

// Puts the run-time switches back to their starting state. Many handlers only ever set true, so a
// feature whose row is absent from the next reply goes off through this reset. It has to run
// before the rows are applied, or it would wipe their effect.
void DiamondShop::InitFlag() {
  Switches& s = switches();
  s.EventButtonActive = s.WeeklyEventButtonActive = s.BattleEventButtonActive = false;
  s.DifficultStageButtonActive = s.DifficultStageFree = s.VisitButtonActive = false;
  s.ResultSocialFlag = s.FacebookFlag = s.InviteButtonFlag = s.PelorinRouletteActive = false;
  ContactManager::ContactFlag() = false;
  s.ResultSocialURL.clear();
  s.ResultSocialURLiOS.clear();
  s.ResultHeaderPercentage = s.ResultHeaderNum = 0;
  s.GachaButtonFlag = true;
  kAdUserNo.Set(-1);
  // The buttons get the stored prices here, so a price row missing from the reply leaves the last
  // saved price in force.
  Price(Type::LifeUp, HeartPrice(), HeartPriceTypeDiamond());
  Price(Type::HammerOne, HammerPrice(), HammerPriceTypeDiamond());
  Price(Type::Shuffle, ShufflePrice(), ShufflePriceTypeDiamond());
  Price(Type::ContinueTicket, ContinuePrice(), ContinuePriceTypeDiamond());
  Price(Type::EventContinueTicket, ContinuePrice(), ContinuePriceTypeDiamond());
  Price(Type::StagePlayUnlock, StageUnlockDiamondNum(), true);
  Price(Type::TrainingStamina, RecoveryStaminaPrice(), RecoveryStaminaPriceTypeDiamond());
}

// Starts the request; the result arrives later in one of the two callbacks. The first call sets up
// switches and button prices beforehand, so they hold sensible values while the request runs or if
// it fails. Later calls keep the previous reply's switches until the new one succeeds.
void DiamondShop::LoadProductInfo() {
  Switches& s = switches();
  if (s.firstLoad) {
    InitFlag();
    for (HeartType t : {HeartType::Life, HeartType::Stamina, HeartType::Disease})
      SetUnityAdsStart(t, true);
    s.firstLoad = false;
  }
  JsonManager::Create(URL::LoadProductInfo(), &DiamondShop::SuccessLoadProductInfo,
                      &DiamondShop::FailureLoadProductInfo, nullptr,
                      {"device_id", Global::deviceId})
      ->Start();
}

// Resets before reading, so a reply that cannot be parsed still clears the switches, while the
// coin packs stay as they were.
void DiamondShop::SuccessLoadProductInfo(JsonOperation& jo) {
  InitFlag();
  auto info = jo.GetJson<ProductInfo>();
  if (!info) return;
  ApplyProductInfo(*info);
}

// An empty coinList keeps the old packs but still clears CoinSaleFlag. A list whose rows are all
// refused replaces the packs with an empty list.
void DiamondShop::ApplyProductInfo(const ProductInfo& info) {
  Switches& s = switches();
  s.CoinSaleFlag = false;
  if (!info.coinList.empty()) {
    std::vector<DiamondInfo> packs;
    for (size_t i = 0; i < info.coinList.size(); ++i) {
      const Row& r = info.coinList[i];
      if (r.priceJp < 0 || r.volume < 0) {
        Debug::Log("skipped a coin pack with a negative price or amount: " + r.productId);
        continue;
      }
      // int(i) is the row's place in the reply, not in packs: if the second of three rows is
      // refused, the two packs carry 0 and 2.
      packs.push_back(DiamondInfo{r.productId, r.priceJp, r.price, r.volume, r.descriptionJp,
                                  r.description, r.spriteName, int(i), "", r.deleteFlg == 2,
                                  std::nullopt, 0});
      if (r.deleteFlg == 2) s.CoinSaleFlag = true;
    }
    CoinShop::coinInfoList() = std::move(packs);
  }
  // Rows run in reply order, so when two share an id, the later one overwrites the values they
  // both set.
  for (const Row& r : info.othersList)
    for (const RowHandler& h : kRows)
      if (h.id == r.id) h.apply(r);
}

bool DiamondShop::AdUserCheck() {
  const SaveData* owner = SaveData::instance();
  return owner && owner->data.adUser == AdUserNo();
}

// True for a player with a purchase on record while the setting from row 132 is on; with no save
// loaded it is false.
bool DiamondShop::BannerNoDispAdUser() {
  const SaveData* owner = SaveData::instance();
  return kBannerNoDispAdUser.Get() && owner && owner->data.isPurchase != 0;
}

bool DiamondShop::BannerDisp() {
  if (!kBannerDisp.Get() || BannerNoDispAdUser()) return false;
  if (engine::Scenes::GetActiveSceneName() != "Stage") return false;
  const auto& forceHide = shop_hooks::Hooks().bannerForceHide;
  if (forceHide && forceHide()) return false;
  const SaveData* owner = SaveData::instance();
  // The banner starts one stage ahead of the threshold: with 10, nine star entries are enough. The
  // cast to int matters, as a threshold of 0 gives -1, which an unsigned comparison would turn
  // into a huge number.
  return !owner || int(owner->data.stageStars.size()) >= BannerAdDispStage() - 1;
}

bool DiamondShop::StageClearAfterCage() {
  const SaveData* owner = SaveData::instance();
  if (!owner) return true;
  return owner->GetHarvestNotification(SaveData::HarvestNotificationType::StageClearAfterCage);
}

bool DiamondShop::CheckSale(int itemType) {
  return itemType == int(Type::TrainingStamina) && RecoveryStaminaSale();
}

namespace {

// The "&"-separated parts of a setting text, each cut at "_", empty parts
// skipped; only parts whose first `need` pieces are all there and non-empty.
std::vector<std::vector<std::string>> Parts(const std::string& text, size_t need) {
  std::vector<std::vector<std::string>> out;
  for (std::string_view part : SplitPieces(text, "&")) {
    if (part.empty()) continue;
    std::vector<std::string> pieces;
    for (std::string_view p : SplitPieces(part, "_")) pieces.emplace_back(p);
    // With need 2, "10_2&_5&7_1_x" gives {10, 2} and {7, 1, x}: the middle part lacks its first
    // piece, and pieces beyond need are kept. Callers may index below need without a check.
    bool ok = pieces.size() >= need;
    for (size_t i = 0; ok && i < need; ++i) ok = !pieces[i].empty();
    if (ok) out.push_back(std::move(pieces));
  }
  return out;
}

}  // namespace

// Looks up one pair of the mix time setting by its place among the kept entries; an index outside
// the list gives 0 and 0.
void DiamondShop::GetMixTime(int index, int& time, int& magni) {
  time = magni = 0;
  // The pairing window asks every frame: the setting's text is parsed again
  // only when it changes. The memo is keyed by the text alone, so it needs
  // no reset.
  struct Parsed {
    bool done = false;
    std::string text;
    std::vector<MagniTime> list;
  };
  static Parsed parsed;
  static const std::string kDefault = kMixTime.def;
  // Found by pointer, so no string is copied while the text stays the same; null means nothing is
  // stored and the default applies.
  const std::string* stored = platform::PlayerPrefs::FindString(kMixTime.key);
  const std::string& text = stored ? *stored : kDefault;
  if (!parsed.done || parsed.text != text) {
    parsed.list.clear();
    for (const auto& pieces : Parts(text, 2)) {
      MagniTime entry;
      // Both numbers are read before the test, so `a || b` cannot skip the second. One readable
      // number is enough: "10_x" gives time 10 and magni 0, while "x_y" is dropped and later
      // entries move up one index.
      const bool a = TryPerceInt(pieces[0], entry.time), b = TryPerceInt(pieces[1], entry.magni);
      if (a || b) parsed.list.push_back(entry);
    }
    parsed.text = text;
    parsed.done = true;
  }
  // Refilled on each call, not only after a parse, because an engine reset can clear the switches
  // while the static memo stays.
  auto& list = switches().magniTimeList;
  list.assign(parsed.list.begin(), parsed.list.end());
  if (index >= 0 && size_t(index) < list.size()) {
    time = list[size_t(index)].time;
    magni = list[size_t(index)].magni;
  }
}

// "10_5" gives exp 10 and coin 5; a lone "10" leaves coin at its initial value. Reading pieces[0]
// unchecked relies on SplitPieces yielding at least one piece.
DiamondShop::ExpAndCoin DiamondShop::FeelingExpAndCoin() {
  const std::string text = FeelingExpAndCoinString();
  const auto pieces = SplitPieces(text, "_");
  ExpAndCoin out;
  TryPerceInt(std::string(pieces[0]), out.exp);
  if (pieces.size() > 1) TryPerceInt(std::string(pieces[1]), out.coin);
  return out;
}

// Rebuilds the list from the text that row 140 stores: "0_5_a_b" becomes {true, 5, "a", "b"}.
// Clearing first keeps a second call from doubling the entries.
void DiamondShop::SetLoginBonusList() {
  auto& list = switches().LoginBonusItemList;
  list.clear();
  for (const auto& pieces : Parts(LoginBonusItemString(), 4)) {
    int first = 0, second = 0;
    const bool a = TryPerceInt(pieces[0], first), b = TryPerceInt(pieces[1], second);
    if (a || b) list.push_back(LoginBonusItem{first == 0, second, pieces[2], pieces[3]});
  }
}
