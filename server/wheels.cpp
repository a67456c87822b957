// The prize wheels' rows and the ad spot table's TV rows. Nothing is stored.
//
// Wheel 1 is the collection wheel's list (its price row, its sectors and
// their fallbacks); wheel 2 is the share spin's; wheel 3 is the video
// wheel's, the id the settings row of the prize wheel names.

#include "server/handlers.h"

namespace server::handlers {

namespace {

// One row of the list: gacca is the wheel, piece the sector, and cat, itemId and vol say what is
// won. An itemId of -1 goes with prizes that are a plain amount.
nlohmann::json Row(int id, int gacca, int piece, int pieceWeight, const char* name, int weight,
                   int cat, int itemId, int vol) {
  return {{"id", id},     {"gacca_id", gacca}, {"piece_id", piece}, {"piece_weight", pieceWeight},
          {"name", name}, {"weight", weight},  {"e_cat", cat},      {"e_id", itemId},
          {"e_vol", vol}, {"rare", 0}};
}

}  // namespace

// A sector may have several rows, which repeat its weight and differ in piece_weight. Counting
// each sector once, the weights of every wheel add up to 100: on wheel 1, 5 + 45 + 5 + 15 + 1 + 20
// + 1 + 8. Keep that sum when changing a prize. Row 0 stands outside it and carries the price,
// 300, as its weight. The sectors -1, -3, -5 and -7 are the fallbacks of the collection sectors 1,
// 3, 5 and 7 and have the same weights as those.
Reply LoadGaccaList(Call&) {
  // The values of e_cat. Collection rows name their piece in e_id and leave e_vol at 0.
  constexpr int Coin = 1, Life = 5, Diamond = 21, Collection = 73;
  const char* kCollect = "コレクション";
  nlohmann::json list = nlohmann::json::array({
      Row(0, 1, 0, -1, "ガチャ価格", 300, Coin, -1, -1),
      Row(1, 1, 1, 30, kCollect, 5, Collection, 5, 0),
      Row(2, 1, 1, 25, kCollect, 5, Collection, 6, 0),
      Row(3, 1, 1, 15, kCollect, 5, Collection, 7, 0),
      Row(4, 1, 1, 10, kCollect, 5, Collection, 8, 0),
      Row(5, 1, 2, -1, "コイン", 45, Coin, -1, 150),
      Row(6, 1, 3, 15, kCollect, 5, Collection, 15, 0),
      Row(7, 1, 3, 10, kCollect, 5, Collection, 16, 0),
      Row(10, 1, 3, 35, kCollect, 5, Collection, 14, 0),
      Row(11, 1, 4, -1, "コイン", 15, Coin, -1, 300),
      Row(12, 1, 5, 20, kCollect, 1, Collection, 19, 0),
      Row(13, 1, 6, -1, "ハート", 20, Life, -1, 3),
      Row(14, 1, 7, 20, kCollect, 1, Collection, 20, 0),
      Row(15, 1, 8, -1, "チーズ", 8, Diamond, -1, 1),
      Row(16, 1, -1, -1, "チーズ", 5, Diamond, -1, 1),
      Row(17, 1, -3, -1, "チーズ", 5, Diamond, -1, 1),
      Row(18, 1, -5, -1, "チーズ", 1, Diamond, -1, 2),
      Row(19, 1, -7, -1, "チーズ", 1, Diamond, -1, 2),
      Row(101, 2, 1, 1, "コイン", 40, Coin, -1, 500),
      Row(102, 2, 2, 1, "ハート", 30, Life, -1, 5),
      Row(103, 2, 3, 1, "チーズ", 20, Diamond, -1, 3),
      Row(104, 2, 4, 1, "チーズ", 10, Diamond, -1, 10),
      Row(201, 3, 1, 1, "コイン", 30, Coin, -1, 100),
      Row(202, 3, 2, 1, "ハート", 25, Life, -1, 1),
      Row(203, 3, 3, 1, "コイン", 20, Coin, -1, 300),
      Row(204, 3, 4, 1, "チーズ", 10, Diamond, -1, 1),
      Row(205, 3, 5, 1, "ハート", 10, Life, -1, 3),
      Row(206, 3, 6, 1, "チーズ", 5, Diamond, -1, 3),
  });
  return Json({{"gacca_list", list}, {"status", true}, {"eof", true}});
}

// Gives two rows that differ only in their id, 30 and 31.
Reply LoadAdTable(Call&) {
  auto tv = [](int id) {
    nlohmann::json row = {{"id", id}, {"active", 1}, {"state01", 100}};
    // Starts at 2 because state01 is set above. The number has two digits, so 9 gives "state09"
    // and 10 needs its own spelling.
    for (int k = 2; k <= 10; ++k) row[k < 10 ? "state0" + std::to_string(k) : "state10"] = 0;
    row["string01"] = "1,30,60,1";
    // The unused texts are sent as empty strings, so every row carries the same full set of keys.
    for (const char* s : {"string02", "string03", "string04", "string05"}) row[s] = "";
    return row;
  };
  return Json({{"list", nlohmann::json::array({tv(30), tv(31)})}, {"status", true}, {"eof", true}});
}

}  // namespace server::handlers
