#pragma once
// A button that shares its row with a partner: beside it at `pairedX`
// while the partner shows, in the row's middle while the partner is hidden.
//
//   auto* ok = okButton->AddComponent<CentredWhenAlone>();
//   ok->partner = shareButton;
//   ok->pairedX = -70;

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class CentredWhenAlone : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> partner;
  float pairedX = 0;

  // Before the frame is drawn, so the place matches the partner's state on
  // the frame it changes; no partner counts as hidden.
  void LateUpdate() override;
};
