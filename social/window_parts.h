#pragma once
// Small parts shared by the guild, invite and screenshot windows' scene
// builders: body-slot texts and labels placed in a window.
//
//   social_parts::Text(body, "Name", {0, 40, 0}, 22)->set_text(social_parts::Body("53"));

#include <string>

#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"

namespace social_parts {

inline constexpr int kRowDepth = dialog_parts::kDepth + 14;

inline std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

inline engine::ui::Label* Text(engine::GameObject* parent, const std::string& name,
                               engine::Vector3 at, int size = 20) {
  engine::ui::Label* label = dialog_widgets::Text(parent, name, "", size, kRowDepth);
  label->transform().set_localPosition(at);
  return label;
}

}  // namespace social_parts
