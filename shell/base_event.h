/*
 * Gives fixed texts for event names, and behaviours that only add fields to what engine::Behaviour
 * does.
 */
#pragma once
// Event-name texts, and components that carry scene fields but do nothing
// on this platform.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

// Names and texts don't match throughout: CLOSED is "close", so compare with the constant and not
// with a text made from its name.
struct BaseEvent {
  static constexpr const char* READY = "ready";
  static constexpr const char* LOADED = "loaded";
  static constexpr const char* FAILED = "failed";
  static constexpr const char* CHANGED = "changed";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* INITIALIZED = "initialized";
  static constexpr const char* NO = "no";
  static constexpr const char* YES = "yes";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSED = "close";
  static constexpr const char* CLICK = "click";
  static constexpr const char* DOUBLE_CLICK = "double_click";
  static constexpr const char* ANIMATION_STARTED = "animation_started";
  static constexpr const char* ANIMATION_COMPLETE = "animation_complete";
};

// Every engine step present and empty.
class CommonBase : public engine::Behaviour {};

// The fields are there to be filled from outside; no method here reads them.
class iOSBackground : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> activeCheckCamera;
  engine::Ref<engine::GameObject> activeCheckObject;
  bool titleOkFlag = false;
};

class iOSMoveObject : public engine::Behaviour {
 public:
  bool move = false;
  engine::Vector3 newPos{0, 0, 0};
};

// The position starts at zero and the ref empty, and no method here changes them.
class OldIphoneBalance : public engine::Behaviour {
 public:
  engine::Vector3 newPosition{};
  engine::Ref<engine::GameObject> iPhoneBalanceObject;
  float balancePosY = 0;
};
