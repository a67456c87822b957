// The item log: one post per movement, sent and forgotten.

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shop/buy_diamond_window.h"

// Wire names and parameters differ: coin_type carries stageNumber, the coin fields carry the
// diamond arguments, and the user_state fields carry itemNum, itemBefore and itemAfter.
void BuyDiamondWindow::SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum,
                                         int itemBefore, int itemAfter, int diamondValue,
                                         int diamondBefore, int diamondAfter) {
  auto s = [](int v) { return std::to_string(v); };
  // Keys and values alternate in one flat list, so an entry added without its partner shifts
  // everything after it. Numbers travel as text, negative ones included. Nothing is returned, so
  // the caller cannot tell whether the post arrived.
  JsonManager::Create(URL::InsertUserItems(), {"device_id",     Global::deviceId,
                                               "item_category", s(itemCategory),
                                               "item_id",       s(itemId),
                                               "coin_type",     s(stageNumber),
                                               "coin_usage",    s(diamondValue),
                                               "coin_before",   s(diamondBefore),
                                               "coin_after",    s(diamondAfter),
                                               "user_state01",  s(itemNum),
                                               "user_state02",  s(itemBefore),
                                               "user_state03",  s(itemAfter),
                                               "app_ver",       "3"})
      ->Start();
}
