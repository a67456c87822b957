#pragma once
// The last ObjectSingleton created is the instance; no duplicate check.

#include "engine/core/game_object.h"

class ObjectSingleton : public engine::Behaviour {
 public:
  static engine::Object* GetInstance();

 protected:
  void Awake() override;
};
