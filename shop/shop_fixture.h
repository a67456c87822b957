#pragma once
// Tests of the shop: the record owner on an in-memory user database, the
// app-wide manager beside it, and the game server stand-in on loopback for
// the item log, the settings and the pack catalogue.

#include <string>
#include <utility>
#include <vector>

#include "shell/game_server_fixture.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

class ShopTest : public GameServerTest {
 protected:
  using Type = BuyDiamondButton::ItemType;
  using Cat = BuyDiamondWindow::Category;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    GameServerTest::SetUp();
    {
      engine::CreationBatch batch;
      owner = MakeOwner();
      manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
      owner->mainManager = manager;
    }
    Global::deviceId = "dev-1";
    Global::country = "JP";
  }
  void TearDown() override {
    StageData::endlessEventFlag = false;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    Global::country.clear();
    GameServerTest::TearDown();
  }

  BuyDiamondButton* Button(Type type) {
    auto* b = engine::GameObject::Create("buy")->AddComponent<BuyDiamondButton>();
    b->itemType = type;
    return b;
  }
  // The item logs once `n` have arrived.
  std::vector<testkit::LoggedRequest> ItemLogs(size_t n) {
    StepUntil([&] { return game.server().RequestsTo("/history/insertUserItems").size() >= n; });
    return game.server().RequestsTo("/history/insertUserItems");
  }
  // The form of a log as key, value pairs in sending order.
  static Pairs LogForm(const std::string& category, const std::string& itemId,
                       const std::string& stage, const std::string& usage,
                       const std::string& before, const std::string& after, const std::string& num,
                       const std::string& itemBefore, const std::string& itemAfter) {
    return {{"device_id", "dev-1"},
            {"item_category", category},
            {"item_id", itemId},
            {"coin_type", stage},
            {"coin_usage", usage},
            {"coin_before", before},
            {"coin_after", after},
            {"user_state01", num},
            {"user_state02", itemBefore},
            {"user_state03", itemAfter},
            {"app_ver", "3"}};
  }
  // Owned rows of a category as (item id, use flag, state06).
  std::vector<std::tuple<int, int, int>> Rows(int category) {
    std::vector<std::tuple<int, int, int>> rows;
    for (const Tbl_User_Item& r : access->GetDataItemList(ORMAccess::CategoryType(category)))
      rows.emplace_back(r.item_id, r.use_flag, r.state06);
    return rows;
  }

  SaveData* owner = nullptr;
  MainManager* manager = nullptr;
};
