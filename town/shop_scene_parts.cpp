/*
 * Builds the small interface pieces from which the shop's and the item box's scenes are put
 * together. Text, Box and Click create their object through a shared widget helper and place it
 * with At, while Dialog adds a panel to a message window. Objects are returned so that callers can
 * adjust them further.
 */
#include "town/shop_scene_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"

namespace shop_scene_parts {

// Returns its argument so that placing can wrap a creation call, as Click does.
engine::GameObject* At(engine::GameObject* go, engine::Vector3 at) {
  go->transform().set_localPosition(at);
  return go;
}

engine::ui::Label* Text(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                        int size, int depth) {
  engine::ui::Label* label = dialog_widgets::Text(parent, name, "", size, depth, kInk);
  At(label->gameObject(), at);
  return label;
}

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Color color,
                        int w, int h, int depth, engine::Vector3 at) {
  engine::ui::TextureWidget* box = engine::ui::SolidBox(parent, name, color, w, h);
  box->depth = depth;
  return At(box->gameObject(), at);
}

engine::GameObject* Click(engine::GameObject* parent, const std::string& name,
                          const std::string& caption, int w, int h, int depth, engine::Vector3 at,
                          engine::GameObject* target, const char* method, engine::Value arg) {
  engine::GameObject* b = At(dialog_widgets::Button(parent, name, caption, w, h, depth), at);
  // The method is bound by name, so `method` must match a name in the target's method table.
  if (auto* button = b->GetComponent<engine::ui::Button>())
    button->onClick.push_back(engine::ui::Callback(target, method, std::move(arg)));
  return b;
}

MessageWindow* Dialog(engine::GameObject* uiRoot, const std::string& name, int w, int h,
                      int depth) {
  MessageWindow* window = dialog_widgets::Window(uiRoot, name, w, h, depth);
  // The panel gets the same depth as the window's widgets, so the dialog is layered as one unit.
  window->gameObject()->AddComponent<engine::ui::Panel>()->depth = depth;
  return window;
}

std::string Caption(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

}  // namespace shop_scene_parts
