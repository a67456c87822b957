/*
 * Places widgets from dialog_widgets at a local position in a dialog and wires button clicks.
 * Button and Picture build their object first and pass it through At, which returns the same
 * object so that the calls nest.
 */
#include "shell/dialog_parts.h"

#include "engine/ui/button.h"

namespace dialog_parts {

using engine::GameObject;

GameObject* At(GameObject* object, engine::Vector3 position) {
  object->transform().set_localPosition(position);
  return object;
}

GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   engine::Vector3 at, GameObject* target, const char* method,
                   engine::Color color) {
  GameObject* button =
      At(dialog_widgets::Button(parent, name, caption, w, 60, kDepth + 2, color), at);
  // Without a target the button still shows, but no callback is added.
  if (target)
    button->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(target, method));
  return button;
}

GameObject* Picture(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                    int h, int depth, engine::Vector3 at) {
  return At(dialog_widgets::Sprite(parent, name, sprite, w, h, depth)->gameObject(), at);
}

}  // namespace dialog_parts
