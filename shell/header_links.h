#pragma once
// What the top bar and the lives row need from the screens above the shell
// (stage select, pets, shops, rankings). Each registers its step here; until
// one does, a flag reads false, a count 0 and the finger hints read none.
//
//   header_links::Hooks().shopFlag = [](header_links::ShopFlag f) { ... };
//   header_links::Hooks().cageCatNum = [] { return CageManager::catNum(); };

#include <functional>

#include "engine/core/game_object.h"
#include "state/save_data.h"

namespace header_links {

// The shop's server switches that the bar reads.
enum class ShopFlag {
  EventButtonActive,
  WeeklyEventButtonActive,
  BattleEventButtonActive,
  DifficultStageButtonActive,
  DifficultStageFree,
  VisitButtonActive,
  GachaButtonFlag,
  InviteButtonFlag,
  SaleFlag,
  CoinSaleFlag,
  HeartSale,
};

// Places of the offer-wall rows.
enum class TapjoyPlace {
  DiamondShop = 0,
  NoLife = 1,
  StageSelect = 2,
  FurnitureShop = 3,
  NormalShop = 4,
  CoinShop = 5,
  DiamondShopBar = 6,
};

// The one-shot guiding-finger hints.
enum class FingerType {
  NormalEvent = 0,
  WeeklyEvent = 1,
  Difficlt = 2,
  Visit = 3,
  BattleEvent = 4,
  GuildEvent = 5,
  Max = 6,
};

struct Steps {
  std::function<bool(ShopFlag)> shopFlag;            // false when unset
  std::function<bool(TapjoyPlace)> tapJoyShow;       // false when unset
  std::function<void()> refreshTapJoyBalance;        // the offer wall's balance
  std::function<int()> lifeUpAddNum;                 // lives one purchase grants; 0
  std::function<bool()> catTutorialFlag;             // false when unset
  std::function<int()> cageCatNum;                   // pets in the house; 0
  std::function<bool()> checkNewHamster;             // false when unset
  std::function<FingerType()> activeFingerPrefsKey;  // Max when unset
  std::function<bool(FingerType)> fingerPrefsKey;    // false when unset
  std::function<void(FingerType)> clearFingerPrefs;  // nothing when unset
  std::function<bool()> readyActive;                 // a ready window is up; false
  std::function<void()> setReadyActive;              // marks one as up
  std::function<void()> setRankingToStage;           // the ranking's back goes to the map
  // The house bar's level meter, added under the bar; none when unset.
  std::function<void(engine::GameObject*)> addLevelMeter;
};

// The registered steps; back to none at the engine reset.
Steps& Hooks();

// The live player record, or a new player's record while there is no owner.
const SaveData::Data& Record();

// The registered answers, or the defaults above.
bool ShopFlagOn(ShopFlag flag);
bool TapJoyShow(TapjoyPlace place);
FingerType ActiveFinger();
bool FingerOn(FingerType type);
void ClearFinger(FingerType type);
bool ReadyActive();

}  // namespace header_links
