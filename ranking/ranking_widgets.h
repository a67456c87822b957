#pragma once
// The placeholder widgets the ranking windows are built from (an object put
// at a place, a coloured button that sends a method by name, a clipped
// list) and the small steps their components share.
//
//   ranking_widgets::Button(body, "CloseButton", "Close", 140, 46, {0, -300, 0}, window, "Close");

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "shell/localization_custom.h"

namespace ranking_widgets {

engine::GameObject* At(engine::GameObject* go, engine::Vector3 p);

// A button of `caption` that sends `method` with `param` to `target`.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& caption, int w, int h, engine::Vector3 p,
                           engine::GameObject* target, const std::string& method,
                           const std::string& param, engine::Color color, int depth);

// A clipped, scrolling list `w` x `h` at `p`; its panel.
engine::ui::Panel* ClippedList(engine::GameObject* parent, engine::Vector3 p, int w, int h,
                               int depth);

// A text of the localisation table, body slot unless told.
std::string T(int key,
              LocalizationCustom::LocalizeType slot = LocalizationCustom::LocalizeType::Normal);
// Shows or hides an object; nothing without one.
void Show(const engine::Ref<engine::GameObject>& object, bool on);
// Writes a label; nothing without one.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text);

}  // namespace ranking_widgets
