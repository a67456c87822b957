#pragma once
// Today's daily missions as the stage screens feed them. A stand-in that
// keeps the progress asked for, for the mission screens to come.
//
//   DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::PlayPuzzle, 1);

#include <vector>

#include "framework/reset_static.h"

class DailyMissionManager {
 public:
  enum class MissionType {
    None = 0,
    MeatFood = 1,
    FishFood = 2,
    VegetableFood = 3,
    EggFood = 4,
    DessertFood = 5,
    BreadFood = 6,
    GetExp = 7,
    BabyRoomFood = 8,
    RestaurantOrder = 9,
    PostRequest = 10,
    UseCoin = 11,
    SendStamp = 12,
    FortuneTelling = 13,
    PlayPuzzle = 14,
    PlayRoulette = 15,
    All = 16,
  };
  struct Progress {
    MissionType type;
    int count;
  };
  static void AddMissionProgress(MissionType type, int count) {
    ResetStatic<State>().asked.push_back({type, count});
  }
  // Every call since the engine reset, in order.
  static const std::vector<Progress>& Asked() { return ResetStatic<State>().asked; }

 private:
  struct State {
    std::vector<Progress> asked;
  };
};
