#pragma once
// Dragging by finger: the object hangs on a temporary carrier "Offset" that
// eases toward the finger's world point. The carrier is released (the object
// goes back under its old parent, keeping its place) once the finger is up
// and the carrier has arrived.

#include "engine/render/camera.h"
#include "engine/core/game_object.h"

class Flick : public engine::Behaviour {
 public:
  static constexpr float kArrived = 0.01f;

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> offset;
  float speed = 0;  // fraction of the remaining way per second
  engine::Vector3 oldPosition{};
  engine::Vector3 finishPosition{};

  void Update() override;

 protected:
  // Whether the pointer is down this frame, began this frame, and where.
  struct Pointer {
    bool present = false;
    bool began = false;
    bool held = false;  // down and not ending this frame
    engine::Vector2 position;
  };
  virtual Pointer ReadPointer() const;

 private:
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;
  void Grab(engine::Vector3 point);
  void Ease(bool pointerHeld);
};

// The same for mouse button 0; nothing in the game uses it.
class MouseFlick : public Flick {
 protected:
  Pointer ReadPointer() const override;
};
