#pragma once
// Stand-in of the building shop's seed mode, its seed records and the shop
// entry whose purchase a move completes, with only what the grants and the
// moves call; the building shop brings the real ones. The entry records
// each call.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/reset_static.h"

class ShopWindow {
 public:
  // The building shop is in decoration-seed mode.
  static bool& seedFlag() { return ResetStatic<State>().seedFlag; }

 private:
  struct State {
    bool seedFlag = false;
  };
};

class ShopItem : public engine::Behaviour {
 public:
  struct DecorationSeed {
    int buildingId = 0;
    int time = 0;  // hours
    int timeSecond() const { return time * 3600; }
  };
  // The seeds the stand-in knows (tests add them).
  static std::vector<DecorationSeed>& seeds() { return ResetStatic<Seeds>().list; }
  static std::optional<DecorationSeed> GetDecorationSeedFromBuildingId(int buildingId) {
    for (const DecorationSeed& s : seeds())
      if (s.buildingId == buildingId) return s;
    return std::nullopt;
  }

  // Buy the next copy at once when a placement finishes.
  bool continueFlag = false;
  int buySuccess = 0, buyCancel = 0, setPriceAndBuy = 0;
  engine::Vector3 previousPos;

  void BuySuccess() { ++buySuccess; }
  void BuyCancel() { ++buyCancel; }
  void SetPriceAndBuy(bool continued, engine::Vector3 previous) {
    ++setPriceAndBuy;
    if (continued) previousPos = previous;
  }

 private:
  struct Seeds {
    std::vector<DecorationSeed> list;
  };
};
