#pragma once
// Stand-in for the guided tutorial stages: only the start the controller calls.

#include "engine/core/component.h"

class StageModeManager;

class Tutorial : public engine::Behaviour {
 public:
  StageModeManager* stageModeManager = nullptr;
  int initCount = 0;  // Init calls seen
  void Init() { ++initCount; }
};
