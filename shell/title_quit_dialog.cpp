#include "shell/title_quit_dialog.h"

#include "shell/localization_custom.h"
#include "shell/phone_links.h"

TitleQuitDialog* TitleQuitDialog::Create(engine::GameObject* target) {
  auto* dialog = engine::GameObject::Create("QuitDialog")->AddComponent<TitleQuitDialog>();
  dialog->target = target;
  return dialog;
}

void TitleQuitDialog::Execute() {
  const bool jp = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  phone_links::ShowQuitDialog(jp ? "確認" : "Check", jp ? "アプリを終了しますか？" : "App Exit?",
                              jp ? "はい" : "Yes", jp ? "いいえ" : "No", target.get(), "Positive");
}
