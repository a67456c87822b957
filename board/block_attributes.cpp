// The 53 rule records as the board builds them: one row per kind, in kind
// order. Each row names its pictures, overlay and materials by where they
// come from on the board, and the fields that differ from the defaults.

#include <functional>
#include <string>
#include <vector>

#include "board/block_manager.h"
#include "board/clover.h"
#include "framework/debug.h"

namespace {

using Type = BlockManager::Type;
using Attr = Block::Attribute;
using Material = Block::Material;
using Names = std::vector<std::string> (*)(const BlockManager&);
using Text = std::string (*)(const BlockManager&);

// Where a material list takes its entries from, one entry per picture.
struct Mat {
  // The source picks how fill() finds entry i. PerColour reads particleMaterials[i], Member
  // repeats one named material for each entry, Eater reads one fixed index for each entry, and
  // None adds nothing, which leaves the list empty.
  enum class From { None, PerColour, Member, Eater } from = From::None;
  // Names a field of the board rather than holding a material, because the table is written
  // without a board at hand. fill() reads the field through the board's this pointer, and only
  // when from is Member, so the other sources leave it nullptr.
  Material BlockManager::*member = nullptr;
};
constexpr Mat kNone{};
constexpr Mat kPerColour{Mat::From::PerColour, nullptr};
constexpr Mat kEater{Mat::From::Eater, nullptr};
// Lets a row name a board field as M(&B::field). The material is looked up when the list is built,
// so the field must be set on the board before BuildBlockAttributeList runs.
constexpr Mat M(Material BlockManager::*m) {
  return {Mat::From::Member, m};
}

// One line of the table. The pictures and overlay entries are plain function pointers, so the
// lambdas given for them can't capture anything; whatever they need must come from the board
// passed in or from static members. Work that needs the board object itself is done in the switch
// of BuildBlockAttributeList.
struct Row {
  // Read only by the switch in BuildBlockAttributeList. It does not decide where the record lands:
  // that follows from the row's position in the table.
  Type kind;
  Names pictures;
  Text overlay;   // nullptr: none
  Mat burst;      // particleMaterialList
  Mat glow;       // bonusParticleMaterialList
  Mat big;        // bigParticleMaterialList
  Mat explosion;  // explosionMaterial
  // The starting point of the finished record. The picture names are written over it and the
  // materials are appended to its lists, so neither belongs here; the fields left out keep the
  // defaults of Block::Attribute.
  Attr differs;
};

// The rule records store kinds as plain ints, while Type is a scoped enum that doesn't convert by
// itself. This does the cast in one place, so the rows can be written with kind names.
std::vector<int> K(std::initializer_list<Type> kinds) {
  std::vector<int> out;
  for (Type t : kinds) out.push_back(int(t));
  return out;
}

using B = BlockManager;

// Builds the whole table anew on each call. The records shared by several rows come first, then
// the rows. The designated initializers must name fields in the order Block::Attribute declares
// them, so moving a field there can stop this function from compiling.
std::vector<Row> Rows() {
  const auto V = K;
  // Both line kinds together. The two line rows use it for their allowed partners and for their
  // cross-release list, and Bomb uses it for its nine-cross list, so a change here reaches all
  // three kinds.
  const auto swapLines = V({Type::LineXRelease, Type::LineYRelease});
  const Mat same = M(&B::sameColorReleaseParticeMaterial);
  const Mat longSwap = M(&B::autoLongSwapBlockExplosionMaterial);
  // Obstacle base: it can't be swapped, doesn't fall and takes no part in same-colour checks, but
  // has sideReleaseFlag set.
  const Attr hinder{
      .sideReleaseFlag = true, .swapPossible = false, .sameCheckFlag = false, .fallFlag = false};
  // A copy that differs from Hinder only in listing Hinder as the kind to change to on release,
  // which makes two stages: Hinder2, then Hinder, whose own list is empty.
  Attr hinder2 = hinder;
  hinder2.releaseChangeType = V({Type::Hinder});
  // Moves by autoMoveFlag and keeps the default single life. enemy2 sets autoLongSwapFlag instead
  // and has 2 lives; the other fields of the two agree.
  const Attr enemy1{.sideReleaseFlag = true,
                    .swapPossible = false,
                    .sameCheckFlag = false,
                    .autoMoveFlag = true,
                    .enemyFlag = true};
  const Attr enemy2{.sideReleaseFlag = true,
                    .swapPossible = false,
                    .sameCheckFlag = false,
                    .autoLongSwapFlag = true,
                    .lifePoint = 2,
                    .enemyFlag = true};
  // The boss forms of the two plain enemies change only the lives here: 5 instead of 1, and 10
  // instead of 2. bossFlag stays false for both, so code that tests it does not count them among
  // the bosses.
  Attr enemy1Boss = enemy1;
  enemy1Boss.lifePoint = 5;
  Attr enemy2Boss = enemy2;
  enemy2Boss.lifePoint = 10;
  // Unlike the plain enemies, this record leaves swapPossible and sameCheckFlag at their default
  // of true. The values of onlyColor across the five ColorEnemyBoss rows are 1, 2, 0, 4 and 3;
  // since 0 is in use, only the default of -1 can mean that no colour is set.
  const Attr boss1{
      .autoMoveFlag = true, .lifePoint = 10, .enemyFlag = true, .bossFlag = true, .onlyColor = 1};
  Attr boss2 = boss1;
  boss2.fallFlag = false;
  boss2.onlyColor = 2;
  // The count is given twice for these kinds: here as timeBombCount and in the row as the argument
  // of GetTimeBombSprite. The two must change together, or the first overlay shows a number other
  // than the cell's count.
  const Attr bomb3{.inRebornLockFlag = true, .restTouchTimeBombFlag = true, .timeBombCount = 3};
  Attr bomb5 = bomb3;
  bomb5.timeBombCount = 5;
  Attr bomb7 = bomb3;
  bomb7.timeBombCount = 7;
  // The three plant kinds form a ring through releaseChangeType: Seed to Sprout, Sprout to Flower,
  // Flower back to Seed. The copies below change only that list, so a field set here holds for all
  // three stages.
  const Attr seed{.sideReleaseFlag = true,
                  .swapPossible = false,
                  .sameCheckFlag = false,
                  .releaseChangeType = V({Type::Sprout}),
                  .fallFlag = false,
                  .explosionParticlePlay = false};
  Attr sprout = seed;
  sprout.releaseChangeType = V({Type::Flower});
  Attr flower = seed;
  flower.releaseChangeType = V({Type::Seed});
  // One picture per colour, in the board's order. The length of this list also sets how many
  // entries the material lists get, so picture i and per-colour material i belong to the same
  // colour.
  const auto colours = [](const B& b) -> std::vector<std::string> { return b.spriteNamesValue; };
  // Takes no more bomb pictures than there are colour pictures: with 7 bomb names and 5 colours it
  // returns the first 5. With fewer bomb names than colours it returns them all and does not pad
  // the list.
  const auto timeBombs = [](const B& b) -> std::vector<std::string> {
    return std::vector<std::string>(
        b.colorRestTouchTimeBombSpriteNames.begin(),
        b.colorRestTouchTimeBombSpriteNames.begin() +
            std::min(b.colorRestTouchTimeBombSpriteNames.size(), b.spriteNamesValue.size()));
  };
  const auto bosses = [](const B& b) -> std::vector<std::string> {
    return b.colorEnemyBossSpriteNames;
  };

  // Row order is record order: the first row becomes entry 0 of blockAttributeList, the next entry
  // 1, and so on. A new kind needs its row at the place that matches its value in Type, otherwise
  // each later kind gets its neighbour's rules.
  return {
      {Type::Normal,
       colours,
       nullptr,
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.inBlackHoleFlag = true, .inRebornLockFlag = true}},
      {Type::Slow,
       [](const B& b) -> std::vector<std::string> {
         // With a single picture, each material list that has a source gets a single entry.
         return std::vector<std::string>{b.spriteNameSlowBlock};
       },
       nullptr,
       kNone,
       same,
       M(&B::slowBlockExplosionMaterial),
       kNone,
       {.sameCheckFlag = false,
        .specialCreateSameX = 9999,
        .specialCreateSameY = 9999,
        .slowScale = 0.2f,
        .slowTime = 2,
        .swapReleaseFlag = true,
        .swapPossibleAllFlag = true}},
      {Type::SameColorRelease,
       [](const B& b) -> std::vector<std::string> {
         // The seven allowed partners are split over the four swapReleaseType lists with no
         // overlap: 2 for the same-colour release, 3 for the line form, 1 for the double form and
         // 1 for the release of all. A partner added to swapPossibleTypeList needs a place in one
         // of these as well.
         return std::vector<std::string>{b.spriteNameSameColorRelease};
       },
       nullptr,
       same,
       same,
       kNone,
       kNone,
       {.sameCheckFlag = false,
        .specialCreateSameX = 5,
        .specialCreateSameY = 5,
        .swapPossibleTypeList =
            V({Type::Normal, Type::AddTime, Type::LineXRelease, Type::LineYRelease,
               Type::CrossRelease, Type::Bomb, Type::SameColorRelease}),
        .swapReleaseTypeSameColorList = V({Type::Normal, Type::AddTime}),
        .swapReleaseTypeSameColorLineReleaseList =
            V({Type::LineXRelease, Type::LineYRelease, Type::CrossRelease}),
        .swapReleaseTypeDoubleSameColorReleaseList = V({Type::Bomb}),
        .swapReleaseTypeAllReleaseList = V({Type::SameColorRelease})}},
      {Type::AutoReleaseSameColorRelease,
       [](const B& b) -> std::vector<std::string> {
         // Same picture and materials as SameColorRelease, but it carries sameColorReleaseFlag and
         // autoRelease in place of the partner lists.
         return std::vector<std::string>{b.spriteNameSameColorRelease};
       },
       nullptr,
       same,
       same,
       kNone,
       kNone,
       {.sameColorReleaseFlag = true, .sameCheckFlag = false, .autoRelease = true}},
      {Type::Bomb,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameBomb; },
       nullptr,
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.nineReleaseFlag = true,
        .specialCreateCross = true,
        .releaseChangeType = V({Type::AutoReleaseBomb}),
        .inRebornLockFlag = true,
        .swapPossibleTypeList = V({Type::LineXRelease, Type::LineYRelease, Type::Bomb}),
        .swapReleaseTypeNineCrossReleaseList = swapLines,
        .swapReleaseTypeNineBombList = V({Type::Bomb})}},
      {Type::AutoReleaseBomb,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameBomb; },
       nullptr,
       kPerColour,
       kPerColour,
       kNone,
       kNone,
       {.nineReleaseFlag = true, .autoRelease = true, .inRebornLockFlag = true}},
      {Type::LineXRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameLineXRelease; },
       nullptr,
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.lineXReleaseFlag = true,
        .specialCreateSameY = 4,
        .inRebornLockFlag = true,
        .swapPossibleTypeList = swapLines,
        .swapReleaseTypeCrossReleaseList = swapLines}},
      {Type::LineYRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameLineYRelease; },
       nullptr,
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.lineYReleaseFlag = true,
        .specialCreateSameX = 4,
        .inRebornLockFlag = true,
        .swapPossibleTypeList = swapLines,
        .swapReleaseTypeCrossReleaseList = swapLines}},
      {Type::AutoReleaseLineXRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameLineXRelease; },
       nullptr,
       kPerColour,
       kPerColour,
       kNone,
       kNone,
       {.lineXReleaseFlag = true, .autoRelease = true, .inRebornLockFlag = true}},
      {Type::AutoReleaseLineYRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameLineYRelease; },
       nullptr,
       kPerColour,
       kPerColour,
       kNone,
       kNone,
       {.lineYReleaseFlag = true, .autoRelease = true, .inRebornLockFlag = true}},
      {Type::CrossRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameCrossRelease; },
       nullptr,
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.lineXReleaseFlag = true, .lineYReleaseFlag = true, .inRebornLockFlag = true}},
      {Type::AutoReleaseCrossRelease,
       [](const B& b) -> std::vector<std::string> { return b.spriteNameCrossRelease; },
       nullptr,
       kPerColour,
       kPerColour,
       kNone,
       kNone,
       {.lineXReleaseFlag = true,
        .lineYReleaseFlag = true,
        .autoRelease = true,
        .inRebornLockFlag = true}},
      {Type::AddTime,
       colours,
       [](const B& b) -> std::string { return b.spriteNameAddTime; },
       kPerColour,
       kNone,
       kNone,
       kNone,
       {}},
      {Type::Clear,
       [](const B& b) -> std::vector<std::string> { return b.spriteNamesClearBlock; },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.clearBlockFlag = true, .releasePossible = false, .sameCheckFlag = false}},
      {Type::Hinder,
       [](const B& b) -> std::vector<std::string> {
         return std::vector<std::string>{b.spriteNameHinderBlock};
       },
       nullptr, kNone, kNone, kNone, M(&B::hinderExplosionMaterial), hinder},
      {Type::Hinder2,
       [](const B& b) -> std::vector<std::string> {
         // Has its own picture and explosion material, so the two stages of the obstacle can be
         // told apart.
         return std::vector<std::string>{b.spriteNameHinderBlock2};
       },
       nullptr, kNone, kNone, kNone, M(&B::hinder2ExplosionMaterial), hinder2},
      {Type::Empty,
       [](const B&) -> std::vector<std::string> { return {}; },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.emptyFlag = true,
        .swapPossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .throughFlag = true}},
      {Type::Lock,
       colours,
       [](const B& b) -> std::string { return b.spriteNameLockBlock; },
       kNone,
       kNone,
       kNone,
       M(&B::lockExplosionMaterial),
       {.swapPossible = false,
        .releaseChangeType = V({Type::Normal}),
        .fallFlag = false,
        .inBlackHoleFlag = true}},
      {Type::Hide,
       [](const B&) -> std::vector<std::string> { return {}; },
       [](const B& b) -> std::string { return b.spriteNameHideBlock; },
       kNone,
       kNone,
       kNone,
       kNone,
       {.swapPossible = false,
        .releasePossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .throughFlag = true}},
      {Type::Wall,
       [](const B&) -> std::vector<std::string> { return {}; },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.swapPossible = false,
        .releasePossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .throughFlag = true,
        .backgroundUse = false}},
      {Type::SameColorReleaseBox,
       [](const B& b) -> std::vector<std::string> {
         // The picture under the box overlay is already that of SameColorRelease, the one kind in
         // releaseChangeType, so the picture name stays the same when the box gives way to its
         // content.
         return std::vector<std::string>{b.spriteNameSameColorRelease};
       },
       [](const B& b) -> std::string { return b.spriteNameBox; },
       kNone,
       kNone,
       kNone,
       M(&B::boxExplosionMaterial),
       {.sideReleaseFlag = true,
        .swapPossible = false,
        .sameCheckFlag = false,
        .releaseChangeType = V({Type::SameColorRelease}),
        .fallFlag = false}},
      {Type::Enemy1,
       [](const B& b) -> std::vector<std::string> {
         return std::vector<std::string>{b.spriteNameAutoMoveBlock};
       },
       nullptr, M(&B::autoMoveBlockExplosionMaterial), kNone, kNone, kNone, enemy1},
      {Type::RandomBox,
       [](const B& b) -> std::vector<std::string> {
         // Its six possible results include Enemy1, Hinder2 and Lock, so opening the box can also
         // bring an enemy or an obstacle.
         return std::vector<std::string>{b.spriteNameRandomBox};
       },
       nullptr,
       same,
       kNone,
       kNone,
       kNone,
       {.sideReleaseFlag = true,
        .swapPossible = false,
        .sameCheckFlag = false,
        .releaseChangeType = V({Type::SameColorRelease, Type::Bomb, Type::CrossRelease,
                                Type::Enemy1, Type::Hinder2, Type::Lock}),
        .fallFlag = false}},
      {Type::SpecialBlockToHinder,
       [](const B& b) -> std::vector<std::string> {
         // Can be swapped and falls, as both flags keep their defaults. specialBlockToHinderList
         // holds the special kinds it concerns; a new special kind is left out until it is added
         // there.
         return std::vector<std::string>{b.spriteNameSpecialBlockToHinder};
       },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.sideReleaseFlag = true,
        .sameCheckFlag = false,
        .specialBlockToHinderList =
            V({Type::LineXRelease, Type::LineYRelease, Type::CrossRelease, Type::Bomb,
               Type::SameColorRelease, Type::SameColorReleaseBox, Type::Slow})}},
      {Type::AutoColorChangeBlock,
       colours,
       nullptr,
       kPerColour,
       M(&B::autoColorChangeBlockExplosionMaterial),
       kNone,
       kNone,
       {.autoColorChangeFlag = true}},
      {Type::Enemy2,
       [](const B& b) -> std::vector<std::string> {
         return std::vector<std::string>{b.spriteNameAutoLongSwapBlock};
       },
       nullptr, longSwap, kNone, kNone, longSwap, enemy2},
      {Type::Enemy1_Boss,
       [](const B& b) -> std::vector<std::string> {
         // Same picture and material as Enemy1. What sets the boss apart is its lives and the
         // spriteScale given in BuildBlockAttributeList.
         return std::vector<std::string>{b.spriteNameAutoMoveBlock};
       },
       nullptr, M(&B::autoMoveBlockExplosionMaterial), kNone, kNone, kNone, enemy1Boss},
      {Type::Enemy2_Boss,
       [](const B& b) -> std::vector<std::string> {
         return std::vector<std::string>{b.spriteNameAutoLongSwapBlock};
       },
       nullptr, longSwap, kNone, kNone, longSwap, enemy2Boss},
      {Type::ColorEnemy,
       [](const B& b) -> std::vector<std::string> { return b.colorEnemySpriteNames; },
       nullptr,
       longSwap,
       kNone,
       kNone,
       longSwap,
       {.autoMoveFlag = true, .lifePoint = 3, .enemyFlag = true}},
      {Type::ColorEnemy2,
       [](const B& b) -> std::vector<std::string> {
         // Repeats one picture five times, so indexes 0 to 4 are all filled, among them its
         // onlyColor of 3, and the burst list gets five entries to match.
         return std::vector<std::string>(5, b.colorEnemy2SpriteName);
       },
       nullptr,
       longSwap,
       kNone,
       kNone,
       longSwap,
       {.throughFlag = true,
        .autoMoveFlag = true,
        .lifePoint = 5,
        .enemyFlag = true,
        .bossFlag = true,
        .onlyColor = 3}},
      {Type::ColorEnemyBoss1, bosses, nullptr, longSwap, kNone, kNone, longSwap, boss1},
      {Type::ColorEnemyBoss2, bosses, nullptr, longSwap, kNone, kNone, longSwap, boss2},
      {Type::ColorEnemyBoss3,
       bosses,
       nullptr,
       longSwap,
       kNone,
       kNone,
       longSwap,
       {.swapPossible = false,
        .autoMoveFlag = true,
        .lifePoint = 10,
        .enemyFlag = true,
        .bossFlag = true,
        .onlyColor = 0}},
      {Type::ColorEnemyBoss4,
       bosses,
       nullptr,
       longSwap,
       kNone,
       kNone,
       longSwap,
       {.autoLongSwapFlag = true,
        .lifePoint = 10,
        .enemyFlag = true,
        .bossFlag = true,
        .onlyColor = 4}},
      {Type::ColorEnemyBoss5,
       bosses,
       nullptr,
       longSwap,
       kNone,
       kNone,
       longSwap,
       {.swapPossible = false,
        .fallFlag = false,
        .autoLongSwapFlag = true,
        .lifePoint = 15,
        .enemyFlag = true,
        .bossFlag = true,
        .onlyColor = 3}},
      {Type::EatBlock,
       [](const B& b) -> std::vector<std::string> {
         // Both eater kinds take their burst and explosion from the fixed eater entry, whatever
         // their picture count.
         return std::vector<std::string>{b.spriteNameEatBlock};
       },
       nullptr,
       kEater,
       kNone,
       kNone,
       kEater,
       {.sideReleaseFlag = true,
        .swapPossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .eatFlag = true}},
      {Type::RandomRelease,
       [](const B& b) -> std::vector<std::string> {
         // The only row that sets sideSpecialReleaseFlag. It has no materials, so its lists stay
         // empty and explosionMaterial stays null.
         return std::vector<std::string>{b.spriteNameRandomRelease};
       },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.sideReleaseFlag = true,
        .sideSpecialReleaseFlag = true,
        .sameCheckFlag = false,
        .randomReleaseFlag = true}},
      {Type::RestTouchTimeBomb3, timeBombs,
       [](const B& b) -> std::string { return b.GetTimeBombSprite(3); }, kNone, kNone, kNone, kNone,
       bomb3},
      {Type::RestTouchTimeBomb5, timeBombs,
       [](const B& b) -> std::string { return b.GetTimeBombSprite(5); }, kNone, kNone, kNone, kNone,
       bomb5},
      {Type::RestTouchTimeBomb7, timeBombs,
       [](const B& b) -> std::string { return b.GetTimeBombSprite(7); }, kNone, kNone, kNone, kNone,
       bomb7},
      {Type::RestTouchEnemy,
       [](const B& b) -> std::vector<std::string> {
         // Shares the picture of Enemy1 but can be swapped and counts down from 3. The count and
         // the overlay's argument must agree, as for the time bombs.
         return std::vector<std::string>{b.spriteNameAutoMoveBlock};
       },
       [](const B& b) -> std::string { return b.GetTimeBombSprite(3); },
       M(&B::randomReleaseBlockExplosionMaterial),
       kNone,
       kNone,
       M(&B::randomReleaseBlockExplosionMaterial),
       {.sideReleaseFlag = true,
        .sameCheckFlag = false,
        .autoMoveFlag = true,
        .enemyFlag = true,
        .restTouchEnemyFlag = true,
        .timeBombCount = 3}},
      {Type::EatCreateBlock,
       [](const B& b) -> std::vector<std::string> {
         // Differs from EatBlock in its rules by having releasePossible off and sideReleaseFlag at
         // its default of false.
         return std::vector<std::string>{b.spriteNameEatCreateBlock};
       },
       nullptr,
       kEater,
       kNone,
       kNone,
       kEater,
       {.swapPossible = false,
        .releasePossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .eatFlag = true}},
      {Type::Seed,
       [](const B& b) -> std::vector<std::string> {
         // at() throws when the entry is missing. BuildBlockAttributeList brings the list up to
         // three entries before it calls this, and that order must be kept.
         return std::vector<std::string>{b.spriteNamesSeed.at(0)};
       },
       nullptr, kNone, kNone, kNone, M(&B::flowerParticeMaterial), seed},
      {Type::Sprout,
       [](const B& b) -> std::vector<std::string> {
         return std::vector<std::string>{b.spriteNamesSeed.at(1)};
       },
       nullptr, kNone, kNone, kNone, M(&B::flowerParticeMaterial), sprout},
      {Type::Flower,
       [](const B& b) -> std::vector<std::string> {
         // The only plant stage with a glow material as well as an explosion.
         return std::vector<std::string>{b.spriteNamesSeed.at(2)};
       },
       nullptr, kNone, M(&B::flowerParticeMaterial), kNone, M(&B::flowerParticeMaterial), flower},
      {Type::Ribbon1,
       colours,
       [](const B& b) -> std::string { return b.spriteNamesRibbon.at(0); },
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.inedibleFlag = true}},
      {Type::Ribbon2,
       colours,
       [](const B& b) -> std::string { return b.spriteNamesRibbon.at(1); },
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.releaseChangeType = V({Type::Ribbon1}), .inedibleFlag = true}},
      {Type::LockDoor,
       [](const B&) -> std::vector<std::string> { return std::vector<std::string>{""}; },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.swapSuccess = false,
        .releasePossible = false,
        .sameCheckFlag = false,
        .fallFlag = false,
        .inedibleFlag = true,
        .swapPossibleTypeList = V({Type::LockDoorKey})}},
      {Type::LockDoorKey,
       [](const B&) -> std::vector<std::string> {
         // Door and key list each other as their sole swap partner, so both rows must change
         // together. The key keeps the default fallFlag and can fall; the door stays in place.
         return std::vector<std::string>{BlockManager::lockDoorKeySpriteName};
       },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.releasePossible = false,
        .sameCheckFlag = false,
        .inedibleFlag = true,
        .swapPossibleTypeList = V({Type::LockDoor})}},
      {Type::Stone,
       [](const B&) -> std::vector<std::string> {
         // Both releasePossible and sideReleaseFlag are off, yet a follow-up kind is listed.
         // StoneBreak, which it names, has both on and lists no further kind.
         return std::vector<std::string>{BlockManager::stoneSpriteName};
       },
       nullptr,
       M(&B::stoneExplosionMaterial),
       kNone,
       kNone,
       M(&B::stoneExplosionMaterial),
       {.swapPossible = false,
        .releasePossible = false,
        .sameCheckFlag = false,
        .releaseChangeType = V({Type::StoneBreak}),
        .fallFlag = false}},
      {Type::StoneBreak,
       [](const B&) -> std::vector<std::string> {
         return std::vector<std::string>{BlockManager::stoneBreakSpriteName};
       },
       nullptr,
       M(&B::stoneExplosionMaterial),
       kNone,
       kNone,
       M(&B::stoneExplosionMaterial),
       {.sideReleaseFlag = true, .swapPossible = false, .sameCheckFlag = false, .fallFlag = false}},
      {Type::PlusRelease,
       colours,
       [](const B& b) -> std::string { return b.onSpriteNamePlusRelease; },
       kPerColour,
       kNone,
       kNone,
       kNone,
       {.plusReleaseFlag = true, .inRebornLockFlag = true}},
      {Type::Clover,
       [](const B&) -> std::vector<std::string> { return std::vector<std::string>{"block_42_7"}; },
       nullptr,
       kNone,
       kNone,
       kNone,
       kNone,
       {.sideReleaseFlag = true,
        .swapPossible = false,
        .sameCheckFlag = false,
        .releaseChangeType = V({Type::Clover}),
        .fallFlag = false}},
  };
}

}  // namespace

// Turns each table row into a finished record: copy the differences, ask the board for pictures,
// size the material lists by them, then add what needs this board. Values such as
// addTimeBlockProbability are copied in here, so a later change to them shows only after another
// build. Clearing first makes a repeat call replace the records, and references to old ones are no
// longer valid.
void BlockManager::BuildBlockAttributeList() {
  blockAttributeList.clear();
  // Gathers the failures of all rows so that one message is logged after the loop, not one for
  // each short list.
  bool shortOfMaterials = false;
  // Entry i of a material list: the board's material of colour i, the one
  // named, or the eaters' entry 5; a colour past the board's materials takes
  // none (the list stops short) rather than reading past the end.
  auto fill = [&](std::vector<Material>& out, const Mat& m, size_t count) {
    // For example, 5 colour pictures with 4 particleMaterials give entries 0 to 3; at i = 4 the
    // flag is set and the list ends one short of the pictures. Code that indexes it by colour must
    // check the size.
    for (size_t i = 0; i < count && m.from != Mat::From::None; ++i) {
      if (m.from == Mat::From::Member) {
        // Copies the shared pointer, so the entries of the list all refer to one material object.
        out.push_back(this->*m.member);
        continue;
      }
      // Index 5 needs at least six particleMaterials, even for a kind with one picture.
      const size_t k = m.from == Mat::From::Eater ? 5 : i;
      if (k >= particleMaterials.size()) {
        shortOfMaterials = true;
        // Stopping skips no usable entry: k only grows for PerColour and stays the same for Eater,
        // so later rounds would fail too.
        return;
      }
      out.push_back(particleMaterials[k]);
    }
  };
  // Has to run before the loop, since the plant and ribbon rows read these lists with at(). The
  // resize changes the board's own lists and adds empty names for the missing ones, so the build
  // goes on after the error.
  if (spriteNamesSeed.size() < 3 || spriteNamesRibbon.size() < 2) {
    Debug::LogError("spriteNamesSeed needs 3 entries and spriteNamesRibbon 2");
    spriteNamesSeed.resize(3);
    spriteNamesRibbon.resize(2);
  }
  for (const Row& row : Rows()) {
    Attr a = row.differs;
    a.spriteNames = row.pictures(*this);
    if (row.overlay) a.onSpriteName = row.overlay(*this);
    // Kinds without pictures, such as Empty and Wall, give n = 0 and therefore get no list
    // entries.
    const size_t n = a.spriteNames.size();
    fill(a.particleMaterialList, row.burst, n);
    fill(a.bonusParticleMaterialList, row.glow, n);
    fill(a.bigParticleMaterialList, row.big, n);
    // A record has one explosion material, not a list. Asking fill() for a single entry reuses its
    // source rules and bounds check; if nothing comes back, explosionMaterial stays null.
    std::vector<Material> explosion;
    fill(explosion, row.explosion, 1);
    if (!explosion.empty()) a.explosionMaterial = explosion[0];
    switch (row.kind) {
      case Type::AddTime:
        a.autoCreateProbability = addTimeBlockProbability;
        // The method is bound by its name in text, so renaming AddTimeBlockBonus means changing
        // this string too; the compiler won't notice a mismatch.
        a.releaseFinishMethodList.emplace_back(gameObject(), "AddTimeBlockBonus", "");
        break;
      case Type::Enemy1_Boss:
      case Type::Enemy2_Boss:
        a.spriteScale = specialBlockScale2;
        break;
      case Type::Seed:
      case Type::Sprout:
      case Type::Flower:
        // Both callbacks hold a plain pointer to this board, so a record, or a copy of one, must
        // not be used for them after the board is gone.
        a.releaseTweenStartMethodListBlock = [this](Block* c) { FlowerReleaseStart(c); };
        a.releaseTweenFinishMethodListBlock = [this](Block* c) { FlowerReleaseFinish(c); };
        break;
      default:
        break;
    }
    // Appended for each row without exception, even when materials ran short, because a skipped
    // record would shift the index of all later kinds.
    blockAttributeList.push_back(std::move(a));
  }
  if (shortOfMaterials)
    Debug::LogError("particleMaterials has fewer entries than the colour pictures need");
  // The clover base object is optional; when there is one, each build switches it off.
  if (_cloverBase) _cloverBase->gameObject()->SetActive(false);
}
