#pragma once
// The stamp catalogue: the shared cache of the last "/Friend/GetStampShop"
// or "/Friend/BuyStampShop" reply and the look-ups the sending window uses.
// The cache is dropped when the house starts, after a friend-shop purchase,
// a vote and a sent stamp, so the next opening loads again.
//
//   if (!StampShopWindow::StampShopData()) ... load ...
//   auto list = StampShopWindow::GetDefaultStampDto();

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/friend_records.h"

class StampShopWindow {
 public:
  using StampDto = friend_records::StampDto;
  using StampShopDto = friend_records::StampShopDto;
  using StampShopJson = friend_records::StampShopJson;

  static std::shared_ptr<StampShopJson>& StampShopData();

  // The catalogue stamp of that id, or none (none without a cache).
  static std::optional<StampDto> GetStampDto(int id);
  // For each id in order, every catalogue stamp with that id.
  static std::vector<StampDto> GetStampDto(const std::vector<int>& ids);
  // The stamps every player owns, in catalogue order.
  static std::vector<StampDto> GetDefaultStampDto();
  static std::optional<StampShopDto> GetStampShopDto(int id);
  // The comma-separated parts that read as integers.
  static std::vector<int> ConvertToIntList(const std::string& text);
  // The picture's resource name.
  static std::string StampPath(int id) { return "Stamp/Stamp_" + std::to_string(id); }
};
