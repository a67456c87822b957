#pragma once
// The decoration seed's records: which decoration each seed grows into, how
// many copies one cycle holds and how many hours a copy grows. Header-only,
// because the shop's grants read it below the town.
//
//   if (auto seed = decoration_seed::FromBuildingId(41)) growth = seed->timeSecond();

#include <array>
#include <optional>

struct DecorationSeed {
  int id = 0;          // 1..18; the count list's position is id - 1
  int buildingId = 0;  // the decoration it grows into
  int count = 0;       // copies per cycle
  int time = 0;        // growth hours
  constexpr int timeSecond() const { return time * 3600; }
};

namespace decoration_seed {

inline constexpr std::array<DecorationSeed, 18> kList{{
    {1, 41, 7, 1},
    {2, 35, 7, 1},
    {3, 36, 7, 1},
    {4, 267, 4, 3},
    {5, 268, 4, 3},
    {6, 269, 4, 3},
    {7, 270, 4, 3},
    {8, 37, 5, 6},
    {9, 38, 5, 6},
    {10, 43, 5, 6},
    {11, 44, 5, 6},
    {12, 39, 2, 9},
    {13, 40, 2, 9},
    {14, 42, 2, 9},
    {15, 59, 1, 12},
    {16, 113, 1, 12},
    {17, 117, 1, 12},
    {18, 228, 1, 12},
}};

// The seed price, in coins.
inline constexpr int kPrice = 2000;

inline std::optional<DecorationSeed> FromId(int id) {
  for (const DecorationSeed& s : kList)
    if (s.id == id) return s;
  return std::nullopt;
}

inline std::optional<DecorationSeed> FromBuildingId(int buildingId) {
  for (const DecorationSeed& s : kList)
    if (s.buildingId == buildingId) return s;
  return std::nullopt;
}

}  // namespace decoration_seed
