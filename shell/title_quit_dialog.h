#pragma once
// The title's quit dialog: the back key opens it; its positive answer calls
// "Positive" on the title's manager, which quits the app.
//
//   TitleQuitDialog::Create(titleManagerObject);

#include "engine/core/game_object.h"
#include "shell/back_key_base.h"

class TitleQuitDialog : public AndroidBackButton {
 public:
  engine::Ref<engine::GameObject> target;  // receives "Positive"

  // A new object holding the dialog for `target`.
  static TitleQuitDialog* Create(engine::GameObject* target);
  void Execute() override;
};
