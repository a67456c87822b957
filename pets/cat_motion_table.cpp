// The motion rows every pet copies when it is made (index = MotionType).

#include "state/cage_cats.h"

namespace {
using M = CatManager::MotionType;
using A = CatManager::MoveAction;
// A length of -1 is already below a motionTimer that starts at 0, so CheckMotionEnd would end such
// a row at once. The rows that use it have the actions Nothing, TowerCycle or BathCycle, for which
// UpdateMoveAction does not call CheckMotionEnd itself.
constexpr float kNoEnd = -1;
}  // namespace

// The row order must match the enum, because a motion's number is its index here. The block from
// None to Scratch has to stay together at the end, since ChangeMotionRandom draws from it and
// ChangeMotionNext steps through it. Only the None row leads to RandomType, so other motions
// return to None before a new one is drawn. FatNone and FatWalk name each other as next, so a fat
// pet alternates between them until something else changes its motion.
const std::vector<CatManager::Motion>& CatManager::MotionTable() {
  // name, frame time, length, random extra, loop, next, frames, update
  static const std::vector<Motion> rows{
      {"なでなで", 0.25f, 1, false, true, M::None, {"_4", "_5"}, A::HeartTimer},
      {"食べる", 0.25f, 2.5f, true, true, M::None, {"_8", "_9"}, A::EatBeat},
      {"起きる", 0.5f, 0.5f, true, false, M::None, {"_13"}, A::Timer},
      {"お腹なでなで", 0.25f, 1, false, true, M::None, {"_4", "_5"}, A::HeartTimer},
      {"水飲み", 0.25f, 2.5f, true, true, M::None, {"_25", "_26"}, A::DrinkBeat},
      {"お散歩", 0.25f, 2, false, true, M::None, {"_23", "_24"}, A::Timer},
      {"怒る", 0.5f, 1, true, false, M::None, {"_21"}, A::Timer},
      {"タッチされた場所へ歩く", 0.5f, 1.5f, false, true, M::Stroke, {"_2", "_3"}, A::Walk},
      {"タッチされた場所へ走る", 0.125f, 1.5f, false, true, M::Stroke, {"_6", "_7"}, A::Walk},
      {"おもちゃを見てる", 0.5f, 2, false, true, M::SeeToy, {"_4", "_5"}, A::Timer},
      {"おもちゃを追いかける", 0.125f, 1.5f, false, true, M::Stroll, {"_6", "_7"}, A::Walk},
      {"ハードルを飛び越える", 0.125f, 9999, false, true, M::None, {"_7", "_6"}, A::Timer},
      {"満腹怒り", 0.5f, 1, true, false, M::FatNone, {"_21"}, A::Timer},
      {"満腹立ち", 1, 2, true, false, M::FatWalk, {"_14"}, A::Timer},
      {"満腹歩き", 0.2f, 2, true, true, M::FatNone, {"_2", "_3"}, A::Walk},
      {"滑車回す", 0.05f, 4, true, true, M::None, {"_17", "_18"}, A::Timer},
      {"目がまわる", 1, 2, false, false, M::None, {"_18"}, A::Timer},
      {"家に戻る", 1, 9, false, false, M::None, {"_10"}, A::BedWatch},
      {"滑り台を滑る", 4, 4, false, false, M::None, {"_24"}, A::Timer},
      {"ブランコ", 1, 4.4f, false, false, M::None, {"_24"}, A::Timer},
      {"薬", 2, 2, false, false, M::Stroke, {"_18"}, A::Timer},
      {"お世話(猫ベッド)", 0.75f, kNoEnd, false, true, M::None, {"_10", "_11"}, A::Nothing},
      {"お世話(スタンドおもちゃ)", 0.25f, kNoEnd, false, true, M::None, {"_17", "_18"}, A::Nothing},
      {"お世話(エサ皿)", 0.25f, kNoEnd, false, true, M::None, {"_8", "_9"}, A::Nothing},
      {"お世話(キャットタワー)-止まる",
       0.25f,
       kNoEnd,
       false,
       true,
       M::None,
       {"_13", "_14"},
       A::TowerCycle},
      {"お世話(キャットタワー)-上る", 0.25f, kNoEnd, false, true, M::None, {"_16"}, A::TowerCycle},
      {"お世話(キャットタワー)-降りる",
       0.25f,
       kNoEnd,
       false,
       true,
       M::None,
       {"_15"},
       A::TowerCycle},
      {"お世話(爪とぎ)", 0.25f, kNoEnd, false, true, M::None, {"_25", "_26"}, A::Nothing},
      {"お世話(風呂)1", 0.25f, kNoEnd, false, true, M::None, {"_23", "_24"}, A::BathCycle},
      {"お世話(風呂)2", 0.25f, kNoEnd, false, true, M::None, {"_4", "_5"}, A::BathCycle},
      {"お世話完了", 0.25f, 1, false, true, M::None, {"_4", "_5"}, A::Timer},
      {"眠る(オーダー用)", 0.75f, kNoEnd, true, true, M::None, {"_10", "_11", "_12"}, A::Nothing},
      {"食べる(ベビー)", 0.25f, kNoEnd, false, true, M::None, {"_25", "_26"}, A::Nothing},
      {"掴まれとる", 1, 0, false, false, M::None, {"_21"}, A::None},
      {"立ち姿", 1, 2, true, false, M::RandomType, {"_1"}, A::Timer},
      {"きょろきょろ", 1, 2, true, true, M::None, {"_2"}, A::Glances},
      {"歩く", 0.5f, 1, true, true, M::None, {"_2", "_3"}, A::RandomWalk},
      {"走る", 0.125f, 1, true, true, M::None, {"_6", "_7"}, A::RandomRun},
      {"眠る", 0.5f, 9, true, true, M::WakeUp, {"_10", "_11", "_12"}, A::Timer},
      {"かきかき", 0.2f, 2, true, true, M::None, {"_22", "_23"}, A::Timer},
  };
  // Built on the first call and const from then on. Frame times are per frame: the run shows two
  // frames of 0.125, a full cycle in 0.25 seconds, and so about four cycles in its shortest length
  // of 1.
  return rows;
}
