#pragma once
// Stand-in of the market of furniture sets, with only what the moves and the
// move panel ask: whether a set is being moved, where its finger and
// overlaps go, and the panel's finish, cancel and mirror. The market brings
// the real one. Off at reset.

#include "engine/core/math.h"
#include "framework/reset_static.h"
#include "state/save_data.h"

class ExhibitionSaleManager {
 public:
  struct State {
    bool isMove = false;
    int enter = 0, exit = 0, moves = 0, finish = 0, cancel = 0, reverse = 0;
    engine::Vector3 last;
  };
  static State& standIn() { return ResetStatic<State>(); }
  static bool IsMove() { return standIn().isMove; }
  // The market opens from player level 6.
  static bool CheckExhibitionSaleLevel() {
    SaveData* owner = SaveData::instance();
    return owner && owner->GetCurrentLevelNum() >= 6;
  }
  static void UpdateMove(engine::Vector3 world) {
    ++standIn().moves;
    standIn().last = world;
  }
  static void CollisionEnter() { ++standIn().enter; }
  static void CollisionExit() { ++standIn().exit; }
  static void FinishWork() { ++standIn().finish; }
  static void CancelWork() { ++standIn().cancel; }
  static void ReverseWork() { ++standIn().reverse; }
};
