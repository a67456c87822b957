// The coin exchange: coin packs bought with diamonds.

#include "shop/coin_shop.h"

#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"

namespace {

// The live list starts as a copy of the built-in packs, so replacing its rows leaves the defaults
// intact.
struct Packs {
  std::vector<DiamondShop::DiamondInfo> list = CoinShop::DefaultCoinInfoList();
};

}  // namespace

// The diamond price goes into valueJP and the coins into num, the two fields BuyCoin uses. The
// bonus texts compare with the first pack's 200 coins per diamond: 50 diamonds would give 10000,
// and 10500 is 5% more. Icon names count from 1.
std::vector<DiamondShop::DiamondInfo> CoinShop::DefaultCoinInfoList() {
  const struct {
    int diamonds, coins;
    const char* text;
  } packs[] = {{25, 5000, "+0%"},    {50, 10500, "+5%"},    {105, 22500, "+7%"},
               {230, 51000, "+11%"}, {500, 115000, "+15%"}, {1000, 250000, "+25%"}};
  std::vector<DiamondShop::DiamondInfo> list;
  for (size_t i = 0; i < std::size(packs); ++i)
    list.push_back(DiamondShop::DiamondInfo{
        "", packs[i].diamonds, "", packs[i].coins, packs[i].text, packs[i].text,
        "shop_icon_coin_" + std::to_string(i + 1), 0, "", false, std::nullopt, 0});
  return list;
}

std::vector<DiamondShop::DiamondInfo>& CoinShop::coinInfoList() {
  return ResetStatic<Packs>().list;
}

// Each tile gets a reference back to this shop and shows valueJP as its price, the same field
// BuyCoin charges.
void CoinShop::Layout() {
  engine::Ref<CoinShop> self(this);
  LayoutTiles(CoinShopItemBase.get(), coinInfoList(), "CoinShopItem_",
              [self](DiamondShopItem& item, const DiamondShop::DiamondInfo& info) {
                item.coinShop = self;
                item.Fill(info, std::to_string(info.valueJP));
              });
}

void CoinShop::OpenConfirmationWindow() {
  if (confirmationWindow) confirmationWindow->Open();
}

// The form a button can call: it buys the pack of the current tile, and does nothing while none is
// chosen.
void CoinShop::BuyCoin() {
  if (currentDiamondShopItem) BuyCoin(currentDiamondShopItem->diamondInfo);
}

void CoinShop::BuyCoin(const DiamondShop::DiamondInfo& pack) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  if (buySuccessWindow)
    buySuccessWindow->text(
        LocalizationCustom::Get("638", LocalizationCustom::LocalizeType::Normal));
  SaveData::Data& d = owner->data;
  // Checked before anything changes. A short balance opens the prompt for diamonds and returns,
  // leaving the confirmation window as it was.
  if (d.diamondPoint < pack.valueJP) {
    if (buyCheckWindow) {
      buyCheckWindow->SetCurrencyType(0);
      buyCheckWindow->Open();
    }
    return;
  }
  // Both balances are kept before the exchange because the log needs the amounts before and after.
  const int coinsBefore = d.coinNum, diamondsBefore = d.diamondPoint;
  d.diamondPoint -= pack.valueJP;
  d.coinNum += pack.num;
  if (buySuccessWindow) buySuccessWindow->Open();
  if (confirmationWindow) confirmationWindow->Close();
  BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::Coin),
                                      int(BuyDiamondWindow::ItemId::Buy), 0, pack.num, coinsBefore,
                                      d.coinNum, pack.valueJP, diamondsBefore, d.diamondPoint);
  if (MainManager* manager = MainManager::instance())
    manager->PlaySound(MainManager::Sound("CashExchange"));
}

// Lists the methods that can be called by name. BuyCoin is overloaded, so the cast picks the
// version without arguments.
const engine::MethodTable* CoinShop::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenConfirmationWindow", &CoinShop::OpenConfirmationWindow),
       engine::Method("BuyCoin", static_cast<void (CoinShop::*)()>(&CoinShop::BuyCoin))});
  return &table;
}
