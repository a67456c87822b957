#pragma once
// The names of the game's music and sound effects, in type order: index i of
// SoundTypeNames is the effect of type i, of BgmTypeNames the music of type i.
// Each name is also its clip's file: SoundClip(i) names assets/Sound/SE/<name>.wav,
// BgmClip(i) assets/Sound/BGM/<name>.wav.
//
//   source->SetClip(SoundNames::SoundClip(9));  // "Sound/SE/TouchSound"
//   auto type = SoundNames::SoundIndex("Gong");  // 101

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace SoundNames {

inline constexpr std::array<std::string_view, 2> BgmTypeNames = {"BgmCage", "BgmGame"};

inline constexpr std::array<std::string_view, 105> SoundTypeNames = {
    "BlockClash",  // 0
    "Bomb",
    "Damage",
    "EnemyExplosion",
    "FallFinish",
    "HeatSound",
    "LineRelease",
    "Rainbow",
    "Star",
    "TouchSound",
    "BlockSwap",  // 10
    "SpecialBlockCreate",
    "RainbowBlockCreate",
    "SpecialMixLine",
    "SpecialMixBomb",
    "ClearBlock",
    "MouseBorn",
    "MouseCrush",
    "LockCrush",
    "HinderCrush",
    "TimeBomb",  // 20
    "TimeCountDown",
    "StageClear",
    "GameOver",
    "GetNewCat",
    "GetDiamond",
    "BuyItem",
    "EatFood",
    "StageOpen",
    "StageLockOpen",
    "TouchToStart",  // 30
    "Dialog",
    "BookFlip",
    "GetExp",
    "LevelUp",
    "UseHammer",
    "Stroke",
    "RestTouchBonus",
    "Cry",
    "FatHouse",
    "SetFood",  // 40
    "Wheel",
    "DrinkWater",
    "Rest5Touch",
    "Seed",
    "Flower",
    "RebornLockBreak",
    "RebornLockReborn",
    "Ribbon",
    "Mushroom",
    "TrainingLevelUp",  // 50
    "Dust",
    "AnimalCatch",
    "AnimalRelease",
    "ChangeShopCategory",
    "Hurdle",
    "SwingFront",
    "SwingBack",
    "Slide",
    "CashExchange",
    "Gacha",  // 60
    "WakeUp",
    "Box",
    "BuildingComplete",
    "BuildingHarvest",
    "BuyShop",
    "CityLevelUp",
    "CropHarvest",
    "CropPlanting",
    "OrderButton",
    "OrderRecieve",  // 70
    "OrderRewardReceive",
    "OrderStamp1",
    "OrderStamp2",
    "StrokeExp",
    "TreeHarvest",
    "UseDiamond",
    "BuildingConstruction",
    "BuildingFinish",
    "TreeConstruction",
    "TreeFinish",  // 80
    "FoodHarvest",
    "LoginBonus",
    "ReleaseNewCat",
    "Do",
    "Re",
    "Mi",
    "Fa",
    "Sol",
    "La",
    "Si",  // 90
    "Do_High",
    "Piano",
    "Drum",
    "ExpGauge",
    "Serve",
    "Receive",
    "NotExtension",
    "RemoveObstacle",
    "LuckyCat",
    "JapaneseDrum",  // 100
    "Gong",
    "Conga",
    "MonetaryOffering",
    "JapaneseBell",  // 104
};

// Folders of the clips under the assets directory.
inline constexpr std::string_view SoundFolder = "Sound/SE/";
inline constexpr std::string_view BgmFolder = "Sound/BGM/";

// The clip name of an effect or a music type; empty for an index outside the table.
inline std::string SoundClip(std::size_t index) {
  if (index >= SoundTypeNames.size()) return {};
  return std::string(SoundFolder) + std::string(SoundTypeNames[index]);
}
inline std::string BgmClip(std::size_t index) {
  if (index >= BgmTypeNames.size()) return {};
  return std::string(BgmFolder) + std::string(BgmTypeNames[index]);
}

// The type index of an effect's exact name; nothing for any other text.
constexpr std::optional<int> SoundIndex(std::string_view name) {
  for (std::size_t i = 0; i < SoundTypeNames.size(); ++i) {
    if (SoundTypeNames[i] == name) return int(i);
  }
  return std::nullopt;
}

}  // namespace SoundNames
