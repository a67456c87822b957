// The shop's catalogue: the start-up settings (product_settings.h) with the
// coin packs, and the diamond packs with the server's time. Nothing is
// stored.

#include "server/game_server.h"
#include "server/handlers.h"
#include "server/product_settings.h"

namespace server::handlers {

namespace {

// Builds the two catalogue replies of the shop from tables in the code and the start-up settings.
// Pack gives coin and diamond rows the same shape, with productId doubling as the name.
// LoadProductInfo sends the coin packs beside the settings rows, and GetMstProduct sends the
// diamond packs with the current time. Neither reads or writes the database.
nlohmann::json Pack(int id, const std::string& productId, int volume, int priceJp,
                    const std::string& price, const std::string& sprite, const std::string& textJp,
                    const std::string& text) {
  return {{"id", id},
          {"productId", productId},
          {"name", productId},
          {"spriteName", sprite},
          {"volume", volume},
          {"priceJp", priceJp},
          {"price", price},
          {"descriptionJp", textJp},
          {"description", text},
          {"deleteFlg", 0},
          {"categoryId", 1}};
}

}  // namespace

Reply LoadProductInfo(Call& call) {
  // Coins are paid for in diamonds, which go out in priceJp while price stays empty. The bonus is
  // measured against the first pack's 200 coins per diamond: 50 diamonds would buy 10000, and
  // 10500 is 5% more.
  const struct {
    int diamonds, coins;
    const char* bonus;
  } coins[] = {{25, 5000, "+0%"},    {50, 10500, "+5%"},    {105, 22500, "+7%"},
               {230, 51000, "+11%"}, {500, 115000, "+15%"}, {1000, 250000, "+25%"}};
  nlohmann::json coinList = nlohmann::json::array();
  // The bound must match the number of rows in the table; ids and name suffixes count from 1,
  // giving coin_1 to coin_6.
  for (int i = 0; i < 6; ++i)
    coinList.push_back(Pack(i + 1, "coin_" + std::to_string(i + 1), coins[i].coins,
                            coins[i].diamonds, "", "shop_icon_coin_" + std::to_string(i + 1),
                            coins[i].bonus, coins[i].bonus));
  // The program refuses a bad settings file at start; a bad one set by a
  // caller of the library leaves the built-in rows.
  nlohmann::json others =
      SettingsRows(call.options.productSettings, nullptr).value_or(DefaultSettingsRows());
  return Json({{"productList", nlohmann::json::array()},
               {"othersList", others},
               {"coinList", coinList},
               {"status", true},
               {"eof", true}});
}

Reply GetMstProduct(Call& call) {
  // Here the bonus is a number of diamonds already included in the count: at the first pack's rate
  // 600 yen buys 50, and the row gives 55 with "+5".
  const struct {
    int diamonds, yen;
    const char* dollars;
    const char* bonusJp;
    const char* bonus;
  } packs[] = {{10, 120, "0.99", "", ""},
               {55, 600, "4.99", "+5", "+5"},
               {120, 1200, "9.99", "+20", "+20"},
               {260, 2500, "19.99", "+60", "+60"},
               {580, 5000, "39.99", "+180", "+180"},
               {1250, 10000, "79.99", "+450", "+450"}};
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < 6; ++i) {
    nlohmann::json row =
        Pack(i + 1, "diamond_" + std::to_string(i + 1), packs[i].diamonds, packs[i].yen,
             packs[i].dollars, "shop_icon_diamond_1", packs[i].bonusJp, packs[i].bonus);
    // Added to diamond rows alone; the coin rows go out without it.
    row["needVer"] = 0;
    list.push_back(std::move(row));
  }
  return Json({{"mstProduct", list},
               {"nowTime", DateTimeText(Now(call.options))},
               {"status", true},
               {"eof", true}});
}

}  // namespace server::handlers
