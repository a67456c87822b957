// The scene data of the notice window of unlocks, new pets and rewards.

#include "engine/ui/ui_root.h"
#include "play/unlock_manager.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"

using dialog_parts::At;
using dialog_parts::Build;
using dialog_parts::Button;
using dialog_parts::kDepth;
using dialog_parts::Picture;
using engine::GameObject;
using engine::ui::Label;

// Builds the dialog, hangs the widgets under its body and stores them in the controller's fields.
// The title is the dialog's own label, so no second one is made.
UnlockManager* BuildUnlockWindow(GameObject* uiRoot) {
  auto [controller, dialog, body] =
      Build<UnlockManager>(uiRoot, "UnlockManager", "UnlockWindow", 420, 420);
  controller->unlockWindow = dialog;
  controller->unlockItemName = dialog->titleLabel;
  controller->unlockItemSprite = Picture(body, "UnlockItem", "", 140, 140, kDepth + 1, {0, 60, 0})
                                     ->GetComponent<engine::ui::SpriteWidget>();
  Label* text = dialog_widgets::Text(body, "UnlockPowerText", "", 24, kDepth + 1);
  text->overflowMethod = Label::Overflow::ClampContent;
  // The breaking width is the constant that OpenUnlockWindow is specified with, so box and line
  // breaks stay in step.
  text->SetDimensions(UnlockManager::kTextWidth, 64);
  At(text->gameObject(), {0, -65, 0});
  controller->unlockPowerText = text;
  controller->okButton = Button(body, "OkButton", "OK", 160, {-90, -160, 0}, body, "Close");
  // Unlike the OK button, which targets the dialog body, this one sends its message to the
  // controller, where GoCage lives.
  controller->strokeButton = Button(body, "StrokeButton", "House", 160, {90, -160, 0},
                                    controller->gameObject(), "GoCage", {0.35f, 0.6f, 0.3f, 1});
  // Hidden at first, since it belongs to the new-pet notice.
  controller->strokeButton->SetActive(false);
  return controller;
}
