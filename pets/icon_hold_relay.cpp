/*
 * Turns a widget's press and drag calls into touch messages for its parent, steered by one flag. A
 * press sets the flag, Update repeats the resting message while it is set, and a drag, a release
 * or disabling clears it.
 */
#include "pets/icon_hold_relay.h"

#include "engine/core/game_object.h"

namespace {

const engine::MessageName& Down() {
  static const engine::MessageName name("TouchEventDown");
  return name;
}
const engine::MessageName& Stationary() {
  static const engine::MessageName name("TouchEventStationary");
  return name;
}
const engine::MessageName& Move() {
  static const engine::MessageName name("TouchEventMove");
  return name;
}
const engine::MessageName& Up() {
  static const engine::MessageName name("TouchEventUp");
  return name;
}

}  // namespace

void IconHoldRelay::Tell(const engine::MessageName& name) const {
  if (const engine::Transform* parent = transform().parent())
    parent->gameObject()->SendMessage(name);
}

// Up is sent even when a drag has already cleared the flag, so a parent that got Down and Move
// also gets the end.
void IconHoldRelay::OnPress(bool down) {
  if (down) {
    resting_ = true;
    Tell(Down());
    return;
  }
  resting_ = false;
  Tell(Up());
}

// Clearing the flag first limits a press to one Move, also when OnDragOut follows.
void IconHoldRelay::OnDragStart() {
  if (!resting_) return;
  resting_ = false;
  Tell(Move());
}

void IconHoldRelay::OnDragOut() {
  OnDragStart();
}

void IconHoldRelay::Update() {
  if (resting_) Tell(Stationary());
}

// Without this, Stationary would go on once the object is enabled again.
void IconHoldRelay::OnDisable() {
  resting_ = false;
}

const engine::MethodTable* IconHoldRelay::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnPress", &IconHoldRelay::OnPress),
                                engine::Method("OnDragStart", &IconHoldRelay::OnDragStart),
                                engine::Method("OnDragOut", &IconHoldRelay::OnDragOut)});
  return &table;
}
