#pragma once
// One row of the user-made stages list: the stage's owner, its id and its
// stage text. A minimal form until the list itself comes.

#include <string>

#include "engine/core/component.h"

class UserStage : public engine::Behaviour {
 public:
  std::string userName;
  int id = 0;
  std::string data;  // the stage text
};
