#include "shell/title_quit_dialog.h"

TitleQuitDialog* TitleQuitDialog::Create(engine::GameObject* target) {
  auto* dialog = engine::GameObject::Create("QuitDialog")->AddComponent<TitleQuitDialog>();
  dialog->set_KeyCode(engine::KeyCode::Escape);
  dialog->Reset();
  // The positive answer goes to the title, whose Positive quits.
  for (AlertDialog::Paramater* p : {&dialog->jp, &dialog->us})
    if (p->positiveButton) p->positiveButton->gameObject = target;
  return dialog;
}
