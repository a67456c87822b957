#pragma once
// Stand-in for the result's share button: the texts the stage sets up.

#include <string>

#include "engine/core/component.h"

class StageShareButton : public engine::Behaviour {
 public:
  std::string bodyText;
  int stageNo = 0;
  bool normalStage = false;
};
