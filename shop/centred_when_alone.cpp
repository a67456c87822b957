/*
 * Moves only the button's local x each frame, following its partner's own active flag.
 */
#include "shop/centred_when_alone.h"

void CentredWhenAlone::LateUpdate() {
  engine::GameObject* p = partner.get();
  const bool paired = p && p->activeSelf();
  engine::Vector3 at = transform().localPosition();
  at.x = paired ? pairedX : 0;
  transform().set_localPosition(at);
}
