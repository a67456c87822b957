/*
 * Turns a drag off the button into the nursery's shared BaitMode flag, which is raised only while
 * the last OnPress reported a press and is not lowered here.
 */
#include "pets/babyroom_bait_button.h"

#include "pets/babyroom_manager.h"

void BabyroomBaitButton::OnDragOut() {
  if (pressed) BabyroomManager::BaitMode() = true;
}

const engine::MethodTable* BabyroomBaitButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OnPress", &BabyroomBaitButton::OnPress),
                                   engine::Method("OnDragOut", &BabyroomBaitButton::OnDragOut),
                               });
  return &table;
}
