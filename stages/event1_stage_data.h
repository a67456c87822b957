#pragma once
// The event world's five built-in stage tables (30 stages in data0, 50 in
// each of data1 to data4) and its current stage and world numbers.

#include <string>
#include <vector>

#include "engine/core/component.h"

class Event1StageData : public engine::Behaviour {
 public:
  static int worldNumber;
  static int stageNumber;
  // 1 to 4 select data1 to data4; any other value selects data0.
  static int EventDataNo;

  static const std::vector<std::string> data0;
  static const std::vector<std::string> data1;
  static const std::vector<std::string> data2;
  static const std::vector<std::string> data3;
  static const std::vector<std::string> data4;

  static const std::vector<std::string>& GetEventData();
  static int stageTotal();

  static void ResetState();
};
