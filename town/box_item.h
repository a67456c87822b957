#pragma once
// Stand-in of an item box entry whose placement a move completes, with only
// what the moves call; the item box brings the real one. It records each
// call.

#include "engine/core/component.h"
#include "engine/core/math.h"

class BoxItem : public engine::Behaviour {
 public:
  int setSuccess = 0, setCancel = 0, finishWork = 0;
  engine::Vector3 finishPos;

  void SetSuccess() { ++setSuccess; }
  void SetCancel() { ++setCancel; }
  void FinishWork(engine::Vector3 pos) {
    ++finishWork;
    finishPos = pos;
  }
};
