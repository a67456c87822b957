#include "town/stationary_move.h"

#include "framework/reset_static.h"
#include "shell/touch_message.h"

namespace {
struct State {
  bool touchMessage = false;
  engine::Ref<StationaryMove> now;
};
State& S() {
  return ResetStatic<State>();
}
}  // namespace

bool& StationaryMove::TouchMessage() {
  return S().touchMessage;
}

engine::Ref<StationaryMove>& StationaryMove::NowStationaryMove() {
  return S().now;
}

void StationaryMove::RegisterTouchHook() {
  TouchMessage::TouchDownHook() = [] { StationaryMove::TouchMessage() = true; };
}
