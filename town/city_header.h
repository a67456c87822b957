#pragma once
// The town's top bar as the puzzle scene's window before a stage uses it: the
// diamonds that window has reserved. A stand-in until the town's own bar
// lands; it only counts the shown diamonds toward the reservation.
//
//   cityHeader->diamondDummy += price;   // an unstocked booster ticked

#include "engine/core/component.h"
#include "engine/ui/label.h"

class CityHeader : public engine::Behaviour {
 public:
  // Diamonds reserved, and the amount the counter shows as reserved so far.
  int diamondDummy = 0;
  int diamondDummyNow = 0;
  engine::Ref<engine::ui::Label> diamondNum;  // may be missing

  // Coins held back from the counter while flying icons carry them; 0 at
  // reset. AddMinusCoin adds (a landing icon passes a negative amount).
  static int& MinusCoin();
  static void AddMinusCoin(int coins) { MinusCoin() += coins; }

  // diamondDummyNow one step toward diamondDummy; the label shows the
  // diamonds held minus diamondDummyNow.
  void Update() override;
};
