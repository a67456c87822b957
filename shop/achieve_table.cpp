// The 73 achievements: per kind, the progress needed and the reward.

#include "shop/achieve_manager.h"

namespace {

using Type = AchieveManager::AchieveType;
// Reward categories, as the grants number them.
constexpr int kDiamond = 21, kLife = 5, kHammer = 11, kRainbow = 12, kBomb = 15, kCross = 16;

// A reward step without id or kind. Kind() derives the id from the step's place in its list, and
// the player's record stores progress as such an id, so inserting or reordering steps would shift
// what existing players have claimed. New steps belong at the end of a list.
struct Step {
  int need, category, amount;
};

// Needs rise strictly within a list, because achievements are claimed in id order. Here id 3 needs
// 10 and gives 10 diamonds.
const std::vector<Step> kLove = {{1, kDiamond, 5},   {3, kDiamond, 5},   {5, kDiamond, 5},
                                 {10, kDiamond, 10}, {15, kDiamond, 10}, {20, kDiamond, 10},
                                 {30, kDiamond, 15}, {40, kDiamond, 15}, {50, kDiamond, 15},
                                 {60, kDiamond, 20}, {70, kDiamond, 20}, {80, kDiamond, 20},
                                 {90, kDiamond, 25}, {100, kDiamond, 25}};
const std::vector<Step> kLoginDay = {{3, kLife, 1},       {7, kCross, 1},      {14, kHammer, 1},
                                     {30, kBomb, 1},      {50, kRainbow, 1},   {100, kDiamond, 10},
                                     {150, kDiamond, 10}, {200, kDiamond, 10}, {300, kDiamond, 10},
                                     {365, kDiamond, 30}};
const std::vector<Step> kCatNum = {{3, kBomb, 1},  {5, kRainbow, 1},  {8, kCross, 1},
                                   {10, kLife, 3}, {12, kDiamond, 5}, {14, kDiamond, 10},
                                   {16, kBomb, 1}, {18, kRainbow, 1}, {20, kCross, 1},
                                   {22, kLife, 3}, {24, kDiamond, 5}};
const std::vector<Step> kStageNum = {{30, kRainbow, 1},   {50, kCross, 1},     {100, kLife, 3},
                                     {150, kBomb, 1},     {200, kDiamond, 5},  {250, kDiamond, 5},
                                     {300, kDiamond, 5},  {350, kDiamond, 10}, {400, kDiamond, 10},
                                     {500, kDiamond, 10}, {600, kDiamond, 10}, {700, kDiamond, 10}};
const std::vector<Step> kItemUse = {{5, kLife, 1},     {10, kBomb, 1},     {30, kCross, 1},
                                    {50, kRainbow, 1}, {75, kHammer, 1},   {100, kBomb, 1},
                                    {300, kCross, 1},  {500, kRainbow, 1}, {1000, kHammer, 1}};
const std::vector<Step> kLevel = {{10, kBomb, 1}, {15, kCross, 1}, {30, kRainbow, 1},
                                  {39, kLife, 3}, {49, kCross, 1}, {59, kHammer, 1}};
// Needs are whole hours, while the record's playTime counts seconds: id 6, at 300, takes 1,080,000
// seconds.
const std::vector<Step> kPlayTime = {{3, kDiamond, 3},  {10, kBomb, 1},     {30, kCross, 1},
                                     {50, kRainbow, 1}, {75, kHammer, 1},   {100, kBomb, 1},
                                     {300, kCross, 1},  {500, kRainbow, 1}, {1000, kHammer, 1},
                                     {1500, kBomb, 1},  {2000, kCross, 1}};

// Turns steps into achievements. The list's size before each push is the id, so ids run 0, 1, 2
// without gaps. The fixed 1 is the item id, the same for every row, and the need moves from first
// place in Step to last place in Achieve.
std::vector<AchieveManager::Achieve> Kind(Type type, const std::vector<Step>& steps) {
  std::vector<AchieveManager::Achieve> list;
  for (const Step& s : steps)
    list.push_back({int32_t(list.size()), type, s.category, 1, s.amount, s.need});
  return list;
}

}  // namespace

// The outer index is the AchieveType value, so the kinds without achievements keep an empty list;
// dropping one would move the later kinds to the wrong index. The table is built on the first call
// and stays unchanged at the same address, which lets row views and the listed achievements hold
// pointers into it.
const std::vector<std::vector<AchieveManager::Achieve>>& AchieveManager::AchieveAll() {
  static const std::vector<std::vector<Achieve>> all = {
      {},                               // Stroke
      {},                               // Eat
      Kind(Type::Love, kLove),          //
      Kind(Type::LoginDay, kLoginDay),  //
      Kind(Type::CatNum, kCatNum),      //
      Kind(Type::StageNum, kStageNum),  //
      {},                               // StageClear
      {},                               // StageGameOver
      Kind(Type::ItemUse, kItemUse),    //
      Kind(Type::Level, kLevel),        //
      Kind(Type::PlayTime, kPlayTime),  //
      {},                               // Badge
  };
  return all;
}
