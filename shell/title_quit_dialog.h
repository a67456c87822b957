#pragma once
// The title's quit dialog: the back key opens it; its positive answer calls
// "Positive" on the title's manager, which quits the app.
//
//   TitleQuitDialog::Create(titleManagerObject);

#include "engine/core/game_object.h"
#include "framework/android_button.h"

class TitleQuitDialog : public AndroidButtonDialogQuit {
 public:
  // A new object holding the dialog, on the back key, for `target`.
  static TitleQuitDialog* Create(engine::GameObject* target);
};
