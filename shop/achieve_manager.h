#pragma once
// The lifetime achievements the pets' counters ask about. A stand-in:
// no achievement is reached until the achievement list is built.
//
//   if (auto* row = AchieveManager::CheckAchieve(AchieveManager::AchieveType::Love, n)) ...

#include <cstdint>

class AchieveManager {
 public:
  enum class AchieveType : int32_t {
    Stroke = 0,
    Eat = 1,
    Love = 2,
    LoginDay = 3,
    CatNum = 4,
    StageNum = 5,
    StageClear = 6,
    StageGameOver = 7,
    ItemUse = 8,
    Level = 9,
    PlayTime = 10,
    Badge = 11,
    Max = 12,
  };
  struct Achieve {
    int32_t id = 0;
    AchieveType achieveType = AchieveType::Stroke;
    int32_t itemCategory = 0, itemId = 0, itemNum = 0;
    int32_t conditionNum = 0;
  };
  // The achievement of the kind whose condition equals the count, or none.
  static const Achieve* CheckAchieve(AchieveType, int) { return nullptr; }
};
