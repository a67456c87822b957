#pragma once
// The timed sale of the home and puzzle scenes: the sale list is asked for
// at creation, the first row that fits this version, scene and player is
// offered with its rest time, and a purchase grants its items. What the
// player saw and bought of each sale lives in owned rows of category Sale.
//
//   sale->OpenSale();   // the sale button
//   sale->Buy();        // the window's buy button

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "platform/json_map.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"
#include "state/master_records.h"
#include "state/save_data.h"

class JsonOperation;

class SaleManager : public engine::Behaviour {
 public:
  // The reply of "/user/loadMstSale2".
  struct MstSaleList {
    std::vector<Mst_Sale> mstSaleList;
    std::string insertTime, nowTime;  // "yyyy-MM-dd HH:mm:ss"
    static constexpr auto Members() {
      using T = MstSaleList;
      using platform::Member;
      return platform::MemberList(Member("mstSaleList", &T::mstSaleList),
                                  Member("insertTime", &T::insertTime),
                                  Member("nowTime", &T::nowTime));
    }
  };
  struct ItemInfo {
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
    int itemNo = 0, itemNum = 0;
  };
  enum class ConditionsType : int32_t {
    LoginNum1 = 1,
    LoginNum2 = 2,
    LoginNum3 = 3,
    UserLevel = 4,
    StageNo = 5,
    NotPurchase = 6,
    OnePurchase = 7,
    MorePurchase = 8,
    JPOnly = 9,
    NotJPOnly = 10,
    NotExtension = 11,
    Extension = 12,
    AnimalCapacity = 13,
    PlayTime = 14,
    Max = 99,
  };
  static constexpr float SpriteMinPosY = 120;
  static constexpr float NameTwoPosY = 17.5f;

  // ---- scene data (each may be missing)
  engine::Ref<engine::GameObject> saleButton;
  engine::Ref<engine::ui::SpriteWidget> saleImage;
  engine::Ref<engine::ui::Label> restTimeButtonLabel;
  engine::Ref<MessageWindow> messageWindow, successWindow;
  std::vector<engine::Ref<engine::ui::Label>> titleLabels;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> spriteList;
  std::vector<engine::Ref<engine::ui::Label>> nameList, numList;
  engine::Ref<engine::ui::Label> beforeLabel, afterLabel, offLabel, restTimeLabel, dateLabel;
  engine::Ref<engine::GameObject> priceObject, purchaseObject, timeObject;
  engine::Ref<engine::ui::SpriteWidget> diamondSprite;
  engine::Ref<engine::ui::Label> description, diamondNum, diamondPrice;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  engine::Ref<BuyDiamondButton> buyDiamondButtonDummy;
  engine::Ref<DiamondShop> diamondShop;

  // ---- state
  std::optional<Mst_Sale> sale;
  std::vector<ItemInfo> itemInfoList;
  std::vector<Tbl_User_Item> userSaleList;
  double restTime = 0;
  int money = 0;
  int identityNo = 0;
  bool first = false, dialogOpen = false;
  int saleTimeTemp = 0;
  std::string productId;
  bool isPurchase = false;

  void LoadMstSaleList();
  void LoadMstSaleListSuccess(const std::optional<MstSaleList>& reply);
  void Check();
  bool CheckConditions(int type, int n, int loop, int cycle);
  void OpenSale();
  void Buy();
  void BuyDiamond();
  // The thank-you text: what the purchase cost, diamonds or the price.
  std::string PaidText() const;
  void CloseSale();
  void SaveUserSale(int saleId, int bought, int shown, int opened, int rest);
  void SetSaleButton(bool show);
  bool GetUserSaleBuy(int id) const;
  int GetUserSaleTime(int id) const;
  int GetUserSaleLoopNum(int id) const;
  bool GetUserSaleFirst(int id) const;
  static bool TryPerceInt(const std::string& text, int& value);
  // "Cage" 1, anything else 2.
  static int GetSceneNo();
  // The discount of a price in whole percent, as 32-bit floats give it.
  static int Discount(int before, int after);
  // Days (text 143) from one day on, else HH:mm:ss.
  static std::string TimeText(double seconds);
  static std::vector<ItemInfo> ParseItems(const std::string& itemInfo);

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateRestTime();
  void UpdateSpriteAndLabel();
  void UpdateProduct();
  void SetProduct(const std::string& id);
  void ConnectSuccess();
  void CheckDialog();
  void LoadUserSales();
  bool opened_ = false;
  bool selected_ = false;
};
