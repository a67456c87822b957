#pragma once
// ContactManager: the support form. The player picks a category and types a
// Gmail account; the send button opens a mail link to the support address
// with the category in the subject and the facts support needs in the body.
// The server settings switch the form on (ContactFlag) and give the address.
//
//   ContactManager::ContactFlag() = true;
//   ContactManager::MAIL_ADRESS() = row.descriptionJp;

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tweener.h"

class ContactManager : public engine::Behaviour {
 public:
  static constexpr const char* NEW_LINE_STRING = "\n";
  static constexpr const char* CAUTION_STATEMENT_BAR = "---------";
  static constexpr const char* kGameName = "Pelorin";
  static constexpr const char* kVersion = "1.0.43";

  // The support address: the setting's value until the server settings
  // replace it; back to it at the engine reset.
  static std::string& MAIL_ADRESS();
  // The form's button may show; set only by the server settings.
  static bool& ContactFlag();
  // The example account shown after the placeholder text (a setting).
  static std::string ExampleGmail();
  // The domain every account is put under (a setting).
  static std::string GmailDomain();

  // ---- scene data
  engine::Ref<engine::ui::PopupList> popupList;
  engine::Ref<engine::ui::TextInput> gmailInput;
  engine::Ref<engine::ui::Label> gmailLabel;
  engine::Ref<engine::ui::Label> popupLabel;
  engine::Ref<engine::ui::Label> desLabel;
  engine::Ref<engine::ui::Label> errorLabel;
  engine::Ref<engine::ui::Tweener> errorTween;
  engine::Ref<engine::Behaviour> yesCollider;
  engine::Ref<engine::GameObject> contactButton;
  engine::Ref<engine::GameObject> inviteButton;

  bool lateUpdate = false;

  // The three category captions and descriptions in the current language.
  static std::vector<std::string> PopupList();
  static std::vector<std::string> Description();

  void SetText();
  // Checks the account and opens the mail link; shows the error instead
  // when the account is missing, untouched or begins with "@". A support
  // address that is not a plain address opens nothing and is logged.
  void OpenMailer();
  void GmailError();

  // The mail link's parts, as OpenMailer builds them from the form.
  std::string Subject() const;
  std::string Body(const std::string& account) const;

  void OnEnable() override { SetText(); }
  void Update() override;
  void LateUpdate() override;
  const engine::MethodTable* GetMethods() const override;
};
