#pragma once
// SocialLoginButton: a login button whose caption follows the button
// language every frame.

#include "engine/core/game_object.h"
#include "engine/ui/label.h"

class SocialLoginButton : public engine::Behaviour {
 public:
  static constexpr const char* CaptionKey = "343";
  engine::Ref<engine::GameObject> facebookActive;
  engine::Ref<engine::ui::Label> facebookLabel;

  void Update() override;
};
