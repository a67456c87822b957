#pragma once
// The ad spot table: one row per placement with its switch, the weights of
// up to ten network columns and five texts. AdTableDefault is the table the
// game ships; the last downloaded table is cached in a preference as
// comma-separated text (12 unquoted fields a row, columns 6 to 10 not kept).
//
//   AdTableDefault builtIn;                       // 49 rows
//   std::string text = AdTable::ToCacheText(&builtIn);
//   std::shared_ptr<AdTable> back = AdTable::FromCacheText(text);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/members.h"

class AdTable {
 public:
  struct Status {
    int id = 0;
    int active = 0;
    int state01 = 0, state02 = 0, state03 = 0, state04 = 0, state05 = 0;
    int state06 = 0, state07 = 0, state08 = 0, state09 = 0, state10 = 0;
    std::string string01, string02, string03, string04, string05;

    // Weight of network column k (1 to 10); 0 outside.
    int Weight(int column) const;
    static constexpr auto Members();
  };

  // Slots may be empty (a row the reply left null).
  std::vector<std::optional<Status>> list;
  bool status = false;
  bool eof = false;
  // The reply had a "list" member (a reply without one leaves no list).
  bool hasList = true;

  virtual ~AdTable() = default;
  virtual const std::vector<std::optional<Status>>* List() const {
    return hasList ? &list : nullptr;
  }
  void SetList(std::vector<std::optional<Status>> rows) {
    list = std::move(rows);
    hasList = true;
  }

  // The first row with that id; nullptr when none.
  const Status* Find(int id) const;

  // The cache text: 12 fields a present row, "," between all of them; ""
  // for no table, no list or an empty list.
  static std::string ToCacheText(const AdTable* table);
  // Reads the cache text back; nullptr for an empty text. A field that is
  // not a number reads 0; texts are taken as they stand.
  static std::shared_ptr<AdTable> FromCacheText(const std::string& text);
  // A reply body parsed; nullptr when it is no table.
  static std::shared_ptr<AdTable> FromReply(const std::string& body);
};

// The built-in table: its rows until a list is set.
class AdTableDefault : public AdTable {
 public:
  AdTableDefault() {
    status = true;
    eof = true;
    hasList = false;
  }
  const std::vector<std::optional<Status>>* List() const override;
  // The 49 built-in rows, in order (links A to D from the settings).
  static std::vector<std::optional<Status>> Rows();
};

// The settings behind the built-in rows' links A to D.
namespace ad_links {
std::string A();  // another game's store page, with a referrer
std::string B();  // the maker's developer page
std::string C();
std::string D();
}  // namespace ad_links
