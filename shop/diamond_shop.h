#pragma once
// The diamond shop and the server settings it stores. The start-up reply
// ("/user/loadProductInfo") lands in the preferences (DiamondShopPrefs, with
// their defaults) and in run-time switches reset before each reply; it also
// carries the coin packs. The shop window lists the diamond packs the
// purchase endpoint sends, two to a row, and credits the chosen one.
//
//   DiamondShop::LoadProductInfo();             // at start-up and with each top bar
//   if (DiamondShop::VisitButtonActive()) ...
//   shop->OpenOrConnect();                      // loads the packs once, then opens

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "net/json_manager.h"
#include "platform/members.h"
#include "shell/message_window.h"
#include "state/diamond_shop_prefs.h"

class CoinShop;
class DiamondShopItem;

class DiamondShop : public engine::Behaviour, public DiamondShopPrefs {
 public:
  static constexpr int kAppVersion = 45;  // rows that need a higher one are refused
  static constexpr float DistanceX = 202, DistanceY = 205;

  enum class HeartType { Life = 0, Stamina = 1, Disease = 2, Max = 3 };
  enum class UnityAdsType { None = 0, Daily = 1, Start = 2, AnyTime = 3, Max = 4 };

  // One diamond pack tile, or one coin pack of the exchange.
  struct DiamondInfo {
    std::string productId;
    int valueJP = 0;      // yen, or a coin pack's diamonds
    std::string valueEN;  // dollars
    int num = 0;          // diamonds or coins given
    std::string descriptionJP, descriptionEN, itemSpriteName;
    int index = 0;
    std::string successMethodName;
    bool saleFlag = false;
    std::optional<engine::DateTime> end;  // not filled
    int mstProductId = 0;
  };

  struct ProductInfo {
    struct ProductData {
      int id = 0;
      std::string productId, name, spriteName;
      int volume = 0, priceJp = 0;
      std::string price, descriptionJp, description;
      int deleteFlg = 0, categoryId = 0;
      static constexpr auto Members();
    };
    std::vector<ProductData> productList, othersList, coinList;
    static constexpr auto Members();
  };

  struct MstProductDto {
    int id = 0;
    std::string productId;
    int productType = 0, weekday = 0;
    std::string dayStart, dayEnd, start, end;
    int needVer = 0;
    std::string name, spriteName;
    int volume = 0, priceJp = 0;
    std::string price, descriptionJp, description;
    int deleteFlg = 0;
    static constexpr auto Members();
  };
  struct MstProductJson {
    std::vector<MstProductDto> mstProduct;
    std::string nowTime;  // "yyyy-MM-dd HH:mm:ss"
    static constexpr auto Members();
  };

  struct MagniTime {
    int time = 0, magni = 0;
    bool operator==(const MagniTime&) const = default;
  };
  struct ExpAndCoin {
    int exp = 0, coin = 0;
  };
  struct LoginBonusItem {
    bool diamond = false;
    int itemNum = 0;
    std::string des, desEn;
  };

  // The run-time switches and lists, at their values before any reply.
  struct Switches {
    bool EventButtonActive = false, WeeklyEventButtonActive = false,
         BattleEventButtonActive = false, DifficultStageButtonActive = false,
         DifficultStageFree = false, VisitButtonActive = false;
    int ResultHeaderPercentage = 0, ResultHeaderNum = 0;
    // Not set by any row this version reads: the result footer's icon ads.
    int ResultFooterAdPercentage = 0, ResultFooterAdNum = 0;
    int ResultFooterNormalPercentage = 0, ResultFooterNormalNum = 0;
    bool ResultSocialFlag = false;
    std::string ResultSocialURL, ResultSocialURLiOS;
    bool FacebookFlag = false, GachaButtonFlag = true, InviteButtonFlag = false;
    int ShowroomNoticeSpan = -1;
    bool MissionFlag = false, PelorinRouletteActive = false;
    int PelorinRouletteGaccaId = 1;
    bool CoinSaleFlag = false;
    bool firstLoad = true;
    std::vector<DiamondInfo> diamondInfoList;
    bool SaleFlag = false;
    std::vector<MagniTime> magniTimeList;
    std::vector<LoginBonusItem> LoginBonusItemList;
    std::array<bool, 3> HeartTypeItemGetFlag{};
  };
  // Back to the values above at every engine reset.
  static Switches& switches();

  static bool EventButtonActive() { return switches().EventButtonActive; }
  static bool WeeklyEventButtonActive() { return switches().WeeklyEventButtonActive; }
  static bool BattleEventButtonActive() { return switches().BattleEventButtonActive; }
  static bool DifficultStageButtonActive() { return switches().DifficultStageButtonActive; }
  static bool DifficultStageFree() { return switches().DifficultStageFree; }
  static bool VisitButtonActive() { return switches().VisitButtonActive; }
  static int ResultHeaderPercentage() { return switches().ResultHeaderPercentage; }
  static int ResultHeaderNum() { return switches().ResultHeaderNum; }
  static int ResultFooterAdPercentage() { return switches().ResultFooterAdPercentage; }
  static int ResultFooterAdNum() { return switches().ResultFooterAdNum; }
  static int ResultFooterNormalPercentage() { return switches().ResultFooterNormalPercentage; }
  static int ResultFooterNormalNum() { return switches().ResultFooterNormalNum; }
  static bool ResultSocialFlag() { return switches().ResultSocialFlag; }
  static std::string ResultSocialURL() { return switches().ResultSocialURL; }
  static std::string ResultSocialURLiOS() { return switches().ResultSocialURLiOS; }
  static bool FacebookFlag() { return switches().FacebookFlag; }
  static bool GachaButtonFlag() { return switches().GachaButtonFlag; }
  static bool InviteButtonFlag() { return switches().InviteButtonFlag; }
  static int ShowroomNoticeSpan() { return switches().ShowroomNoticeSpan; }
  static bool MissionFlag() { return switches().MissionFlag; }
  static bool PelorinRouletteActive() { return switches().PelorinRouletteActive; }
  static int PelorinRouletteGaccaId() { return switches().PelorinRouletteGaccaId; }
  static bool CoinSaleFlag() { return switches().CoinSaleFlag; }
  static bool SaleFlag() { return switches().SaleFlag; }
  static std::vector<DiamondInfo>& diamondInfoList() { return switches().diamondInfoList; }

  // ---- getters with logic (diamond_shop_settings.cpp)
  // The player is in the server's ad-user group.
  static bool AdUserCheck();
  // The stage banner shows: switched on, not a paying player, in "Stage",
  // not force-hidden, and enough stages cleared.
  static bool BannerDisp();
  static bool BannerNoDispAdUser();
  // True when a clear leads back to the house (bit 256 of the record's
  // notification setting clear); true without a record.
  static bool StageClearAfterCage();
  // True only for TrainingStamina (18) while its sale is on.
  static bool CheckSale(int itemType);
  // Number in `text`: false (0) unless the text is a whole 32-bit number.
  static bool TryPerceInt(const std::string& text, int& number);
  static bool TryPerceFloat(const std::string& text, float& number);
  // Pairing-shortening choice `index` of MixTime; both 0 without one.
  static void GetMixTime(int index, int& time, int& magni);
  static ExpAndCoin FeelingExpAndCoin();
  // Refills LoginBonusItemList from LoginBonusItemString.
  static void SetLoginBonusList();

  // ---- the settings reply (diamond_shop_settings.cpp)
  static void LoadProductInfo();
  static void SuccessLoadProductInfo(JsonOperation& jo);
  static void FailureLoadProductInfo(JsonOperation&) {}
  // Resets the run-time switches and pushes the stored prices into the catalogue.
  static void InitFlag();
  // What a parsed reply does (after InitFlag).
  static void ApplyProductInfo(const ProductInfo& info);

  // ---- rewarded-video rules and counters (video_counters.cpp)
  static int GetUnityAdsType(HeartType t);
  static void SetUnityAdsType(HeartType t, int type);
  static int GetUnityAdsDailyDispNum(HeartType t);
  static void SetUnityAdsDailyDispNum(HeartType t, int num);
  static int GetUnityAdsHeartMaxNum(HeartType t);
  static void SetUnityAdsHeartMaxNum(HeartType t, int num);
  static int GetUnityAdsHeartTime(HeartType t);
  static void SetUnityAdsHeartTime(HeartType t, int seconds);
  static bool GetUnityAdsStart(HeartType t);
  static void SetUnityAdsStart(HeartType t, bool available);
  // 999 (and 0 for the meter) without a record or for another type.
  static int GetUnityAdsDaily(HeartType t);
  static void SetUnityAdsDaily(HeartType t, int value);
  static int GetHeartNum(HeartType t);
  static void SetHeartNum(HeartType t, int heartNum);
  static bool GetNoDispSpecialFlag(HeartType t);
  static bool GetUnityAdsActive(HeartType t);
  static void SetUnityAdsActive(HeartType t, bool value);
  static bool GetUnityAdsActiveAll();
  static void InitUnityAdsDailyAll();
  static bool GetHeartTypeItemGetFlag(HeartType t);
  static void SetHeartTypeItemGetFlag(HeartType t, bool value);
  static int GetUnityAdsItemNum(HeartType t);

  // ---- the shop window (diamond_shop.cpp)
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> diamondShopItemBase;
  engine::Vector3 pos{};
  bool connect = false;
  bool openWindow = false;
  std::function<void()> connectSuccessAction;
  bool createComplete = false;
  engine::Ref<DiamondShopItem> currentDiamondShopItem;

  void Open() { OpenOrConnect(); }
  void OpenOrConnect();
  void Connect() { ConnectSelect(true, nullptr); }
  // Loads the packs; ignored while a load runs.
  void ConnectSelect(bool openWindow, std::function<void()> connectSuccessAction);
  void ConnectSuccess(JsonOperation& jo);
  void Create();
  static DiamondInfo* GetDiamondInfo(const std::string& productId);
  static int GetPriceNum(const std::string& productId);
  // The price text of a pack: yen at home, dollars abroad.
  static std::string PriceText(const DiamondInfo& info);
  // A tile was chosen: its pack is bought through the purchase sheet.
  void OpenConfirmationWindow();
  void BuyDiamond();

  // ---- the purchase (diamond_purchase.cpp)
  // The store's purchase sheet, on the desktop a confirmation in the game
  // with the pack and its price: its OK is the store's success
  // ("PurchaseOk"), its cancel the store's failure ("PurchaseCancel").
  // Without one a chosen pack is credited at once.
  engine::Ref<MessageWindow> purchaseWindow;
  std::string purchaseProductId;       // the pack the sheet shows
  std::function<void()> purchaseDone;  // runs after its credit
  // Buys the pack `productId`: on success it is credited
  // (MainManager::BuySuccessDiamond) and `done` runs; on failure, or for a
  // pack the catalogue does not have, nothing is credited and nothing runs.
  void Purchase(const std::string& productId, std::function<void()> done);
  void PurchaseOk();
  void PurchaseCancel();

  const engine::MethodTable* GetMethods() const override;
};

// A tile of the diamond shop or the coin exchange.
class DiamondShopItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> itemSprite;
  engine::Ref<engine::GameObject> saleSprite;
  engine::Ref<engine::ui::Label> velueLabel, addNumLabel, descriptionLabel;
  int index = 0;
  engine::Ref<CoinShop> coinShop;
  engine::Ref<DiamondShop> diamondShop;
  DiamondShop::DiamondInfo diamondInfo;
  engine::Ref<engine::GameObject> deleteFillter;
  engine::Ref<engine::Collider2D> collider;

  // Fills the labels from a pack: "x" + amount, the price text, the
  // description by country (its object hidden when empty).
  void Fill(const DiamondShop::DiamondInfo& info, const std::string& priceText);
  void OpenConfirmationWindow();
  void BuyCoin();
  void DeleteItem();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

// Clones the tile template `base` once per pack, two to a row 202 x 205
// apart, named `prefix` + (i + 1); fills each with `fill`, then hides the
// template. Nothing without a template.
void LayoutTiles(
    engine::GameObject* base, const std::vector<DiamondShop::DiamondInfo>& packs,
    const std::string& prefix,
    const std::function<void(DiamondShopItem&, const DiamondShop::DiamondInfo&)>& fill);

constexpr auto DiamondShop::ProductInfo::ProductData::Members() {
  using T = ProductData;
  using platform::Member;
  return platform::MemberList(
      Member("id", &T::id), Member("productId", &T::productId), Member("name", &T::name),
      Member("spriteName", &T::spriteName), Member("volume", &T::volume),
      Member("priceJp", &T::priceJp), Member("price", &T::price),
      Member("descriptionJp", &T::descriptionJp), Member("description", &T::description),
      Member("deleteFlg", &T::deleteFlg), Member("categoryId", &T::categoryId));
}
constexpr auto DiamondShop::ProductInfo::Members() {
  using T = ProductInfo;
  using platform::Member;
  return platform::MemberList(Member("productList", &T::productList),
                              Member("othersList", &T::othersList),
                              Member("coinList", &T::coinList));
}
constexpr auto DiamondShop::MstProductDto::Members() {
  using T = MstProductDto;
  using platform::Member;
  return platform::MemberList(
      Member("id", &T::id), Member("productId", &T::productId),
      Member("productType", &T::productType), Member("weekday", &T::weekday),
      Member("dayStart", &T::dayStart), Member("dayEnd", &T::dayEnd), Member("start", &T::start),
      Member("end", &T::end), Member("needVer", &T::needVer), Member("name", &T::name),
      Member("spriteName", &T::spriteName), Member("volume", &T::volume),
      Member("priceJp", &T::priceJp), Member("price", &T::price),
      Member("descriptionJp", &T::descriptionJp), Member("description", &T::description),
      Member("deleteFlg", &T::deleteFlg));
}
constexpr auto DiamondShop::MstProductJson::Members() {
  using T = MstProductJson;
  using platform::Member;
  return platform::MemberList(Member("mstProduct", &T::mstProduct), Member("nowTime", &T::nowTime));
}
