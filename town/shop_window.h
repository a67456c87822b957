#pragma once
// Stand-in of the building shop's seed mode, its seed records, the shop
// entry whose purchase a move completes and the shop window the window hub
// opens, with only what the grants, the moves and the hub call; the
// building shop brings the real ones. The entry and the window record each
// call.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/reset_static.h"
#include "shell/message_window.h"

class ShopWindow : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;

  // Refreshes the rows' names (counted by the stand-in).
  void SetItemName() { ++itemNames; }
  // Opens the shop on the first tab of a purchase category.
  void SetTabOpenCity(int category) { tabCategory = category; }
  int itemNames = 0, tabCategory = 0;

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
