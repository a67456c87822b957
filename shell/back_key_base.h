#pragma once
// The back key's base: late in a frame in which Escape went down, at most
// once a second, it runs Execute; a resume clears the lock.

#include "engine/core/game_object.h"

class AndroidBackButton : public engine::Behaviour {
 public:
  static constexpr float Span = 1.0f;
  virtual void Execute() = 0;
  void OnApplicationPause(bool paused) final;
  void LateUpdate() final;

 protected:
  float span = 0;
};
