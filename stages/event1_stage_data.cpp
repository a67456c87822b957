/*
 * Turns EventDataNo into one of the five built-in tables at each call, so the stage total follows
 * the current selection with nothing cached.
 */
#include "stages/event1_stage_data.h"

#include "engine/core/engine.h"
#include "stages/stage_data.h"

int Event1StageData::worldNumber = -1;
int Event1StageData::stageNumber = -1;
int Event1StageData::EventDataNo = 0;

namespace {
// The comma expression exists to run the registration during static initialisation; its bool is
// not read.
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset(&Event1StageData::ResetState), true);
}  // namespace

void Event1StageData::ResetState() {
  worldNumber = -1;
  stageNumber = -1;
  EventDataNo = 0;
}

const std::vector<std::string>& Event1StageData::GetEventData() {
  switch (EventDataNo) {
    case 1:
      return data1;
    case 2:
      return data2;
    case 3:
      return data3;
    case 4:
      return data4;
    default:
      return data0;
  }
}

int Event1StageData::stageTotal() {
  return StageData::StageCount(GetEventData());
}
