#pragma once
// Parts of the notice dialogs over a screen (out of lives, unlocks): each
// dialog's controller on its own object under the UI root, its buttons and
// pictures placed in its body, all at `kDepth` and above.
//
//   auto [controller, dialog, body] = dialog_parts::Build<T>(uiRoot, "T", "TWindow", 420, 420);
//   dialog_parts::Button(body, "OkButton", "OK", 160, {0, -160, 0}, body, "Close");

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/message_window.h"

namespace dialog_parts {

// Over the screens' own dialogs.
inline constexpr int kDepth = 100;

engine::GameObject* At(engine::GameObject* object, engine::Vector3 position);

// A button of a dialog that sends `method` to `target` when clicked.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& caption, int w, engine::Vector3 at,
                           engine::GameObject* target, const char* method,
                           engine::Color color = {0.55f, 0.33f, 0.2f, 1});

// A picture placed in a dialog.
engine::GameObject* Picture(engine::GameObject* parent, const std::string& name,
                            const std::string& sprite, int w, int h, int depth, engine::Vector3 at);

// A controller on its own object under the UI root, so it runs while its
// dialog is hidden; the dialog's own object shows while it is open, as the
// screens that hold it test.
template <class T>
struct WithDialog {
  T* controller;
  MessageWindow* dialog;
  engine::GameObject* body;
};
template <class T>
WithDialog<T> Build(engine::GameObject* uiRoot, const std::string& name,
                    const std::string& dialogName, int w, int h) {
  engine::GameObject* controllerObject = engine::ui::CreateChild(uiRoot, name);
  MessageWindow* dialog = dialog_widgets::Window(controllerObject, dialogName, w, h, kDepth, true);
  dialog->titleLabel->fontSize = 20;
  return {controllerObject->AddComponent<T>(), dialog, dialog->gameObject()};
}

}  // namespace dialog_parts
