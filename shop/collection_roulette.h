#pragma once
// The collection wheel: spins sold for coins through the catalogue's buy
// window. Its sectors hold collectibles and small currency prizes from a
// built-in list of 32 rows that a server list replaces; a sector whose
// collectibles are all owned falls back to its fallback row; the sector is
// drawn by cumulative percentage and the prize inside it at the stop.
//
//   wheel->TouchStart();   // after a bought spin: build wheel 1 and drop it in
//   wheel->CatStart();     // spin; the prize is granted when the board stops

#include <string>
#include <vector>

#include "net/json_manager.h"
#include "platform/members.h"
#include "shop/buy_diamond_button.h"
#include "shop/roulette_wheel.h"

class CollectionRoulette : public RouletteWheel {
 public:
  static constexpr int DefaultRoulettePrice = 300;
  static constexpr const char* AndroidStoreKey = "shop.store_link_android";
  static constexpr const char* IOSStoreKey = "shop.store_link_ios";

  struct RouletteList {
    int id = 0, gacca_id = 0, piece_id = 0, piece_weight = 0;
    std::string name;
    int weight = 0, e_cat = 0, e_id = 0, e_vol = 0;
    static constexpr auto Members();
  };
  struct LoadRouletteList {
    std::vector<RouletteList> gacca_list;
    static constexpr auto Members();
  };
  // One built sector.
  struct Category {
    int id = 1, r_id = 1, p_id = -1;
    float percentage = 0;
    std::vector<int> p_weight, category, itemId, itemNum;
  };

  // ---- shared for the process
  static std::vector<RouletteList>& roulette_list();
  // The 32 built-in rows, in order.
  static const std::vector<RouletteList>& DefaultList();
  static int& RoulettePrice();
  static int& PayItem();
  static bool& board3DFlag();
  static constexpr bool DispPercentageEqualFlag = true;

  // ---- this wheel
  std::vector<Category> categoryList;
  int pieceListNo = 0;
  bool LoadGachaPriceFlag = false;
  bool createFlag = false;
  engine::Ref<engine::ui::Label> priceLabel, coinNum, rouletteButtonLabel;
  engine::Ref<engine::ui::SpriteWidget> payItemSprite;
  engine::Ref<BuyDiamondButton> collectionRouletteButton;
  // The share button, shown with the result of a spin of any wheel but the
  // share spin's, so a share gives one spin and not one after another.
  engine::Ref<engine::GameObject> tweetButton;
  std::string tweetText;  // the share button's text
  static constexpr int ShareWheel = 2;
  int wheelId = 0;  // the wheel last built

  // The share text: key 329, the two store links, the hashtag.
  static std::string ShareText();
  void LoadCollectionRoulette();
  void UpdateGachaPrice();
  void OpenCollectionRouletteWindow();
  void TouchStart();
  void UnityAdsResult();
  void TwitterSuccsess();
  void CatStart();
  void CreateTarget(int gaccaId);
  void EnterItem();
  void GetItem(bool deferred);
  // The drawn prize's chance in thousandths.
  int Chance() const;
  // The first sector whose running sum of percentages exceeds r (the last
  // sum counting as 100); none for r of 100 or more.
  std::optional<int> SectorFor(float r) const;

  bool& Board3DFlag() override { return board3DFlag(); }
  void Start() override;
  const engine::MethodTable* GetMethods() const override;

 protected:
  void OnStop() override;
  void OnEndFinish() override { GetItem(true); }
  void UpdateDisplay() override;
};
