/*
 * Looks the caption up by key on each update, skipping an unset label.
 */
#include "shell/social_login_button.h"

#include "shell/localization_custom.h"

void SocialLoginButton::Update() {
  if (facebookLabel)
    facebookLabel->set_text(
        LocalizationCustom::Get(CaptionKey, LocalizationCustom::LocalizeType::Button));
}
