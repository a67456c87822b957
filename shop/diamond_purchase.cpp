// The purchase of a diamond pack through the store's sheet: the pack and
// its price are shown; the OK credits the pack, the cancel credits nothing.

#include <utility>

#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/diamond_shop.h"

// Holds one pending purchase in the shop, as a pack id and a callback, while the sheet is open.
// `PurchaseOk` takes both out and credits the pack; `PurchaseCancel` drops them. Without a sheet,
// `Purchase` goes straight on to `PurchaseOk`.
void DiamondShop::Purchase(const std::string& productId, std::function<void()> done) {
  const DiamondInfo* pack = GetDiamondInfo(productId);
  if (!pack) return;
  purchaseProductId = productId;
  purchaseDone = std::move(done);
  MessageWindow* sheet = purchaseWindow.get();
  if (!sheet) {
    PurchaseOk();
    return;
  }
  sheet->text(LocalizationCustom::Format("PurchaseConfirm",
                                         LocalizationCustom::LocalizeType::Normal,
                                         {std::to_string(pack->num), PriceText(*pack)}));
  sheet->Open();
}

void DiamondShop::PurchaseOk() {
  if (MessageWindow* sheet = purchaseWindow.get()) sheet->Close();
  // Both fields are emptied before the credit, so a second OK finds no id and credits nothing, and
  // `done` can start another purchase without its fields being wiped afterwards.
  const std::string productId = std::exchange(purchaseProductId, "");
  std::function<void()> done = std::exchange(purchaseDone, nullptr);
  MainManager* manager = MainManager::instance();
  if (productId.empty() || !manager || !GetDiamondInfo(productId)) return;
  manager->SetBuySuccessAction(nullptr);
  manager->BuySuccessDiamond(productId);
  if (done) done();
}

void DiamondShop::PurchaseCancel() {
  if (MessageWindow* sheet = purchaseWindow.get()) sheet->Close();
  purchaseProductId.clear();
  purchaseDone = nullptr;
}
